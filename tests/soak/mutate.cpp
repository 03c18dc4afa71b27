/*
 * Turns a text into a damaged variant of itself, to see how a reader copes. Text that parses as
 * JSON mostly gets a few odd values and stays JSON, while other text, and about one in six of the
 * rest, is damaged byte by byte. A JSON change follows one random path from the root down to a
 * value. All choices come from the caller's dice, so the same rolls give the same result.
 */
#include "soak/mutate.h"

namespace soak {

using engine::Json;

namespace {

constexpr size_t kLongList = 40;

Json OddInteger(Dice& dice) {
    // These don't fit 32 bits. Cut down to that size, 2 to the power of 32 turns into 0.
    if (dice.OneIn(12)) return dice.Pick<int64_t>({INT64_MIN, INT64_MAX, int64_t{1} << 32});
    return dice.Pick({0, 0, -1, -1, 1, 2, 3, 5, 8, 9, 31, 99, 100, 100'000, INT32_MAX, INT32_MAX, INT32_MIN});
}

Json OddReal(Dice& dice) {
    // 3e38 is close to the largest float, while 1e308 fits only a double.
    return dice.Pick({0.0, -1.0, 0.005, 1e-30, 1e10, 3e38, -3e38, 1e308});
}

Json OddText(Dice& dice) {
    return dice.Pick<std::string>({"", " ", "0", "-1", "1e99", "NaN", "null", "[]", "{}", "[null]", "{0}{9}{",
                                   "%s%n", "<color=><size=99999>字</b>", "../..", std::string("a\0\r\n", 4),
                                   std::string(2000, 'W')});
}

Json OddValue(Dice& dice) {
    // The whole list is built before one entry is picked, so all three helpers roll the dice each
    // time, whichever wins.
    return dice.Pick<Json>({Json(), true, OddInteger(dice), OddReal(dice), OddText(dice), Json::Array(),
                            Json::Object(), Json::Array({Json()}), Json::Array({Json::Object()})});
}

Json ChangeOne(const Json& json, Dice& dice);

Json ChangeList(std::vector<Json> items, Dice& dice) {
    if (items.empty()) return Json::Array({OddValue(dice)});
    const size_t at = dice.Below(items.size());
    if (!dice.OneIn(3)) {
        items[at] = ChangeOne(items[at], dice);
    } else if (dice.OneIn(4)) {
        // Fills the list up with copies of one item. A list of more than 40 is cut to 40 instead.
        items.resize(kLongList, Json(items[at]));
    } else {
        // The index is below the size, so the list always gets shorter: of 5 items, an index of 3
        // keeps the first 3.
        items.resize(dice.OneIn(2) ? 0 : at);
    }
    return Json::Array(std::move(items));
}

// Changes one thing and returns a new value. At each level it may stop and put in something odd,
// so whole branches get replaced as well as single values. The result can equal the input when the
// same number is picked again.
Json ChangeOne(const Json& json, Dice& dice) {
    if (dice.OneIn(16)) return OddValue(dice);
    switch (json.type()) {
        case Json::Type::Null:
            return OddValue(dice);
        case Json::Type::Bool:
            return !json.AsBool();
        case Json::Type::Int:
            return OddInteger(dice);
        case Json::Type::Float:
        case Json::Type::Double:
            return OddReal(dice);
        case Json::Type::String: {
            // A string may itself hold JSON, such as a stored account. That is changed inside and
            // written back as a string, so the outer document stays intact.
            const std::optional<Json> inner = Json::TryParse(json.AsString());
            if (!inner || inner->size() == 0 || dice.OneIn(10)) return OddText(dice);
            // An account has many fields, and would otherwise seldom get the one that matters changed.
            return MutateJson(*inner, dice).Dump();
        }
        case Json::Type::Array:
            return ChangeList(json.items(), dice);
        case Json::Type::Object:
            break;
    }
    if (json.size() == 0) return OddValue(dice);
    const auto [key, value] = dice.Pick(json.members());
    Json changed = json;
    if (dice.OneIn(12)) {
        changed.Remove(key);
    } else {
        changed.Set(key, ChangeOne(value, dice));
    }
    return changed;
}

}  // namespace

std::string MutateBytes(std::string bytes, Dice& dice) {
    // Stops early when nothing is left, since there would be no position to pick. An empty text
    // therefore comes back unchanged.
    for (int changes = dice.Range(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const size_t at = dice.Below(bytes.size());
        // Cut to what is left: at position 95 of 100 bytes, at most 5.
        const size_t length = std::min(1 + dice.Below(16), bytes.size() - at);
        switch (dice.Range(0, 6)) {
            case 0:
                bytes.resize(at);
                break;
            case 1:
                bytes.erase(at, length);
                break;
            case 2:
                bytes.insert(at, bytes.substr(at, length));
                break;
            case 3:
                bytes.replace(at, length, length, dice.Pick({'\0', '\xff', '9', '['}));
                break;
            default:
                // Flips a single bit, so this byte is sure to differ. The rolls without a case of
                // their own end up here, which makes it the commonest change.
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Range(0, 8)));
        }
    }
    return bytes;
}

Json MutateJson(Json json, Dice& dice) {
    // Each change starts from the result of the last, so a later one can undo or replace an
    // earlier one.
    for (int changes = dice.Pick({1, 1, 2, 3, 6}); changes > 0; --changes) json = ChangeOne(json, dice);
    return json;
}

std::string Mutate(const std::string& text, Dice& dice) {
    const std::optional<Json> json = dice.OneIn(6) ? std::nullopt : Json::TryParse(text);
    return json ? MutateJson(*json, dice).Dump() : MutateBytes(text, dice);
}

}  // namespace soak
