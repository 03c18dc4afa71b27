#pragma once

// A network draws a native advert over the game, so it must be told where, in screen pixels. The size and the
// left edge come from this component's reference rectangle; the top follows the rectangle that a window
// marks.

#include "engine/templates/binder.h"
#include "engine/ui/canvas.h"

namespace ads {

struct NativePlacement {
    int left, top, width, height;
};

class NativeADSizeCalc : public engine::Component {
public:
    // Built from its template on first use.
    static NativeADSizeCalc& Instance();

    NativePlacement Place(const engine::Node& marked, const engine::Canvas& markedCanvas) const;

    int GetNaiveWidth() const;
    int GetNativeHeight() const;
    int GetNativeLeft() const;
    int GetNativeTop() const;
    // For a view of another size. GetNativeLeft takes pixels, the others canvas units.
    int GetNaiveWidth(int width) const;
    int GetNativeHeight(int height) const;
    int GetNativeLeft(int width) const;
    int GetNativeTop(int height) const;
    engine::Vec2 GetScreenPos() const;

    BIND_FIELDS(Component, _canvas, adRect)

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Vec2 CheckedScreenPos() const;

    engine::Canvas* _canvas = nullptr;
    engine::Node* adRect = nullptr;
};

}  // namespace ads
