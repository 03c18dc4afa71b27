#include "reward/core/net/cg_base.h"

#include <set>

#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "framework/util/game_utils.h"
#include "reward/core/core.h"
#include "reward/core/net/network_manager.h"
#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

using framework::GameUtils;

// The one-in-flight classes that have a request under way, by reply name.
PerRun<std::set<std::string>> inFlight;

}  // namespace

void CGBase::SendMessage(int timeoutMillis) {
    if (!controller().isInit) {
        // Rewards are off, so nothing goes out; whoever asked must still not wait for ever.
        tween::DelayRegardless(0, [request = shared_from_this()] {
            request->errorAction();
            request->Settle();
        });
        return;
    }
    if (!controller().isLoginSuccess && !IsLoginMsg()) controller().SendLoginMsg();
    if ((flags_ & kOneInFlight) && !inFlight->insert(GetReceiveType()).second) {
        // The one under way gets the answer; whoever waits on this one must not wait for ever.
        tween::DelayRegardless(0, [request = shared_from_this()] { request->Settle(); });
        return;
    }

    userID = UserId();
    userType = UserStrategy();
    time = Rt().clock().NowMillis();
    RedPacketNetworkManager::Instance().SendMessage(shared_from_this(),
                                                    RedPacketGlobalConfig::serverUrl() + "/" + GetPath(),
                                                    GetReceiveType(), Body(), timeoutMillis);
}

void CGBase::Settle() {
    if (const Callback<> settled = std::exchange(settledAction, {})) engine::RunGuarded([&] { settled(); });
}

void CGBase::InvokeEndAction() {
    inFlight->erase(GetReceiveType());
}

void CGBase::AddReplyHandler(const engine::Object* owner, std::function<void(const GCBase&)> handler,
                             bool canMulti) {
    const bool followsOwn = std::exchange(hasHandler_, true);
    controller().AddMessageEvent(GetReceiveType(), owner, std::move(handler), canMulti || followsOwn);
}

std::string CGBase::GetPath() const {
    if (!(flags_ & kMultiPath)) return path_;
    if (!IsStrategy("CDEF")) return "new/" + path_;
    return static_cast<char>(std::tolower(UserStrategy().front())) + ("/" + path_);
}

std::string CGBase::GetReceiveType() const {
    std::string name = engine::ClassName(typeid(*this));
    for (size_t at = 0; (at = name.find("CG", at)) != std::string::npos; at += 2) name.replace(at, 2, "GC");
    return name;
}

CGLoginBase::CGLoginBase(std::string path) : CGBase(std::move(path), kLogin) {
    const auto& info = services::DeviceInfo::Instance();
    const auto& app = framework::AppConfig::Instance();
    device = "android";
    deviceidfa = info.DeviceIdfa;
    deviceidfv = info.DeviceIdfv;
    appversion = info.AppVersion;
    deviceudid = GameUtils::GetUDID();
    gamePackage = RedPacketGlobalConfig::ApplicationName();
    realGamePackage = app.identifier;
    channelId = app.channelID;
    IMEI = services::GamePlugin::GetIMEI();
    operatingSystem = info.DeviceVersion;
    deviceName = info.deviceName;
    deviceModel = info.DeviceType;
    OAID = services::GamePlugin::GetOAID();
    isActivateReYun = Rt().prefs().GetInt(GameUtils::CommonUtils_TRACKIO) == 1;

    const auto logFact = [](const char* name, const std::string& value) { LogInfo(name + value); };
    const auto logIdentifier = [](const char* name, const std::string& value) {
        LogInfo(name + services::Mention(value));
    };
    ENGINE_EACH_FIELD(logIdentifier, deviceidfa)
    ENGINE_EACH_FIELD(logFact, deviceName, operatingSystem, deviceModel)
    ENGINE_EACH_FIELD(logIdentifier, OAID)
}

void CGLoginBase::VisitJson(engine::JsonFields& jsonField) {
    CGBase::VisitJson(jsonField);
    ENGINE_EACH_FIELD(jsonField, device, deviceidfa, deviceidfv, appversion, deviceudid, gamePackage,
                      realGamePackage, channelId, IMEI, operatingSystem, deviceName, deviceModel, OAID,
                      isActivateReYun)
}

}  // namespace reward
