#pragma once

// JSON values, and records whose one field list serves reading and writing, in declared order:
//
//     struct Reward {
//         int id = 0;
//         std::vector<std::string> tags;
//         JSON_FIELDS(id, tags)
//     };
//     struct Bonus : Reward {
//         float rate = 1;
//         JSON_FIELDS_AFTER(Reward, rate)
//     };
//
// For odd keys or another order, write the function by hand:
//
//     void VisitJson(engine::JsonFields& field) { field("class", kind); Reward::VisitJson(field); }
//
// A field is a bool, number, enum, string, Json or record, or an optional, shared_ptr, vector or string-keyed
// map of those. Reading keeps the default of an absent or null field and ignores unknown keys. A value of the
// wrong type throws JsonError, naming the key; in what comes from outside (JsonFieldErrors::kKeepDefault)
// that one field keeps its default instead, is logged by name and the rest of the record is read. A
// whole-valued number fills an integer; a number in a string is a string. An empty optional or pointer is
// written as null.

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

// Templates, so that only the files that read or write a record pay for compiling that.
#define JSON_FIELDS(...)                               \
    void VisitJson([[maybe_unused]] auto& jsonField) { \
        ENGINE_EACH_FIELD(jsonField, __VA_ARGS__)      \
    }

#define JSON_FIELDS_AFTER(Base, ...)              \
    void VisitJson(auto& jsonField) {             \
        Base::VisitJson(jsonField);               \
        ENGINE_EACH_FIELD(jsonField, __VA_ARGS__) \
    }

namespace engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Our own files are all or nothing; a server's reply or table is read field by field, so that one odd field
// does not cost the whole record.
enum class JsonFieldErrors { kThrow, kKeepDefault };

class Json {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, Array, Object };
    using Member = std::pair<std::string, Json>;
    static constexpr int kMaxDepth = 128;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    Json(float value);  // written in the shortest form that reads back as the same float
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    static Json Parse(std::string_view text);  // throws JsonError
    static std::optional<Json> TryParse(std::string_view text);
    // Compact, with non-ASCII text as UTF-8. A whole float or double keeps its ".0".
    std::string Dump() const;
    // One member or item a line.
    std::string DumpIndented() const;

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Int || type_ == Type::Float || type_ == Type::Double; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // These throw JsonError for a value of another type. AsInt takes any whole number in the range.
    bool AsBool() const;
    int64_t AsInt(int64_t lowest = INT64_MIN, int64_t highest = INT64_MAX) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;

    // A string as it is, anything else as Dump writes it.
    std::string ToText() const;
    // Of an array or object; 0 for anything else.
    size_t size() const;

    // Null pointer when this is no object or has no such key.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The null value when this is no object or has no such key.
    const Json& operator[](std::string_view key) const;

    // A null value becomes an object or array first. Setting a key again keeps its place.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    void Remove(std::string_view key);

    // Numbers compare by value; the order of an object's keys matters.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    void Expect(Type type) const;

    Type type_ = Type::Null;
    int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

template <class T>
Json ToJsonValue(const T& value);
// Reads into what is there: the fields that the JSON lacks keep their values.
template <class T>
void ReadJsonValue(const Json& json, T& value, JsonFieldErrors errors = JsonFieldErrors::kThrow);

// What a record's VisitJson is given. The work is done out of line, so that a record costs little to compile.
class JsonFields {
public:
    explicit JsonFields(const Json& source, JsonFieldErrors errors = JsonFieldErrors::kThrow);
    explicit JsonFields(Json* target) : target_(target) {}

    bool reading() const { return source_ != nullptr; }

    template <class T>
    void operator()(const char* key, T& value) {
        Visit(key, &value, &Read<T>, &Write<T>);
    }

private:
    template <class T>
    static void Read(const Json& json, void* value, JsonFieldErrors errors) {
        ReadJsonValue(json, *static_cast<T*>(value), errors);
    }
    template <class T>
    static Json Write(const void* value) {
        return ToJsonValue(*static_cast<const T*>(value));
    }
    void Visit(const char* key, void* value, void (*read)(const Json&, void*, JsonFieldErrors),
               Json (*write)(const void*));

    const Json* source_ = nullptr;
    Json* target_ = nullptr;
    JsonFieldErrors errors_ = JsonFieldErrors::kThrow;
};

namespace detail {

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
    record.VisitJson(fields);
};
template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonPointer = requires {
    typename T::element_type;
};
template <class T>
concept JsonOptional = requires(T& value) {
    value.has_value();
};

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (detail::JsonRecord<T>) {
        Json object = Json::Object();
        JsonFields fields(&object);
        const_cast<T&>(value).VisitJson(fields);  // writing leaves the record as it is
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (detail::JsonPointer<T> || detail::JsonOptional<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (detail::JsonMap<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) object.Set(key, ToJsonValue(item));
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) array.Add(ToJsonValue<typename T::value_type>(item));
        return array;
    }
}

// Whatever throws leaves the value as it was, so that a field of the wrong type keeps its default.
template <class T>
void ReadJsonValue(const Json& json, T& value, JsonFieldErrors errors) {
    if (json.IsNull()) return;
    if constexpr (detail::JsonRecord<T>) {
        JsonFields fields(json, errors);
        value.VisitJson(fields);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJsonValue(json, number, errors);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(json.AsInt(Limits::min(), sizeof(T) < 8 ? int64_t(Limits::max()) : INT64_MAX));
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (detail::JsonPointer<T>) {
        // A fresh object, since whoever shares the old one does not expect it to change.
        auto fresh = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJsonValue(json, *fresh, errors);
        value = std::move(fresh);
    } else if constexpr (detail::JsonOptional<T>) {
        typename T::value_type fresh{};
        ReadJsonValue(json, fresh, errors);
        value = std::move(fresh);
    } else if constexpr (detail::JsonMap<T>) {
        T fresh;
        for (const auto& [key, item] : json.members()) ReadJsonValue(item, fresh[key], errors);
        value = std::move(fresh);
    } else {
        T fresh;
        for (const Json& item : json.items()) {
            typename T::value_type entry{};
            // A null in a list of pointers is dropped, so that no reader has to check its entries.
            if (detail::JsonPointer<typename T::value_type> && item.IsNull()) continue;
            ReadJsonValue(item, entry, errors);
            fresh.push_back(std::move(entry));
        }
        value = std::move(fresh);
    }
}

template <class T>
T FromJsonValue(const Json& json, JsonFieldErrors errors = JsonFieldErrors::kThrow) {
    T value{};
    ReadJsonValue(json, value, errors);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

template <class T>
T FromJson(std::string_view text, JsonFieldErrors errors = JsonFieldErrors::kThrow) {
    return FromJsonValue<T>(Json::Parse(text), errors);
}

// When this throws, the fields before the mistyped one have been read.
template <class T>
void ReadJson(std::string_view text, T& value, JsonFieldErrors errors = JsonFieldErrors::kThrow) {
    ReadJsonValue(Json::Parse(text), value, errors);
}

}  // namespace engine
