/*
 * Implements the JSON value, its parser and writer, and the part of record reading and writing
 * that needs no templates. Text comes in through nlohmann's event parser, whose events JsonBuilder
 * assembles on a stack of open containers, and goes out through the recursive Write. A Json keeps
 * its content in the member that its type calls for, and the typed accessors throw JsonError on a
 * mismatch. JsonFields::Visit ties this to records, one field a call, and builds the path of keys
 * as an error travels outwards.
 */
#include "engine/io/json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

// A mistyped value, with the keys that lead to it.
struct FieldError : JsonError {
    using JsonError::JsonError;
};

const char* Describe(Json::Type type) {
    switch (type) {
        case Json::Type::Null:
            return "null";
        case Json::Type::Bool:
            return "a boolean";
        case Json::Type::String:
            return "a string";
        case Json::Type::Array:
            return "an array";
        case Json::Type::Object:
            return "an object";
        // Int, Float and Double read alike in messages, so that AsDouble on a string says
        // "expected a number, found a string".
        default:
            return "a number";
    }
}

// The false leaves non-ASCII text unescaped, and the replace handler puts U+FFFD for invalid
// UTF-8, where the default would throw.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A template so that a float is formatted as one: 0.1f gives "0.1", but widened to double it would
// give 0.10000000149011612.
template <class Real>
std::string Shortest(Real value) {
    // JSON has no infinity or NaN. Read back into a field, the null leaves the default in place.
    if (!std::isfinite(value)) return "null";
    std::string text = fmt::format("{}", value);
    // 3 is formatted as "3" and becomes "3.0", so that it parses as a floating value again;
    // "1e+20" already shows that it is one.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

void Write(const Json& json, std::string& out) {
    const char* separator = "";
    switch (json.type()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += json.AsBool() ? "true" : "false";
            break;
        case Json::Type::Int:
            out += std::to_string(json.AsInt());
            break;
        case Json::Type::Float:
            // The float was widened when stored, so this cast restores it exactly.
            out += Shortest(static_cast<float>(json.AsDouble()));
            break;
        case Json::Type::Double:
            out += Shortest(json.AsDouble());
            break;
        case Json::Type::String:
            out += Quote(json.AsString());
            break;
        case Json::Type::Array:
            out += '[';
            for (const Json& item : json.items()) {
                // The exchange yields the empty string for the first item and a comma from then
                // on.
                out += std::exchange(separator, ",");
                Write(item, out);
            }
            out += ']';
            break;
        case Json::Type::Object:
            out += '{';
            for (const auto& [key, value] : json.members()) {
                out += std::exchange(separator, ",") + Quote(key) + ':';
                Write(value, out);
            }
            out += '}';
            break;
    }
}

}  // namespace

// Builds a value from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports non-negative integers here, so 5 becomes an Int. Above INT64_MAX the
        // value no longer fits int_ and is kept as a double, which may round its last digits.
        return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // Held in the open level until Put receives the value, which may be a whole container that
        // opens and closes in between.
        open_.back().key = std::move(key);
        return true;
    }
    // The parser's own message quotes the text, which may hold a token, and errors get logged.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(fmt::format("invalid JSON at byte {}", position));
    }

    Json result;

private:
    // A container whose end has not been reached, the key awaiting its value, and the index of
    // each key already in it.
    struct Level {
        Json value;
        std::string key;
        std::unordered_map<std::string, size_t> places;  // keeps a huge object from taking quadratic time
    };

    bool Put(Json value) {
        if (open_.empty()) {
            // With nothing open, the value is the root of the document.
            result = std::move(value);
        } else if (Level& level = open_.back(); level.value.IsArray()) {
            level.value.Add(std::move(value));
        } else {
            auto& members = level.value.members_;
            // A repeated key overwrites the earlier value in its old place: {"a":1,"b":2,"a":3}
            // yields a = 3, then b = 2.
            const auto [place, isNew] = level.places.try_emplace(level.key, members.size());
            if (isNew) members.emplace_back(level.key, Json());
            members[place->second].second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // 128 nested containers pass and the next one throws. Write and the destructor recurse
        // once a level, so this bounds the stack that a parsed value can use.
        if (open_.size() >= Json::kMaxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back({std::move(container)});
        return true;
    }
    bool Close() {
        // The level is popped before Put, so that the container lands in its parent, or in the
        // result when it was the outermost.
        Json container = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(container));
    }

    std::vector<Level> open_;
};

Json::Json() = default;
// A boolean shares int_ with the integers, as 0 or 1.
Json::Json(bool value) : type_(Type::Bool), int_(value) {}
Json::Json(int64_t value) : type_(Type::Int), int_(value) {}
Json::Json(float value) : type_(Type::Float), real_(value) {}
Json::Json(double value) : type_(Type::Double), real_(value) {}
Json::Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by a part of itself.
Json& Json::operator=(Json other) noexcept {
    type_ = other.type_;
    int_ = other.int_;
    real_ = other.real_;
    string_ = std::move(other.string_);
    items_ = std::move(other.items_);
    members_ = std::move(other.members_);
    return *this;
}

