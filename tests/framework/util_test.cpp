/*
 * Covers the framework's helpers: dates, digests, stored identities, identity numbers, text and
 * JSON conversion, two expression languages, curves and record files. Most cases compare against
 * fixed results, so a change in format or rounding shows up at once. Tests that need a clock,
 * preferences, platform hooks or a data folder run on the engine fixture, and the curve test does
 * without it.
 */
#include "engine/io/prefs.h"
#include "framework/util/bezier_utils.h"
#include "framework/util/eval_utils.h"
#include "framework/util/game_utils.h"
#include "framework/util/json_text_util.h"
#include "framework/util/platform_hooks.h"
#include "framework/util/text_format.h"
#include "support/engine_test.h"

namespace {

using namespace framework;
using engine::Vec3;
using testing::ElementsAre;
using UtilTest = support::EngineTest;

TEST_F(UtilTest, DaysRollOverAtMidnightUtc) {
    // Midnight at the start of 15 November 2023 UTC: 19676 whole days of 86,400,000 ms.
    constexpr int64_t kMidnight = 1'700'006'400'000;
    rt().clock().SetNowMillis(kMidnight + 60'000);
    EXPECT_TRUE(GameUtils::isSameDay(kMidnight));
    EXPECT_FALSE(GameUtils::isSameDay(kMidnight - 1));
    EXPECT_FALSE(GameUtils::isSameDay(0));
    // The extreme value guards the day arithmetic for stamps far below zero.
    EXPECT_FALSE(GameUtils::isSameDay(INT64_MIN));
    EXPECT_EQ(GameUtils::getTodayZeroTime(), kMidnight);

    const DateTime before = GameUtils::ConvertTimeMillis(kMidnight - 1000);
    EXPECT_EQ(GameUtils::TimeFormat(before), "2023/11/14 23:59:59");
    // Counts calendar days from the first argument to the second: one second apart across midnight
    // is already a day, and negative because the second is earlier.
    EXPECT_EQ(GameUtils::GetTimeIntervalDays(GameUtils::ConvertTimeMillis(kMidnight), before), -1);
    EXPECT_EQ(GameUtils::formatLeftTime(3'723'000), "01:02:03");
    // Hours do not wrap into days: 90,000,000 ms is 25 hours.
    EXPECT_EQ(GameUtils::formatLeftTime(90'000'000), "25:00:00");
}

TEST_F(UtilTest, SignaturesMatchMd5sum) {
    EXPECT_EQ(GameUtils::GetNetSign(-7, R"({"a":"红"})", 1'700'000'000'000),
              "5dc6a15cef42b9327ea11379cc8b8d61");
    // The short form is the middle of the 32 digits: the MD5 of abc is
    // 900150983cd24fb0d6963f7d28e17f72, less eight digits at either end.
    EXPECT_EQ(GameUtils::MD5Encrypt("abc", 16), "3cd24fb0d6963f7d");
}

TEST_F(UtilTest, IdentitiesOutliveARelaunch) {
    const std::string udid = GameUtils::GetUDID(), account = GameUtils::GetAccount();
    EXPECT_THAT(udid, testing::MatchesRegex("[-0-9a-f]{36}-1700000000000"));
    EXPECT_THAT(account, testing::MatchesRegex("[0-9a-f]{32}"));
    Relaunch();
    EXPECT_EQ(GameUtils::GetUDID(), udid);
    EXPECT_EQ(GameUtils::GetAccount(), account);
    // Once the platform supplies an identifier, it takes precedence over the account kept so far.
    platformHooks->deviceIdfa = [] { return "device"; };
    EXPECT_EQ(GameUtils::GetAccount(), "device");
}

TEST_F(UtilTest, IdentityNumbersNeedAProvinceADateAndTheirCheckCharacter) {
    // The check character may be x in either case, and the 15-digit form has none. Its date has a
    // two-digit year: 960229 is valid because 1996 was a leap year.
    for (const char* valid :
         {"11010519491231002X", "11010519491231002x", "440524188001010014", "110105960229002"}) {
        EXPECT_TRUE(GameUtils::IsIDCard(valid)) << valid;
    }
    // In turn: a wrong check character, an unknown province, 29 February 1997, a letter in the
    // 15-digit form, a sign in place of a digit, and nothing at all.
    for (const char* invalid : {"110105194912310021", "100105491231002", "110105970229002", "11010549123100X",
                                "+1010519491231002X", ""}) {
        EXPECT_FALSE(GameUtils::IsIDCard(invalid)) << invalid;
    }
}

TEST_F(UtilTest, WeightsAndVersionsCompareAsNumbers) {
    // The draw is random, so it is repeated; an entry of weight 0 must not come up. With no weight
    // at all the result is -1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameUtils::WeightRandom({0, 5, 0}), 1);
    EXPECT_EQ(GameUtils::WeightRandom({0, 0}), -1);
    EXPECT_EQ(GameUtils::compareVersion("1.0.10", "1.0.9"), 1);
    // Parts left out count as 0, which makes 2 equal to 2.0.0 and puts 1.2 before 1.2.0.1.
    EXPECT_EQ(GameUtils::compareVersion("2", "2.0.0"), 0);
    EXPECT_EQ(GameUtils::compareVersion("1.2", "1.2.0.1"), -1);
}

TEST_F(UtilTest, OutsideTextsCannotBreakOutOfTheirPlace) {
    const GameUtils::TextPairs entries{{"a\"", "1\n"}, {"b", "红"}};
    EXPECT_EQ(GameUtils::DictionaryToJson(entries), R"({"a\"": "1\n","b": "红"})");
    EXPECT_EQ(GameUtils::JsonToDictionary(GameUtils::DictionaryToJson(entries)), entries);
    // Inserted text is not scanned again, so the {1} that replaces {0} stays as it is.
    // Placeholders without an argument and incomplete ones are copied unchanged.
    EXPECT_EQ(FormatText("{1}{0} {2} {} %s {0", "{1}", 5), "5{1} {2} {} %s {0");
}

TEST_F(UtilTest, ExpressionsAreTrueOnlyForTrueOrOneNonZeroNumber) {
    // A string or a pair of values is false even where it looks like 1, and a name without a value
    // reads as nil.
    const std::pair<const char*, bool> cases[] = {
        {" times >= 3", true},    {"(times > 5)", false},
        {" 0.5", true},           {" 0", false},
        {" '1'", false},          {" 1, 1", false},
        {" absent == nil", true}, {" math.floor(ecpm) == 2 and name == 'x' and on", true},
    };
    // None of these may be reported as an error, not even the false ones.
    platformHooks->trackEvent = [](const auto&, const auto&) { FAIL(); };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(EvalUtils::EvalExpression2(
                      expression, {{"times", 5}, {"ecpm", 2.5}, {"name", std::string("x")}, {"on", true}}),
                  expected)
            << expression;
    }
}

