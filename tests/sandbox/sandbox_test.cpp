/*
 * Starts the sandbox in a temporary folder and talks to it over HTTP as the game client does, with
 * signed and scrambled requests for the reward routes and plain ones for the rest. SendText adds
 * the signature and headers to a Post, Send adds the usual fields and decodes the reply, and
 * Register keeps the id and token that later requests carry. The tests cover the codec,
 * configuration, reports, refused requests, restarts and injected faults.
 */
#include "sandbox_test.h"

#include <httplib.h>

#include <fstream>
#include <future>

#include "sandbox/codec.h"
#include "sandbox/strategy.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

const std::string kSecret = "scrambling-key";

}  // namespace

// The folder gets the real Sandbox assets through a link to those beside the test binary, but a
// GameConfig.json of its own with one known row. Both must be in place before Restart creates the
// server.
SandboxTest::SandboxTest() {
    const fs::path assets = folder.path() / "assets";
    fs::create_directories(assets / "Configs/GameConfig");
    fs::create_directory_symlink(fs::canonical("/proc/self/exe").parent_path() / "assets/Sandbox",
                                 assets / "Sandbox");
    std::ofstream(assets / "Configs/GameConfig/GameConfig.json")
        << R"({"configs":[{"popInterval":15,"redPacketConfig":{"isOpenRedEnvelope":true}}]})";
    Restart();
}

// The old sandbox is destroyed first, because the assignment alone would build the new one while
// the old one was still alive on the same folder. The clock reads nowMs at the time of the call,
// so a Wait takes effect without a restart.
void SandboxTest::Restart() {
    server.reset();
    server = std::make_unique<Sandbox>(Settings{folder.path(), folder.path() / "assets", "signing-key",
                                                kSecret, 1, [this] { return nowMs.load(); }});
}

SandboxTest::Response SandboxTest::Get(const std::string& path) {
    const auto result = httplib::Client(server->rewardServerUrl()).Get(path);
    return result ? Response{result->status, result->body} : Response{};
}

