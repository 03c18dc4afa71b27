/*
 * Runs the real advert layer over fake networks that record instead of showing. Launch starts a
 * run, registers a FakeAdapter for each network and makes the fixture itself an analytics tracker.
 * Operations then collect in networks.calls and tracked events in events, both as plain text lines
 * that a test compares in order. A test steers the networks through networks.ready and finishes an
 * advert by calling the listener that the last show left in networks. Launch does not reset
 * networks, so ready and untaken calls carry over into the next run.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <set>

#include "ads/ad_adapter.h"
#include "ads/ad_manager.h"
#include "ads/install.h"
#include "desktop/phone.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "services/analytics/data_tracking_manager.h"
#include "support/engine_test.h"

namespace ads {

using Lines = std::vector<std::string>;

// What the networks "a", "b" and "c" have ready, and what they were asked to do.
struct FakeNetworks {
    // Holds network IDs. One entry makes that network answer true for reward, interstitial and
    // image adverts and at whatever price is asked.
    std::set<std::string> ready;
    Lines calls;              // "network.operation"
    AdShowListener listener;  // of the last full-screen advert
};

// Keeps its configuration from init and puts that adID before each operation it notes, so init
// must come first. It ignores the switches of the configuration: a call to a kind that is off is
// recorded too, which shows whether the strategy above filtered it.
class FakeAdapter : public IAdAdapter {
public:
    explicit FakeAdapter(FakeNetworks& networks) : networks_(networks) {}

    void init(const std::string&, const std::string&, const AdConfig& config) override { config_ = config; }
    const AdConfig* getConfig() const override { return &config_; }
    void preloadRewardVideoAd(bool, const AdLoadListener&, bool force) override {
        // The forced reward load is the one preload whose force flag shows in the record.
        Note(force ? "forceReward" : "loadReward");
    }
    void preloadInterstitialAd(int, int, bool, const AdLoadListener&, bool) override { Note("loadInter"); }
    void preloadImageInterstitialAd(bool) override { Note("loadImage"); }
    bool canShowRewardAd() override { return networks_.ready.contains(config_.adID); }
    bool canShowInterstitialAd() override { return canShowRewardAd(); }
    bool canShowImageInterstitialAd() override { return canShowRewardAd(); }
    bool canShowHighRewardAdPrice(float) override { return canShowRewardAd(); }
    bool canShowHighInterstitialAdPrice(float) override { return canShowRewardAd(); }
    bool showRewardVideo(const AdShowListener& listener, const std::string&) override {
        return Show("reward", listener);
    }
    bool showInterstitialAd(const AdShowListener& listener, const std::string&) override {
        return Show("inter", listener);
    }
    bool showImageInterstitialAd(const AdShowListener& listener, const std::string&) override {
        return Show("image", listener);
    }
    void showBannerAd(int, int, bool, const AdShowListener&) override { Note("banner"); }
    void hideBanner() override { Note("hideBanner"); }
    void showNative(float x, float y, float width, float height, const std::string&) override {
        Note(fmt::format("native {} {} {} {}", x, y, width, height));
    }
    void hideNative() override { Note("hideNative"); }
    void showSplash() override { Note("splash"); }

protected:
    void Note(const std::string& operation) { networks_.calls.push_back(config_.adID + "." + operation); }

private:
    // Accepts every advert, even when the network is not in ready, so checking readiness is left
    // to the code under test. The listener is copied over the previous one, so after two shows
    // just the second can be closed.
    bool Show(const std::string& operation, const AdShowListener& listener) {
        Note(operation);
        networks_.listener = listener;
        return true;
    }

    // Owned by the fixture, which must outlive the adapters.
    FakeNetworks& networks_;
    AdConfig config_;
};

// The advert layer over fake networks, with no game.
class AdsTest : public support::EngineTest, private services::DataTracker {
protected:
    AdsTest() { Launch(); }
    // Members are destroyed after this body, so the adapters and the tracker still have networks
    // and events while the run ends.
    ~AdsTest() override { Quit(); }

    // Starts a new run; the keys given replace those of the packaged app configuration.
    void Launch(std::string_view appConfig = R"({"trackingIOKey": ""})") {
        Relaunch();
        desktop::Phone::Install();
        // The configuration is loaded before Install and the scene, so that they start with the
        // settings given here.
        framework::AppConfig::Load(engine::Json::Parse(appConfig));
        Install();
        // The manager finds an adapter by a name made from the adID: "a" leads to "AAdAdapter".
        for (const char* name : {"AAdAdapter", "BAdAdapter", "CAdAdapter"})
            RegisterAdapter(name, [this] { return std::make_unique<FakeAdapter>(networks); });
        rt().LoadScene("");
        rt().log().SetFilter(engine::LogLevel::Info);
        services::DataTrackingManager::Instance().RegisterTracker(*this);
        // Drops what the start itself tracked.
        events.clear();
    }

    // With every kind switched on but the splash.
    static AdConfig Network(const std::string& adID, int weight = 1) {
        return {.adID = adID,
                .enableInterstitial = true,
                .enableReward = true,
                .enableBanner = true,
                .enableNative = true,
                .imageInterstitialID = "image",
                .percentWeight = weight};
    }
    static std::shared_ptr<framework::GameConfig> Row(std::string_view json) {
        return engine::FromJson<std::shared_ptr<framework::GameConfig>>(json);
    }
    static AdManager& manager() { return AdManager::Instance(); }

    // These answer with what happened since they were last asked.
    Lines TakeCalls() { return std::exchange(networks.calls, {}); }
    Lines TakeEvents() { return std::exchange(events, {}); }

    FakeNetworks networks;
    Lines events;  // "name key=value ..."

private:
    void trackEvent(const std::string& eventName, const std::string&, const services::EventParams* parameters,
                    const services::EventParams*) override {
        // Gives a line such as "CanShowReward canShow=True numCount=2"; an event with null
        // parameters is its bare name.
        std::string& line = events.emplace_back(eventName);
        if (!parameters) return;
        for (const auto& [key, value] : *parameters) line += " " + key + "=" + value;
    }
};

}  // namespace ads
