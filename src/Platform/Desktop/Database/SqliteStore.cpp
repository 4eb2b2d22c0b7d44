/*
 * Keeps versioned rows in one SQLite table. Range and Commit hand their work to Attempt, which
 * opens the file if need be and turns runtime errors into failures. Inside, Run executes one
 * statement, and Require throws with SQLite's message when a call fails. The deadline lives in a
 * member because the busy handler keeps a pointer to it.
 */
#include "Platform/Desktop/Database/SqliteStore.h"

#include <stdexcept>

namespace zorvan::platform {
namespace {

const SqliteLibrary& sqlite = LateTable<SqliteLibrary>();

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite.sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite.sqlite3_column_bytes(statement, column)) : "";
}

/// Whether to try again for a lock that another game holds.
int WaitForLock(void* deadline, int) {
    sqlite.sqlite3_sleep(5);
    // Zero makes SQLite give up, and the waiting call then fails with a busy error.
    return !static_cast<const Deadline*>(deadline)->HasPassed();
}

}  // namespace

template <class T>
Result<T> SqliteStore::Attempt(Deadline deadline, const std::function<T()>& work) {
    deadline_ = deadline;
    try {
        if (!connection_) Open();
        return work();
    } catch (const std::runtime_error& error) {
        // Closing rolls back what was begun, and the next operation starts afresh.
        connection_.reset();
        return Failure{error.what()};
    }
}

Result<VersionedStore::Rows> SqliteStore::Range(const std::string& from, const std::string& to, Deadline deadline) {
    return Attempt<Rows>(deadline, [&] {
        return Run("SELECT key, text, version FROM nodes WHERE key >= ? AND key < ?", {from, to});
    });
}

Result<bool> SqliteStore::Commit(const std::string& guard, std::int64_t version, const Changes& changes,
                                 Deadline deadline) {
    return Attempt<bool>(deadline, [&] {
        // Takes the write lock before the version is read, so no other game can write between the
        // check and the commit.
        Run("BEGIN IMMEDIATE");
        // A missing guard becomes a blank Row in the map, and that Row's version is compared.
        if (Run("SELECT key, '', version FROM nodes WHERE key = ?", {guard})[guard].version != version) {
            Run("ROLLBACK");
            return false;
        }
        for (const auto& [key, text] : changes) {
            // A new row starts at version 1 and each later write adds 1. If two games read the
            // guard at 7 and one writes it, it is at 8, and the other's commit returns false.
            text
                ? Run("INSERT INTO nodes VALUES (?1, ?2, 1) ON CONFLICT DO UPDATE SET text = ?2, version = version + 1",
                      {key, *text})
                : Run("DELETE FROM nodes WHERE key = ?", {key});
        }
        Run("COMMIT");
        return true;
    });
}

void SqliteStore::Open() {
    const Result<>& loaded = LoadLate<SqliteLibrary>("libsqlite3.so.0", [](LateLibrary& library, SqliteLibrary& table) {
        ZORVAN_SQLITE_FUNCTIONS(ZORVAN_FIND_LATE)
    });
    if (!loaded) throw std::runtime_error(loaded.Reason());
    sqlite3* connection = nullptr;
    const int opened = sqlite.sqlite3_open(file_.c_str(), &connection);
    // A connection may exist even when opening fails. It is owned first, as it has to be closed
    // and holds the message that Require reads.
    connection_.reset(connection);
    Require(opened == SQLITE_OK);
    sqlite.sqlite3_busy_handler(connection, &WaitForLock, &deadline_);
    Run("CREATE TABLE IF NOT EXISTS nodes (key TEXT PRIMARY KEY, text TEXT NOT NULL, version INTEGER NOT NULL)");
}

VersionedStore::Rows SqliteStore::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite.sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const LateOwned<sqlite3_stmt, &SqliteLibrary::sqlite3_finalize> cleanUp(statement);
    for (int index = 1; const std::string_view text : parameters) {
        // The null destructor means that SQLite does not copy the bytes, so the parameters have to
        // outlive the statement.
        Require(sqlite.sqlite3_bind_text64(statement, index++, text.data(), text.size(), nullptr, SQLITE_UTF8) ==
                SQLITE_OK);
    }
    Rows rows;
    int step;
    while ((step = sqlite.sqlite3_step(statement)) == SQLITE_ROW) {
        rows[ColumnText(statement, 0)] = {ColumnText(statement, 1), sqlite.sqlite3_column_int64(statement, 2)};
    }
    Require(step == SQLITE_DONE);
    return rows;
}

void SqliteStore::Require(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite.sqlite3_errmsg(connection_.get()));
}

}  // namespace zorvan::platform
