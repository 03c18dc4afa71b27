/*
 * Leads from the loading bar to the start screen, by way of the log-in buttons when Config asks
 * for them. Login chooses between the two, and FinishLoading goes on only if a log-in or the
 * tourist flag is set, or else returns to the buttons. The tourist button sets its flag and starts
 * the bar itself, while the WeChat and Apple buttons hand over to the reward controller and start
 * nothing here.
 */
#include "game/screens/login_panel.h"

#include "engine/io/url.h"
#include "framework/config/app_config.h"
#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "game/game_manager.h"
#include "game/screens/hint_view_manager.h"
#include "game/screens/view_manager.h"
#include "game/sound/sound_manager.h"
#include "reward/core/controller/global_red_packet_manager.h"

namespace game {
namespace {

constexpr float kLoadingSeconds = 0.8f;

GameConfigData& Config() {
    return GameDataManager::Instance()->Config();
}

}  // namespace

void LoginPanel::Init() {
    PanelBase::Init();
    // The stored answer is restored before the listener is added, so restoring it does not write
    // it back.
    toggle->SetOn(ReadFlag(PrefsKey::AgreeWithProtocol, false));
    toggle->OnChanged([](bool on) { WriteFlag(PrefsKey::AgreeWithProtocol, on); });

    wcLogin->OnClick([this] {
        if (ButtonDown()) reward::controller().ForceWeChatLogin();
    });
    apLogin->OnClick([this] {
        if (ButtonDown()) reward::controller().ForceAppleLogin();
    });
    touristLogin->OnClick([this] {
        if (!ButtonDown()) return;
        Config().touristLogin = true;
        ToLoading();
    });
    userAgreement->OnClick([] { engine::OpenUrl(framework::AppConfig::Instance().userAgreementUrl); });
    privacyPolicies->OnClick([] { engine::OpenUrl(framework::AppConfig::Instance().privacyPolicyUrl); });

    ShowChoices(false);
    scrollBar->SetActive(false);
}

void LoginPanel::InitEvent() {
    OnShow = [this] { Login(); };
}

void LoginPanel::Login() {
    if (!Config().needLogin) return ToLoading();
    ShowChoices(true);
    scrollBar->SetActive(false);
}

// The three log-in buttons all ask here first. The click sounds either way, and a refusal also
// shows a hint.
bool LoginPanel::ButtonDown() {
    SoundManager::Instance()->PlayButtonSound();
    if (!toggle->isOn()) HintViewManager::Instance()->Show("请先同意用户协议和隐私政策");
    return toggle->isOn();
}

void LoginPanel::ShowChoices(bool shown) {
    // The list's type is spelled out because the toggle's pointer type differs from the buttons',
    // so it could not be deduced.
    for (Button* choice : std::initializer_list<Button*>{wcLogin, apLogin, toggle})
        choice->node().SetActive(shown);
}

void LoginPanel::ToLoading() {
    bar->fillAmount = 0;
    ShowChoices(false);
    scrollBar->SetActive(true);
    // A bar that was still running would open the start screen early, and this one would then end a game that
    // the player had just begun.
    loading_.Kill();
    loading_ = tween::Fill(*bar, 1, kLoadingSeconds).OnComplete([this] { FinishLoading(); });
}

void LoginPanel::FinishLoading() {
    if (!Config().login && !Config().touristLogin) {
        HintViewManager::Instance()->Show("请重新登录");
        // This must be set before Login, which would otherwise start the bar again, and the two
        // would go round without end.
        Config().needLogin = true;
        return Login();
    }
    node().SetActive(false);
    Config().viewConfig.isTourist = Config().touristLogin;
    GameManager::Instance()->ToStarPanel();
    ViewManager::Instance()->TimeCountDown(true);
}

}  // namespace game
