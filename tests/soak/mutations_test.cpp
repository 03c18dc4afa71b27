// Damaged files and replies. Every file goes through its reader, which is cheap; the game is started on a
// share of them. Replies are all met by the running game.

#include <sqlite3.h>

#include <fstream>

#include "engine/gfx/display.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config_helper.h"
#include "framework/ui/game_ui_manager.h"
#include "framework/util/json_text_util.h"
#include "framework/util/text_format.h"
#include "reward/core/core.h"
#include "services/analytics/event_records.h"
#include "services/analytics/kavo_data_tracker.h"
#include "soak/mutate.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using framework::JsonTextUtil, framework::ReplaceAll;

// The program's own writer waits for the disk.
void Write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

class MutationTest : public SoakTest {
protected:
    // A mutated address must not be visited. The client uses no proxy for the loopback interface.
    MutationTest() {
        for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
        // Damaged data may make a callback throw, and TearDown would count the log entry as a
        // failure. These tests judge by whether play goes on.
        expectsExceptions = true;
    }
    ~MutationTest() override {
        for (const char* name : {"http_proxy", "https_proxy"}) unsetenv(name);
    }

    // Keeps the sandbox's address whole or loses it, so that no other port of this machine is called.
    static std::string MutateReply(const std::string& reply, const std::string& address, Dice& dice) {
        // The swap is made before the damage and undone after it. Where the text came through
        // whole, the real address returns; with a changed character it stays a name under
        // .invalid, a domain reserved never to resolve.
        const std::string standIn = "http://sandbox.invalid";
        return ReplaceAll(Mutate(ReplaceAll(reply, address, standIn), dice), standIn, address);
    }

    // One of the reward windows that the player's letter uses, whether or not its entry is on show.
    void OpenAnyWindow() {
        const char letter = options.sample.empty() ? 'F' : options.sample[0];
        // Letters count from one, so sample C gives "Red3"; the puzzle, which has no letter, goes
        // as F and gets "Red6".
        const std::string own = fmt::format("Red{}", letter - 'A' + 1);
        std::vector<std::string> names = framework::RegisteredWindows();
        // Drops the windows numbered for other letters. With C, names that start with Red3 or Red2
        // stay, as do those without a digit at index 3, while Red5 names go. at() throws on a name
        // shorter than four characters.
        std::erase_if(names, [&](const auto& name) {
            return std::isdigit(name.at(3)) && !name.starts_with(own) && !name.starts_with("Red2");
        });
        const std::string name = dice.Pick(names);
        Step("open " + name);
        engine::RunGuarded([&] { framework::UI().OpenUI(name); });
        drive().Wait(0.3);
    }

    void PlayOn(int times) {
        drive().Wait(1.5);
        Act(times);
        rt().display().Draw();
    }

    // Leaves the files of a game in progress behind.
    void PlayAGame() {
        Start();
        framework::UI().CloseAllUI();
        drive().Wait(0.5);
        Play({{5, 3, 1}, {4, 2}, {6}, {3, 2, 1}, {2}}, 4);
        Shoot(2);
        PlayOn(10);
    }

    fs::path saveFile() const { return dataDir() / game::GamePlayLoadType::kSaveFileName; }
};

class MutatedFilesTest : public MutationTest {};

// Tells whether the cells can be piled up in the order of the list: inside five columns and six
// rows, no place used twice, and each above the floor resting on a cell listed before it. (0,0),
// (0,1) passes, but (0,1), (0,0) fails, since nothing is under the first when it is looked at. An
// empty list passes.
bool StandsOnItsColumns(const std::vector<game::Index>& cells) {
    std::set<std::pair<int, int>> taken;
    return std::ranges::all_of(cells, [&](const game::Index& cell) {
        return cell.x >= 0 && cell.x < 5 && cell.y < 6 && cell.type >= 0 &&
               (cell.y == 0 || (cell.y > 0 && taken.contains({cell.x, cell.y - 1}))) &&
               taken.emplace(cell.x, cell.y).second;
    });
}

