/*
 * Checks that saved preferences keep their values and kinds, and that the SQLite store copes with
 * killed processes, damaged files and places it cannot write to. The first group runs the same
 * tests on a memory store and a SQLite store through the Prefs facade. That facade holds one
 * process-wide store, so tests install theirs at the start and reset it with SetStore(nullptr) at
 * the end. The second group uses SqlitePrefsStore directly: it closes a store by leaving a block,
 * changes the file or folder, opens another store on it, and compares values, logged errors and
 * raw bytes.
 */
#include "engine/core/Prefs.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under /tmp for each test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pellix-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. On failure it
        // returns null and path_ stays empty, which the fixtures check for in SetUp.
        char* made = mkdtemp(pattern.data());
        if (made) path_ = made;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        // A folder that was never made is skipped.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readFile(const fs::path& p) {
    // Binary mode keeps the bytes exact for the before-and-after comparisons. A file that cannot
    // be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// ---- behaviour shared by every store, through the Prefs facade ----

struct StoreKind {
    const char* name;
    // Builds a store that may keep its files in dir. The memory store ignores the argument.
    std::function<std::unique_ptr<engine::PrefsStore>(const fs::path& dir)> make;
};

class PrefsOnStore : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no store is ever built on
        // an empty path.
        ASSERT_FALSE(dir_.path().empty());
        engine::Prefs::SetStore(GetParam().make(dir_.path()));
    }
    // TearDown runs before the fixture's members are destroyed, so the facade lets go of the store
    // before dir_ deletes the folder beneath it.
    void TearDown() override { engine::Prefs::SetStore(nullptr); }

    TempDir dir_;
};

