#pragma once

// The advert network "placeholder". It loads nothing and draws a labelled stand-in for each kind of advert.
// While one covers the screen, no other full-screen advert is ready.
//
// The eCPMs are the configuration's defaultRewardPrice and defaultInterPrice; one impression is worth a
// thousandth of that.

#include <deque>
#include <optional>
#include <string>

namespace desktop {

// What the network has to offer and what it has shown. Tests may change it at any time.
struct PlaceholderStock {
    static constexpr size_t kRememberedShows = 256;

    struct Offer {
        bool ready = true;
        std::optional<double> price;  // of one impression, in place of the configured one
    };

    Offer rewarded, interstitial, image;
    // The position keys of the latest videos, interstitials and native adverts, oldest first.
    std::deque<std::string> shownPositions;
};

PlaceholderStock& Placeholders();

// Registers the network's adapter and the components of its templates.
void InstallPlaceholderNetwork();

}  // namespace desktop
