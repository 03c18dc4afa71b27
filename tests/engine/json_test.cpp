/*
 * Checks how records declared with JSON_FIELDS are read from and written to JSON, and how the
 * loose Json value behaves. The records have defaults that show up in the output when a key was
 * not read. Reading refuses a field of the wrong type unless kKeepDefault is passed.
 */
#include "engine/io/json.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

enum class Kind { None, Cash = 7 };

struct Prize {
    int id = 5;
    float rate = 0.1f;
    JSON_FIELDS(id, rate)
};

// zeta stands before alpha, so output sorted by name would show.
struct Reply {
    std::string zeta = "z";
    bool alpha = false;
    JSON_FIELDS(zeta, alpha)
};

struct DrawReply : Reply {
    int64_t time = 0;
    double price = 2;
    Kind kind = Kind::None;
    std::optional<std::string> note;
    std::shared_ptr<const Prize> best;
    std::vector<std::shared_ptr<Prize>> prizes;
    std::map<std::string, std::vector<bool>> flags;
    Json extra;
    JSON_FIELDS_AFTER(Reply, time, price, kind, note, best, prizes, flags, extra)
};

TEST(JsonTest, RecordIsWrittenInDeclaredOrderAndReadBack) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. The float 0.3 must come out as 0.3, without the digits it gains as a double.
    const std::string text =
        R"({"zeta":"红\"\n","alpha":true,"time":9007199254740993,"price":0.3,"kind":7,"note":"n",)"
        R"("best":{"id":1,"rate":0.3},"prizes":[{"id":2,"rate":1.0}],"flags":{"a":[true,false]},)"
        R"("extra":{"y":[1,null],"x":-2.5}})";
    const auto reply = FromJson<DrawReply>(text);
    EXPECT_EQ(reply.time, 9007199254740993);
    EXPECT_EQ(reply.kind, Kind::Cash);
    EXPECT_EQ(reply.best->rate, 0.3f);
    EXPECT_EQ(ToJson(reply), text);
}

TEST(JsonTest, AbsentNullAndUnknownKeysKeepTheDefaults) {
    // A null in an array is dropped, and 3.0 counts as a whole number.
    const auto reply = FromJson<DrawReply>(R"({"zeta":null,"other":[{}],"prizes":[null,{"id":3.0}]})");
    EXPECT_EQ(ToJson(reply), R"({"zeta":"z","alpha":false,"time":0,"price":2.0,"kind":0,"note":null,)"
                             R"("best":null,"prizes":[{"id":3,"rate":0.1}],"flags":{},"extra":null})");
}

TEST(JsonTest, ReadingIntoARecordLeavesWhatItSharedWithOthers) {
    auto reply = FromJson<DrawReply>(R"({"time":4,"best":{"id":1}})");
    const auto shared = reply.best;
    // Must make a new Prize, not write into the one that shared holds.
    ReadJson(R"({"best":{"id":2}})", reply);
    EXPECT_EQ(reply.time, 4);
    EXPECT_EQ(reply.best->id, 2);
    EXPECT_EQ(shared->id, 1);
}

TEST(JsonTest, BadTextsAreRefusedWithTheirKeyAndWithoutTheirContent) {
    // 2147483648 is one more than a 32-bit int holds. The cut-off text is 16 bytes long, so the
    // fault is at byte 17, and the message does not quote it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"prizes":[{"id":"7"}]})", "prizes.id: expected a number, found a string"},
        {R"({"best":{"id":2147483648}})", "best.id: 2147483648 is out of range"},
        {R"({"best":{"rate":1e300}})", "best.rate: 1e+300 is out of range"},
        {R"({"time":1.5})", "time: expected a whole number"},
        {R"({"time":18446744073709551615})", "time: expected a whole number"},
        {R"({"prizes":{}})", "prizes: expected an array, found an object"},
        {"[]", "expected an object, found an array"},
        {R"({"token":"secret)", "invalid JSON at byte 17"},
        {"{} x", "invalid JSON at byte 4"},
        {"", "invalid JSON at byte 1"},
        {std::string(100000, '['), "JSON is nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<DrawReply>(text); }, testing::ThrowsMessage<JsonError>(message));
    }
}

TEST(JsonTest, FromOutsideAFieldOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead) {
    DrawReply reply;
    reply.price = 3;
    // price keeps the 3 it had before the read, not the 2 of a new record. One bad element drops
    // the whole list, while in best only id is lost.
    ReadJson(R"({"zeta":7,"alpha":true,"time":"4","price":"1","kind":7.0,"note":"n",)"
             R"("best":{"id":2.5,"rate":0.5},"prizes":[{"id":2},[]],"flags":{"a":[true,1]},"extra":[1]})",
             reply, JsonFieldErrors::kKeepDefault);
    EXPECT_EQ(ToJson(reply), R"({"zeta":"z","alpha":true,"time":0,"price":3.0,"kind":7,"note":"n",)"
                             R"("best":{"id":5,"rate":0.5},"prizes":[],"flags":{},"extra":[1]})");
    EXPECT_THROW(FromJson<DrawReply>("[]", JsonFieldErrors::kKeepDefault), JsonError);
}

TEST(JsonTest, WhatIsWrittenAlwaysParses) {
    // JSON has no NaN and no bytes outside UTF-8, so these become null and the replacement
    // character.
    const Json value = Json::Object({{"nan", std::nan("")}, {"bytes", "a\xff"}, {"huge", 1e300}});
    EXPECT_EQ(value.Dump(), "{\"nan\":null,\"bytes\":\"a\uFFFD\",\"huge\":1e+300}");
}

TEST(JsonTest, RepeatedKeyKeepsItsPlaceAndTheLastValue) {
    Json value = Json::Parse(R"({"b":1,"a":{"c":2},"b":3})");
    EXPECT_EQ(value.Dump(), R"({"b":3,"a":{"c":2}})");
    EXPECT_TRUE(value["missing"]["deeper"].IsNull());
    // Assigns a part of value to value itself, so the part must outlive the old object.
    value = value["a"];
    EXPECT_EQ(value, Json::Object({{"c", 2.0}}));
}

}  // namespace
}  // namespace engine