TEST_P(PrefsOnStore, MissingKeysAnswerTheDefault) {
    EXPECT_FALSE(engine::Prefs::HasKey("Hearts"));
    EXPECT_EQ(engine::Prefs::GetInt("Hearts"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Hearts", 3), 3);
    EXPECT_EQ(engine::Prefs::GetString("Options"), "");
    EXPECT_EQ(engine::Prefs::GetString("Options", "{}"), "{}");
}

TEST_P(PrefsOnStore, IntegersAndTextsStayApart) {
    engine::Prefs::SetInt("Hearts", 2);
    engine::Prefs::SetString("Language", "Polski");
    EXPECT_EQ(engine::Prefs::GetInt("Hearts", 9), 2);
    EXPECT_EQ(engine::Prefs::GetString("Language"), "Polski");
    // Reading a value as the other kind gives the caller's default. Nothing is converted, and
    // HasKey still reports that the key exists.
    EXPECT_EQ(engine::Prefs::GetInt("Language", 9), 9);
    EXPECT_EQ(engine::Prefs::GetString("Hearts", "none"), "none");
    EXPECT_TRUE(engine::Prefs::HasKey("Hearts"));
    EXPECT_TRUE(engine::Prefs::HasKey("Language"));

    // A write of the other kind replaces the value.
    engine::Prefs::SetString("Hearts", "3");
    // The text "3" is not parsed as a number, and the earlier integer 2 is gone: a key holds one
    // value of one kind.
    EXPECT_EQ(engine::Prefs::GetInt("Hearts", -1), -1);
    EXPECT_EQ(engine::Prefs::GetString("Hearts"), "3");
}

TEST_P(PrefsOnStore, KeepsExtremeValuesAsWritten) {
    // The explicit length 10 keeps the bytes after the NUL, where a plain literal would stop after
    // "nul". The last text closes a quote and ends a statement, so it comes back intact only if
    // values are stored as data and not pasted into SQL.
    const std::string texts[] = {"", "Привет, 世界 \"quoted\" 'single'", std::string("nul\0inside", 10), std::string(100000, 'x'),
                                 "x'); DROP TABLE prefs; --"};
    for (size_t i = 0; i < std::size(texts); ++i) engine::Prefs::SetString("text" + std::to_string(i), texts[i]);
    engine::Prefs::SetInt("min", INT_MIN);
    engine::Prefs::SetInt("max", INT_MAX);
    engine::Prefs::SetInt("", 7);
    // The default "?" tells a stored empty text from a missing key. Reading starts after the last
    // write, so entries that overwrote one another would show up.
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(engine::Prefs::GetString("text" + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(engine::Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(engine::Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(engine::Prefs::GetInt(""), 7);
}

TEST_P(PrefsOnStore, DeleteKeyAndDeleteAll) {
    engine::Prefs::SetInt("a", 1);
    engine::Prefs::SetString("b", "two");
    engine::Prefs::SetInt("c", 3);
    engine::Prefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and must leave the others alone.
    engine::Prefs::DeleteKey("never-written");
    EXPECT_FALSE(engine::Prefs::HasKey("a"));
    EXPECT_EQ(engine::Prefs::GetInt("a", -1), -1);
    EXPECT_TRUE(engine::Prefs::HasKey("b"));
    engine::Prefs::DeleteAll();
    EXPECT_FALSE(engine::Prefs::HasKey("b"));
    EXPECT_FALSE(engine::Prefs::HasKey("c"));
    EXPECT_EQ(engine::Prefs::Store().entries().size(), 0u);
}

TEST_P(PrefsOnStore, AllAsJsonListsEntriesByKey) {
    engine::Prefs::SetString("b", "x\"y");
    engine::Prefs::SetInt("a", -4);
    engine::Prefs::SetInt("Z", 1);
    engine::Prefs::SetString("é", "");
    // Keys come out in byte order, not in the order written and not ignoring case: Z is 0x5A, a is
    // 0x61, and é begins with 0xC3 in UTF-8.
    EXPECT_EQ(engine::json::dumpCompact(engine::Prefs::AllAsJson()), R"({"Z":1,"a":-4,"b":"x\"y","é":""})");
}

// The tests above run once per entry. Another store joins them by being added here under a name
// made of letters, digits or underscores.
const StoreKind kStores[] = {
    {"Memory", [](const fs::path&) { return std::make_unique<engine::MemoryPrefsStore>(); }},
    {"Sqlite", [](const fs::path& dir) { return std::make_unique<engine::SqlitePrefsStore>((dir / "prefs.sqlite").string()); }},
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsOnStore, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(Prefs, PrintWritesBrokenUtf8AsReplacementCharacters) {
    // Starts from an empty store, since the printed text is compared whole and leftovers would
    // show in it.
    engine::Prefs::SetStore(nullptr);
    // 0xFF never occurs in UTF-8, and 0xC3 announces a second byte that does not follow. Both are
    // expected to print as EF BF BD, the replacement character U+FFFD.
    engine::Prefs::SetString("Name\xff", "caf\xc3");
    engine::Prefs::SetInt("Hearts", 2);
    std::ostringstream out;
    engine::Prefs::Print(out);
    EXPECT_EQ(out.str(), "{\"Hearts\":2,\"Name\xef\xbf\xbd\":\"caf\xef\xbf\xbd\"}\n");
    engine::Prefs::SetStore(nullptr);
}

TEST(Prefs, WithoutAStoreKeepsValuesInMemory) {
    engine::Prefs::SetStore(nullptr);
    engine::Prefs::SetInt("Hearts", 5);
    EXPECT_EQ(engine::Prefs::GetInt("Hearts"), 5);
    // With no store set the facade supplies a memory store of its own, so callers never have to
    // test for one.
    EXPECT_NE(dynamic_cast<engine::MemoryPrefsStore*>(&engine::Prefs::Store()), nullptr);
    // Resetting again discards the values too: the facade starts over with an empty store and does
    // not reuse the last one.
    engine::Prefs::SetStore(nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("Hearts"));
}

// ---- the SQLite file ----

class SqlitePrefs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
    // Just the path. Nothing exists there until a store or a test creates it.
    std::string file() const { return (dir_.path() / "prefs.sqlite").string(); }
    TempDir dir_;
};

TEST_F(SqlitePrefs, ValuesAndDeletionsSurviveReopening) {
    {
        engine::SqlitePrefsStore store(file());
        store.write("Hearts", 2);
        store.write("Options", std::string(R"({"items":[]})"));
        store.write("Gone", 1);
        // The second write to the same key must replace the first, so 3 is expected after
        // reopening and not 2.
        store.write("Hearts", 3);
        store.erase("Gone");
    }
    engine::LogCapture log;
    engine::SqlitePrefsStore store(file());
    EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(3));
    EXPECT_EQ(store.read("Options"), engine::PrefsValue(std::string(R"({"items":[]})")));
    EXPECT_FALSE(store.read("Gone").has_value());
    EXPECT_EQ(log.errorCount(), 0);

    store.eraseAll();
    // The first store is still open here, so its deletions must already be in the database for a
    // second connection to see them.
    engine::SqlitePrefsStore reopened(file());
    EXPECT_TRUE(reopened.entries().empty());
}

TEST_F(SqlitePrefs, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet, so the store has to make both folders before SQLite can
    // create the file.
    std::string nested = (dir_.path() / "a" / "b" / "prefs.sqlite").string();
    {
        engine::SqlitePrefsStore store(nested);
        store.write("k", 1);
    }
    engine::SqlitePrefsStore store(nested);
    EXPECT_EQ(store.read("k"), engine::PrefsValue(1));
}

TEST_F(SqlitePrefs, WriteSurvivesAKillRightAfterItReturns) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The writer runs in a process of its own so that it can be killed without a destructor or a
    // close running.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Never closed: the process dies with the database open.
        auto* store = new engine::SqlitePrefsStore(file());
        store->write("Hearts", 2);
        store->write("Language", std::string("Polski"));
        char done = 1;
        // This byte tells the parent that both writes have returned. _exit leaves without running
        // the parent's inherited exit handlers or test code.
        if (write(pipeEnds[1], &done, 1) != 1) _exit(1);
        // Keeps the child alive with its database open, and out of the rest of the test program,
        // until the parent kills it.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, read returns 0 if the child dies early. Left
    // open, it would make the parent wait forever.
    close(pipeEnds[1]);
    char done = 0;
    ssize_t got = read(pipeEnds[0], &done, 1);
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and with it its hold on the file, before the database
    // is opened again.
    waitpid(child, &status, 0);
    // Checked only after the kill and the wait, because an ASSERT returns at once and would
    // otherwise leave the child running.
    ASSERT_EQ(got, 1);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    engine::LogCapture log;
    engine::SqlitePrefsStore store(file());
    EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(2));
    EXPECT_EQ(store.read("Language"), engine::PrefsValue(std::string("Polski")));
    EXPECT_EQ(log.errorCount(), 0);
}

std::string sqliteHeaderThenNoise() {
    // The literal has 15 characters, and the length 16 takes in its terminating NUL, giving the
    // exact 16 bytes that open a SQLite file.
    std::string bytes("SQLite format 3", 16);
    // The fixed seed makes the noise the same in every run. With the header the file is 16 + 8192
    // = 8208 bytes long.
    std::mt19937 noise(3);
    for (int i = 0; i < 8192; ++i) bytes += char(noise());
    return bytes;
}

TEST_F(SqlitePrefs, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Ways to ruin a closed database: no header at all, a right header with garbage behind it,
    // half the file missing, and a valid database whose prefs table has other columns.
    const struct {
        const char* name;
        std::function<void(const std::string& file)> spoil;
    } spoilers[] = {
        {"text", [](const std::string& f) { writeFile(f, "this is not a database\n"); }},
        {"header then noise", [](const std::string& f) { writeFile(f, sqliteHeaderThenNoise()); }},
        {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"foreign table", [](const std::string& f) {
             // Removes the good database first, as its own prefs table would make the CREATE TABLE
             // below fail.
             fs::remove(f);
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& s : spoilers) {
        SCOPED_TRACE(s.name);
        // Clears what the previous round left. Removing a file that is not there is no error, so
        // the first round passes through too.
        fs::remove(file());
        fs::remove(file() + ".corrupt");
        {
            engine::SqlitePrefsStore store(file());
            // 200 values of 200 characters are 40000 bytes, enough to fill many pages, so cutting
            // the file in half really loses content.
            for (int i = 0; i < 200; ++i) store.write("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
        }
        s.spoil(file());
        // Taken after the damage and before the store sees the file, as the reference for the
        // moved copy.
        const std::string spoiled = readFile(file());

        engine::LogCapture log;
        {
            engine::SqlitePrefsStore store(file());
            EXPECT_TRUE(log.containsError(file())) << ::testing::PrintToString(log.texts());
            EXPECT_TRUE(store.entries().empty());
            // The store must be usable straight away: this value goes into the fresh file and is
            // read back after reopening.
            store.write("Hearts", 1);
        }
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(readFile(file() + ".corrupt") == spoiled) << "the bad file was changed before it was moved aside";
        log.clear();
        engine::SqlitePrefsStore reopened(file());
        EXPECT_EQ(reopened.read("Hearts"), engine::PrefsValue(1));
        EXPECT_EQ(log.errorCount(), 0);
    }
}

TEST_F(SqlitePrefs, FileThatCannotBeOpenedIsLeftAloneAndValuesLiveInMemory) {
    // A folder cannot be opened as a database, and unlike a damaged file it must not be renamed
    // out of the way.
    fs::create_directory(file());  // a folder where the file should be
    engine::LogCapture log;
    engine::SqlitePrefsStore store(file());
    EXPECT_TRUE(log.containsError(file()));
    store.write("Hearts", 4);
    EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(4));
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_FALSE(fs::exists(file() + ".corrupt"));
}

TEST_F(SqlitePrefs, FileThatCannotBeWrittenIsReadAndChangesLastForTheRun) {
    // Stored entries in a file whose journal cannot be set up, as in a folder that cannot be
    // written (which root, who runs these tests in CI, cannot make): a folder stands where the
    // write-ahead log would go.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // The CHECK demands that exactly one of the two value columns is filled. For Hearts it
        // compares 0 <> 1, which holds; two NULLs or two values would compare equal and be
        // refused.
        sqlite3_exec(db,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,"
                     " CHECK ((int_value IS NULL) <> (text_value IS NULL)));"
                     "INSERT INTO prefs VALUES ('Hearts', 3, NULL), ('Progress', NULL, '{\"stars\":2}');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // SQLite names its write-ahead log after the database with "-wal" added, so the folder must
    // carry exactly this name to be in the way.
    fs::create_directory(file() + "-wal");
    const std::string stored = readFile(file());
    engine::LogCapture log;
    {
        engine::SqlitePrefsStore store(file());
        EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(3));
        EXPECT_EQ(store.read("Progress"), engine::PrefsValue(std::string(R"({"stars":2})")));
        EXPECT_TRUE(log.containsError("nothing will be saved")) << ::testing::PrintToString(log.texts());
        store.write("Hearts", 4);
        // The change is visible for as long as this store lives, although the file keeps 3.
        EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(4));
    }
    EXPECT_EQ(log.errorCount(), 1) << "one line says so, not one per change";
    EXPECT_TRUE(readFile(file()) == stored) << "the file was changed";
    EXPECT_FALSE(fs::exists(file() + ".corrupt"));
}

TEST_F(SqlitePrefs, FileInAReadOnlyFolderIsRead) {
    // Permission bits do not stop root, so the folder would remain writable and the expected error
    // would not appear.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    {
        engine::SqlitePrefsStore store(file());
        store.write("Hearts", 3);
    }
    // Files inside can still be opened, but no new one can be created beside them, which SQLite
    // needs for its journal.
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    engine::LogCapture log;
    {
        engine::SqlitePrefsStore store(file());
        EXPECT_EQ(store.read("Hearts"), engine::PrefsValue(3));
        EXPECT_TRUE(log.containsError("nothing will be saved")) << ::testing::PrintToString(log.texts());
    }
    // TempDir can delete the contents only if the folder is writable again. The checks in between
    // use EXPECT, which carries on after a failure, so this line is still reached.
    fs::permissions(dir_.path(), fs::perms::owner_all);
}

}  // namespace
