/*
 * Turns reads, writes and transactions on the tree into queued operations that block away from the
 * caller. Enqueue appends an operation and starts Drain when none is running; Drain works through
 * the queue in order, and the dispatcher posts the result to the completion. Listening is a loop
 * on top of this: Poll queues a read, whose completion plans the next Poll and lets Tell pass on
 * what changed. The mutex guards the tree, the queue and the draining flag, but not the watches or
 * the last push time, so public calls must come from the thread that runs posted work.
 */
#include "Platform/Desktop/Database/TreeDatabase.h"

#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Platform/Clock.h"
#include "Platform/Desktop/Database/EtcdStore.h"
#include "Platform/Desktop/Database/SqliteStore.h"
#include "Platform/Desktop/Database/StoredTree.h"
#include "Platform/Desktop/System/Environment.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"

namespace zorvan::platform {
namespace {

/// Null for an address of no known kind.
std::unique_ptr<VersionedStore> StoreAt(const std::string& url) {
    constexpr std::string_view Sqlite = "sqlite:";
    // An empty address and a bare "sqlite:" both mean the default file; otherwise the rest is the
    // path, so "sqlite:/tmp/a.db" opens "/tmp/a.db".
    if (url.empty() || url == Sqlite) return std::make_unique<SqliteStore>(device.facts.dataFolder / "database.sqlite");
    if (url.starts_with(Sqlite)) return std::make_unique<SqliteStore>(url.substr(Sqlite.size()));
    if (!url.starts_with("http://") && !url.starts_with("https://")) return nullptr;
    return std::make_unique<EtcdStore>(url, EtcdStore::Credentials{EnvironmentVariable("ZORVAN_DATABASE_USER"),
                                                                   EnvironmentVariable("ZORVAN_DATABASE_PASSWORD")});
}

void RecordDatabaseCall(std::string_view call, const std::string& path) {
    device.serviceLog->Record("database", call, {{"path", path}});
}

}  // namespace

void TreeDatabase::SetAddress(const std::string& url) {
    // The address stays out of the log, since somebody may have put a password in it.
    device.serviceLog->Record("database", "SetAddress", nullptr);
    // Opened before the lock is taken, so a slow store does not hold up Enqueue. A fixed address
    // wins even when it is empty.
    std::unique_ptr<VersionedStore> store = StoreAt(fixedAddress_.value_or(url));
    const std::lock_guard lock(mutex_);
    // Operations already queued share ownership of the old tree, which therefore outlives this
    // assignment until they are gone.
    tree_ = store ? std::make_shared<StoredTree>(std::move(store)) : nullptr;
}

void TreeDatabase::Read(const std::string& path, DataQuery query, Completion<NodeSnapshot> done) {
    RecordDatabaseCall("Read", path);
    Enqueue([path, query](StoredTree& tree, Deadline deadline) { return tree.Read(path, query, deadline); },
            std::move(done));
}

void TreeDatabase::Write(const std::string& path, const DataValue& value, Completion<> done) {
    RecordDatabaseCall("Write", path);
    // Change may run this more than once, so it copies the value and must not move it out. The
    // shared pointer spares a copy of the value whenever the function itself is copied.
    const Transaction replace = [value = std::make_shared<const DataValue>(value)](DataValue& node) {
        node = *value;
        return TransactionResult::Success;
    };
    Enqueue([path, replace](StoredTree& tree, Deadline deadline) { return tree.Change(path, replace, deadline); },
            [done = std::move(done)](auto written) { done(written ? Result<>() : Failure{written.Reason()}); });
}

void TreeDatabase::Push(const std::string& path, const DataValue& value, Completion<> done) {
    // Keys from this object keep growing even if the clock stands still or goes back: after 100, a
    // clock at 90 gives 101.
    lastPushTicks_ = std::max(lastPushTicks_ + 1, device.clock->UnixTicks());
    // The zero padding makes byte order equal to time order, as 255 becomes 00000000000000ff. The
    // random half keeps apart clients that push at the same tick.
    Write(fmt::format("{}/{:016x}{:08x}", path, lastPushTicks_, std::random_device()()), value, std::move(done));
}

void TreeDatabase::RunTransaction(const std::string& path, Transaction transaction, Completion<NodeSnapshot> done) {
    RecordDatabaseCall("RunTransaction", path);
    // The transaction runs in Drain, not in the caller, and again when its commit meets a newer
    // value, so it has to bear repetition.
    Enqueue(
        [path, transaction](StoredTree& tree, Deadline deadline) { return tree.Change(path, transaction, deadline); },
        std::move(done));
}

int TreeDatabase::Listen(const std::string& path, Listener listener) {
    RecordDatabaseCall("Listen", path);
    watches_[++lastWatch_] = {path, std::move(listener)};
    // Due at once, so the first read does not wait out a poll interval.
    Poll(lastWatch_, device.clock->UnixTicks());
    return lastWatch_;
}

void TreeDatabase::Enqueue(Work work, Completion<NodeSnapshot> done) {
    const std::lock_guard lock(mutex_);
    // The deadline starts here, so time in the queue counts: of 10 seconds, 4 spent waiting leave
    // 6 for the work.
    queue_.push_back([this, tree = tree_, deadline = Deadline(timeoutSeconds_), work, done]() mutable {
        Result<NodeSnapshot> result = Failure{"the address of the database is of no known kind"};
        try {
            // After a change of address, work meant for the old tree is cancelled instead of run.
            // Without a tree the failure above stands.
            if (tree) result = IsCurrent(tree.get()) ? work(*tree, deadline) : Failure{Cancelled};
        } catch (const std::exception& error) {
            // An exception that escaped would leave draining_ set, and no later call would start
            // Drain again.
            result = Failure{error.what()};
        }
        device.dispatcher->Post([done = std::move(done), result = std::move(result)] { done(result); });
    });
    if (!std::exchange(draining_, true)) device.dispatcher->Offload([this] { Drain(); });
}

// The caller holds its own reference to the tree, so a new tree cannot have the same address.
bool TreeDatabase::IsCurrent(const StoredTree* tree) {
    const std::lock_guard lock(mutex_);
    return tree == tree_.get();
}

void TreeDatabase::Drain() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        const std::function<void()> operation = std::move(queue_.front());
        queue_.pop_front();
        // The operation locks the mutex itself in IsCurrent, so holding it here would deadlock.
        lock.unlock();
        operation();
        lock.lock();
    }
    // Cleared under the same lock that found the queue empty; otherwise an operation added in
    // between would be left lying.
    draining_ = false;
}

