/*
 * Opens the window, passes SDL's events to the input and draws the scene, either with the graphics
 * card or in software into frame_. OpenWindow makes that choice once, and renderer_ records it:
 * measuring, drawing, presenting and capturing all branch on whether it is null. Both ways share
 * Paint, which gathers the visible graphics, prepares them and then draws them. Present shows what
 * was drawn last, so Draw has to come before it. A headless run has neither window nor renderer
 * and draws in software.
 */
#include "engine/gfx/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/gfx/band_workers.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace engine {

namespace {

constexpr glm::ivec2 kHeadlessSize{540, 960};
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr Color kGround = Color::Hex(0x21242D);

// 9:16, leaving room for the title bar.
glm::ivec2 FittingWindowSize() {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The largest whole unit that fits. A usable area of 1920 by 1040 gives the least of 58, 213
    // and 120, so a window of 522 by 928.
    const int unit = std::min({usable.h * 9 / 10 / 16, usable.w / 9, 120});
    return {9 * unit, 16 * unit};
}

// Null without a graphics card. A driver that only imitates one is far slower than drawing in software, so it
// is taken only when the environment asks for a driver.
SDL_Renderer* OpenGpuRenderer(SDL_Window* window) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The driver's name can be asked for only through a current GL context; a renderer built on
    // another API is taken as it is.
    if (!renderer || !SDL_GL_GetCurrentContext() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return renderer;

    const auto glGetString =
        reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
    if (!name || !(SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"))) return renderer;
    // The renderer has to go first, as SDL does not let one window have both a renderer and a
    // window surface.
    SDL_DestroyRenderer(renderer);
    // Only X11 can show pixels without going through that driver again.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The caller now draws in software. MeasureWindow is the first to ask for the window surface,
    // by which time the hint is set.
    return nullptr;
}

void Paint(Painter&& painter) {
    std::vector<std::pair<Graphic*, const DrawState*>> graphics;
    // The list below points into this vector, so it must stay alive and unchanged until the last
    // Draw.
    const std::vector<DrawState> visible = VisibleNodes(Purpose::Drawing);
    for (const DrawState& state : visible) {
        if (state.tint.a <= 0 || state.clip.empty()) continue;
        for (const auto& component : state.node->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && graphic->color.a > 0) graphics.emplace_back(graphic, &state);
        }
    }
    for (const auto& entry : graphics) entry.first->Prepare(*entry.second);
    painter.Clear(kGround);
    // Guarded one by one, so that a graphic whose drawing throws is logged and the others still
    // appear.
    for (const auto& entry : graphics) RunGuarded([&] { entry.first->Draw(painter, *entry.second); });
    painter.Finish();
    TrimSpriteTextures();
}

}  // namespace

Display::Display(const RuntimeOptions& options) : size_(options.screenSize.value_or(kHeadlessSize)) {
    // Without a window, size_ keeps the value given above, since PollEvents returns before it
    // measures.
    if (!options.headless) OpenWindow(options);
}

void Display::OpenWindow(const RuntimeOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back to a driver that shows nothing, and the game would seem to hang.
    if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw StartupError("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    // This size is in points. A dense screen has more pixels than that, and MeasureWindow then
    // replaces size_ with their real number.
    const glm::ivec2 points = options.screenSize.value_or(FittingWindowSize());
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               points.x, points.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = OpenGpuRenderer(window_);
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    MeasureWindow();
    // SDL may begin with text input switched on; here it is wanted only while SetTextEntry has a
    // field to serve.
    SDL_StopTextInput();
}

Display::~Display() {
    // The renderer draws into the window, so it is destroyed before it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (!window_) return;
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::MeasureWindow() {
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &size_.x, &size_.y);
    } else if (const SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        size_ = {surface->w, surface->h};
    }
    // In software a window's size is held to what a Bitmap can have; otherwise frame_ would never
    // match size_ and Draw would rebuild it each time. The lower bound keeps an empty window from
    // giving a size of zero.
    size_ = glm::clamp(size_, 1, renderer_ ? INT_MAX : Bitmap::kLargestSide);
}

void Display::PollEvents() {
    if (!window_) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Measuring after the events picks up a resize without handling its event.
    MeasureWindow();
}

Vec2 Display::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // Events count in points and drawing in pixels: 540 points across 1080 pixels give 2. The
    // maximum avoids dividing by zero.
    return size() / Vec2(glm::max(points, 1));
}

