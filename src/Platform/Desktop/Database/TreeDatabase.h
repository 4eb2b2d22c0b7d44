#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Services/Database.h"

namespace zorvan::platform {

class Deadline;
class StoredTree;

/// The database in a SQLite file (an empty address, or "sqlite:PATH") or in an etcd cluster ("http(s)://host:port").
/// It works on the dispatcher's threads, which have to end before this object does.
class TreeDatabase : public Database {
public:
    /// `fixedAddress` holds whatever address is set later.
    explicit TreeDatabase(std::optional<std::string> fixedAddress = {}, float timeoutSeconds = TimeoutSeconds)
        : fixedAddress_(std::move(fixedAddress)), timeoutSeconds_(timeoutSeconds) {}

    void SetAddress(const std::string& url) override;
    void Read(const std::string& path, DataQuery query, Completion<NodeSnapshot> done) override;
    void Write(const std::string& path, const DataValue& value, Completion<> done) override;
    void Push(const std::string& path, const DataValue& value, Completion<> done) override;
    void RunTransaction(const std::string& path, Transaction transaction, Completion<NodeSnapshot> done) override;
    /// The node is read again once a second.
    int Listen(const std::string& path, Listener listener) override;
    void Unlisten(int id) override { watches_.erase(id); }

private:
    using Work = std::function<Result<NodeSnapshot>(StoredTree&, Deadline)>;

    static constexpr std::int64_t PollTicks = 10'000'000;

    struct Watch {
        std::string path;
        Listener listener;
        /// What the listener was last told.
        std::optional<Result<NodeSnapshot>> known{};
    };

    void Enqueue(Work work, Completion<NodeSnapshot> done);
    bool IsCurrent(const StoredTree* tree);
    void Drain();
    void Poll(int id, std::int64_t dueTicks);
    void Tell(int id, Result<NodeSnapshot> seen);

    const std::optional<std::string> fixedAddress_;
    const float timeoutSeconds_;
    std::int64_t lastPushTicks_ = 0;
    std::map<int, Watch> watches_;
    int lastWatch_ = 0;

    std::mutex mutex_;
    /// Null until there is a usable address.
    std::shared_ptr<StoredTree> tree_;
    std::deque<std::function<void()>> queue_;
    bool draining_ = false;
};

}  // namespace zorvan::platform