TEST_F(MutatedFilesTest, ASaveIsPlayedOrSetAside) {
    options.configPatch = R"({"redPacketConfig": {"isOpenRedEnvelope": false}})";
    Start();
    Play({{5, 3, 1}, {4, 2}, {6}, {3, 2, 1}, {2}}, 4);
    Shoot(2);
    const std::string sound = *engine::ReadFile(saveFile());

    const int cases = Rounds(100, 40'000);
    for (int i = 0; i < cases; ++i) {
        const std::string text = Mutate(sound, dice);
        Step("save " + text);
        Write(saveFile(), text);
        if (const auto save = game::ReadSave(saveFile())) {
            ASSERT_TRUE(StandsOnItsColumns(save->load) && StandsOnItsColumns(save->beginLoad)) << text;
        } else {
            // saveFile() returns a new path, so += names the copy with the longer ending. remove
            // gives false when there is no such file, so this proves that a copy was set aside,
            // and clears it away before the next case.
            ASSERT_TRUE(fs::remove(saveFile() += ".damaged")) << text;
        }
        // The reader gets every case, the game one in a hundred: once in the brief run of 100, at
        // i = 0, and 400 times in the full 40,000.
        if (i % 100 != 0) continue;

        Start();
        Write(saveFile(), text);
        data().SetIsNewGamePlay(false);
        Press("StartPanel/play");
        fs::remove(saveFile() += ".damaged");
        PlayOn(10);
        ASSERT_TRUE(FindsTheWayBack()) << text << Showing();
    }
    Report("mutated saves", cases);
}

TEST_F(MutatedFilesTest, ADamagedRecordSpoilsNoOther) {
    using services::KavoDataTracker;
    const std::string event =
        R"({"eventName": "shot", "clientTime": 1700000000000, "extendParams": {"a": [1]}})";
    const std::string settings =
        R"({"intervalTime": 3, "poolSize": 2, "loginRetryCount": 3, "data": [{"id": 7, "name": "shot", "off": 0}]})";
    const fs::path eventFile = dataDir() / KavoDataTracker::kEventBatchFile;
    Launch();
    const std::string key = framework::AppConfig::Instance().recordKey;
    const auto line = [&](const std::string& json) { return JsonTextUtil::EncryptNew(json, key) + "\n\n"; };
    // Damages the encrypted line in a third of the draws, and otherwise the JSON before it is
    // encrypted, which still decrypts and so carries the damage on to the parser. The extra line
    // break parts the record from the next even if the damage took the line's own ending.
    const auto damaged = [&](const std::string& json) {
        return dice.OneIn(3) ? MutateBytes(line(json), dice) + "\n" : line(Mutate(json, dice));
    };

    const int cases = Rounds(150, 30'000);
    for (int i = 0; i < cases; ++i) {
        const std::string text = damaged(event) + line(R"({"eventName": "last"})");
        Step("records " + text);
        Write(eventFile, text);
        const auto events = JsonTextUtil::ReadTextToArray<services::BatchTrackData>(eventFile);
        ASSERT_TRUE(events && !events->empty() && events->back().eventName == "last") << text;
        if (i % 150 != 0) continue;

        // The cached settings are read only while the event server is out of reach.
        Quit();
        Write(eventFile, text);
        Write(dataDir() / KavoDataTracker::kEventBatchConfigFile, damaged(settings));
        Prepare();
        sandbox().Fail("/report/login");
        Launch();
        PlayOn(5);
    }
    Report("mutated record files", cases);
}

TEST_F(MutatedFilesTest, ADamagedPreferenceDatabaseStillKeepsWhatIsStoredNext) {
    PlayAGame();
    Quit();
    const std::string sound = *engine::ReadFile(dataDir() / engine::Prefs::kFileName);
    Prepare();  // for its quiet log

    const int cases = Rounds(30, 4'000);
    for (int i = 0; i < cases; ++i) {
        Step(fmt::format("database {}", i));
        // Most of a page is unused, so changes are aimed at its two ends.
        constexpr size_t kPage = 4096, kStretch = 128;
        std::string bytes = sound;
        // Either the first 128 bytes of the page, where SQLite keeps its headers, or one of six
        // stretches at the end, at offsets 3328 to 3968, as SQLite fills a page with content from
        // the back. A draw of 2 gives 4096 - 128 * 3 = 3712, which on page index 2 makes "at"
        // 11904.
        const size_t offset = dice.OneIn(2) ? 0 : kPage - kStretch * (1 + dice.Below(6));
        const size_t at = dice.Below(sound.size() / kPage) * kPage + offset;
        std::string stretch = MutateBytes(bytes.substr(at, kStretch), dice);
        // Seven times in eight the stretch goes back to 128 bytes, cut or filled up with zeros, so
        // the pages behind it stay in place. Otherwise a changed length shifts the rest of the
        // file.
        if (!dice.OneIn(8)) stretch.resize(kStretch);
        bytes.replace(at, kStretch, stretch);

        const engine::TempDir dir;
        Write(dir.path() / engine::Prefs::kFileName, bytes);
        // This object is gone at the end of the statement, so the next one has to find the number
        // in the file. The fallback of -1 can't pass for a case, as i starts at 0.
        engine::Prefs(dir.path()).SetInt("next", i);
        ASSERT_EQ(engine::Prefs(dir.path()).GetInt("next", -1), i)
            << "changed at " << at << " to " << testing::PrintToString(stretch);
    }
    Report("mutated preference databases", cases);
}

TEST_F(MutatedFilesTest, TheGameStartsWithAnyOfItsSmallFilesDamaged) {
    PlayAGame();
    Quit();
    std::map<fs::path, std::string> files;
    for (const fs::path& file : fs::recursive_directory_iterator(dataDir())) {
        if (fs::is_regular_file(file)) files[file] = *engine::ReadFile(file);
    }

    const int cases = Rounds(2, 300);
    for (int i = 0; i < cases; ++i) {
        Quit();
        for (const auto& [file, content] : files) {
            const std::string text = dice.OneIn(2) ? Mutate(content, dice) : content;
            if (text != content) Step(fmt::format("{} {}", file.string(), text.size() < 4096 ? text : ""));
            Write(file, text);
        }
        Launch();
        PlayOn(10);
    }
    Report("mutated data folders", cases);
}

TEST_F(MutatedFilesTest, AnAppConfigurationRunsOrIsRefusedWithAReason) {
    Prepare();
    const std::string sound = *engine::ReadAssetText("Configs/AppConfig");
    const int cases = Rounds(2, 300);
    for (int i = 0; i < cases; ++i) {
        options.appConfig = Mutate(sound, dice);
        Step("app configuration " + options.appConfig);
        // A runtime_error is how a configuration may be refused; an exception of another type
        // fails the test. If the application's constructor throws, its optional is left empty, and
        // the Quit in the next Prepare has nothing to close.
        try {
            Prepare();
        } catch (const std::runtime_error& refusal) {
            EXPECT_STRNE(refusal.what(), "");
            continue;
        }
        Launch();
        PlayOn(5);
    }
    Report("mutated configurations", cases);
}

TEST_F(MutatedFilesTest, ThePuzzlePlaysWithAnyRemoteConfiguration) {
    Start();
    const Json row = engine::ToJsonValue(*framework::GameConfigHelper::GetConfig());
    const std::string firstAddress = sandbox().rewardServerUrl();
    const std::string sound = Json::Object({{"configs", Json::Array({row})}}).Dump();

    const int cases = Rounds(40, 16'000);
    for (int i = 0; i < cases; ++i) {
        const std::string text = MutateReply(sound, firstAddress, dice);
        Step("configuration " + text);
        try {
            engine::FromJson<framework::GameConfigGroup>(text);
        } catch (const engine::JsonError&) {
        }
        if (i % 40 != 0) continue;

        Prepare();
        // The text holds the address of the first launch's sandbox, so that of the present one is
        // put in. The reply must be in place before Launch, which may already ask for it.
        sandbox().Reply("/config", ReplaceAll(text, firstAddress, sandbox().rewardServerUrl()));
        Launch();
        PlayOn(20);
        ASSERT_TRUE(FindsTheWayBack()) << text << Showing();
    }
    Report("mutated configurations", cases);
}

class MutatedHostTest : public MutationTest, public testing::WithParamInterface<const char*> {
protected:
    MutatedHostTest() { options.sample = GetParam(); }

    std::vector<std::string> PreferenceKeys() {
        sqlite3* db = nullptr;
        sqlite3_open((rt().dataDir() / engine::Prefs::kFileName).c_str(), &db);
        // This is a second connection to a database that the prepared program also uses, so it
        // waits up to 60 seconds for a lock.
        sqlite3_busy_timeout(db, 60'000);
        std::vector<std::string> keys;
        const auto take = [](void* list, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, "SELECT key FROM prefs ORDER BY key", take, &keys, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return keys;
    }

    void MutatePreference(const std::string& key) {
        engine::Prefs& prefs = rt().prefs();
        // The type is found by trial. After non-empty text comes the integer: a stored 7 answers 7
        // to both fallbacks, while a value that is no integer gives them back, 0 and 1, and is
        // taken for a float. The new value is stored as the type found.
        if (const std::string text = prefs.GetString(key); !text.empty()) {
            prefs.SetString(key, Mutate(text, dice));
        } else if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) {
            prefs.SetInt(key, dice.Pick({0, 1, -1, 7, 100, INT32_MAX, INT32_MIN}));
        } else {
            prefs.SetFloat(key, dice.Pick({-1.f, 3e38f, INFINITY, NAN}));
        }
        Step(fmt::format("preference {} = {} {} {}", key, prefs.GetString(key), prefs.GetInt(key),
                         prefs.GetFloat(key)));
    }
};

TEST_P(MutatedHostTest, PlaysOnWithOddPreferences) {
    Launch();
    PlayOn(Rounds(3, 200));
    const int cases = Rounds(1, 100);
    for (int i = 0; i < cases; ++i) {
        Prepare();
        const std::vector<std::string> keys = PreferenceKeys();
        ASSERT_FALSE(keys.empty());
        for (int changes = 0; changes < 4; ++changes) MutatePreference(dice.Pick(keys));
        Launch();
        PlayOn(15);
        // Otherwise one lost identity would keep every later case away from the reward windows.
        if (reward::controller().isLoginSuccess) continue;
        Prepare();
        rt().prefs().DeleteAll();
        Launch();
        PlayOn(15);
    }
    Report("mutated preference sets", cases);
}

TEST_P(MutatedHostTest, PlaysOnWithOddReplies) {
    const int cases = Rounds(10, 1'500);
    // Shared, since the sandbox holds the handler that counts up, and atomic, since requests can
    // be answered while the test reads the count.
    const auto mutated = std::make_shared<std::atomic<int>>(0);
    while (*mutated < cases) {
        Prepare();
        rt().prefs().DeleteAll();
        // Requests overtake each other, so each path has dice of its own.
        sandbox().Tamper(
            [mutated, address = sandbox().rewardServerUrl(), seed = dice.Range(0, INT32_MAX),
             diceOf = std::map<std::string, Dice>()](const std::string& path, std::string reply) mutable {
                // The dice for a path are made on its first request, from the launch's seed and
                // the path's hash. The third reply to a path thus gets the same draws however
                // requests for other paths fall between.
                Dice& own = diceOf.try_emplace(path, seed + std::hash<std::string>()(path)).first->second;
                // The puzzle's configuration has a test of its own. One reply in five passes
                // whole, so the game can get further than it would on damaged replies alone.
                if (path == "/config" || reply.empty() || own.OneIn(5)) return reply;
                ++*mutated;
                reply = MutateReply(reply, address, own);
                Step(fmt::format("reply to {}: {}", path, reply));
                return reply;
            });
        Launch();
        // Ends early once the game asks to quit, since the Act without a count does not relaunch.
        for (int round = 0; round < 12 && *mutated < cases && !rt().quitRequested(); ++round) {
            drive().Wait(0.3);
            if (dice.OneIn(2)) OpenAnyWindow();
            for (int press = 0; press < 4; ++press) Act();
            rt().display().Draw();
            if (dice.OneIn(2)) framework::UI().CloseAllUI();
            Step("log in again");
            reward::controller().SendLoginMsg();
        }
        sandbox().ClearFaults();
        ASSERT_TRUE(FindsTheWayBack()) << Showing();
    }
    Report("mutated replies", *mutated);
}

INSTANTIATE_TEST_SUITE_P(Soak, MutatedHostTest, testing::ValuesIn(kHosts), HostName);

}  // namespace
}  // namespace soak
