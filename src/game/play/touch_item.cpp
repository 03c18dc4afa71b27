/*
 * Follows one press from start to release and reports it to touchListener as positions and columns
 * 0 to 4. _isDown marks a press that began in the zone, and the later events do nothing without
 * it. _isEnter tells whether the pointer is still inside, and together the two decide if the ghost
 * may be shown.
 */
#include "game/play/touch_item.h"

#include <cmath>

#include "game/sound/sound_manager.h"

namespace game {
namespace {

constexpr float kGhostDelaySeconds = 0.3f;
constexpr int kPressVibrationMillis = 20;
constexpr int kReleaseVibrationMillis = 24;
constexpr int kMiddleColumn = 2;

bool IsReadyBlock(const Node* hit) {
    return hit && hit->tag == "ShowCube";
}

bool IsZone(const Node* hit) {
    return IsReadyBlock(hit) || (hit && hit->tag == "Route");
}

}  // namespace

void TouchItem::SetClickStatus(bool isOn) {
    img->touchable = img2->touchable = isOn;
}

// True when the column changed. A boundary belongs to the outer column.
bool TouchItem::CheckRouteId(Vec2 pixels) {
    const float fromMiddle = node().ScreenToLocal(pixels).x;
    const float distance = std::abs(fromMiddle);
    // With a half block of 50, an offset of 49 stays in column 2, 50 gives column 3, -149 gives
    // column 1, and 150 or more gives column 4.
    const int steps = distance < _itemWidth ? 0 : distance < 3 * _itemWidth ? 1 : 2;
    const int routeId = kMiddleColumn + (fromMiddle > 0 ? steps : -steps);
    // The exchange stores the new column and yields the old one for the comparison.
    return std::exchange(_routeId, routeId) != routeId;
}

void TouchItem::ShowReadyCube() {
    if (_isDown && _isEnter) touchListener.OnShowHintCube(_routeId);
}

// A quick tap shoots without a flash of the ghost.
Routine TouchItem::WaitShowCube() {
    co_await Seconds(kGhostDelaySeconds);
    // After a quick tap _isDown is already false, so this shows nothing.
    ShowReadyCube();
}

void TouchItem::OnPress(const engine::PointerEvent& event) {
    SoundManager::Instance()->SetVibrator(kPressVibrationMillis);
    if (!IsZone(event.hit)) return;
    _isDown = _isEnter = true;
    CheckRouteId(event.position);
    // A wait left from an earlier press would show the ghost too early for this one.
    StopAllRoutines();
    StartRoutine(WaitShowCube());
    touchListener.OnPointDown(IsReadyBlock(event.hit), node().ScreenToLocal(event.position));
}

void TouchItem::OnDrag(const engine::PointerEvent& event) {
    if (!_isDown) return;
    // Crossing into another column shows the ghost at once, even before the delay is over.
    if (CheckRouteId(event.position)) ShowReadyCube();
    touchListener.OnDragCubeMove(node().ScreenToLocal(event.position));
}

void TouchItem::OnLeave(const engine::PointerEvent&) {
    if (!_isDown) return;
    _isEnter = false;
    touchListener.OnHideHintCube();
}

void TouchItem::OnEnter(const engine::PointerEvent& event) {
    if (!_isDown) return;
    _isEnter = true;
    CheckRouteId(event.position);
    ShowReadyCube();
}

void TouchItem::OnRelease(const engine::PointerEvent& event) {
    // Taking the flag down here means that a press gives at most one OnPointUp, and none if the
    // component was disabled meanwhile.
    if (!std::exchange(_isDown, false)) return;
    SoundManager::Instance()->SetVibrator(kReleaseVibrationMillis);
    touchListener.OnHideHintCube();
    // A move too short to count as a drag may still have crossed into the next column.
    CheckRouteId(event.position);
    // A release outside the zone is still reported, with isShoot false, so the listener can end
    // the aim.
    touchListener.OnPointUp(IsZone(event.hit), _routeId);
}

}  // namespace game
