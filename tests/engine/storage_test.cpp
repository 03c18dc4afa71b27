/*
 * Checks that preferences, secrets and plain files survive restarts, crashes and damage. Each case
 * works in a fresh temporary folder and often opens a store a second time, so that values are read
 * back from disk and not from memory. Other cases cover unusable folders, file permissions and
 * lines cut short.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/secret_store.h"
#include "engine/io/temp_dir.h"
#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    StorageTest() { PrepareDataDir(dir); }

    engine::TempDir root;
    // Initialised from root, so it must be declared after it. Neither level exists yet when
    // PrepareDataDir is called.
    const fs::path dir = root.path() / "share" / "game";
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesAcrossRuns) {
    // The explicit length of 11 bytes keeps the zero byte inside: three for the first character,
    // eight for the rest.
    const std::string odd("红'); --\0x", 11);
    {
        Prefs prefs(dir);
        prefs.SetInt("gone", 1);
        prefs.DeleteAll();
        prefs.SetString(odd, odd);
        prefs.SetString("empty", "");
        prefs.SetString("digits", "12");
        prefs.SetInt("int", -7);
        prefs.SetFloat("whole", 3);
        prefs.SetInt("deleted", 1);
        prefs.DeleteKey("deleted");
    }
    const Prefs prefs(dir);
    EXPECT_EQ(prefs.GetString(odd), odd);
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("whole"), 3);
    // Types are kept, so the string "12" is no integer and the default 5 comes back.
    EXPECT_EQ(prefs.GetInt("digits", 5), 5);
    EXPECT_FALSE(prefs.HasKey("deleted") || prefs.HasKey("gone"));
}

TEST_F(StorageTest, UnsavedPreferenceOutlivesACrash) {
    const pid_t child = fork();
    if (child == 0) {
        Prefs prefs(dir);
        prefs.SetInt("score", 2048);
        // Leaves without running destructors, so the value survives only if SetInt has already
        // written it.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    EXPECT_EQ(Prefs(dir).GetInt("score"), 2048);
}

TEST_F(StorageTest, PreferenceLogStaysBoundedUnderConstantWrites) {
    Prefs prefs(dir);
    for (int i = 0; i < 8000; ++i) prefs.SetInt("counter", i);
    // Measured while prefs is open, because SQLite removes this file when the last connection
    // closes cleanly.
    EXPECT_LT(fs::file_size(dir / "prefs.db-wal"), 10u << 20);  // 8000 pages would be 32 MB
}

TEST_F(StorageTest, DamagedStoresAreSetAsideAndStartEmpty) {
    // In the second round the plain ".damaged" names are taken, so the copies get "-2". The suffix
    // is also part of the garbage, which tells the two copies apart.
    for (const std::string round : {"", "-2"}) {
        const std::string garbage = std::string(5000, 'x') + round;
        ReplaceFile(dir / "prefs.db", garbage);
        ReplaceFile(dir / "secrets.json", garbage);
        Prefs(dir).SetInt("a", 1);
        FileSecretStore(dir).Set("token", "t");

        EXPECT_EQ(Prefs(dir).GetInt("a"), 1);
        EXPECT_EQ(FileSecretStore(dir).Get("token"), "t");
        EXPECT_EQ(ReadFile(dir / ("prefs.db.damaged" + round)), garbage);
        EXPECT_EQ(ReadFile(dir / ("secrets.json.damaged" + round)), garbage);
    }
}

TEST_F(StorageTest, UnusableFolderStopsTheStart) {
    ReplaceFile(dir / "file", "");
    EXPECT_THROW(PrepareDataDir(dir / "file" / "below"), StartupError);
    // A folder now stands where the database file belongs, so it cannot be opened.
    fs::create_directory(dir / "prefs.db");
    EXPECT_THROW(Prefs{dir}, StartupError);
}

TEST_F(StorageTest, EverythingWrittenIsOwnerOnly) {
    // Stays open during the walk, so files that exist beside an open database are checked too.
    Prefs prefs(dir);
    prefs.SetInt("a", 1);
    FileSecretStore(dir).Set("token", "t");
    AppendToFile(dir / "nested" / "log", "x");
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
}

TEST_F(StorageTest, LineAppendedAfterATornOneStartsAfresh) {
    AppendLine(dir / "lines", "one");
    // Leaves the line without its end; the next AppendLine has to add the missing break first.
    AppendToFile(dir / "lines", "tor");
    AppendLine(dir / "lines", "two");
    EXPECT_EQ(ReadFile(dir / "lines"), "one\ntor\ntwo\n");
}

}  // namespace
}  // namespace engine
