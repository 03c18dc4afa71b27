#pragma once

// Plays the program as a person would, on a manual clock: through real presses and real hit-testing.
//
// A path is a class name, or a class name and a widget field of it or of its controller: "StartPanel/play",
// "GamePanel/propButtons[2]". Further steps go on from there, by field or by node name.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/scene/node.h"

namespace app {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kPatienceSeconds = 30;

    explicit Driver(Application& application) : application_(application) {}

    // Requests in flight are waited for before each frame.
    void Frame();
    void Wait(double seconds);
    void Until(const std::string& path);
    void Until(const std::string& what, const std::function<bool()>& condition);

    void Tap(const std::string& path);
    void Tap(engine::Node& node);
    void TapAt(engine::Vec2 pixels);
    void Drag(engine::Vec2 fromPixels, engine::Vec2 toPixels);
    void Shoot(int column);
    void Type(const std::string& text);

    // Of several matches, a visible one. Null when there is none.
    engine::Node* Find(const std::string& path) const;
    engine::Node& Get(const std::string& path) const;
    bool IsVisible(const std::string& path) const;
    std::string Text(const std::string& path) const;
    std::vector<std::string> Windows() const;
    void Screenshot(const std::filesystem::path& file);

    // Runs one line of the command language and answers "ok", "ok VALUE" or "error REASON".
    std::string Execute(const std::string& line);

    Application& application() { return application_; }

private:
    std::string Run(const std::string& command, const std::string& argument);

    Application& application_;
};

}  // namespace app