void TreeDatabase::Poll(int id, std::int64_t dueTicks) {
    if (!watches_.contains(id)) return;
    // A clock that was set back must not hold the next read off.
    const std::int64_t wait = dueTicks - device.clock->UnixTicks();
    // Until the time comes this posts itself again. With 5'000'000 ticks to go it waits; with
    // 50'000'000, more than one interval, it reads now.
    if (wait > 0 && wait <= PollTicks) return device.dispatcher->Post([this, id, dueTicks] { Poll(id, dueTicks); });
    Enqueue([path = watches_[id].path](StoredTree& tree, Deadline deadline) { return tree.Read(path, {}, deadline); },
            [this, id](Result<NodeSnapshot> seen) {
                // Counted from the arrival of the result, so slow reads of one watch do not pile
                // up.
                Poll(id, device.clock->UnixTicks() + PollTicks);
                Tell(id, std::move(seen));
            });
}

void TreeDatabase::Tell(int id, Result<NodeSnapshot> seen) {
    // The watch may have been removed while its read was under way.
    if (!watches_.contains(id)) return;
    const auto known = std::exchange(watches_[id].known, seen);
    // Two failures count as the same whatever their reasons, so a lasting outage is told once. The
    // first result is always told, since nothing is known yet.
    const bool same = known && (*known && seen ? (*known)->json == seen->json : !*known && !seen);
    // From a copy, since a listener may remove itself.
    if (!same) Listener{watches_[id].listener}(seen);
}

}  // namespace zorvan::platform
