#pragma once

// The one entry to adverts. A selection strategy does the work; the manager adds the configuration's
// switches, preload loops, counters and events, and wraps the caller's callbacks.
//
// Ask a readiness check first: a request that no network can serve brings no callback. Until InitAd has
// succeeded every check answers false and every request is ignored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_show_listener.h"
#include "engine/ui/canvas.h"
#include "framework/config/game_config.h"
#include "framework/singletons/singletons.h"

namespace ads {

class IAdAdapter;

class AdManager : public framework::SingletonComponent<AdManager> {
public:
    static constexpr const char* SAVE_CONFIG_NAME = "ADManagerConfig";

    using PreSplashAction = std::function<void(const std::string& splashID, const std::string& app_id,
                                               const std::string& slot_id, const std::string& adsourceId)>;

    void InitAd(const std::vector<framework::AdConfig>& adConfigs,
                std::shared_ptr<const framework::IGameConfig> config);
    // For a host that wants a splash before the configuration has arrived.
    void PreProcess();
    // The first network configuration of the last run.
    static std::optional<framework::AdConfig> LoadPrefsConfig();

    void SetPreSplashAction(PreSplashAction action) { preSplashAction = std::move(action); }
    // Each of these adds a target.
    void SetRewardShowAction(engine::Action action) { rewardShowAction += std::move(action); }
    void SetRewardCloseAction(engine::Action action) { rewardCloseAction += std::move(action); }
    void SetInterstitialShowAction(engine::Action action) { interstitialShowAction += std::move(action); }
    void SetInterstitialCloseAction(engine::Action action) { interstitialCloseAction += std::move(action); }

    void ShowRewardBasedVideoWithKey(AdShowListener listener, const std::string& position);
    void ShowInterstitialWithKey(AdShowListener listener, const std::string& position);
    void ShowImageInterstitialWithKey(AdShowListener listener, const std::string& position);

    bool canShowRewardAd(bool trackingEvent);
    bool isRewardReady() { return canShowRewardAd(false); }
    bool canShowHighRewardAdPrice(float price, bool trackingEvent);
    bool canShowHighInterstitialAdPrice(float price, bool trackingEvent);
    bool canShowInterstitialAd();
    bool canShowImageInterstitialAd();

    void showBannerAd();
    void hideBanner();
    void showSplash();

    // `rect` gives the advert's height on the screen; its size and left edge are the same for every window.
    void showNative(engine::Node& rect, int bound, int style, const std::string& position,
                    engine::Canvas* canvas = nullptr);
    void showLastNative();
    void hideNative();
    static engine::Canvas* GetCancas(const engine::Node& rect);

    void preloadAd(bool ignoreReady);
    void preloadADIngoreReady() { preloadAd(true); }
    // Each starts a loop.
    void preloadRewardAd();
    void preloadInterstitialAd();

    bool needShowBanner = false;
    bool isShowBanner = false;
    bool isShowReward = false;
    bool isShowInterstitial = false;
    bool isShowingNative = false;

private:
    enum class Kind { Reward, Interstitial };

    struct ShowRoute;

    // How often in a row a check has given its last answer.
    struct AnswerRun {
        bool answer = false;
        int count = 0;

        bool Note(bool newAnswer);
        void Track(const std::string& event, const std::string& answerKey) const;
    };

    struct NativeRequest {
        engine::Weak<engine::Node> rect;
        int bound = 0;
        int style = 0;
        std::string position;
        engine::Weak<engine::Canvas> canvas;
    };

    void Preload(Kind kind, bool isIgnoreReady = false);
    engine::Routine PreloadLoop(Kind kind);
    void PreloadIfMissing(Kind kind, const AnswerRun& run);
    void Show(const ShowRoute& route, AdShowListener listener, const std::string& position);
    void WrapCallbacks(Kind kind, int show, AdShowListener& listener);
    void EndShow(Kind kind, int show);
    bool NoteInterstitial(bool ready, const std::string& event);
    bool& showingFlag(Kind kind) { return kind == Kind::Reward ? isShowReward : isShowInterstitial; }
    int& latestShow(Kind kind) { return kind == Kind::Reward ? latestReward_ : latestInterstitial_; }

    std::shared_ptr<IAdAdapter> adAdapterInstance;
    std::shared_ptr<const framework::IGameConfig> gameConfig;
    AnswerRun rewardRun_, highRewardRun_, interstitialRun_, highInterstitialRun_;
    int requests_ = 0, latestReward_ = 0, latestInterstitial_ = 0;  // shows go by their request's number
    bool isFirstShowSplash = false;
    std::optional<int64_t> lastSplashMillis_;
    PreSplashAction preSplashAction;
    Multicast<> rewardShowAction, rewardCloseAction, interstitialShowAction, interstitialCloseAction;
    NativeRequest lastNative_;
};

}  // namespace ads
