#pragma once
// The preference store: integers and texts by key, kept by a replaceable backend (a SQLite file in
// the game, memory in tests).
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;

namespace engine {

/// A stored value. Its kind is kept: an integer entry never reads as a text, nor the reverse.
using PrefsValue = std::variant<int, std::string>;
using PrefsEntry = std::pair<std::string, PrefsValue>;

/// Where preferences live. Reads are answered from memory; a persistent store writes through.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    /// The value under `key`, or nothing when the key is absent.
    virtual std::optional<PrefsValue> read(std::string_view key) const = 0;
    /// Stores `value` under `key`, replacing a value of either kind.
    virtual void write(std::string_view key, const PrefsValue& value) = 0;
    virtual void erase(std::string_view key) = 0;
    virtual void eraseAll() = 0;
    /// Every entry, ordered by key (byte order).
    virtual std::vector<PrefsEntry> entries() const = 0;
};

/// Keeps preferences for the run only.
class MemoryPrefsStore : public PrefsStore {
public:
    std::optional<PrefsValue> read(std::string_view key) const override;
    void write(std::string_view key, const PrefsValue& value) override;
    void erase(std::string_view key) override;
    void eraseAll() override;
    std::vector<PrefsEntry> entries() const override;

private:
    std::map<std::string, PrefsValue, std::less<>> values_;
};

/// Keeps preferences in a SQLite file; every write is in the file before it returns (it survives
/// the process being killed; the disk catches up at checkpoints). A file that is
/// not a readable preference database is logged, moved aside to "<path>.corrupt" and replaced by
/// an empty one; a file that can be read but not written (a read-only folder) is read, logged, and
/// changes then last for the run only; a file that cannot be opened at all is logged and left
/// alone, and the store then keeps its entries in memory for the run. Nothing here throws.
class SqlitePrefsStore : public PrefsStore {
public:
    /// Opens or creates the file at `path`, creating its folder when needed.
    explicit SqlitePrefsStore(std::string path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefsValue> read(std::string_view key) const override;
    void write(std::string_view key, const PrefsValue& value) override;
    void erase(std::string_view key) override;
    void eraseAll() override;
    std::vector<PrefsEntry> entries() const override;

    const std::string& path() const { return path_; }

private:
    enum class OpenResult { Ok, BadFile, Unavailable };
    OpenResult open(std::string& error);
    /// Reads the file without writing to it or beside it; the store then keeps changes in memory.
    OpenResult openReadOnly(std::string& error);
    /// Checks the open file and reads its entries into the cache.
    OpenResult readContents(std::string& error);
    /// Reads every row into the cache; an SQLite result code.
    int load();
    void close();
    bool moveAside(std::string& error);
    bool execute(const char* sql, std::string_view key, const PrefsValue* value);

    std::string path_;
    sqlite3* db_ = nullptr;
    MemoryPrefsStore cache_;
};

/// The game's preferences. Until `SetStore` is called they live in memory.
class Prefs {
public:
    /// The integer under `key`; `defaultValue` when the key is absent or holds a text.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    /// The text under `key`; `defaultValue` when the key is absent or holds an integer.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of either kind.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Replaces the backend; null installs a fresh in-memory store.
    static void SetStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
    /// Every entry as one JSON object ordered by key: integers as numbers, texts as strings.
    /// (Include <nlohmann/json.hpp> to use the result.)
    static nlohmann::ordered_json AllAsJson();
    /// Writes `AllAsJson` as one line of compact JSON. Keys and texts that are not valid UTF-8
    /// (the file is outside input) are written with U+FFFD in place of the bad bytes.
    static void Print(std::ostream& out);
};

}  // namespace engine
