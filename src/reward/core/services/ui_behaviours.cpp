/*
 * Implements small independent components that templates attach to their nodes: canvas scaling and
 * sorting, a circular image mesh, a delayed close button, localized text and a spinner. They share
 * no state with each other. Each starts from its own lifecycle callback, and several also offer
 * public methods to run the same work again, such as restarting the count or refreshing the text.
 */
#include "reward/core/services/ui_behaviours.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "reward/core/window_hooks.h"

namespace reward {

namespace {

constexpr float kSquatScreenRatio = 1.35f;
constexpr int kSubCanvasOrderStep = 10;
constexpr int kCloseDelaySeconds = 3;

// Needs at least one stop and t from 0 to 1. With three stops, t = 0.75 gives position 1.5,
// halfway between the second and the third. At t = 1 the min keeps the upper index on the last
// stop.
Color ColorAt(const std::vector<Color>& stops, float t) {
    const float position = t * static_cast<float>(stops.size() - 1);
    const auto from = static_cast<size_t>(position);
    return Color::Lerp(stops[from], stops[std::min(from + 1, stops.size() - 1)],
                       position - std::floor(position));
}

}  // namespace

void RedPacketCanvasFix::OnCreate() {
    const Vec2 screen = Rt().screenSize();
    // The ratio is height over width: 1600 by 2000 gives 1.25 and matches the height, 1080 by 1920
    // gives 1.78 and matches the width.
    if (Canvas* canvas = node().canvas()) canvas->match = screen.y / screen.x < kSquatScreenRatio ? 1 : 0;
}

// The search starts at the parent, or it would find the canvas this component adds to its own
// node.
Canvas* RedPacketChangeSubCanvas::GetCanvas(const Node& rect) {
    return rect.parent() ? rect.parent()->GetInParents<Canvas>() : nullptr;
}

void RedPacketChangeSubCanvas::RefreshCanvas() {
    const Canvas* top = GetCanvas(node());
    if (!top) return;
    Canvas& own = node().GetOrAdd<Canvas>();
    own.sortingLayer = top->sortingLayer;
    own.sortingOrder = top->sortingOrder + kSubCanvasOrderStep;
    own.takesInput = top->takesInput;
}

// By then the window has its place among the others.
Routine RedPacketChangeSubCanvas::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame();
    RefreshCanvas();
}

// Builds a triangle fan: vertex 0 is the centre, and the rim runs clockwise from the right. With
// 30 segments a full circle has 30 rim points, and a tab has 16, which cover the lower half,
// followed by the two upper corners.
void RedPacketCircleImage::ModifyMesh(engine::Mesh& mesh) const {
    mesh = {};
    if (segements <= 0) return;
    const float radius = node().size().x / 2;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segements);
    const int onCircle =
        IsTopRect ? segements / 2 + 1 : static_cast<int>(fillPercent * static_cast<float>(segements));

    AddVertex(mesh, 0, 0);
    for (int i = 0; i < onCircle; ++i) {
        const float angle = -step * static_cast<float>(i);
        AddVertex(mesh, radius * std::cos(angle), radius * std::sin(angle));
    }
    if (IsTopRect) {
        AddVertex(mesh, -radius, radius);
        AddVertex(mesh, radius, radius);
    }

    const int last = static_cast<int>(mesh.vertices.size()) - 1;
    for (int k = 1; k < last; ++k) mesh.triangles.insert(mesh.triangles.end(), {k + 1, 0, k});
    // A full circle and a tab are closed shapes, so one more triangle joins the last rim point to
    // the first. A sector stays open.
    if (fillPercent == 1 || IsTopRect) mesh.triangles.insert(mesh.triangles.end(), {1, 0, last});
}

void RedPacketCircleImage::AddVertex(engine::Mesh& mesh, float x, float y) const {
    const engine::Rect rect = node().rect();
    const Vec2 offset(x, y);
    // Texture coordinates follow the position within the rect, with 0.5 at the centre. An empty
    // rect takes the centre for each vertex, which avoids dividing by zero.
    mesh.vertices.push_back(
        {rect.center() + offset, rect.empty() ? Vec2(0.5f) : 0.5f + offset / rect.size()});
}

void RedPacketCircleImage::OnEnable() {
    if (auto* image = node().Get<Image>())
        image->vertexHook = WhileAlive(*this, &RedPacketCircleImage::ModifyMesh);
}

void RedPacketCircleImage::OnDisable() {
    if (auto* image = node().Get<Image>()) image->vertexHook = nullptr;
}

void RedPacketDelayCloseBtn::StartCount(int /*time*/) {
    // Stops the earlier count first, or two routines would write to the same label.
    countRoutine.Stop();
    Show(true);
    // Goes on while the node is hidden, or the button would never come.
    countRoutine = engine::StartRoutine(*this, Count());
}

void RedPacketDelayCloseBtn::ShowClose() {
    countRoutine.Stop();
    Show(false);
}

void RedPacketDelayCloseBtn::AddCloseAction(Action action) {
    // An empty action therefore leaves the button with no listener.
    closeBtn->RemoveAllListeners();
    if (action) closeBtn->OnClick(std::move(action));
}

Routine RedPacketDelayCloseBtn::Count() {
    for (int left = kCloseDelaySeconds; left > 0; --left) {
        numCount->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    Show(false);
}

void RedPacketDelayCloseBtn::Show(bool counting) {
    allCloseObj->SetActive(true);
    numCount->node().SetActive(counting);
    closeBtn->node().SetActive(!counting);
}

void RedPacketLocalizedText::UpdateText() {
    auto* label = node().Get<Text>();
    if (!label) return;
    std::string text = Hooks().localizedString(textID);
    if (randomColor && !colorRange.empty()) label->color = ColorAt(colorRange, Rt().random().Range(0.f, 1.f));
    if (!XXX.empty()) {
        constexpr std::string_view kBlank = "XXX";
        // The search resumes behind the inserted text. If it looked there again, a replacement
        // that itself holds the blank would keep the loop going for ever.
        for (size_t at = 0; (at = text.find(kBlank, at)) != std::string::npos; at += XXX.size())
            text.replace(at, kBlank.size(), XXX);
    }
    // Runs after the replacement, so inserted text is capitalized too. Bytes of multi-byte UTF-8
    // characters lie outside a to z and stay as they are.
    if (capitalized) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    label->SetText(std::move(text));
}

void RedPacketSelfRotate::OnFrame() {
    rotateCount -= Rt().clock().delta() * rotateSpeed;
    node().rotation = rotateCount;
    // Adding a whole turn leaves the picture unchanged and keeps the angle small, where a float is
    // still precise.
    if (rotateCount < -360) rotateCount += 360;
}

}  // namespace reward
