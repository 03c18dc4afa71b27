/*
 * Passes advert requests to the adapter of the selection strategy and keeps the state around them.
 * InitAd comes first: it supplies the configuration and the adapter and starts the preload loops.
 * The three show methods meet in Show, which numbers the request, wraps the caller's callbacks and
 * calls the adapter; the wrapped callbacks finish in EndShow, which may preload again and clears
 * the showing flag. Readiness checks note their answers in an AnswerRun, which feeds the events
 * and decides whether to preload.
 */
#include "ads/ad_manager.h"

#include "ads/native_ad_size_calc.h"
#include "ads/reenter_ad.h"
#include "ads/reward_ad_close_handler.h"
#include "ads/strategies/selection_strategy.h"
#include "engine/io/prefs.h"
#include "framework/config/game_config_helper.h"
#include "framework/util/game_utils.h"
#include "services/analytics/data_tracking_manager.h"

namespace ads {

using engine::LogInfo, engine::Rt, engine::RunGuarded;
using services::DataTrackingManager;

namespace {

constexpr int kInterstitialWidthPixels = 1080, kInterstitialHeightPixels = 1920;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

framework::AdLoadType ConfiguredLoadType() {
    using framework::AdLoadType;
    const auto& app = framework::AppConfig::Instance();
    return app.adLoadTypeEnum == AdLoadType::NONE && app.isPercentADChose ? AdLoadType::Percent
                                                                          : app.adLoadTypeEnum;
}

}  // namespace

// `show` points to a virtual method, so the call reaches the strategy's override. Both
// interstitial routes share one Kind, and with it the showing flag, the latest number and the
// actions.
struct AdManager::ShowRoute {
    Kind kind;
    bool (IAdAdapter::*show)(const AdShowListener&, const std::string&);
    const char* requestEvent;
    const char* countKey;
};

void AdManager::InitAd(const std::vector<AdConfig>& adConfigs,
                       std::shared_ptr<const framework::IGameConfig> config) {
    // Set before the adapter, because the other methods test only adAdapterInstance and then use
    // gameConfig unchecked.
    gameConfig = std::move(config);
    const std::shared_ptr<IAdapterFactory> strategy = AdConstant::GetAdapterFactory(ConfiguredLoadType());
    const auto inUse = strategy->Init(adConfigs);
    if (!inUse) return;
    // Points to the strategy's adapter but shares ownership of the strategy, which therefore lives
    // as long as this pointer.
    adAdapterInstance = {strategy, &strategy->GetAdapter()};

    if (needShowBanner) showBannerAd();
    preloadInterstitialAd();
    preloadRewardAd();

    if (inUse->empty()) return engine::LogError("No advert network is configured");
    const AdConfig& firstAdConfig = inUse->front();
    Rt().prefs().SetString(SAVE_CONFIG_NAME, engine::ToJson(firstAdConfig));
    if (!firstAdConfig.enableSplash) return;
    // The flag is already true when PreProcess has brought up its splash, so the start does not
    // show a second one.
    if (!isFirstShowSplash) showSplash();
    if (firstAdConfig.enableReenterAd) ReenterAd::CreateInstance();
}

// Prefers the configuration that InitAd stored in an earlier run to the local one. The flag is set
// only when the host's action is called, so otherwise InitAd can still show its own splash.
void AdManager::PreProcess() {
    if (adAdapterInstance) return;
    std::optional<AdConfig> config = LoadPrefsConfig();
    if (!config) config = framework::GameConfigHelper::GetLocalAdConfig();
    if (!config || isFirstShowSplash || !config->enableSplash || !preSplashAction) return;
    isFirstShowSplash = true;
    preSplashAction(config->splashID, config->app_id, config->slot_id, config->adsourceId);
}

// Text that does not parse is logged and counts as absent, so PreProcess falls back to the local
// configuration.
std::optional<AdConfig> AdManager::LoadPrefsConfig() {
    const std::string text = Rt().prefs().GetString(SAVE_CONFIG_NAME);
    if (text.empty()) return std::nullopt;
    try {
        return engine::FromJson<std::optional<AdConfig>>(text);
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("解析本地广告配置出错") + error.what());
        return std::nullopt;
    }
}

