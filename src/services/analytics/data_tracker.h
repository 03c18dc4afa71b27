#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace services {

// Text to text, in the order given.
using EventParams = std::vector<std::pair<std::string, std::string>>;

// In an advert-info map: the advert network's record of one shown advert, as JSON text.
inline constexpr const char* AtadInfoKey = "callbackInfo";

// Null when there is no map or no such key.
const std::string* FindParam(const EventParams* params, std::string_view key);
// Keeps the value of a key that is already there.
void AddParam(EventParams& params, const std::string& key, std::string value);
// Adds each member of an object, with its value as text. Any other JSON value adds nothing.
void AddParams(EventParams& params, const engine::Json& object);
engine::Json ParamsAsObject(const EventParams& params);

// A destination of the analytics hub. A map that the caller did not give is null.
class DataTracker {
public:
    virtual ~DataTracker() = default;

    virtual void init(const std::string& /*parameters*/) {}
    virtual void login() {}
    virtual void trackEvent(const std::string& /*eventName*/, const std::string& /*label*/,
                            const EventParams* /*parameters*/, const EventParams* /*atadInfoParameters*/) {}
    virtual void trackLevel(const std::string& /*type*/, const std::string& /*level*/) {}
    virtual void userSet(const std::string& /*parameters*/) {}
};

}  // namespace services
