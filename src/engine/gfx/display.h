#pragma once

// The screen: a window, or for a headless run a picture in memory. It turns the system's events into input.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/gfx/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

struct RuntimeOptions;
class BandWorkers;

class Display {
public:
    explicit Display(const RuntimeOptions& options);  // throws StartupError
    Display(const Display&) = delete;
    ~Display();

    Vec2 size() const { return size_; }  // in pixels

    void PollEvents();
    void Draw();
    void Present();
    // Draws the scene and returns its pixels.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);  // throws when it cannot be written

    // Switches the keyboard's text entry on for a field at that place, or off.
    void SetTextEntry(std::optional<Rect> screenRect);

    SDL_Renderer* gpuRenderer() const { return renderer_; }  // null when drawing is done in software

    // Counted so that tests can show that a still picture costs no such work.
    struct Stats {
        int64_t texturesMade = 0;
        int64_t textLayouts = 0;
    } stats;

private:
    void OpenWindow(const RuntimeOptions& options);
    void MeasureWindow();
    void Handle(const SDL_Event& event);
    Vec2 PixelsPerPoint() const;
    // Draws in software and makes the frame itself opaque, as a capture is, rather than copying it.
    const Bitmap& OpaqueFrame();

    glm::ivec2 size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // What is drawn in software, and the threads that draw it; a run that never draws never pays for them.
    Bitmap frame_;
    std::unique_ptr<BandWorkers> workers_;
};

}  // namespace engine
