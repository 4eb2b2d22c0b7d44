#pragma once

#include <initializer_list>
#include <string_view>

#include <sqlite3.h>

#include "Platform/Desktop/Database/VersionedStore.h"
#include "Platform/Desktop/System/LateLibrary.h"
#include "Platform/FileSystem.h"

namespace zorvan::platform {

// clang-format off
#define ZORVAN_SQLITE_FUNCTIONS(X) \
    X(sqlite3_bind_text64) \
    X(sqlite3_busy_handler) \
    X(sqlite3_close) \
    X(sqlite3_column_blob) \
    X(sqlite3_column_bytes) \
    X(sqlite3_column_int64) \
    X(sqlite3_errmsg) \
    X(sqlite3_finalize) \
    X(sqlite3_open) \
    X(sqlite3_prepare_v2) \
    X(sqlite3_sleep) \
    X(sqlite3_step)
// clang-format on

/// The functions of SQLite that we call. It is loaded when the first store opens its file.
struct SqliteLibrary {
    ZORVAN_SQLITE_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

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
    LateOwned<sqlite3, &SqliteLibrary::sqlite3_close> connection_;
    Deadline deadline_{0};
};

}  // namespace zorvan::platform
