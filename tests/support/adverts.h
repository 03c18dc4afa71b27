#pragma once

#include "app/driver.h"
#include "desktop/adverts/placeholder_network.h"

namespace support {

inline bool IsAdvertUp(const app::Driver& driver) {
    return driver.IsVisible("AdPlaceholder");
}

// Waits for a full-screen advert, sits through it and presses its close button.
inline void WatchAdvert(app::Driver& driver) {
    driver.Until("AdPlaceholder/closeBtn");
    driver.Tap("AdPlaceholder/closeBtn");
}

// Watches the advert that is up now, if any, and those that its close brings up.
inline void WatchAnyAdverts(app::Driver& driver) {
    while (IsAdvertUp(driver)) WatchAdvert(driver);
}

}  // namespace support
