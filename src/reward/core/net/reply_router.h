#pragma once

// Turns a buffered reply into its class and hands it to the handlers registered under that class's name.

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "reward/core/net/gc_base.h"

namespace reward {

struct RedPacketMessage;

class ReplyRouter {
public:
    using Handler = std::function<void(const GCBase&)>;
    // Reads a JSON object into a reply class; throws JsonError.
    using ReplyClass = std::shared_ptr<GCBase> (*)(const engine::Json&);

    // By full or by short name; null when there is no such class.
    static ReplyClass GetClassByName(std::string_view name);

    // An entry outlasts its reply. A handler with an owner ends with it.
    void AddMessageEvent(std::string_view type, const engine::Object* owner, Handler handler, bool canMulti);
    void RemoveMessageEvent(std::string_view type, const engine::Object& owner);
    void RemoveMessageEvent(std::string_view type);

    // A reply that cannot be read is a failed request; a refusal runs only the request's error action.
    void Dispatch(const RedPacketMessage& message);

private:
    struct Entry {
        engine::Owner owner;
        Handler handler;
    };

    std::map<std::string, std::vector<Entry>, std::less<>> _messagesEventDic;
};

}  // namespace reward
