#include "reward/core/controller/global_red_packet_manager.h"

#include "ads/ad_manager.h"
#include "framework/ui/resources_mgr.h"
#include "reward/core/core.h"
#include "reward/core/net/network_manager.h"
#include "services/analytics/data_tracking_manager.h"

namespace reward {
namespace {

PerRun<GlobalRedPacketManager> idleController;

services::EventParams BalanceParams() {
    const std::string strategy = CGBase::UserStrategy();
    if (IsStrategy("F")) {
        if (!hasAccount()) return {};
        return {{"PlayerTicket", account().GetShowCurrentTicket()}, {"PlayerStrategy", strategy}};
    }
    services::EventParams params = {{"PlayerMoney", FixedNumber(CGBase::GetPlayerMoney(), 2)},
                                    {"PlayerStrategy", strategy}};
    if (RedPacketGlobalConfig::HaveGold())
        params.emplace_back("PlayerGold", std::to_string(CGBase::GetPlayerGold()));
    return params;
}

}  // namespace

GlobalRedPacketManager& controller() {
    auto* live = GlobalRedPacketManager::Instance();
    return live ? *live : *idleController;
}

void GlobalRedPacketManager::Init() {
    // First, so that the newcomer's toast manager does not give way to the old one's.
    if (auto* earlier = Instance()) earlier->node().Destroy();
    engine::Instantiate<GlobalRedPacketManager>("Prefabs/GlobalRedPacketManager");
}

void GlobalRedPacketManager::Bind(Binder& bind) {
    bind("cashSprites", cashSprites);
}

void GlobalRedPacketManager::OnCreate() {
    *instance_ = this;
    framework::ResourcesMgr::GetInstance().SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH);
    countEvent->AddEventHandler(*this, &GlobalRedPacketManager::RefreshCountData);
}

void GlobalRedPacketManager::OnFrame() {
    if (!isInit) return;
    if (ads::AdManager::IsInstantiated() && !ads::AdManager::Instance().isShowInterstitial) {
        showCPImageCount += Rt().clock().delta();
    }
    if (auto message = RedPacketNetworkManager::Instance().GetBufferedMessage()) Dispatch(*message);
}

bool GlobalRedPacketManager::OnMessage(std::string_view method, const std::string& text) {
    if (method != "LoginCallback") return false;
    LoginCallback(text);
    return true;
}

void GlobalRedPacketManager::DataTracking(const std::string& eventName) const {
    if (!services::DataTrackingManager::IsInstantiated()) return;
    const auto params = BalanceParams();
    services::DataTrackingManager::Instance().trackEvent(eventName, params.empty() ? nullptr : &params,
                                                         nullptr);
}

void GlobalRedPacketManager::DataTracking(const std::string& eventName,
                                          const services::EventParams& parameters) const {
    if (!services::DataTrackingManager::IsInstantiated()) return;
    services::DataTrackingManager::Instance().trackEvent(eventName, parameters);
}

}  // namespace reward
