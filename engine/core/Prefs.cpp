/*
 * Keeps preferences in an in-memory map and, with the SQLite store, mirrors changes to a file.
 * Reads are answered from the map alone; a write or erase changes the map first and then runs one
 * SQL statement, so a failed statement costs persistence but not the value for this run. The
 * SQLite constructor settles how the store works from then on: with a database open for writing,
 * or with a null db_ and changes kept in memory. The static Prefs calls go through one
 * process-wide store, which SetStore can replace.
 */
#include "engine/core/Prefs.h"

#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

// ---- MemoryPrefsStore ----

std::optional<PrefsValue> MemoryPrefsStore::read(std::string_view key) const {
    // The map's transparent comparator lets find take the string_view directly, without building a
    // std::string for the lookup.
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::write(std::string_view key, const PrefsValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
}

void MemoryPrefsStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::eraseAll() { values_.clear(); }

std::vector<PrefsEntry> MemoryPrefsStore::entries() const { return {values_.begin(), values_.end()}; }

// ---- SqlitePrefsStore ----

namespace {

// Owns one prepared statement for a scope. Finalizing a null statement does nothing, so a failed
// prepare needs no separate cleanup; callers check prepareResult before stepping.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Exactly one of the two value columns is set, so an integer and a text never mix.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL)))";

// The connection's message describes its latest failed call, so this has to run before close.
// Without a connection the generic text for the code is used.
std::string errorText(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    return message ? message : sqlite3_errstr(rc);
}

// Trouble reaching the file (permissions, locks, a full disk) is not a fault of its contents.
bool isContentFault(int rc) {
    // The low byte is the primary result code; extended codes add detail above it. For example
    // SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10, which is SQLITE_IOERR.
    switch (rc & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_INTERRUPT:
            return false;
        default:
            // Codes not listed above, such as SQLITE_NOTADB and SQLITE_CORRUPT, blame the
            // contents, and that verdict is what makes the constructor move the file aside.
            return true;
    }
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {
    std::string error;
    OpenResult result = open(error);
    if (result == OpenResult::BadFile) {
        // The connection is released before the rename so that it does not hold on to the moved
        // file, and the cache is emptied because open may have loaded entries before it failed.
        close();
        cache_.eraseAll();
        std::string moveError;
        if (!moveAside(moveError)) {
            Log::Error("Preferences file {0} is not a readable preference database ({1}) and could not be moved aside "
                       "({2}); preferences are kept in memory for this run",
                       path_, error, moveError);
            return;
        }
        Log::Error("Preferences file {0} is not a readable preference database ({1}); moved it to {0}.corrupt "
                   "and started with empty preferences",
                   path_, error);
        // The path is free now, so this second attempt creates a new database. It is not followed
        // by another move: a further failure falls through to the memory-only handling below.
        result = open(error);
    }
    if (result != OpenResult::Ok) {
        close();
        cache_.eraseAll();
        std::string readError;
        if (result == OpenResult::Unavailable && openReadOnly(readError) == OpenResult::Ok) {
            // Closing leaves db_ null while the cache keeps the entries just read. From here
            // execute returns at once, so changes reach only the cache and no error is logged for
            // each of them.
            close();
            Log::Error("Preferences file {0} cannot be written ({1}); its preferences are read, but nothing will be "
                       "saved this run",
                       path_, error);
            return;
        }
        close();
        cache_.eraseAll();
        Log::Error("Preferences file {0} cannot be used ({1}); preferences are kept in memory for this run", path_, error);
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { close(); }

SqlitePrefsStore::OpenResult SqlitePrefsStore::open(std::string& error) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // The error code is not examined here: if the folder could not be made, opening the file below
    // fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    // SQLite usually hands back a connection even when opening fails. The error text is read from
    // it, and close must still release it.
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        error = errorText(db_, code);
        return isContentFault(code) ? OpenResult::BadFile : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    // Waits up to 2000 ms for another connection's lock before a call gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);

    // Nothing is written before the file has proved readable, so a bad file is moved aside as it was.
    if (OpenResult read = readContents(error); read != OpenResult::Ok) return read;

    // A commit in WAL mode is in the file's log when it returns, so a write survives the process
    // being killed right after it. The log is flushed to the disk at checkpoints rather than at
    // every commit (a flush per write costs milliseconds, and the game writes several at a win):
    // a power cut may lose the last writes, never the file.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
        // Entries may already be in the cache when one of these fails. An error such as
        // SQLITE_READONLY becomes Unavailable, and the constructor then empties the cache and
        // reads the file again through openReadOnly.
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::openReadOnly(std::string& error) {
    // A folder that cannot be written holds no lock files: first read as usual, then as a file
    // that nobody changes while it is read (which skips the locks, and an unmerged write-ahead log).
    std::string uri = "file:";
    for (char c : path_) {
        // In a URI these three would start an escape, the query or the fragment, so they are
        // percent-encoded. For '#', byte 0x23, the high half gives 2 and the low half 3, which
        // yields "%23".
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        } else {
            uri += c;
        }
    }
    for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
        // The second mode must not inherit the connection or any entries from a failed first one.
        close();
        cache_.eraseAll();
        int rc = sqlite3_open_v2((uri + mode).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            error = errorText(db_, rc);
            continue;
        }
        if (readContents(error) == OpenResult::Ok) return OpenResult::Ok;
    }
    // The last connection may still be open at this point; the constructor's close releases it.
    cache_.eraseAll();
    return OpenResult::Unavailable;
}

// Runs three steps on the open connection: integrity check, search for the table, load. A database
// without the table, such as a newly created file, is Ok with no entries.
SqlitePrefsStore::OpenResult SqlitePrefsStore::readContents(std::string& error) {
    int rc;
    auto fail = [&](int code) {
        error = errorText(db_, code);
        return isContentFault(code) ? OpenResult::BadFile : OpenResult::Unavailable;
    };
    {
        Statement check(db_, "PRAGMA quick_check");
        if (check.prepareResult() != SQLITE_OK) return fail(check.prepareResult());
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        // A sound database answers with the single row "ok"; otherwise the row describes a
        // problem. A null text becomes an empty string, which also counts as a bad file.
        const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
        std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
        if (text != "ok") {
            error = "integrity check: " + text;
            return OpenResult::BadFile;
        }
    }
    bool hasTable = false;
    {
        Statement find(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (find.prepareResult() != SQLITE_OK) return fail(find.prepareResult());
        rc = sqlite3_step(find.get());
        // SQLITE_DONE without a row only means that the table does not exist, which is no failure.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        hasTable = rc == SQLITE_ROW;
    }
    if (hasTable) {
        rc = load();
        if (rc != SQLITE_OK) {
            // Rows read before the failure are dropped, so a failed load never leaves a partial
            // set of entries.
            cache_.eraseAll();
            return fail(rc);
        }
    }
    return OpenResult::Ok;
}

int SqlitePrefsStore::load() {
    Statement select(db_, "SELECT key, int_value, text_value FROM prefs");
    if (select.prepareResult() != SQLITE_OK) return select.prepareResult();
    sqlite3_stmt* st = select.get();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key = keyText ? std::string(keyText, size_t(sqlite3_column_bytes(st, 0))) : std::string();
        // Both types are taken before any value is fetched from these columns, because SQLite
        // leaves the reported type undefined once a fetch has converted the value.
        int intType = sqlite3_column_type(st, 1);
        int textType = sqlite3_column_type(st, 2);
        sqlite3_int64 number = sqlite3_column_int64(st, 1);
        // SQLite integers have 64 bits. A stored 3000000000 does not fit a 32-bit int, so it takes
        // the logging branch instead of being narrowed to another number.
        if (keyText && intType == SQLITE_INTEGER && textType == SQLITE_NULL && std::in_range<int>(number)) {
            cache_.write(key, PrefsValue(int(number)));
        } else if (keyText && intType == SQLITE_NULL && textType == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            cache_.write(key, PrefsValue(std::string(text, size_t(sqlite3_column_bytes(st, 2)))));
        } else {
            // Left in the file untouched: only a write of the same key replaces it.
            Log::Error("Preferences file {0}: the entry \"{1}\" holds no readable value and is ignored", path_, key);
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePrefsStore::close() {
    if (db_) sqlite3_close_v2(db_);
    // A null db_ makes a repeated close harmless and tells execute that there is no file to write
    // to.
    db_ = nullptr;
}

bool SqlitePrefsStore::moveAside(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::rename(path_, path_ + ".corrupt", ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A write-ahead log left beside the bad file belongs to it, never to the fresh database.
    if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", path_ + ".corrupt-wal", ec);
    // The shared-memory index and rollback journal also belong to the moved file; SQLite could
    // otherwise apply an old journal to the new database. Absent files are not an error, and the
    // result stays true because the main file has already moved.
    fs::remove(path_ + "-shm", ec);
    fs::remove(path_ + "-journal", ec);
    return true;
}

// The key is parameter 1; a non-null value also fills parameters 2 and 3, so it may only be passed
// with SQL that has all three. With no database it returns false without logging.
bool SqlitePrefsStore::execute(const char* sql, std::string_view key, const PrefsValue* value) {
    if (!db_) return false;
    Statement statement(db_, sql);
    int rc = statement.prepareResult();
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = statement.get();
        // The statement that deletes all rows has no parameters, so the key is bound only where
        // there is a place for it. The length is passed because a string_view need not end in a
        // zero byte.
        if (sqlite3_bind_parameter_count(st) >= 1) sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (value) {
            // One column gets the value and the other null, as the table's CHECK demands: the
            // integer 5 under "coins" becomes the row ("coins", 5, NULL).
            if (const int* number = std::get_if<int>(value)) {
                sqlite3_bind_int(st, 2, *number);
                sqlite3_bind_null(st, 3);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_null(st, 2);
                sqlite3_bind_text(st, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) return true;
    }
    Log::Error("Preferences file {0}: could not store the change of \"{1}\" ({2}); it holds for this run only", path_, key,
               errorText(db_, rc));
    return false;
}

std::optional<PrefsValue> SqlitePrefsStore::read(std::string_view key) const { return cache_.read(key); }

void SqlitePrefsStore::write(std::string_view key, const PrefsValue& value) {
    cache_.write(key, value);
    // REPLACE removes the old row entirely, so changing an integer to a text leaves no old
    // int_value behind to break the CHECK.
    execute("INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3)", key, &value);
}

void SqlitePrefsStore::erase(std::string_view key) {
    cache_.erase(key);
    // This runs even if the cache had no such key, so it also removes a row that load ignored as
    // unreadable.
    execute("DELETE FROM prefs WHERE key = ?1", key, nullptr);
}

void SqlitePrefsStore::eraseAll() {
    cache_.eraseAll();
    execute("DELETE FROM prefs", "", nullptr);
}

std::vector<PrefsEntry> SqlitePrefsStore::entries() const { return cache_.entries(); }

// ---- Prefs ----

namespace {
// The static is built on first use, so preferences work even when called during the initialization
// of other globals.
std::unique_ptr<PrefsStore>& currentStore() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}
}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    std::optional<PrefsValue> v = Store().read(key);
    const int* number = v ? std::get_if<int>(&*v) : nullptr;
    return number ? *number : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) { Store().write(key, PrefsValue(value)); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<PrefsValue> v = Store().read(key);
    // The text is moved out of the local copy that read returned; the stored entry is unaffected.
    std::string* text = v ? std::get_if<std::string>(&*v) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store().write(key, PrefsValue(std::string(value))); }

bool Prefs::HasKey(std::string_view key) { return Store().read(key).has_value(); }

void Prefs::DeleteKey(std::string_view key) { Store().erase(key); }

void Prefs::DeleteAll() { Store().eraseAll(); }

void Prefs::SetStore(std::unique_ptr<PrefsStore> store) {
    // The previous store is destroyed here, so references obtained earlier from Store become
    // invalid. Substituting a memory store for null keeps the dereference in Store valid.
    currentStore() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& Prefs::Store() { return *currentStore(); }

nlohmann::ordered_json Prefs::AllAsJson() {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const PrefsEntry& entry : Store().entries()) {
        // ordered_json keeps insertion order, so the key order of entries carries over to the
        // output.
        std::visit([&](const auto& v) { all[entry.first] = v; }, entry.second);
    }
    return all;
}

void Prefs::Print(std::ostream& out) { out << json::dumpCompact(AllAsJson()) << "\n"; }

}  // namespace engine
