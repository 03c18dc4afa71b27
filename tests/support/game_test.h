#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver.h"
#include "engine/io/temp_dir.h"
#include "support/log_capture.h"

namespace support {

// The whole program with its sandbox, played through the driver.
//
//     options.sample = "B";            // before the launch, if needed
//     Prepare();                       // optional: the sandbox and the preferences exist, the scene not yet
//     sandbox().PatchAccount(...);
//     Launch();
//     drive().Until("StartPanel/play");
//
// A test fails when a callback threw, unless it sets expectsExceptions.
class GameTest : public testing::Test {
protected:
    void Prepare() {
        Quit();
        application_.emplace(options);
        log_.Listen(rt().log());
        driver_.emplace(*application_);
    }
    void Launch() {
        if (!application_ || started_) Prepare();
        started_ = true;
        application_->Start();
    }
    // The calendar goes on from where it was at the next launch.
    void Quit() {
        if (application_) options.runtime.manualClockMillis = rt().clock().NowMillis();
        started_ = false;
        driver_.reset();
        application_.reset();
    }
    void Relaunch() {
        Quit();
        Launch();
    }

    app::Driver& drive() { return *driver_; }
    engine::Runtime& rt() { return application_->runtime(); }
    sandbox::Sandbox& sandbox() { return *application_->sandbox(); }
    const std::filesystem::path& dataDir() const { return dir_.path(); }
    int logged(std::string_view text) const { return log_.Count(text); }

    void TearDown() override {
        Quit();
        if (expectsExceptions) return;
        EXPECT_THAT(log_.Messages(engine::LogLevel::Exception), testing::IsEmpty());
    }

private:
    engine::TempDir dir_;
    LogCapture log_;

protected:
    app::Options options = app::RepeatableOptions(dir_.path());
    bool expectsExceptions = false;

private:
    std::optional<app::Application> application_;
    std::optional<app::Driver> driver_;
    bool started_ = false;
};

}  // namespace support
