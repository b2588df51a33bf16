/*
 * Keeps saved values in an SQLite table, one row for each key, with the type stored beside the
 * value. Loading first locks the folder, then opens the database for writing; a damaged file is
 * set aside and a fresh one begun. When the lock or the opening fails, the values are read without
 * write access and no handle is kept, so save returns false. Loading therefore has to come before
 * saving, which writes just the changed keys in one transaction.
 */
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Database = std::shared_ptr<sqlite3>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// The `type` column. In the order of `Store::Value`.
enum class Type { Bool, Int, Float, String };

struct SqlError : std::runtime_error {
    SqlError(int result, const char* message) : std::runtime_error(message), code(result) {}

    /// A plain error here means a table of another shape.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqlError(result, sqlite3_errstr(result));
    }
    return result;
}

Database openDatabase(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    // Takes over the handle before the check, since SQLite can give one even when opening fails,
    // and it must still be closed.
    Database database(handle, sqlite3_close);
    check(result);
    return database;
}

void execute(const Database& database, const char* sql) {
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

Statement prepare(const Database& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

std::string columnText(const Statement& row, int column) {
    // The text is fetched before its length, because the fetch may convert the value and so change
    // the length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

Store::Value columnValue(const Statement& row, int column, Type type) {
    switch (type) {
        case Type::Bool:
            return sqlite3_column_int(row.get(), column) != 0;
        case Type::Int:
            return sqlite3_column_int(row.get(), column);
        case Type::Float:
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        default:
            return columnText(row, column);
    }
}

// A bool comes here too, since its promotion to int wins over a conversion to float.
int bindValue(sqlite3_stmt* statement, int column, int value) {
    return sqlite3_bind_int(statement, column, value);
}

int bindValue(sqlite3_stmt* statement, int column, float value) {
    return sqlite3_bind_double(statement, column, value);
}

// SQLite keeps the pointer instead of a copy, so the string must live until the statement has been
// stepped.
int bindValue(sqlite3_stmt* statement, int column, const std::string& value) {
    return sqlite3_bind_text(statement, column, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

Store::Values readAll(const Database& database) {
    // Gives the single row ok when nothing is wrong; other text becomes a damage error before any
    // value is taken.
    const Statement verdict = prepare(database, "PRAGMA quick_check(1)");
    check(sqlite3_step(verdict.get()));
    if (columnText(verdict, 0) != "ok") check(SQLITE_CORRUPT);

    Store::Values values;
    const Statement row = prepare(database, "SELECT key, type, value FROM saved");
    while (check(sqlite3_step(row.get())) == SQLITE_ROW) {
        values[columnText(row, 0)] = columnValue(row, 2, static_cast<Type>(sqlite3_column_int(row.get(), 1)));
    }
    return values;
}

/// SQLite takes the missing end of a page for zeros, which its own check does not always notice.
/// While there is a log, though, a page may be waiting there to be written again.
bool endsWithinAPage(const fs::path& path) {
    constexpr std::uintmax_t kPageSize = 4096;
    // 10000 bytes leave 1808 over after two pages and count as cut off; an empty file leaves none
    // and passes as new.
    return fs::is_regular_file(path) && fs::file_size(path) % kPageSize != 0 && !fs::exists(path.string() + "-wal");
}

/// SQLite's name for a file that it must read without making its side files.
std::string immutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : path.string()) {
        // Escapes every byte, so that a question mark in the path, written as %3F, does not begin
        // the URI's parameters.
        uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return uri + "?immutable=1";
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

SaveFile::~SaveFile() {
    // The database closes before the folder's lock is let go, so that another copy cannot claim it
    // in between.
    database_.reset();
    if (folder_ >= 0) close(folder_);
}

Store::Values SaveFile::load() {
    if (!claimFolder()) return loadForReading();
    try {
        try {
            return loadForWriting();
        } catch (const SqlError& error) {
            if (!error.meansDamage()) throw;
            // By now loadForWriting has closed its handle, so the file can be moved. If that or
            // the second try fails, the outer handler falls back to reading.
            setAside(error.what());
            return loadForWriting();
        }
    } catch (const std::runtime_error& error) {
        warnUnsaved(error.what());
        return loadForReading();
    }
}

bool SaveFile::claimFolder() {
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    folder_ = open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        warnUnsaved(error ? error.message() : "its folder cannot be opened");
        return false;
    }
    // Only a lock held elsewhere stops the saving; a file system that cannot lock does not. The
    // lock lasts as long as the descriptor is open.
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        warnUnsaved("another copy of the program is using it");
        return false;
    }
    return true;
}

Store::Values SaveFile::loadForWriting() {
    if (endsWithinAPage(path_)) throw SqlError(SQLITE_CORRUPT, "its end is missing");
    const Database database = openDatabase(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a write-protected file for reading without an error, so this has to be asked.
    if (sqlite3_db_readonly(database.get(), "main") == 1) check(SQLITE_READONLY);
    // The page size has to come before the switch to WAL, after which it can no longer change.
    execute(database,
            "PRAGMA page_size = 4096; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID");
    Store::Values values = readAll(database);
    // Set only after everything was read, as a handle here is what lets save write.
    database_ = database;
    return values;
}

Store::Values SaveFile::loadForReading() const {
    // The second name works where SQLite cannot make its side files, but it leaves the log unread,
    // so it is tried last.
    for (const std::string& name : {path_.string(), immutableUri(path_)}) {
        try {
            return readAll(openDatabase(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
        } catch (const SqlError& error) {
            logDebug(fmt::format("{} cannot be read: {}", path_.string(), error.what()));
        }
    }
    return {};
}

void SaveFile::setAside(const std::string& reason) {
    std::string kept = path_.string() + ".damaged";
    for (int number = 2; fs::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", path_.string(), number);
    }
    fs::rename(path_, kept);
    // The log moves along under the matching name: it may hold values not yet in the main file,
    // and the new database must not find it.
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code absent;
        fs::rename(path_.string() + side, kept + side, absent);
    }
    logWarning(fmt::format("the saved game is damaged ({}); it is kept as {} and a new game begins", reason, kept));
}

bool SaveFile::save(const Store::Values& values, const std::set<std::string>& changed) {
    if (!database_) return false;
    try {
        execute(database_, "BEGIN IMMEDIATE");
        const Statement write = prepare(database_, "INSERT OR REPLACE INTO saved VALUES (?, ?, ?)");
        for (const std::string& key : changed) {
            const Store::Value& value = values.at(key);
            check(bindValue(write.get(), 1, key));
            check(bindValue(write.get(), 2, static_cast<int>(value.index())));
            check(std::visit([&](const auto& held) { return bindValue(write.get(), 3, held); }, value));
            check(sqlite3_step(write.get()));
            check(sqlite3_reset(write.get()));
        }
        execute(database_, "COMMIT");
        return true;
    } catch (const SqlError& error) {
        // The result is ignored, because there may be no transaction left to undo.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        warnUnsaved(error.what());
        return false;
    }
}

void SaveFile::warnUnsaved(const std::string& reason) {
    if (warned_) return;
    warned_ = true;
    logWarning(fmt::format("cannot write {} ({}); the game goes on, but is not saved", path_.string(), reason));
}

}  // namespace engine
