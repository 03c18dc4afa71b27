#include "reward/core/net/reply_router.h"

#include "reward/core/net/messages.h"
#include "reward/core/net/network_manager.h"
#include "reward/core/prelude.h"

namespace reward {
namespace {

std::string_view ShortName(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

template <class T>
std::shared_ptr<GCBase> Read(const engine::Json& json) {
    auto reply = std::make_shared<T>();
    engine::ReadJsonValue(json, *reply, engine::JsonFieldErrors::kKeepDefault);
    return reply;
}

template <class... T>
ReplyRouter::ReplyClass FindClass(std::string_view name) {
    ReplyRouter::ReplyClass found = nullptr;
    ((found = name == engine::ClassName<T>() ? &Read<T> : found), ...);
    return found;
}

// Null for anything but a JSON object that reads as the class. What went wrong is not told, since the
// reader's message may quote a token.
std::shared_ptr<GCBase> ReadReply(const RedPacketMessage& message) {
    const auto read = ReplyRouter::GetClassByName(message.Type);
    const auto json = engine::Json::TryParse(message.Payload);
    if (!read || !json || !json->IsObject()) return nullptr;
    try {
        auto reply = read(*json);
        return reply->Readable() ? reply : nullptr;
    } catch (const engine::JsonError&) {
        return nullptr;
    }
}

// The server's complaint alone: the rest of the text may be account data.
std::string ComplaintIn(const std::string& payload) {
    const auto json = engine::Json::TryParse(payload);
    return json && (*json)["TIPS"].IsString() ? (*json)["TIPS"].AsString() : "";
}

// However a reply's delivery ends, its request is then over.
struct SettleAtEnd {
    CGBase& request;
    ~SettleAtEnd() { request.Settle(); }
};

// Binding WeChat may lead to an earlier account while the guest's requests are still under way.
bool IsForAnotherPlayer(const CGBase& request) {
    return !request.IsLoginMsg() && request.userID != 0 && request.userID != CGBase::UserId();
}

}  // namespace

ReplyRouter::ReplyClass ReplyRouter::GetClassByName(std::string_view name) {
    return FindClass<GCRegister, GCLogin, GCNewLogin, GCInitModel, GCBindWechat, GCLogout, GCCertification,
                     GCActivateReYun, GCWechatCash, GCMoneyRecord, GCDivideRecord, GCGamePass, GCDoubleReward,
                     GCADCount, GCLookAd, GCCash, GCCashRecord, GCCashTrigger, GCBubbleRed, GCCashDraw,
                     GCConvertGold, GCLotteryTrigger, GCRed2GetTaskReward, GCRed2Task, GCRedRain,
                     GCSignTrigger, GCRed3CountRed, GCRed3Lottery, GCRed4Sign, GCRed4TurnTable,
                     GCRed5ReceiveRed, GCRed5RedTrigger, GCRed6AddCashNum, GCRed6CaptchaCheck, GCRed6GetDaka,
                     GCRed6RequestRed>(ShortName(name));
}

void ReplyRouter::AddMessageEvent(std::string_view type, const engine::Object* owner, Handler handler,
                                  bool canMulti) {
    auto& entries = _messagesEventDic[std::string(ShortName(type))];
    std::erase_if(entries, [&](const Entry& entry) { return !canMulti || !entry.owner; });
    entries.push_back({owner ? owner : &Rt(), std::move(handler)});
}

void ReplyRouter::RemoveMessageEvent(std::string_view type, const engine::Object& owner) {
    const auto found = _messagesEventDic.find(ShortName(type));
    if (found == _messagesEventDic.end()) return;
    std::erase_if(found->second, [&](const Entry& entry) { return entry.owner == engine::Owner(owner); });
}

void ReplyRouter::RemoveMessageEvent(std::string_view type) {
    const auto found = _messagesEventDic.find(ShortName(type));
    if (found == _messagesEventDic.end()) return LogError("找不到key");
    found->second.clear();
}

void ReplyRouter::Dispatch(const RedPacketMessage& message) {
    LogInfo("收到服务器消息" + message.Type);
    const SettleAtEnd settle{*message.request};
    const auto logFailure = [&] { LogError("捕获到消息错误,类型为:" + message.Type); };
    // The transport has ended the request already, and the next of its class may be under way by now: what is
    // left is the error action, and for a reply that does not read also the handler of failed requests.
    if (IsForAnotherPlayer(*message.request)) return message.request->errorAction();
    if (message.Payload.find("TIPS") != std::string::npos) {
        const std::string complaint = ComplaintIn(message.Payload);
        LogError("TIPS in " + message.Type + (complaint.empty() ? "" : ": " + complaint));
        message.request->refusal = complaint;
        return message.request->errorAction();
    }
    const auto reply = ReadReply(message);
    if (!reply) {
        logFailure();
        return RedPacketNetworkManager::Instance().Fail(*message.request);
    }
    reply->request = message.request;

    const auto found = _messagesEventDic.find(ShortName(message.Type));
    if (found == _messagesEventDic.end()) return;
    try {
        for (const Entry& entry : std::vector(found->second)) {
            if (entry.owner) entry.handler(*reply);
        }
    } catch (const std::exception& error) {
        logFailure();
        LogError(error.what());
    }
}

}  // namespace reward
