/*
 * Checks what leaves the device over HTTP: error reports built from the log, raw framed posts, and
 * the outcome of single requests. The report tests start the services with Launch(), turn
 * reporting on through the remote configuration, write to the log and read what the sandbox server
 * received. The request tests run against a small server of their own.
 */
#include "services/report/http_report.h"
#include "services/report/http_request.h"
#include "services_fixture.h"
#include "support/local_server.h"

namespace services {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ErrorReportTest : public ServicesTest {
protected:
    void LaunchReporting() {
        Launch();
        ReceiveRemoteConfig(R"({"openErrorReport":true})");
    }
    // Takes the trace from the caller, since the place of an error decides whether it counts as a
    // repeat. engine::LogError would give the line in this source instead.
    void Log(const std::string& message, const std::string& trace, double thenSeconds = 1) {
        rt().log().Write({engine::LogLevel::Error, message, trace});
        Run(thenSeconds);
    }
};

TEST_F(ErrorReportTest, BothFramesMatchByteForByte) {
    support::LocalServer<> endpoint;
    endpoint.Post("/", [](auto& request, auto&) { engine::LogInfo("frame " + request.body + " end"); });
    const std::string url = "http://" + endpoint.Start() + "/";
    // Four zero bytes after 32763 make 32767, the largest signed 16-bit number. One more byte
    // brings the other frame, whose last four header bytes hold the whole frame's length: 6 +
    // 32764 + 2 = 32772, or 0x8004.
    const std::string longest(32763, 'a'), tooLong(32764, 'b'), huge(70000, 'c');
    for (const std::string& payload : {longest, tooLong, huge}) HttpReport::HttpPost(url, payload, 5000);
    Frames(1);
    EXPECT_EQ(logged("frame " + longest + "\0\0\0\0 end"s), 1);
    EXPECT_EQ(logged("frame \0\0\0\0\x80\x04"s + tooLong + "\0\0 end"s), 1);
    EXPECT_EQ(logged("frame \0\0\0\x01\x11\x78"s + huge + "\0\0 end"s), 1);
}

TEST_F(ErrorReportTest, ReportNamesTheDeviceTheErrorAndItsPlace) {
    LaunchReporting();
    engine::LogWarning("only a warning");
    std::thread([] { engine::LogError("broke"); }).join();
    Run(0.1);
    EXPECT_THAT(
        server.errorReports(),
        ElementsAre(testing::MatchesRegex(
            "APPIdentifier:org.blockmerge.game\nAppVersion:1.0.0\nUDID:[0-9a-f]{32}\nIDFA:[0-9a-f]{16}\n"
            "IMEI:\nTime:2023/11/1. ..:..:20\nErrorCondition:broke\n"
            "ErrorStackTraceerror_report_test.cpp:[0-9]+\n")));
}

TEST_F(ErrorReportTest, BurstsAndRepeatsAreHeldBack) {
    LaunchReporting();
    // The third error comes 0.13 seconds after the first but 0.08 after the second, so an error
    // held back also restarts the wait. The later ones repeat a message, then a place. The last is
    // sent because a held-back error isn't remembered as reported.
    Log("first", "a:1", 0.05);
    Log("too soon", "a:2", 0.08);
    Log("too soon after that", "a:3");
    Log("first", "a:4");
    Log("same place", "a:1");
    Log("too soon", "a:2");
    EXPECT_THAT(server.errorReports(), ElementsAre(HasSubstr(":first\n"), HasSubstr(":too soon\n")));
}

TEST_F(ErrorReportTest, NothingIsSentBeforeTheSwitchIsOnNorLater) {
    Launch();
    Log("before the configuration", "a:1");
    ReceiveRemoteConfig("{}");
    Log("switched off", "a:2");
    ReceiveRemoteConfig(R"({"openErrorReport":true})");
    Run(1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ErrorReportTest, FailedUploadIsNotItselfReported) {
    LaunchReporting();
    server.Stall("/MusicError");
    // Twelve seconds outlast the stalled upload, so its failure has been logged before the counts
    // are read.
    Log("broke", "a:1", 12);
    EXPECT_EQ(logged("Handle Http Callback, code:-1"), 1);
    EXPECT_EQ(logged("错误日志汇报:"), 1);
}

TEST_F(ErrorReportTest, RequestsReportTheirOutcome) {
    support::LocalServer<> endpoint;
    endpoint.Post("/form", [](auto& request, auto& response) { response.body = request.body; });
    endpoint.Get("/file", [](auto&, auto& response) { response.set_content("12345", "text/plain"); });
    const std::string host = "http://" + endpoint.Start();
    std::vector<std::string> outcomes;
    const auto note = [&](const HTTPResponse& response) {
        outcomes.push_back(
            fmt::format("{}|{}|{}", response.statusCode, response.responseBytes, response.error));
    };

    HTTPRequest form(host + "/form", "post", 5000, note);
    form.AddPostData("a b", "1&2");
    form.AddPostData("c", "");
    form.Start();
    HTTPRequest(host + "/file", "head", 5000, note).Start();
    HTTPRequest(host + "/missing", "GET", 5000, note).Start();
    Frames(1);
    // For a HEAD request the error field carries the length of the body, here 5 for "12345".
    EXPECT_THAT(outcomes, ElementsAre("200|a%20b=1%262&c=|", "200||5", "404||"));
}

}  // namespace
}  // namespace services
