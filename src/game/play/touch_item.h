#pragma once

// The touch zone, centred on the board. It turns a press, drag and release into an aimed column.

#include "game/common.h"

namespace game {

// Positions are in the zone's own space.
struct TouchZoneListener {
    std::function<void(bool tackCube, Vec2 pos)> OnPointDown;
    std::function<void(bool isShoot, int routeId)> OnPointUp;
    std::function<void(Vec2 pos)> OnDragCubeMove;
    std::function<void(int routeId)> OnShowHintCube;
    Action OnHideHintCube;
};

class TouchItem : public engine::PointerHandler {
public:
    void Init(float blockWidth) { _itemWidth = blockWidth / 2; }
    void SetClickStatus(bool isOn);

    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnEnter(const engine::PointerEvent& event) override;
    void OnLeave(const engine::PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::PointerEvent& event) override;

    BIND_FIELDS(PointerHandler, img, img2)

    TouchZoneListener touchListener;

protected:
    void OnDisable() override { _isDown = false; }

private:
    bool CheckRouteId(Vec2 pixels);
    void ShowReadyCube();
    Routine WaitShowCube();

    Node *img = nullptr, *img2 = nullptr;  // the aiming area, and the area of the ready block
    int _routeId = -1;
    float _itemWidth = 0;  // half a block
    bool _isDown = false, _isEnter = false;
};

}  // namespace game