void AdManager::ShowRewardBasedVideoWithKey(AdShowListener listener, const std::string& position) {
    Show({Kind::Reward, &IAdAdapter::showRewardVideo, "RewardVideo_ReqeustShow", "RewardShowCount"},
         std::move(listener), position);
}

void AdManager::ShowInterstitialWithKey(AdShowListener listener, const std::string& position) {
    Show({Kind::Interstitial, &IAdAdapter::showInterstitialAd, "Interstitial_RequestShow",
          "InterstitialShowCount"},
         std::move(listener), position);
}

void AdManager::ShowImageInterstitialWithKey(AdShowListener listener, const std::string& position) {
    Show({Kind::Interstitial, &IAdAdapter::showImageInterstitialAd, "ImageInterstitial_RequestShow",
          "ImageInterstitialShowCount"},
         std::move(listener), position);
}

void AdManager::Show(const ShowRoute& route, AdShowListener listener, const std::string& position) {
    if (!adAdapterInstance) return;
    if (gameConfig->shouldPreloadAdBeforeShow()) {
        Preload(Kind::Interstitial);
        Preload(Kind::Reward);
    }
    LogInfo("shouldPreloadAfterClose:" + BoolText(gameConfig->shouldPreloadAdAfterClose()));
    const int show = ++requests_;
    WrapCallbacks(route.kind, show, listener);

    // Flag and number are set before the adapter is called, because the close may come before that
    // call returns. Set afterwards, the flag would stay true with no callback left to clear it.
    const bool wasShowing = std::exchange(showingFlag(route.kind), true);
    const int earlierShow = std::exchange(latestShow(route.kind), show);
    RunGuarded(route.kind == Kind::Reward ? rewardShowAction : interstitialShowAction);
    DataTrackingManager::Instance().trackEvent(route.requestEvent);
    bool shown = false;
    RunGuarded([&] { shown = std::invoke(route.show, *adAdapterInstance, listener, position); });
    if (!shown) {  // no callback will come to clear the flag
        // Puts back what an earlier show had. If request 7 is refused while 6 is open, the flag
        // stays true and the latest number is 6 again, so the close of 6 still clears the flag.
        showingFlag(route.kind) = wasShowing;
        latestShow(route.kind) = earlierShow;
    }
    Rt().prefs().SetInt(route.countKey, Rt().prefs().GetCount(route.countKey) + 1);
}

// Moves the caller's close and dismiss targets into one wrapper each, which runs them first and
// EndShow last. The steps before EndShow are guarded one by one, so that a failure in one does not
// stop the next. Only a close leads to the reward handler and the close actions.
void AdManager::WrapCallbacks(Kind kind, int show, AdShowListener& listener) {
    auto onClose = [this, kind, show, callers = std::exchange(listener.onCloseListener, {})](
                       const std::string& codeID, const AdInfo* adInfo) {
        RunGuarded([&] { callers(codeID, adInfo); });
        if (kind == Kind::Reward) RunGuarded([&] { RewardAdCloseHandler::Instance().CloseHandler(adInfo); });
        RunGuarded(kind == Kind::Reward ? rewardCloseAction : interstitialCloseAction);
        EndShow(kind, show);
    };
    auto onDismiss = [this, kind, show,
                      callers = std::exchange(listener.onDissmissListener, {})](const std::string& codeID) {
        RunGuarded([&] { callers(codeID); });
        EndShow(kind, show);
    };
    listener.onCloseListener += engine::WhileAlive(*this, std::move(onClose));
    listener.onDissmissListener += engine::WhileAlive(*this, std::move(onDismiss));
}

