#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Json/JsonFields.h"
#include "Platform/Services/Database.h"
#include "ZorvanPlugins/CloudServices/CloudClient.h"

namespace zorvan {

class CloudDBManager;

struct CloudDBSettings {
    /// Empty for a file on this machine; see docs/ONLINE.md.
    std::string databaseURL;

    void Fields(JsonFields& field) { field("databaseURL", databaseURL); }
};

/// The game's one door to the realtime database. It turns nodes into records of any type, and knows none itself.
/// Results arrive on the main thread. A list leaves out the children that are no `T`.
class CloudDBManager_Template : public CloudClient<CloudDBManager, CloudDBSettings> {
public:
    using Snapshot = platform::NodeSnapshot;
    using ChangeHandler = Callback<const Result<Snapshot>&>;
    template <class T>
    using RecordHandler = Callback<std::optional<T>>;
    template <class T>
    using ListHandler = Callback<std::vector<T>>;

    static constexpr auto prefsPathFromResources = "CloudDBSettings";
    static constexpr auto USERS_PATH = "users/";
    static constexpr auto LEADERBOARD_PATH = "Leaderboard/";
    static constexpr auto LEADERBOARD_INDEXED_PATH = "LeaderboardIndexed/";
    /// How `ReadDataList` fails, before the path, when there is no value.
    static constexpr auto NoListAt = "No existen listado de datos en la ruta ";

    static inline Action OnCloudDBInitialized;
    platform::Database* dbReference = nullptr;

    virtual void InitializeCloudDB();
    void OnDestroy() override;

    // Writes. A callback learns whether it worked, and the task ends after it has run.
    virtual Task<> SetValueAsync(const std::string& path, const platform::DataValue& data,
                                 Callback<bool> callbackCompletedSuccess = {});
    virtual Task<> SetValueAsyncWithPush(const std::string& path, const platform::DataValue& data,
                                         Callback<bool> callbackCompletedSuccess = {});
    virtual Task<> RemoveValueAsync(const std::string& path, Callback<bool> callbackCompletedSuccess = {});
    template <class T>
    Task<> WriteData(const std::string& path, T data) {
        return WriteJson(path, ToJson(data));
    }

    // Reads with a callback, which is not called when the read fails.
    template <class T>
    Task<> ReadData(const std::string& path, RecordHandler<T> callback) {
        return ReadThen(path, {}, [callback](const Result<Snapshot>& read) { OnTaskCompleted(read, callback); });
    }
    template <class T>
    Task<> ReadDataList(const std::string& path, int limit, ListHandler<T> callback) {
        return ReadList(path, {.first = limit}, callback);
    }
    template <class T>
    Task<> ReadDataListOrderBy(const std::string& path, const std::string& orderBy, ListHandler<T> callback) {
        return ReadList(path, {.orderBy = orderBy}, callback);
    }
    template <class T>
    Task<> ReadDataListOrderAscAndLimit(const std::string& path, int limit, const std::string& orderBy,
                                        ListHandler<T> callback) {
        return ReadList(path, {.orderBy = orderBy, .first = limit}, callback);
    }
    /// The highest ones, and still in ascending order.
    template <class T>
    void ReadDataListOrderDescAndLimit(const std::string& path, int limit, const std::string& orderBy,
                                       ListHandler<T> callback) {
        ReadList(path, {.orderBy = orderBy, .last = limit}, callback);
    }

    // Reads as tasks, which also fail when there is no value.
    template <class T>
    Task<T> ReadDataAsync(const std::string& path) {
        return Convert<T>(Read(path), "No existen datos en la ruta " + path, &RecordOf<T>);
    }
    template <class T>
    Task<T> ReadDataRaw(const std::string& path) {
        return Convert<T>(Read(path), "No existen datos en crudo en la ruta " + path, &RecordOf<T>);
    }
    template <class T>
    Task<std::vector<T>> ReadDataList(const std::string& path) {
        return Convert<std::vector<T>>(Read(path), NoListAt + path, &ChildrenOf<T>);
    }
    Task<std::int64_t> GetNumChildren(std::string path);

    Task<Snapshot> RunTransaction(const std::string& path, platform::Transaction transaction);
    /// Gives the children of the committed node.
    template <class T>
    Task<std::vector<T>> RunTransactionAsync(const std::string& path, platform::Transaction transaction) {
        return Convert<std::vector<T>>(RunTransaction(path, std::move(transaction)),
                                       "Fallo al realizar la transaccion en la ruta " + path, &ChildrenOf<T>);
    }

    void SuscribeValueChanged(const std::string& path, ChangeHandler handler);
    void UnsuscribeValueChanged(const std::string& path, const ChangeHandler& handler);

    // What becomes of a finished operation. The handler of a read gets nothing for a node with no value.
    virtual void OnTaskSetValueAsync(const Result<>& write, const Callback<bool>& callback);
    template <class T>
    static void OnTaskCompleted(const Result<Snapshot>& read, const RecordHandler<T>& callback) {
        if (!read) return LogFailedRead(read.Reason());
        if (!read->Exists()) return callback(std::nullopt);
        const Result<T> record = RecordOf<T>(*read);
        record ? callback(*record) : LogFailedRead(record.Reason());
    }
    template <class T>
    static void OnTaskCompletedRaw(const Result<Snapshot>& read, const RecordHandler<T>& callback) {
        OnTaskCompleted(read, callback);
    }
    template <class T>
    static void OnTaskListCompleted(const Result<Snapshot>& read, const ListHandler<T>& callback) {
        read ? callback(*ChildrenOf<T>(*read)) : LogFailedRead(read.Reason());
    }

private:
    struct Subscription {
        std::string path;
        ChangeHandler handler;
        int id;
    };

    void SetUp() override { InitializeCloudDB(); }

    Task<Snapshot> Read(const std::string& path, platform::DataQuery query = {});
    Task<> ReadThen(const std::string& path, platform::DataQuery query, Completion<Snapshot> handler);
    template <class T>
    Task<> ReadList(const std::string& path, platform::DataQuery query, ListHandler<T> callback) {
        return ReadThen(path, query, [callback](const Result<Snapshot>& read) { OnTaskListCompleted(read, callback); });
    }
    Task<> WriteJson(const std::string& path, std::string_view json);
    Task<> Report(const Task<>& write, Callback<bool> callback);
    static void LogFailedRead(const std::string& reason);

    template <class T>
    static Result<T> RecordOf(const Snapshot& node) {
        return FromJson<T>(node.json);
    }
    template <class T>
    static Result<std::vector<T>> ChildrenOf(const Snapshot& node) {
        std::vector<T> records;
        for (const std::string& child : node.children) {
            if (Result<T> record = FromJson<T>(child)) records.push_back(std::move(*record));
        }
        return records;
    }
    template <class T>
    static Task<T> Convert(Task<Snapshot> read, std::string whenEmpty, Result<T> (*convert)(const Snapshot&)) {
        const Snapshot node = co_await read;
        if (!node.Exists()) co_return Failure{whenEmpty};
        co_return convert(node);
    }

    std::vector<Subscription> subscriptions_;
};

class CloudDBManager : public CloudDBManager_Template {};

}  // namespace zorvan
