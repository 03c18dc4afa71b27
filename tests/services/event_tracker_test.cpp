/*
 * Follows analytics events from trackEvent() into eventBatch.json and on to the sandbox server. A
 * batch goes out when the interval has passed, the pool is full or the game loses focus, but not
 * before a login has been answered. That answer sets the interval, the pool size and the keys, so
 * a test gives its answer before it logs in. The data directory outlives a relaunch, which lets
 * tests check what one run leaves to the next.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/io/files.h"
#include "services/analytics/advert_hooks.h"
#include "services/bridge/plugin_names.h"
#include "services_fixture.h"

namespace services {
namespace {

using engine::Json;
using sandbox::Repeat;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLogin = "/report/login";
constexpr const char* kBatch = "/report/batch/event";
constexpr const char* kTrackerOn = R"({"openDataTracker":true})";

class EventTrackerTest : public ServicesTest {
protected:
    EventTrackerTest() { AnswerLogins(R"({"intervalTime":10,"poolSize":5,"data":[]})"); }

    // Clears the faults first, so a new answer also ends an outage set up with Fail() or Stall().
    void AnswerLogins(const std::string& answer) {
        server.ClearFaults();
        server.Reply(kLogin, answer);
    }
    // The configuration has to arrive before the login, because the tracker stays off until a row
    // turns it on.
    void LaunchAndLogIn(std::string_view row = kTrackerOn) {
        Launch();
        ReceiveRemoteConfig(row);
        hub().login();
        Frames(1);
    }
    void Track(std::initializer_list<const char*> names) {
        for (const char* name : names) hub().trackEvent(name);
    }
    void GoToBackgroundAndBack() {
        rt().SetFocus(false);
        Frames(2);
        rt().SetFocus(true);
    }
    // Without the tracker's own first event of each run.
    std::vector<std::string> Arrived() const {
        std::vector<std::string> names;
        for (const std::string& event : server.events())
            names.push_back(Json::Parse(event)["eventName"].AsString());
        std::erase(names, "KavoDataTracker:Init");
        return names;
    }
};

TEST_F(EventTrackerTest, EventsOfAnOutageAndOfTheRunBeforeAllArriveOnce) {
    LaunchAndLogIn();
    server.Fail("");
    Track({"a", "b"});
    Run(35);
    // This has no line end, like a write cut short. The next run must drop it without losing "a"
    // and "b", and must not add "c" to the same broken line.
    engine::AppendToFile(dataDir() / "eventBatch.json", "a line torn by a cra");

    LaunchAndLogIn();
    Track({"c"});
    Run(35);
    EXPECT_THAT(Arrived(), IsEmpty());

    AnswerLogins(R"({"intervalTime":10,"data":[]})");
    // Leaves time for another login attempt and then for an upload after the new interval of 10
    // seconds.
    Run(45);
    EXPECT_THAT(Arrived(), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "eventBatch.json"));
}

TEST_F(EventTrackerTest, BatchIsKeptWhateverWentWrongWithIt) {
    LaunchAndLogIn();
    Track({"kept"});
    // Valid JSON of no use, no JSON at all, and JSON of the wrong shape. Each is given once and
    // met by one trip to the background, hence three errors.
    for (const char* answer : {"null", "<html>Please log in</html>", "[{}]"}) {
        server.Reply(kBatch, answer, Repeat::Once);
        GoToBackgroundAndBack();
    }
    EXPECT_EQ(logged("KavoDataTracker Net Error"), 3);

    server.Stall(kBatch);
    GoToBackgroundAndBack();
    Track({"1", "2", "3", "4", "5"});
    GoToBackgroundAndBack();
    Run(4);
    // Three refused uploads and the stalled one make four. Neither the full pool of five nor the
    // second trip to the background may start a fifth while one is still open.
    EXPECT_EQ(logged("eventId:batchTrackData"), 4) << "one batch at a time";
    Run(2);
    server.ClearFaults();
    Run(15);
    // A request that was given up on may still reach the server, so some can arrive twice.
    EXPECT_THAT(Arrived(), testing::IsSupersetOf({"kept", "1", "2", "3", "4", "5"}));
}

TEST_F(EventTrackerTest, EventRecordedDuringAnUploadGoesWithTheNextOne) {
    LaunchAndLogIn();
    Track({"before"});
    rt().SetFocus(false);
    // The upload started by losing focus has already taken its batch. This event must not join it,
    // nor be deleted with it when the server accepts.
    Track({"during"});
    Frames(2);
    EXPECT_THAT(Arrived(), ElementsAre("before"));
    Run(11);
    EXPECT_THAT(Arrived(), ElementsAre("before", "during"));
}

TEST_F(EventTrackerTest, FullPoolIsUploadedAtOnceUnderTheServersKeys) {
    AnswerLogins(
        R"({"poolSize":4,"data":[{"name":"off","id":3,"off":1},{"name":"id","id":57},{"name":"same"}]})");
    LaunchAndLogIn();
    rt().prefs().SetString("PlayerId", "p1");
    // The tracker's own first event, "id" and "same" make three, one short of the pool of 4. If
    // the switched-off event counted too, the upload would start here and not at "last".
    Track({"off", "id", "same"});
    Run(1);
    EXPECT_THAT(Arrived(), IsEmpty());
    const int64_t now = rt().clock().NowMillis();
    hub().trackEvent("last", {{"z", "1"}, {"a", "红"}});
    Run(0.1);

    EXPECT_THAT(Arrived(), ElementsAre("57", "same", "last"));
    const std::string body = server.requests(kBatch).at(0).body;
    // The order of the fields is part of the check. The player's id was set after the login, so it
    // must be read when the batch is built. The parameters below keep the caller's order, "z"
    // before "a".
    EXPECT_THAT(
        body, testing::StartsWith(R"({"version":"1.0.0","gamePackage":"org.blockmerge.game","deviceUDID":")" +
                                  rt().native().device().uniqueId + R"(","userType":"","playerId":"p1",)"));
    EXPECT_THAT(body, testing::EndsWith(R"({"eventName":"last","clientTime":)" + std::to_string(now) +
                                        R"(,"extendParams":{"z":"1","a":"红"}}]})"));
}

TEST_F(EventTrackerTest, LoginIsRetriedOnceAnIntervalHoweverFullThePool) {
    server.Fail(kLogin);
    LaunchAndLogIn();
    for (int i = 0; i < 40; ++i) Track({"x"});
    Run(65);
    // No answer ever sets an interval, so the tracker's own applies. Three attempts in 65 seconds
    // fit one at the start and one every 30 seconds.
    EXPECT_EQ(server.requests(kLogin).size(), 3u);
    EXPECT_THAT(server.requests(kBatch), IsEmpty());
}

TEST_F(EventTrackerTest, IntervalAndPoolSizeOfZeroOrLessAreIgnored) {
    AnswerLogins(R"({"intervalTime":0,"poolSize":-1})");
    LaunchAndLogIn();
    Track({"x"});
    Run(25);
    // The one request is the login. An interval of 0 or a pool of -1 taken at its word would have
    // sent a batch within these 25 seconds.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(EventTrackerTest, CachedKeysServeWhileTheServerIsDownUnlessUnreadable) {
    AnswerLogins(R"({"data":[{"name":"noisy","off":1}]})");
    LaunchAndLogIn();
    // The run before has stored the keys in eventBatchConfig.json. With the login failing, that
    // file is the only thing that can tell this run that "noisy" is off.
    server.Fail("");
    LaunchAndLogIn();
    Track({"noisy"});
    EXPECT_EQ(logged("eventId:noisy"), 0);

    engine::ReplaceFile(dataDir() / "eventBatchConfig.json", "garbage");
    LaunchAndLogIn();
    Track({"noisy"});
    EXPECT_EQ(logged("eventId:noisy"), 1);
}

TEST_F(EventTrackerTest, NothingIsRecordedUnlessConfigurationAndSampleAllowIt) {
    for (const char* row : {"{}", R"({"openDataTracker":true,"openDataTrackerProbability":0})"}) {
        Launch();
        // Comes before any configuration, so it may be held for a while but must not reach the
        // file once the row has ruled it out.
        Track({"early"});
        ReceiveRemoteConfig(row);
        Track({"late"});
        EXPECT_FALSE(std::filesystem::exists(dataDir() / "eventBatch.json")) << row;
    }
}

TEST_F(EventTrackerTest, EventsOfARunWithoutAnAddressWaitForOneThatHasIt) {
    // Launch() fills in the sandbox's address only if the key is absent, so giving the key keeps
    // it out.
    Launch(R"({"eventServerUrl":""})");
    ReceiveRemoteConfig(kTrackerOn);
    hub().login();
    Track({"offline"});
    Run(35);
    GoToBackgroundAndBack();
    EXPECT_THAT(server.requests(), IsEmpty());

    LaunchAndLogIn();
    GoToBackgroundAndBack();
    EXPECT_THAT(Arrived(), ElementsAre("offline"));
}

// The disk fills up under the real writer: past the limit the kernel refuses to let a file grow.
class FullDisk {
public:
    // Leaves the file room for so many more bytes: with 300 bytes and a room of 10 the limit is
    // 310. A missing file counts as 0. The limit holds for every file the process writes, so keep
    // the object's scope short.
    explicit FullDisk(const std::filesystem::path& file, uintmax_t room) {
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(file, missing);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit full = saved_;
        full.rlim_cur = (missing ? 0 : size) + room;
        // Must come before the limit is set. By default this signal ends the process, while
        // ignoring it makes the write fail with an error that the writer can handle.
        ignored_ = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        // Lifts the limit before the signal gets its old handling back, the reverse of the
        // constructor. Only the soft limit was lowered, so raising it again needs no privilege.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, ignored_);
    }

private:
    rlimit saved_{};
    sighandler_t ignored_ = SIG_DFL;
};

TEST_F(EventTrackerTest, FullDiskLosesTheNewEventAndLeavesTheFileAsItWas) {
    const auto file = dataDir() / "eventBatch.json";
    LaunchAndLogIn();
    Track({"kept"});
    const auto before = engine::ReadFile(file);
    // With no room not a byte is written. With 10 bytes the write may stop inside the line, and
    // the torn part has to be removed again.
    for (const uintmax_t room : {0, 10}) {
        const FullDisk full(file, room);
        Track({"lost"});
    }
    EXPECT_EQ(engine::ReadFile(file), before);

    GoToBackgroundAndBack();
    ASSERT_FALSE(std::filesystem::exists(file));
    {
        // The upload has removed the file, so the limit is 0. A failed first write must not leave
        // an empty file behind.
        const FullDisk full(file, 0);
        Track({"lost"});
    }
    EXPECT_FALSE(std::filesystem::exists(file));

    // As an older version left it: no damage, so nothing to set aside.
    engine::ReplaceFile(file, "");
    GoToBackgroundAndBack();
    EXPECT_EQ(logged("unreadable"), 0);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_THAT(Arrived(), ElementsAre("kept"));
}

TEST_F(EventTrackerTest, GoingToTheBackgroundUploadsUnlessAnAdvertCausedIt) {
    LaunchAndLogIn(R"({"openDataTracker":true,"openDataTrackerBase":true})");
    advertHooks->isShowingFullScreenAd = [] { return true; };
    GoToBackgroundAndBack();
    EXPECT_THAT(Arrived(), IsEmpty());
    advertHooks->isShowingFullScreenAd = [] { return false; };
    GoToBackgroundAndBack();
    // The trip under the advert recorded leaving and returning but sent nothing. The second trip
    // adds its own leaving and uploads all three. Its return is recorded after that batch.
    EXPECT_THAT(Arrived(), ElementsAre("Base_Backstage", "Base_Reception", "Base_Backstage"));
}

TEST_F(EventTrackerTest, AdvertFieldsAreAddedWithoutReplacingTheCallersOwn) {
    LaunchAndLogIn(R"({"openDataTracker":true,"openJV":true,"showAtadInfoParameters":true,
                       "atadInfoParameters":["country"]})");
    rt().native().Class(plugins::kJV)->Define("getJVParams", [] { return R"({"channel":"jv","score":2})"; });
    const EventParams own{{"channel", "mine"}};
    const EventParams info{{"callbackInfo", R"({"country":"CN","adsource_price":1.5,"channel":"ad",
                                                "adunit_format":null,"unasked":1})"}};
    const EventParams broken{{"callbackInfo", "{"}};
    hub().trackEvent("Uparpu_Interstitial_Show", &own, &info);
    hub().trackEvent("Other", &own, &broken);
    GoToBackgroundAndBack();

    const auto params = [&](size_t index) {
        return Json::Parse(server.events().at(index))["extendParams"].Dump();
    };
    // Index 0 is the tracker's own first event. The caller's "channel" wins over both other
    // sources, "country" is there because the configuration asks for it, null and unasked fields
    // are left out, and numbers become text.
    EXPECT_EQ(params(1), R"({"channel":"mine","adsource_price":"1.5","country":"CN","score":"2"})");
    EXPECT_EQ(params(2), R"({"channel":"mine"})");
    EXPECT_EQ(logged("KavoDataTracker Error:"), 1);
}

}  // namespace
}  // namespace services
