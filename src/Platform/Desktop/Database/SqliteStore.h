#pragma once

#include <initializer_list>
#include <string_view>

#include <sqlite3.h>

#include "Platform/Desktop/Database/VersionedStore.h"
#include "Platform/Desktop/Owned.h"
#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// The rows in a SQLite file, which is made at its first use. Several games may share one.
class SqliteStore : public VersionedStore {
public:
    explicit SqliteStore(Path file) : file_(std::move(file)) {}

    Result<Rows> Range(const std::string& from, const std::string& to, Deadline deadline) override;
    Result<bool> Commit(const std::string& guard, std::int64_t version, const Changes& changes,
                        Deadline deadline) override;

private:
    /// Runs `work` on the open file. What it throws is the failure.
    template <class T>
    Result<T> Attempt(Deadline deadline, const std::function<T()>& work);
    void Open();
    /// Runs one statement, which gives no rows or rows of key, text and version.
    Rows Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    void Require(bool succeeded) const;

    Path file_;
    Owned<sqlite3, sqlite3_close> connection_;
    Deadline deadline_{0};
};

}  // namespace zorvan::platform
