/*
 * Exercises the runtime where it meets the outside world: native calls, posted messages, web
 * addresses, asset paths, logs and sound. Cases on the shared fixture step frames by hand, so
 * deferred work lands at a known moment. The opener and audio cases use a temporary folder of
 * their own, and the audio case also builds its own Runtime.
 */
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/io/audio.h"
#include "engine/io/files.h"
#include "engine/io/native.h"
#include "engine/io/temp_dir.h"
#include "engine/io/url.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using PlatformTest = support::EngineTest;

struct Receiver : Component {
    // The throw comes before the method check, so "bad" fails whatever method is named.
    bool OnMessage(std::string_view method, const std::string& text) override {
        if (text == "bad") throw std::runtime_error("receiver broke");
        if (method == "Answer") texts.push_back(text);
        return method == "Answer";
    }
    std::vector<std::string> texts;
};

TEST_F(PlatformTest, NativeCallsReachTheirPluginOrThrow) {
    Native& native = rt().native();
    native.Register("Doubler").Define("twice", [](const NativeArgs& args) { return args.at(0).AsInt() * 2; });
    EXPECT_EQ(native.Plugin("Doubler")->Call("twice", {21}).AsInt(), 42);
    // A string is not converted to a number: "21" throws where 21 gives 42.
    EXPECT_THROW(native.Call("Doubler", "twice", {"21"}), NativeError);
    EXPECT_THROW(native.Call("Doubler", "thrice"), NativeError);
    EXPECT_THROW(native.Plugin("Tripler"), NativeError);
}

TEST_F(PlatformTest, NamedMessagesFromAnyThreadArriveInOrderInALaterFrame) {
    auto& receiver = Node::Create("Carrier").Add<Receiver>();
    // The join ends all posting before the check below, so an empty list shows that messages wait
    // for a frame, not that the thread was slow.
    std::thread([&] {
        for (const char* text : {"one", "bad", "two"}) rt().native().Post("Carrier", "Answer", text);
        rt().native().Post("Nobody", "Answer", "secret");
    }).join();
    EXPECT_TRUE(receiver.texts.empty());
    Frames(1);
    EXPECT_THAT(receiver.texts, ElementsAre("one", "two"));
    // An undeliverable message is logged once with its node name, while its text stays out of the
    // log.
    EXPECT_EQ(logged("Nobody"), 1);
    EXPECT_EQ(logged("secret"), 0);
}

TEST_F(PlatformTest, MessagePostedByAReplyWaitsForTheNextFrame) {
    auto& receiver = Node::Create("Carrier").Add<Receiver>();
    // The reply runs inside the first frame and posts from there, so the message must wait for the
    // second.
    rt().http().Send({.url = ""}, [&](auto&) { rt().native().Post("Carrier", "Answer", "late"); });
    Frames(1);
    EXPECT_TRUE(receiver.texts.empty());
    Frames(1);
    EXPECT_THAT(receiver.texts, ElementsAre("late"));
}

TEST_F(PlatformTest, DeviceIdOutlivesARelaunch) {
    const std::string id = rt().native().device().uniqueId;
    Relaunch();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(rt().native().device().uniqueId, id);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "http://a\nb", ""}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_TRUE(OpenUrl("https://example.org/?a=$(b)"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/?a=$(b)"));
}

// The opener is a script that tells, through a pipe that the test reads, what it was given.
TEST(UrlOpenerTest, GetsTheAddressAsItsOnlyArgumentWithNoShellBetween) {
    const TempDir folder;
    const std::filesystem::path pipe = folder.path() / "said", opener = folder.path() / "opener";
    // Opening a pipe for reading blocks until a writer opens it, so the getline below waits for
    // the script without a sleep.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << pipe.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A shell would split this at the space and act on $(...), ; and &. Passed as one argument it
    // comes back whole, after the argument count "1|".
    const std::string address = "https://example.org/a b?c=$(touch x);d&e";
    ASSERT_TRUE(OpenWith(address, opener));
    std::string said;
    std::getline(std::ifstream(pipe), said);
    EXPECT_EQ(said, "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));

    // /bin/true would succeed if it were started, so false here comes from the check of the
    // address.
    EXPECT_FALSE(OpenWith("file:///etc/passwd", "/bin/true"));
    EXPECT_FALSE(OpenWith("https://example.org", "/nonexistent/opener"));
}

TEST_F(PlatformTest, AssetPathsCannotLeaveTheAssets) {
    ReplaceFile(dataDir() / "private.json", "{}");
    EXPECT_TRUE(ReadAssetText("Configs/AppConfig"));
    EXPECT_FALSE(ReadAssetText((dataDir() / "private").string()));
    EXPECT_FALSE(ReadAssetText("../CMakePresets"));
}

TEST_F(PlatformTest, LogFilterAndRemovalSilenceAListenerThatItselfLogs) {
    std::vector<std::string> heard;
    const int id = rt().log().AddListener([&](const LogEntry& entry) {
        heard.push_back(entry.message + " " + entry.trace);
        LogError("echo");
    });
    // Without the filter, "dropped" would be the first entry heard and the check of index 0 would
    // fail.
    rt().log().SetFilter(LogLevel::Error);
    LogWarning("dropped");
    LogError("{} %s");
    // Must stay directly below the LogError call, because the trace has to name that line.
    const int line = __LINE__ - 1;
    rt().log().RemoveListener(id);
    const size_t count = heard.size();
    LogError("unheard");

    ASSERT_EQ(heard.size(), count);
    EXPECT_EQ(heard.at(0), "{} %s platform_test.cpp:" + std::to_string(line));
}

TEST(AudioTest, SourcesPlayForTheLengthOfTheirClips) {
    using namespace std::string_literals;
    const engine::TempDir dir;
    // The s suffix keeps the zero bytes; a string built from a plain literal would end at the
    // first one.
    const std::string halfSecond =
        "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s +
        "data\xa0\x0f\0\0"s + std::string(4000, '\x80');
    ReplaceFile(dir.path() / "Sounds/beep.wav", halfSecond);
    ReplaceFile(dir.path() / "Sounds/broken.wav", "RIFF");
    Runtime rt({.dataDir = dir.path(), .assetsDir = dir.path(), .headless = true, .quietLog = true});
    const AudioClip* beep = rt.audio().Load("Sounds/beep");
    ASSERT_TRUE(beep);
    EXPECT_FALSE(rt.audio().Load("Sounds/broken") || rt.audio().Load("Sounds/missing"));

    AudioSource effect, music, muted;
    effect.SetVolume(0.5f);
    effect.PlayOneShot(beep, 0.5f);
    muted.SetMuted(true);
    muted.PlayOneShot(beep);
    music.clip = beep;
    music.loop = true;
    music.Play();
    // Three sources start the clip but two plays count, as the muted one is left out.
    EXPECT_EQ(rt.audio().TimesPlayed("Sounds/beep"), 2);
    EXPECT_EQ(rt.audio().played().front().volume, 0.25f);

    const auto run = [&](int tenths) {
        while (tenths-- > 0) rt.Step(0.1);
    };
    // The effect plays 0.3 s, stands still for 1 s, then reaches 0.4 s of its 0.5 s clip and is
    // still playing. Two more steps take it to 0.6 s, past the end, while the looping music goes
    // on.
    run(3);
    effect.Pause();
    run(10);
    effect.Resume();
    run(1);
    EXPECT_TRUE(effect.IsPlaying());
    run(2);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace engine