// SDL reports the first finger on a touch screen as the mouse too, so one path serves both.
void Display::Handle(const SDL_Event& event) {
    Input& input = Rt().input();
    const auto pixels = [this](int x, int y) {
        // Aims at the middle of the point, then turns y to point up. With 2 pixels per point and a
        // height of 1920, y = 0 lies 1 pixel from the top and becomes 1919.
        const Vec2 fromTop = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
        return Vec2(fromTop.x, size().y - fromTop.y);
    };
    switch (event.type) {
        case SDL_QUIT:
            return Rt().Quit();
        case SDL_MOUSEMOTION:
            return input.Move(pixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(pixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(pixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL:
            return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT:
            return input.Type(event.text.text);
        case SDL_TEXTEDITING:
            return input.Compose(event.edit.text);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.PressKey(Input::Key::Backspace);
            if (event.key.keysym.sym == SDLK_RETURN) input.PressKey(Input::Key::Enter);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Rt().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Rt().SetFocus(false);
            return;
    }
}

void Display::SetTextEntry(std::optional<Rect> screenRect) {
    if (!window_) return;
    if (!screenRect) return SDL_StopTextInput();
    // The way back from the flip in Handle: SDL wants the upper left corner in points, and the top
    // edge here is max.y.
    const glm::ivec2 corner = Vec2(screenRect->min.x, size().y - screenRect->max.y) / PixelsPerPoint();
    const glm::ivec2 extent = screenRect->size() / PixelsPerPoint();
    SDL_Rect area{corner.x, corner.y, extent.x, extent.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Display::Draw() {
    if (renderer_) return Paint(GpuPainter(renderer_, size()));
    // The old pixels need not survive a resize, because Paint clears the frame before drawing.
    if (frame_.size != size_) frame_ = Bitmap(size_, 0);
    if (!workers_) workers_ = std::make_unique<BandWorkers>();
    Paint(SoftwarePainter(frame_, *workers_));
}

void Display::Present() {
    if (renderer_) return SDL_RenderPresent(renderer_);
    if (!window_) return;
    const std::shared_ptr<SDL_Surface> frame = frame_.AsSurface();
    // A surface with alpha blends by default, which would let the window's previous picture show
    // through wherever the frame is not opaque.
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame.get(), nullptr, SDL_GetWindowSurface(window_), nullptr);
    SDL_UpdateWindowSurface(window_);
}

Bitmap Display::Capture() {
    if (!renderer_) return OpaqueFrame();
    // Drawn afresh, since SDL does not promise that the back buffer keeps its content after a
    // present.
    Draw();
    Bitmap bitmap(size_, 0);
    // Taken from the bitmap rather than size_: its sides are clamped, so a larger screen is
    // cropped and the read stays within the buffer.
    const SDL_Rect all{0, 0, bitmap.size.x, bitmap.size.y};
    SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), all.w * 4);
    // Packed black is 0xFF000000, so this sets alpha to 255 and leaves the colour alone.
    for (uint32_t& pixel : bitmap.pixels) pixel |= Pack(kBlack);
    return bitmap;
}

// The next drawing clears the whole frame, so it may be changed here.
const Bitmap& Display::OpaqueFrame() {
    Draw();
    for (uint32_t& pixel : frame_.pixels) pixel |= Pack(kBlack);
    return frame_;
}

void Display::SavePng(const std::filesystem::path& file) {
    // In software the frame is written as it stands: a copy would add a screen's worth to the peak memory.
    const Bitmap read = renderer_ ? Capture() : Bitmap();
    // Both choices are bitmaps that outlive this line, so the reference binds without a copy.
    const Bitmap& bitmap = renderer_ ? read : OpaqueFrame();
    if (IMG_SavePNG(bitmap.AsSurface().get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace engine
