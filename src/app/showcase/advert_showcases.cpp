/*
 * Adds showcases that bring up each kind of advert through the advert manager, under one shared
 * position name. None of them needs the driver, because the adverts are requested directly and not
 * by pressing buttons.
 */
#include "app/showcase/advert_showcases.h"

#include "ads/ad_manager.h"

namespace app {

namespace {

using ads::AdManager;

constexpr const char* kPosition = "Showcase";

void ShowVideo(Driver&) {
    AdManager::Instance().ShowRewardBasedVideoWithKey({}, kPosition);
}

// A native advert is placed over a node, so a canvas with a dark, touchable backdrop and a 900 by
// 240 rectangle is built first.
void ShowNative(Driver&) {
    engine::Node& canvas = engine::InstantiateXml(R"(<Canvas layer="40">
        <Image color="#000000C0" stretch="0" touch="true"/>
        <Node name="adRect" size="900 240"/>
    </Canvas>)");
    AdManager::Instance().showNative(*canvas.Find("adRect"), 0, 0, kPosition);
}

}  // namespace

void AddAdvertShowcases(Showcases& all) {
    // The same video is listed twice, and only the name and the time differ: 1.5 catches it early,
    // 3.5 later on.
    all.push_back({"AdPlaceholder", "", ShowVideo, 1.5});
    all.push_back({"AdPlaceholder-watched", "", ShowVideo, 3.5});
    all.push_back({"AdPlaceholder-interstitial", "",
                   [](Driver&) { AdManager::Instance().ShowInterstitialWithKey({}, kPosition); }});
    all.push_back({"AdPlaceholder-image", "",
                   [](Driver&) { AdManager::Instance().ShowImageInterstitialWithKey({}, kPosition); }});
    // The packaged configuration has splashes switched off.
    all.push_back(
        {"AdPlaceholder-splash", "", [](Driver&) { engine::Instantiate("Prefabs/Adverts/Splash"); }, 1});
    all.push_back({"NativePlaceholder", "", ShowNative});
}

}  // namespace app
