/*
 * Handles event parameters as an ordered list of pairs searched from the front. Additions go
 * through AddParam, so the first value given for a key stays.
 */
#include "services/analytics/data_tracker.h"

#include <algorithm>

namespace services {

const std::string* FindParam(const EventParams* params, std::string_view key) {
    if (!params) return nullptr;
    const auto found = std::ranges::find(*params, key, &EventParams::value_type::first);
    // Points into the list, so it holds only until the list next changes.
    return found == params->end() ? nullptr : &found->second;
}

void AddParam(EventParams& params, const std::string& key, std::string value) {
    if (!FindParam(&params, key)) params.emplace_back(key, std::move(value));
}

void AddParams(EventParams& params, const engine::Json& object) {
    if (!object.IsObject()) return;
    // A null member becomes empty text.
    for (const auto& [key, value] : object.members())
        AddParam(params, key, value.IsNull() ? "" : value.ToText());
}

engine::Json ParamsAsObject(const EventParams& params) {
    engine::Json object = engine::Json::Object();
    for (const auto& [key, value] : params) object.Set(key, value);
    return object;
}

}  // namespace services