// Runs twice if a show brings both a dismissal and a close. Example: a caller's target starts
// reward 6 during the close of reward 5, so latestReward_ is 6 when EndShow gets 5, and the flag
// stays true for the new show.
void AdManager::EndShow(Kind kind, int show) {
    if (gameConfig->shouldPreloadAdAfterClose()) {
        LogInfo("preload after close!");
        Preload(kind);
    }
    // A close callback may have brought up the next advert already.
    if (latestShow(kind) == show) showingFlag(kind) = false;
}

// The answer is taken before any preload, so a load started here does not change it. Without
// `trackingEvent` the check still counts in the run but neither loads nor sends an event.
bool AdManager::canShowRewardAd(bool trackingEvent) {
    if (!adAdapterInstance) return false;
    const bool ready = rewardRun_.Note(adAdapterInstance->canShowRewardAd());
    if (!trackingEvent) return ready;
    PreloadIfMissing(Kind::Reward, rewardRun_);
    rewardRun_.Track("CanShowReward", "canShow");
    return ready;
}

bool AdManager::canShowHighRewardAdPrice(float price, bool trackingEvent) {
    if (!adAdapterInstance) return false;
    const bool ready = highRewardRun_.Note(adAdapterInstance->canShowHighRewardAdPrice(price));
    if (!trackingEvent) return ready;
    PreloadIfMissing(Kind::Reward, highRewardRun_);
    highRewardRun_.Track("canShowHighReward", "canShowHighReward");
    return ready;
}

bool AdManager::canShowHighInterstitialAdPrice(float price, bool trackingEvent) {
    if (!adAdapterInstance) return false;
    const bool ready = highInterstitialRun_.Note(adAdapterInstance->canShowHighInterstitialAdPrice(price));
    if (!trackingEvent) return ready;
    PreloadIfMissing(Kind::Interstitial, highInterstitialRun_);
    highInterstitialRun_.Track("canShowHighInterstitial", "canShowHighInterstitial");
    return ready;
}

bool AdManager::canShowInterstitialAd() {
    return adAdapterInstance &&
           NoteInterstitial(adAdapterInstance->canShowInterstitialAd(), "CanShowInterstitial");
}

bool AdManager::canShowImageInterstitialAd() {
    return adAdapterInstance &&
           NoteInterstitial(adAdapterInstance->canShowImageInterstitialAd(), "CanShowImageInterstitial");
}

// The video and the image check share interstitialRun_, so numCount covers both together. There is
// no switch here: a check is tracked whenever an adapter exists.
bool AdManager::NoteInterstitial(bool ready, const std::string& event) {
    interstitialRun_.Note(ready);
    interstitialRun_.Track(event, "canShow");
    PreloadIfMissing(Kind::Interstitial, interstitialRun_);
    return ready;
}

// Answers false, false, true give counts 1, 2, 1: a change starts a new run at 1. The initial
// count of 0 makes the first answer 1 whichever it is.
bool AdManager::AnswerRun::Note(bool newAnswer) {
    count = newAnswer == answer ? count + 1 : 1;
    answer = newAnswer;
    return answer;
}

void AdManager::AnswerRun::Track(const std::string& event, const std::string& answerKey) const {
    DataTrackingManager::Instance().trackEvent(
        event, {{answerKey, BoolText(answer)}, {"numCount", std::to_string(count)}});
}

// The wish is remembered even without an adapter, for InitAd to carry out; hideBanner withdraws
// it.
void AdManager::showBannerAd() {
    needShowBanner = isShowBanner = true;
    if (adAdapterInstance) adAdapterInstance->showBannerAd(0, 0, false, {});
}

void AdManager::hideBanner() {
    needShowBanner = isShowBanner = false;
    if (adAdapterInstance) adAdapterInstance->hideBanner();
}

