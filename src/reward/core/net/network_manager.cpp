#include "reward/core/net/network_manager.h"

#include "engine/io/crypto.h"
#include "framework/config/app_config.h"
#include "framework/util/game_utils.h"
#include "reward/core/controller/red_packet_global_config.h"
#include "reward/core/net/lang_util.h"
#include "reward/core/prelude.h"
#include "reward/core/services/main_thread_dispatcher.h"

namespace reward {
namespace {

using framework::GameUtils;

std::string ScrambleKey(std::string_view timestamp) {
    return framework::AppConfig::Instance().secretKey + std::string(timestamp);
}

}  // namespace

void RedPacketNetworkManager::Init(const engine::Object& runner) {
    runner_ = runner;
    if (auto* dispatcher = RedPacketMainThreadDispatcher::Instance()) LogInfo(dispatcher->node().name);
}

void RedPacketNetworkManager::SendMessage(std::shared_ptr<CGBase> request, std::string url,
                                          std::string replyType, const std::string& json, int timeoutMillis) {
    LogInfo("Network Send====" + replyType);
    engine::HttpRequest post{.url = std::move(url),
                             .body = MessageEncode(json, request->timestamp()),
                             .headers = HeadersOf(*request, json),
                             .timeoutSeconds = static_cast<double>(timeoutMillis / 1000)};
    RedPacketMessage message{.Type = std::move(replyType), .request = std::move(request)};
    Rt().http().Send(std::move(post),
                     WhileAlive(*this, [this, message](const engine::HttpResponse& response) {
                         if (runner_) Finish(message, response);
                     }));
}

engine::HttpHeaders RedPacketNetworkManager::HeadersOf(const CGBase& request, const std::string& json) {
    engine::HttpHeaders headers = {
        {"gamePackage", RedPacketGlobalConfig::ApplicationName()},
        {"deviceudid", GameUtils::GetUDID()},
        {"timestamp", request.timestamp()},
        {"sign", GameUtils::GetNetSign(request.userID, json, request.time)},
    };
    if (std::string token = CGBase::PLAYER_TOKEN(); !token.empty()) headers.emplace_back("token", token);
    headers.emplace_back("apiver", API_VERSION);
    return headers;
}

void RedPacketNetworkManager::Finish(RedPacketMessage message, const engine::HttpResponse& response) {
    CGBase& request = *message.request;
    if (!response.ok()) {
        LogError(response.error);
        request.InvokeEndAction();
        return Fail(request);
    }
    const std::string timestamp = response.Header("servertimestamp");
    if (timestamp.empty()) LogError("servertimestamp = null");
    auto json = MessageDecode(response.body, timestamp);
    if (!json || json->empty()) {
        LogError("The reply is empty or does not decode: " + message.Type);
        request.InvokeEndAction();
        return Fail(request);
    }
    request.InvokeEndAction();
    message.Payload = std::move(*json);
    messsageBuffer.push_back(std::move(message));
}

void RedPacketNetworkManager::Fail(CGBase& request) {
    engine::RunGuarded([&] { errorHandlerAction.BroadCastEvent(request); });
    engine::RunGuarded([&] { request.errorAction(); });
    request.Settle();
}

std::optional<RedPacketMessage> RedPacketNetworkManager::GetBufferedMessage() {
    if (!HasBufferedMessage()) return std::nullopt;
    RedPacketMessage oldest = std::move(messsageBuffer.front());
    messsageBuffer.pop_front();
    return oldest;
}

std::string RedPacketNetworkManager::MessageEncode(std::string_view json, std::string_view timestamp) {
    return RedPacketMyLangUtil::Encrypt(engine::Base64Encode(json), ScrambleKey(timestamp));
}

std::optional<std::string> RedPacketNetworkManager::MessageDecode(std::string_view body,
                                                                  std::string_view timestamp) {
    std::string base64 = RedPacketMyLangUtil::Decrypt(body, ScrambleKey(timestamp));
    // Some encoders break their output into lines.
    std::erase_if(base64, [](char c) { return c == '\r' || c == '\n'; });
    return engine::Base64Decode(base64);
}

}  // namespace reward
