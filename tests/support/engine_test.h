#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/http.h"
#include "engine/io/temp_dir.h"
#include "engine/runtime.h"
#include "support/log_capture.h"

namespace support {

// A bare runtime: no display, a manual clock, a seed and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr int64_t kStartMillis = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC

    EngineTest() { Relaunch(); }

    engine::Runtime& rt() { return *runtime_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    void Quit() { runtime_.reset(); }
    // Quits and starts again with the same data folder.
    void Relaunch() {
        Quit();
        runtime_.emplace(engine::RuntimeOptions{.dataDir = dir_.path(),
                                                .assetsDir = assetsDir,
                                                .screenSize = glm::ivec2(1080, 1920),
                                                .seed = 1,
                                                .headless = true,
                                                .manualClockMillis = kStartMillis,
                                                .quietLog = true});
        log_.Listen(rt().log());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            rt().http().WaitForReplies(isHeld);
            rt().Step(1.0 / 60);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // How many log entries hold the text.
    int logged(std::string_view text) const { return log_.Count(text); }

    // Says which requests a test's server is holding back, so that frames don't wait for them.
    std::function<bool(const std::string& url)> isHeld;
    // Empty for the packaged assets; takes effect at the next launch.
    std::filesystem::path assetsDir;

private:
    engine::TempDir dir_;
    LogCapture log_;
    std::optional<engine::Runtime> runtime_;
};

}  // namespace support
