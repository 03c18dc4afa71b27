#pragma once

// Requests to the reward server. From a window:
//
//     CGSignTrigger::Send()                                    // takes the constructor's arguments
//         ->AddMessageEvent([](const GCSignTrigger& reply) {   // no owner: outlives the window
//             account().hadSign = reply.hadSign;
//         })
//         ->AddMessageEvent(*this, &Red2SignWindow::OnSigned)  // skipped once the owner is gone
//         ->AddErrorAction(*this, &Red2SignWindow::Unlock);
//
// A static sender handles its own reply, and takes an end action:
//
//     CGWechatCash::SendStaticMsg(tier.GetId(), {*this, &Red2WithdrawWindow::OnPaid});
//
// A request that goes out ends, in a later frame, with either a readable reply or its error action.
//
// Replies are routed by class: the handlers added to a request run in order, and replace those of earlier
// requests of its class, unless the first is added with canMulti.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reward/core/net/callback.h"
#include "reward/core/net/gc_base.h"

namespace reward {

inline constexpr int kRequestTimeoutMillis = 5000;

class CGBase : public std::enable_shared_from_this<CGBase> {
public:
    virtual ~CGBase() = default;

    // Stamped when it is sent.
    int64_t userID = 0;
    std::string userType;
    int64_t time = 0;
    JSON_FIELDS(userID, userType, time)

    Callback<> errorAction;
    // Runs once the request is over, after its reply's handlers or its error action. Replies are routed by
    // class, so a later request of the class may have taken over the handlers: this is the request's own.
    Callback<> settledAction;
    // Set when the server refused the request: its reason, which may be empty.
    std::optional<std::string> refusal;

    // When the player is logged out, a register request goes first. The request must be held by a shared_ptr.
    void SendMessage(int timeoutMillis = kRequestTimeoutMillis);
    // Ends its turn in flight; called by the transport.
    void InvokeEndAction();
    void Settle();

    virtual std::string GetPath() const;
    std::string GetReceiveType() const;
    std::string timestamp() const { return std::to_string(time); }
    bool IsLoginMsg() const { return flags_ & kLogin; }

    // The stored identity.
    static int64_t UserId();
    static void SetUserId(int64_t id);
    static std::string UserStrategy();
    static void SetUserStrategy(std::string_view letter);
    static std::string PLAYER_TOKEN();
    static void SetPlayerToken(const std::string& token);
    static int PlayerMaxLevel();
    static void SetPlayerMaxLevel(int level);
    static int UserMaxPassNum();
    static void SetUserMaxPassNum(int passNum);

    // The balances last seen, kept for each player id.
    static float GetPlayerMoney();
    static void SetPlayerMoney(float money);
    static float GetPlayerTotalMoney();
    static void SetPlayerTotalMoney(float money);
    static int64_t GetPlayerGold();
    static void SetPlayerGold(int64_t gold);

protected:
    enum Flag {
        kMultiPath = 1,    // the path gets the strategy's prefix
        kLogin = 2,        // may go out before log-in, and is sent again when it fails
        kOneInFlight = 4,  // dropped while another of its class is under way
    };

    explicit CGBase(std::string path, int flags = 0) : path_(std::move(path)), flags_(flags) {}

    virtual std::string Body() const = 0;
    void AddReplyHandler(const engine::Object* owner, std::function<void(const GCBase&)> handler,
                         bool canMulti);

private:
    std::string path_;
    int flags_;
    bool hasHandler_ = false;
};

// Whether the stored strategy is this letter, or one of these: IsStrategy("F"), IsStrategy("BCD").
bool IsStrategy(std::string_view letters);

// Adds the facts about the device that the log-in requests carry.
class CGLoginBase : public CGBase {
public:
    std::string device, deviceidfa, deviceidfv, appversion, deviceudid, gamePackage, realGamePackage;
    std::string channelId, IMEI, operatingSystem, deviceName, deviceModel, OAID;
    bool isActivateReYun = false;
    void VisitJson(engine::JsonFields& jsonField);

protected:
    explicit CGLoginBase(std::string path);
};

// Ties a request class to its reply class.
template <class Self, class ReplyClass, class Base = CGBase>
class Request : public Base {
public:
    using Reply = ReplyClass;
    using Ptr = std::shared_ptr<Self>;

    template <class... Args>
    static Ptr Send(Args&&... args) {
        auto request = std::make_shared<Self>(std::forward<Args>(args)...);
        request->SendMessage();
        return request;
    }

    Ptr AddMessageEvent(std::function<void(const Reply&)> always, bool canMulti = false) {
        return Listen(nullptr, std::move(always), canMulti);
    }
    template <std::derived_from<engine::Object> T, class F>
    Ptr AddMessageEvent(T& owner, F handler, bool canMulti = false) {
        return Listen(&owner, engine::WhileAlive(owner, std::move(handler)), canMulti);
    }

    // A request has one error action; this replaces any earlier one.
    Ptr AddErrorAction(Callback<> action) {
        this->errorAction = std::move(action);
        return self();
    }
    template <class T, class F>
    Ptr AddErrorAction(T& owner, F action) {
        return AddErrorAction({owner, std::move(action)});
    }

    // The request that a reply from the server answers.
    static const Self& Of(const Reply& reply) { return dynamic_cast<const Self&>(*reply.request); }

protected:
    using Base::Base;

private:
    Ptr self() { return std::static_pointer_cast<Self>(this->shared_from_this()); }
    std::string Body() const override { return engine::ToJson(static_cast<const Self&>(*this)); }

    Ptr Listen(const engine::Object* owner, std::function<void(const Reply&)> handler, bool canMulti) {
        this->AddReplyHandler(
            owner, [handler](const GCBase& reply) { handler(dynamic_cast<const Reply&>(reply)); }, canMulti);
        return self();
    }
};

}  // namespace reward
