#pragma once

#include "Platform/Desktop/Database/VersionedStore.h"
#include "Platform/Http.h"
#include "Platform/Services/Database.h"

namespace zorvan::platform {

/// The rows in an etcd cluster, under a prefix of ours, through its HTTP gateway. A version is a key's `mod_revision`.
class EtcdStore : public VersionedStore {
public:
    /// Without a user, nobody logs in.
    struct Credentials {
        std::string user, password;
    };

    EtcdStore(const std::string& url, Credentials credentials);

    Result<Rows> Range(const std::string& from, const std::string& to, Deadline deadline) override;
    Result<bool> Commit(const std::string& guard, std::int64_t version, const Changes& changes,
                        Deadline deadline) override;

private:
    /// Logs in first where that is needed, and again when the token has run out.
    Result<DataValue> Call(const char* operation, const DataValue& request, Deadline deadline);
    Result<> LogIn(Deadline deadline);
    Result<DataValue> Post(const char* operation, const DataValue& request, Deadline deadline);

    std::string url_;
    Credentials credentials_;
    std::string token_;
};

}  // namespace zorvan::platform
