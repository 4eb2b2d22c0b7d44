#include "ZorvanPlugins/CloudDB/CloudDBManager.h"

#include <nlohmann/json.hpp>

#include "Platform/Json.h"
#include "Platform/Services/Services.h"

namespace zorvan {

using platform::DataValue;

void CloudDBManager_Template::InitializeCloudDB() {
    dbReference = platform::services.database;
    dbReference->SetAddress(set->databaseURL);
    isInitialized = true;
    OnCloudDBInitialized();
}

void CloudDBManager_Template::OnDestroy() {
    for (const Subscription& subscription : subscriptions_) dbReference->Unlisten(subscription.id);
}

Task<> CloudDBManager_Template::SetValueAsync(const std::string& path, const DataValue& data,
                                              Callback<bool> callbackCompletedSuccess) {
    const Task<> write;
    dbReference->Write(path, data, write.Completer());
    return Report(write, std::move(callbackCompletedSuccess));
}

Task<> CloudDBManager_Template::SetValueAsyncWithPush(const std::string& path, const DataValue& data,
                                                      Callback<bool> callbackCompletedSuccess) {
    const Task<> push;
    dbReference->Push(path, data, push.Completer());
    return Report(push, std::move(callbackCompletedSuccess));
}

Task<> CloudDBManager_Template::RemoveValueAsync(const std::string& path, Callback<bool> callbackCompletedSuccess) {
    return SetValueAsync(path, nullptr, std::move(callbackCompletedSuccess));
}

Task<> CloudDBManager_Template::WriteJson(const std::string& path, std::string_view json) {
    const Result<DataValue> value = ParseJson<DataValue>(json);
    if (!value) return Task<>::Finished(Failure{value.Reason()});
    const Task<> write;
    dbReference->Write(path, *value, write.Completer());
    return write;
}

Task<> CloudDBManager_Template::Report(const Task<>& write, Callback<bool> callback) {
    const Task<> reported;
    write.Then({this, [this, callback](const Result<>& outcome) { OnTaskSetValueAsync(outcome, callback); }});
    write.Then({Nobody, [reported] { reported.Finish({}); }});
    return reported;
}

void CloudDBManager_Template::OnTaskSetValueAsync(const Result<>& write, const Callback<bool>& callback) {
    if (!write && write.Reason() != platform::Database::Cancelled) {
        Trace::LogError("Set value async task encountered an error: " + write.Reason());
    }
    callback(bool(write));
}

auto CloudDBManager_Template::Read(const std::string& path, platform::DataQuery query) -> Task<Snapshot> {
    const Task<Snapshot> read;
    dbReference->Read(path, std::move(query), read.Completer());
    return read;
}

Task<> CloudDBManager_Template::ReadThen(const std::string& path, platform::DataQuery query,
                                         Completion<Snapshot> handler) {
    const Task<> handled;
    const Task<Snapshot> read = Read(path, std::move(query));
    read.Then({this, std::move(handler)});
    read.Then({Nobody, [handled] { handled.Finish({}); }});
    return handled;
}

void CloudDBManager_Template::LogFailedRead(const std::string& reason) {
    if (reason != platform::Database::Cancelled) Trace::LogError("OnTaskCompleted encountered an error: " + reason);
}

Task<std::int64_t> CloudDBManager_Template::GetNumChildren(std::string path) {
    Task<Snapshot> read = Read(path);
    const Snapshot node = co_await read;
    co_return std::ssize(node.children);
}

auto CloudDBManager_Template::RunTransaction(const std::string& path, platform::Transaction transaction)
    -> Task<Snapshot> {
    const Task<Snapshot> committed;
    dbReference->RunTransaction(path, std::move(transaction), committed.Completer());
    return committed;
}

void CloudDBManager_Template::SuscribeValueChanged(const std::string& path, ChangeHandler handler) {
    subscriptions_.push_back({path, handler, dbReference->Listen(path, handler)});
}

void CloudDBManager_Template::UnsuscribeValueChanged(const std::string& path, const ChangeHandler& handler) {
    std::erase_if(subscriptions_, [&](const Subscription& subscription) {
        const bool ends = !subscription.handler || (subscription.path == path && subscription.handler == handler);
        if (ends) dbReference->Unlisten(subscription.id);
        return ends;
    });
}

}  // namespace zorvan