void AdManager::showSplash() {
    if (!adAdapterInstance) return;
    const int64_t now = Rt().clock().NowMillis();
    const int64_t pauseMillis = gameConfig->getReenterAdTime() * framework::GameUtils::MINUTE_IN_MILLIS;
    // A skipped call leaves the time alone, so the pause runs from the last splash asked for here.
    // With a pause of 5 minutes, a call after 4 is skipped and one after exactly 5 goes through.
    if (lastSplashMillis_ && now - *lastSplashMillis_ < pauseMillis) return;
    lastSplashMillis_ = now;
    isFirstShowSplash = true;
    adAdapterInstance->showSplash();
}

void AdManager::showNative(engine::Node& rect, int bound, int style, const std::string& position,
                           engine::Canvas* canvas) {
    if (!adAdapterInstance) return;
    // Stored before the canvas is looked up, with the canvas as the caller gave it, so that
    // showLastNative repeats the whole request, lookup included.
    lastNative_ = {rect, bound, style, position, canvas};
    if (!canvas) canvas = GetCancas(rect);
    if (!canvas) return engine::LogError("A native advert's rectangle lies under no canvas: " + rect.Path());
    isShowingNative = true;
    const NativePlacement view = NativeADSizeCalc::Instance().Place(rect, *canvas);
    adAdapterInstance->showNative(view.left + bound, view.top + bound, view.width - bound,
                                  view.height - bound, position);
}

void AdManager::showLastNative() {
    const NativeRequest last = lastNative_;
    if (last.rect) showNative(*last.rect, last.bound, last.style, last.position, last.canvas.get());
}

void AdManager::hideNative() {
    if (adAdapterInstance) adAdapterInstance->hideNative();
    isShowingNative = false;
}

engine::Canvas* AdManager::GetCancas(const engine::Node& rect) {
    return rect.parent() ? rect.parent()->GetInParents<engine::Canvas>() : nullptr;
}

void AdManager::preloadAd(bool ignoreReady) {
    if (!adAdapterInstance || !gameConfig->shouldOpenADManualLoad()) return;
    Preload(Kind::Reward, ignoreReady);
    Preload(Kind::Interstitial, ignoreReady);
}

void AdManager::preloadRewardAd() {
    if (adAdapterInstance) StartRoutine(PreloadLoop(Kind::Reward));
}

void AdManager::preloadInterstitialAd() {
    if (adAdapterInstance) StartRoutine(PreloadLoop(Kind::Interstitial));
}

// Loads at once and then after each interval: 30 gives loads at 0, 30 and 60 seconds. The interval
// is read anew each round, and 0 or less ends the loop after that load.
engine::Routine AdManager::PreloadLoop(Kind kind) {
    while (true) {
        LogInfo(kind == Kind::Reward ? "preload reward video!" : "preload Interstitial video!");
        Preload(kind);
        const int intervalSeconds = gameConfig->getAdLoadInterval();
        if (intervalSeconds <= 0) co_return;
        co_await engine::Seconds(intervalSeconds);
    }
}

void AdManager::PreloadIfMissing(Kind kind, const AnswerRun& run) {
    if (!run.answer && gameConfig->shouldPreLoadBeforeCheck()) Preload(kind);
}

// An interstitial load covers both the video and the image advert. The load listeners are empty,
// so no callback reports the outcome to the manager.
void AdManager::Preload(Kind kind, bool isIgnoreReady) {
    if (kind == Kind::Reward) {
        if (isIgnoreReady) LogInfo("doPreloadReward isIgnoreReady");
        adAdapterInstance->preloadRewardVideoAd(true, {}, isIgnoreReady);
    } else {
        if (isIgnoreReady) LogInfo("doPreloadInterstitial isIgnoreReady");
        adAdapterInstance->preloadInterstitialAd(kInterstitialWidthPixels, kInterstitialHeightPixels, true,
                                                 {}, isIgnoreReady);
        adAdapterInstance->preloadImageInterstitialAd(isIgnoreReady);
    }
}

}  // namespace ads