SandboxTest::Response SandboxTest::Post(const std::string& path, const std::string& body,
                                        const std::map<std::string, std::string>& headers) {
    const auto result = httplib::Client(server->rewardServerUrl())
                            .Post(path, httplib::Headers(headers.begin(), headers.end()), body,
                                  "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("servertimestamp")};
}

SandboxTest::Json SandboxTest::Send(const std::string& path, const Json& fields) {
    Json body = {{"userID", userId}, {"userType", letter}, {"time", nowMs.load()}};
    body.update(fields);
    const Response response = SendText(path, body.dump());
    const auto reply = DecodeBody(response.body, kSecret + response.serverTimestamp);
    // A 200 whose body cannot be decoded also ends as a status, which is how a garbled reply shows
    // in the fault test.
    return response.status == 200 && reply ? Json::parse(*reply) : Json{{"status", response.status}};
}

SandboxTest::Response SandboxTest::SendText(const std::string& path, const std::string& text) {
    // Read once, since the key, the header and the signature must carry the same time. The path
    // gets a slash in front, so a path that already begins with one is sent with two.
    const std::string time = std::to_string(nowMs);
    return Post("/" + path, EncodeBody(text, kSecret + time),
                {{"deviceudid", device},
                 {"timestamp", time},
                 {"sign", Signature(userId, text, time, md5Key)},
                 {"token", token}});
}

SandboxTest::Json SandboxTest::Register(const std::string& supported) {
    const Json reply = Send("register", {{"supportUserType", Json::array({supported})}});
    // The account arrives as JSON text inside the JSON reply, hence the second parse. For letter A
    // the token is left empty and not read.
    Json account = Json::parse(reply.at("userEntity").get<std::string>());
    letter = reply.at("userType");
    userId = account.at("id");
    token = letter == "A" ? "" : account.at("token");
    return account;
}

void SandboxTest::RegisterAndBind(const std::string& supported) {
    Register(supported);
    Send("bind/wechat", {{"code", "me"}});
}

TEST(SandboxCodec, MatchesVectorsFromOtherTools) {
    EXPECT_EQ(Signature(7, R"({"a":1})", "1700000000000", "key"), "23c020ce567b62217b0e14a5a5296ca0");
    EXPECT_EQ(EncodeBody(R"({"a":"红"})", ""), "eyJhIjoi57qiIn0=");
    // "{}" is "e30=" in Base64.
    const std::string scrambled("\x00\x02\x55\x0c", 4);
    // The key repeats over the Base64 text and is xored with it: e^e is 0, 3^1 is 2, 0^e is 55 and
    // =^1 is 0c in hex.
    EXPECT_EQ(EncodeBody("{}", "e1"), scrambled);
    EXPECT_EQ(DecodeBody(scrambled, "e1"), "{}");
    EXPECT_EQ(DecodeBody("e3!", ""), std::nullopt);
}

TEST_F(SandboxTest, ConfigurationIsThePackagedRowWithTheSandboxAddressAndPatches) {
    server->SetConfigPatch(R"({"popInterval":2})");
    Json row = Json::parse(Get("/config?version=1&time=2").body)["configs"][0];
    EXPECT_EQ(row["popInterval"], 2);
    EXPECT_EQ(row["openDataTracker"], true);
    EXPECT_EQ(row["redPacketConfig"]["isOpenRedEnvelope"], true);
    EXPECT_EQ(row["redPacketConfig"]["redPacketServerUrl"][0], server->rewardServerUrl());
}

TEST_F(SandboxTest, KeepsTheLatestEventsAndBothFormsOfErrorReport) {
    Json batch;
    for (int i = 0; i < 2000; ++i) batch["batchTrackData"].push_back({{"clientTime", i}});
    EXPECT_EQ(Post("/report/batch/event", batch.dump()).status, 200);
    EXPECT_LT(server->events().size(), 2000u);
    EXPECT_EQ(server->events().back(), R"({"clientTime":1999})");

    const std::string zeros(2, '\0'), longText(32764, 'x');
    Post("/MusicError", "oops" + zeros + zeros);
    // In this form four zero bytes and a big-endian length come before the text, and two zeros
    // after it. The length counts the whole frame: 4 + 2 + 32764 + 2 = 32772, which is 0x8004.
    Post("/MusicError", zeros + zeros + "\x80\x04" + longText + zeros);
    EXPECT_EQ(Post("/MusicError", "no frame").status, 400);
    EXPECT_EQ(server->errorReports(), (std::vector<std::string>{"oops", longText}));
}

TEST_F(SandboxTest, TurnsAwayForgedAndMalformedRequests) {
    Register("F");
    const Json before = Account();
    EXPECT_EQ(Send("nowhere")["status"], 404);
    EXPECT_EQ(Send("/f/ad/divident", {{"dividentType", "one"}})["status"], 400);
    EXPECT_EQ(Post("/f/gamepass", "not a body").status, 400);
    token = "stolen";
    EXPECT_EQ(Send("f/gamepass")["status"], 401);
    // The right token goes back first, so that the next refusal, 403, can come from the signature
    // alone.
    token = before["token"];
    md5Key = "guessed";
    EXPECT_EQ(Send("f/gamepass")["status"], 403);
    EXPECT_EQ(Account(), before);
}

// A parser that recurses would overflow a connection thread's stack, and that ends the whole game.
TEST_F(SandboxTest, RefusesBodiesNestedDeeperThanTheClientReadsOnEveryRoute) {
    Register("F");
    const Json before = Account();
    const auto nested = [](size_t depth, const std::string& inside = "") {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    // Each is read as far as it goes; a batch's events are kept as text.
    const std::string deep =
        R"({"userID":)" + std::to_string(userId) + R"(,"batchTrackData":[)" + nested(60'000) + "]}";

    for (const char* path : {"/config", "/head.png", "/report/login", "/report/batch/event"})
        EXPECT_EQ(Post(path, deep).status, 400) << path;
    // The strategy and shared paths come from the route tables themselves, so a route added there
    // is covered without a change here.
    std::vector<std::string> rewardPaths = {"register", "login/v2", "bind/wechat"};
    for (const Route& route : SharedRoutes()) rewardPaths.push_back("new/" + std::string(route.path));
    for (char letter : std::string_view("ABCDEF")) {
        for (const Route& route : StrategyOf(letter).routes)
            rewardPaths.push_back(std::string(1, char(std::tolower(letter))) + "/" + std::string(route.path));
    }
    for (const std::string& path : rewardPaths) EXPECT_EQ(SendText(path, deep).status, 400) << path;
    // The same bytes inside a text, and nesting as deep as the client goes, are read as before.
    EXPECT_EQ(Post("/MusicError", nested(200) + std::string(4, '\0')).status, 200);
    const std::string inText = R"({"batchTrackData":[{"note":")" + nested(200) + R"("}]})";
    // The object, the outer array, 125 brackets and the inner object make 128 levels, which is the
    // limit; one more bracket gives 129 and is refused.
    const std::string atLimit = R"({"batchTrackData":[)" + nested(125, "{}") + "]}";
    EXPECT_EQ(Post("/report/batch/event", inText).status, 200);
    EXPECT_EQ(Post("/report/batch/event", atLimit).status, 200);
    EXPECT_EQ(Post("/report/batch/event", R"({"batchTrackData":[)" + nested(126, "{}") + "]}").status, 400);

    EXPECT_EQ(Account(), before);
    EXPECT_EQ(Send("f/gamepass")["totalPassCount"], 1);
}

TEST_F(SandboxTest, TakesNoBodyOverTheLimitAlsoWhenItsLengthIsNotDeclared) {
    const std::string megabyte(1 << 20, ' ');
    int sent = 0;
    // A content provider without a length makes the client send chunks. It writes 17 pieces of 1
    // MiB and then ends the body.
    const auto send = [&](size_t, httplib::DataSink& sink) {
        if (sent++ < 17) return sink.write(megabyte.data(), megabyte.size());
        sink.done();
        return true;
    };
    const auto result =
        httplib::Client(server->rewardServerUrl()).Post("/report/batch/event", send, "text/plain");
    // The sandbox may close the connection before the client has sent all.
    if (result) {
        EXPECT_EQ(result->status, 413);
    }
    EXPECT_THAT(server->requests("/report/batch/event"), testing::IsEmpty());
    EXPECT_EQ(Post("/report/login", "{}").status, 200);
}

TEST_F(SandboxTest, AccountSurvivesARestartAndAnUnreadableFileIsSetAside) {
    server->PatchAccount(R"({"currentTicket":1234})");
    const Json id = Register("F")["id"];
    Restart();
    EXPECT_EQ(Register("F")["id"], id);
    EXPECT_EQ(server->balance(), 1234);

    // Cut off in the middle, the file cannot be parsed. The next account starts with a balance of
    // 0, and the bad file is kept under another name.
    std::ofstream(folder.path() / "sandbox/accounts.json") << "{\"lastId\":";
    Restart();
    EXPECT_EQ(Register("F")["currentTicket"], 0);
    EXPECT_TRUE(fs::exists(folder.path() / "sandbox/accounts.json.unreadable"));
}

TEST_F(SandboxTest, BindingOnANewDeviceLeadsBackToTheEarlierAccount) {
    RegisterAndBind("F");
    // With the id cleared, the new device looks like a stranger until binding the same WeChat code
    // gives back the earlier id.
    const int64_t first = std::exchange(userId, 0);
    device = "tablet";
    EXPECT_NE(Register("F")["id"], first);
    userId = Send("f/bind/wechat", {{"code", "me"}})["oldUserId"];
    EXPECT_EQ(Register("F")["id"], first);

    EXPECT_EQ(Send("/log/out")["result"], true);
    EXPECT_NE(Register("F")["id"], first);
}

TEST_F(SandboxTest, FaultsApplyBySuffixAndChangeNothing) {
    server->Refuse("register", Repeat::Once);
    EXPECT_TRUE(Send("register", {{"supportUserType", {"F"}}}).contains("failTips"));
    Register("F");
    // The fault set last applies first, and a Once fault is used up by its request. So the replies
    // are 7, then the garbled one, then 500, and then the lasting refusal with result 2.
    server->Refuse("gamepass");
    server->Fail("gamepass", Repeat::Once);
    server->Garble("gamepass", Repeat::Once);
    server->Reply("gamepass", R"({"result":7})", Repeat::Once);
    EXPECT_EQ(Send("f/gamepass")["result"], 7);
    EXPECT_EQ(Send("f/gamepass")["status"], 200);
    EXPECT_EQ(Send("f/gamepass")["status"], 500);
    EXPECT_EQ(Send("f/gamepass")["result"], 2);
    server->ClearFaults();
    // A count of 1 shows that the four faulted requests counted no pass, though requests() has
    // recorded all five.
    EXPECT_EQ(Send("f/gamepass")["totalPassCount"], 1);
    EXPECT_EQ(server->requests("gamepass").size(), 5u);
}

TEST_F(SandboxTest, StalledRequestsBlockNoOthersAndEndWhenCleared) {
    server->Stall("config");
    EXPECT_TRUE(server->IsStalling(server->configUrl()));
    EXPECT_FALSE(server->IsStalling(server->rewardServerUrl() + "/register"));
    std::vector<std::future<Response>> held(12);
    // launch::async is needed: a deferred call would not start before get, and the loop below
    // would wait forever for twelve requests.
    for (auto& request : held) request = std::async(std::launch::async, [this] { return Get("/config"); });
    while (server->requests().size() < held.size()) std::this_thread::yield();

    EXPECT_EQ(Post("/report/login", "{}").status, 200);
    server->ClearFaults();
    for (auto& request : held) EXPECT_EQ(request.get().status, 503);
    EXPECT_FALSE(server->IsStalling(server->configUrl()));
}

}  // namespace sandbox
