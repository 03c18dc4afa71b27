#pragma once

// The transport. A request is one signed POST. Both bodies are Base64, scrambled with the secret key and the
// sender's timestamp. Replies wait in a buffer for the controller. Main thread only.

#include <deque>
#include <optional>

#include "engine/io/http.h"
#include "framework/events/fevent.h"
#include "framework/singletons/singletons.h"
#include "reward/core/net/cg_base.h"

namespace reward {

struct RedPacketMessage {
    std::string Type;     // the name of the reply class
    std::string Payload;  // JSON
    std::shared_ptr<CGBase> request;
};

class RedPacketNetworkManager : public framework::RedPacketSingleton<RedPacketNetworkManager> {
public:
    static constexpr const char* API_VERSION = "2.0";

    // Hears of every request that failed in transit, before the request's own error action.
    framework::FEvent<CGBase&> errorHandlerAction;

    // Requests end with the runner.
    void Init(const engine::Object& runner);
    void SendMessage(std::shared_ptr<CGBase> request, std::string url, std::string replyType,
                     const std::string& json, int timeoutMillis);

    bool HasBufferedMessage() const { return !messsageBuffer.empty(); }
    std::optional<RedPacketMessage> GetBufferedMessage();
    // A request that came to nothing, whether in transit or in a reply that does not read: the handler above
    // hears of it first, then the request's own error action runs, and the request is settled. A failed
    // log-in is retried from there.
    void Fail(CGBase& request);

    static engine::HttpHeaders HeadersOf(const CGBase& request, const std::string& json);
    static std::string MessageEncode(std::string_view json, std::string_view timestamp);
    // None when the unscrambled body is not Base64.
    static std::optional<std::string> MessageDecode(std::string_view body, std::string_view timestamp);

private:
    void Finish(RedPacketMessage message, const engine::HttpResponse& response);

    engine::Owner runner_;
    std::deque<RedPacketMessage> messsageBuffer;
};

}  // namespace reward