TEST_F(UtilTest, BrokenAndHostileExpressionsAreReportedAndFalse) {
    std::vector<std::string> events;
    platformHooks->trackEvent = [&](const std::string& name, const auto&) { events.push_back(name); };
    // The first text is the accepted one above without its leading blank. The last two need limits
    // on running time and memory: a loop without end, and a string doubled 40 times, which would
    // reach about a terabyte.
    for (const char* expression :
         {"times >= 3", " absent > 1", " os.exit(1)", " io.open('x')", " load('return 1')()",
          " require('os')", " ('x'):rep(9)", " (function() while true do end end)()",
          " (function() local s = 'x' for i = 1, 40 do s = s .. s end return 1 end)()"}) {
        EXPECT_FALSE(EvalUtils::EvalExpression2(expression, {{"times", 5}})) << expression;
        // Emptying the list for each expression shows that each one is reported exactly once.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("EvalExpression2Error")) << expression;
    }
}

TEST_F(UtilTest, TheOlderExpressionLanguageHasItsOwnOperators) {
    // Names ignore case, and ! applies to the whole comparison: 5 > 5 is false, so its negation is
    // true.
    EXPECT_TRUE(
        EvalUtils::EvalExpression("!Times > 5 && (times = 5 || times <> 5) And RAND < 100", {{"times", 5}}));
    EXPECT_FALSE(EvalUtils::EvalExpression("Not (times >= 5)", {{"times", 5}}));
    // Unlike the newer evaluator, a malformed text throws here instead of yielding false.
    EXPECT_ANY_THROW(EvalUtils::EvalExpression("times >", {{"times", 5}}));
}

TEST(Bezier, ListsLeaveTheStartOutAndEndAtTheEnd) {
    // Two points mean t = 0.5 and t = 1. For the first, half the control point (1, 1) plus a
    // quarter of the end (2, 0) gives (1, 0.5).
    EXPECT_THAT(BezierUtils::GetBeizerList(Vec3(0), Vec3(1, 1, 0), Vec3(2, 0, 0), 2),
                ElementsAre(Vec3(1, 0.5, 0), Vec3(2, 0, 0)));
    EXPECT_THAT(BezierUtils::GetBeizerList(Vec3(0), Vec3(0, 4, 0), Vec3(8, 4, 0), Vec3(8, 0, 0), 2),
                ElementsAre(Vec3(4, 3, 0), Vec3(8, 0, 0)));
    EXPECT_NEAR(BezierUtils::GenerateArchimedeanSpirals(4, Vec3(0, 1, 7), 1, 1, 2).front().y, 2 + M_PI, 1e-4);

    const auto walk = BezierUtils::ss(5, Vec3(2, 0, 0), Vec3(0));
    EXPECT_NEAR(glm::length(walk[2]), 10, 1e-4);
    EXPECT_EQ(walk[4], Vec3(0));
}

struct Record {
    int id = 0;
    std::string name;
    JSON_FIELDS(id, name)
};

TEST_F(UtilTest, RecordFilesKeepTheirFormatAndATornLineCostsNoOtherRecord) {
    const auto file = dataDir() / "records";
    JsonTextUtil::Add(file, "");
    EXPECT_FALSE(JsonTextUtil::ReadTextToArray<Record>(file));

    JsonTextUtil::Add(file, Record{1, "红包"});
    // Compares the stored bytes themselves, so a change to the encoding or the separators fails
    // here. It also shows that the empty text added before left nothing in front.
    EXPECT_EQ(engine::ReadFile(file), "TxpYUxEKAxUUW1VVVBUJEtWDlNC4vRNK\n\n");
    EXPECT_EQ(JsonTextUtil::ReadText<Record>(file)->name, "红包");

    // A write cut short: the beginning of a record without its line end. The next Add must start a
    // new line, or record 2 would be lost together with the fragment.
    engine::AppendToFile(file, "TxpYUxEKA");
    JsonTextUtil::Add(file, Record{2, ""});
    EXPECT_THAT(*JsonTextUtil::ReadTextToArray<Record>(file),
                ElementsAre(testing::Field(&Record::id, 1), testing::Field(&Record::id, 2)));
    EXPECT_EQ(logged("torn record"), 1);
}

}  // namespace
