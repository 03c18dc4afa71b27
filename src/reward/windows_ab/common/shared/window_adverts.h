#pragma once

// How a window makes room for, or carries, the adverts that stay on the screen.

#include <string>

#include "reward/core/prelude.h"

namespace reward {

// Keeps the banner away while a window is open.
class BannerPause {
public:
    void Begin();
    // Brings the banner back only if Begin hid it.
    void End();

private:
    bool isHideBanner = false;
};

// Nothing when the host allows no native adverts.
void ShowNativeAdvert(Node& adRect, const std::string& position, const UICtrlBase& window);
// Nothing when none is showing.
void HideNativeAdvert();

}  // namespace reward
