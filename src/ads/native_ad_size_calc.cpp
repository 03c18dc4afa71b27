/*
 * Works out where a native advert goes, in screen pixels. Place takes left, width and height from
 * the component's own adRect and the top from the rectangle that the caller marks; both positions
 * come from RestingCenter, which walks up to the canvas root. Lengths in canvas units are
 * multiplied by the canvas's scale factor and rounded down. A position off the screen is logged
 * but still used.
 */
#include "ads/native_ad_size_calc.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/templates/templates.h"

namespace ads {

using engine::Node, engine::Rt, engine::Vec2;

namespace {

constexpr float kSquatScreenRatio = 1.35f;  // height to width
constexpr const char* kOffScreenError = "原生的播放位置可能有误！请及时修复";

constinit engine::PerRun<engine::Weak<NativeADSizeCalc>> instance;

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

int Pixels(float units, const engine::Canvas& canvas) {
    return Floor(units * canvas.scaleFactor());
}

// Turns a centre measured from the bottom into a top edge measured from the top. On a screen 1920
// high, a centre at 1200 and a height of 401 give 1920 - 1200 - 200 = 520, the half being cut to a
// whole number.
int TopEdge(float centerY, int heightPixels) {
    return Floor(Rt().screenSize().y - centerY - heightPixels / 2);
}

// Where the rectangle's centre comes to rest: a window asks for its advert while it is still scaling up.
Vec2 RestingCenter(const Node& rect, const engine::Canvas& canvas) {
    const Node& root = canvas.root().node();
    Vec2 point = rect.rect().center();
    // Stops below the root, whose own transform LocalToScreen applies at the end.
    for (const Node* node = &rect; node && node != &root; node = node->parent())
        point = point * node->restScale + node->localPosition();
    return root.LocalToScreen()(point);
}

}  // namespace

NativeADSizeCalc& NativeADSizeCalc::Instance() {
    if (!*instance) *instance = engine::Instantiate<NativeADSizeCalc>("Prefabs/NativeADSizeCalc");
    return **instance;
}

void NativeADSizeCalc::OnCreate() {
    const Vec2 screen = Rt().screenSize();
    // A screen of 1080 by 1920 has a ratio of 1.78 and gets 0; one of 1536 by 2048 has 1.33 and
    // gets 1.
    _canvas->match = screen.y / screen.x < kSquatScreenRatio ? 1 : 0;
}

void NativeADSizeCalc::OnFirstFrame() {
    engine::LogInfo(fmt::format("{}:{}", GetNativeLeft(), GetNativeTop()));
}

NativePlacement NativeADSizeCalc::Place(const Node& marked, const engine::Canvas& markedCanvas) const {
    const Vec2 at = RestingCenter(marked, markedCanvas), screen = Rt().screenSize();
    const std::string atText = fmt::format("({:.1f}, {:.1f}, 0.0)", at.x, at.y);
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y)
        engine::LogError(kOffScreenError + atText);

    // The marked rectangle's height is scaled by its own canvas and the view's size by this
    // component's, as the two scale factors may differ.
    const NativePlacement view{GetNativeLeft(), TopEdge(at.y, Pixels(marked.size().y, markedCanvas)),
                               GetNaiveWidth(), GetNativeHeight()};
    engine::LogInfo(fmt::format(">>>>>top{}>>>>>left{}>>>>>width{}>>>>>height{}\n>>>>>screenPos{}", view.top,
                                view.left, view.width, view.height, atText));
    return view;
}

int NativeADSizeCalc::GetNaiveWidth() const {
    return Pixels(adRect->size().x, *_canvas);
}

int NativeADSizeCalc::GetNativeHeight() const {
    return Pixels(adRect->size().y, *_canvas);
}

int NativeADSizeCalc::GetNativeLeft() const {
    return Floor(Rt().screenSize().x - CheckedScreenPos().x - GetNaiveWidth() / 2);
}

int NativeADSizeCalc::GetNativeTop() const {
    return TopEdge(CheckedScreenPos().y, GetNativeHeight());
}

int NativeADSizeCalc::GetNaiveWidth(int width) const {
    return Pixels(width, *_canvas);
}

int NativeADSizeCalc::GetNativeHeight(int height) const {
    return Pixels(height, *_canvas);
}

int NativeADSizeCalc::GetNativeLeft(int width) const {
    // Called for its log entry only. The view is centred whatever the position: a screen of 1080
    // and a width of 1000 give 40.
    CheckedScreenPos();
    return (Floor(Rt().screenSize().x) - width) / 2;
}

int NativeADSizeCalc::GetNativeTop(int height) const {
    return TopEdge(CheckedScreenPos().y, GetNativeHeight(height));
}

Vec2 NativeADSizeCalc::GetScreenPos() const {
    return RestingCenter(*adRect, *_canvas);
}

Vec2 NativeADSizeCalc::CheckedScreenPos() const {
    const Vec2 at = GetScreenPos(), screen = Rt().screenSize();
    if (std::abs(at.x) > screen.x || std::abs(at.y) > screen.y) engine::LogError(kOffScreenError);
    return at;
}

}  // namespace ads