Json Json::Array() {
    return Array({});
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.type_ = Type::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.type_ = Type::Object;
    // Going through Set gives a repeated key its last value in its first place, as in parsing.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The returned flag needs no check, because a syntax error leaves by the exception that
    // parse_error throws.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // The text "null" gives a Json that is null, not an empty optional.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

std::string Json::DumpIndented() const {
    // ordered_json keeps the members in their order; the plain nlohmann type would sort them by
    // key.
    return nlohmann::ordered_json::parse(Dump()).dump(4);
}

void Json::Expect(Type type) const {
    if (type_ != type) throw JsonError(fmt::format("expected {}, found {}", Describe(type), Describe(type_)));
}

bool Json::AsBool() const {
    Expect(Type::Bool);
    return int_ != 0;
}

int64_t Json::AsInt(int64_t lowest, int64_t highest) const {
    int64_t whole = int_;
    if (type_ != Type::Int) {
        const double real = AsDouble();
        // 3.0 passes as 3, while 3.5 throws. From 2^63 on, the cast to int64_t would be undefined,
        // and infinity is caught by the same bound. NaN fails the first test, since it differs
        // from itself.
        if (real != std::trunc(real) || std::abs(real) >= 0x1p63) throw JsonError("expected a whole number");
        whole = static_cast<int64_t>(real);
    }
    if (whole < lowest || whole > highest) throw JsonError(fmt::format("{} is out of range", whole));
    return whole;
}

float Json::AsFloat() const {
    const double real = AsDouble();
    // The bound lies halfway between the largest float and 2^128; from there on the cast would
    // round to infinity. Doubles just above the largest float still round down to it.
    if (std::abs(real) >= 0x1.ffffffp127) throw JsonError(fmt::format("{} is out of range", real));
    return static_cast<float>(real);
}

double Json::AsDouble() const {
    // Reached only for a value that is no number, so this call throws; naming Double just picks
    // the wording.
    if (!IsNumber()) Expect(Type::Double);
    return type_ == Type::Int ? static_cast<double>(int_) : real_;
}

const std::string& Json::AsString() const {
    Expect(Type::String);
    return string_;
}

const std::vector<Json>& Json::items() const {
    Expect(Type::Array);
    return items_;
}

const std::vector<Json::Member>& Json::members() const {
    Expect(Type::Object);
    return members_;
}

std::string Json::ToText() const {
    return IsString() ? string_ : Dump();
}

size_t Json::size() const {
    // At most one of the two is filled, so the sum is the size of whichever it is.
    return items_.size() + members_.size();
}

// Needs no type check, because members_ is empty in anything but an object. The search is linear,
// and the pointer may dangle once a key is added or removed.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members_, key, &Member::first);
    return found == members_.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null that outlives the call, so that look-ups can be chained through keys that
    // are absent.
    static const Json kNull;
    const Json* found = Find(key);
    return found ? *found : kNull;
}

// Taking the value by copy lets it be a part of this same object, even if members_ reallocates.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) type_ = Type::Object;
    Expect(Type::Object);
    if (const auto found = std::ranges::find(members_, key, &Member::first); found != members_.end()) {
        found->second = std::move(value);
    } else {
        members_.emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) type_ = Type::Array;
    Expect(Type::Array);
    items_.push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(members_, [&](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // The Int 1 equals the Double 1.0, but the Float 0.1 differs from the Double 0.1, because
    // widening keeps the float's rounding.
    if (type_ != other.type_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Comparing all the storage works because members that a type does not use keep their
    // defaults.
    return int_ == other.int_ && real_ == other.real_ && string_ == other.string_ && items_ == other.items_ &&
           members_ == other.members_;
}

// Keeps only a pointer, so the source must outlive this object.
JsonFields::JsonFields(const Json& source, JsonFieldErrors errors) : source_(&source), errors_(errors) {
    if (!source.IsObject())
        throw JsonError(fmt::format("expected an object, found {}", Describe(source.type())));
}

void JsonFields::Visit(const char* key, void* value, void (*read)(const Json&, void*, JsonFieldErrors),
                       Json (*write)(const void*)) {
    if (!reading()) {
        target_->Set(key, write(value));
        return;
    }
    try {
        // An absent key reads as null, which ReadJsonValue skips, so the field keeps its value.
        read((*source_)[key], value, errors_);
    } catch (const FieldError& error) {
        // Caught before its base JsonError, because the message already starts with a key. A bad
        // id inside reward grows from "id: expected a number, found a string" to "reward.id:
        // expected a number, found a string".
        throw FieldError(fmt::format("{}.{}", key, error.what()));
    } catch (const JsonError& error) {
        // Neither the value nor the message, which may quote it, is told: it may be account data.
        if (errors_ == JsonFieldErrors::kKeepDefault)
            return LogWarning(fmt::format("Kept the default of the field {}, whose value does not fit", key));
        // The innermost field turns the plain error into a FieldError, so that the levels above
        // only prepend their keys.
        throw FieldError(fmt::format("{}: {}", key, error.what()));
    }
}

}  // namespace engine
