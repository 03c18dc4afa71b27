#pragma once

// A self-contained vertical scroller with inertia. The content's local y runs from 0, showing its top, to the
// height by which it exceeds the viewport.

#include <deque>

#include "engine/templates/binder.h"
#include "engine/ui/input.h"
#include "framework/events/fevent.h"

namespace framework {

class Scroll : public engine::PointerHandler {
public:
    // 1 shows the top, 0 the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    bool TakesDrags() const override { return true; }
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

    BIND_FIELDS(PointerHandler, viewport, content, offsetsAveraged, decelration, scrollSensitivity)

    FEvent<> onValueChanged;

protected:
    void OnCreate() override { node().touchable = true; }
    void OnLateFrame() override;

private:
    float CaculateDeltaSize() const;
    float ToUnits(float pixels) const;
    void Step(float step);
    void MoveTo(float y);

    engine::Node *viewport = nullptr, *content = nullptr;
    engine::Rect viewportOld, contentOld;
    std::deque<float> offsets;  // the latest steps
    int offsetsAveraged = 4;
    float velocity = 0;          // units a frame
    float decelration = 0.135f;  // the share of the speed lost each frame
    float scrollSensitivity = 60;
    std::optional<float> pointerY_;
};

}  // namespace framework
