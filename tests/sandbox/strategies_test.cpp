/*
 * Plays through the reward rules of the sandbox by HTTP requests, for the strategies with the
 * letters A to F. A test registers an account, brings it into the state it needs by play, by
 * PatchAccount or by moving the clock, and then compares replies and balances. Requests build on
 * what earlier ones left in the account, and the clock moves only by Wait, so the order of steps
 * matters. A balance counts 10000 to the yuan.
 */
#include "sandbox_test.h"

namespace sandbox {
namespace {

class SandboxStrategies : public SandboxTest {
protected:
    // A refusal carries TIPS or has result false. A reply without a result compares null with
    // false and so is no refusal, and neither is the bare status that Send gives for a failed
    // request.
    static bool IsRefusal(const Json& reply) {
        return reply.contains("TIPS") || reply.value("result", Json()) == false;
    }

    Json Packet(int type, int target = 0) {
        return Send("/f/ad/divident", {{"dividentType", type}, {"targetId", target}});
    }
    Json Withdraw(int tier) { return Send("wechat/cash", {{"cashId", tier}}); }
    void Pass(int count) {
        for (int i = 1; i <= count; ++i) Send("new/gamepass", {{"maxPassId", i}});
    }
};

TEST_F(SandboxStrategies, EveryLetterReachesAFirstWithdrawalByPlay) {
    for (const std::string each : {"B", "C", "D", "E", "F"}) {
        SCOPED_TRACE(each);
        RegisterAndBind(each);
        EXPECT_EQ(Send("init/simple/models")["cashPage"][0]["cashAmount"], 0.3);
        EXPECT_EQ(Withdraw(0)["result"], false);
        for (int round = 1; round <= 6; ++round) {
            // E is paid through a trigger and a receive request in place of passes, and F claims a
            // packet after each pass.
            if (each == "E") {
                Send("e/red/trigger", {{"maxPassId", 0}});
                Send("/e/receive/red");
            } else {
                EXPECT_EQ(Send("new/gamepass", {{"maxPassId", round}})["result"], 1);
                if (each == "F") Packet(1);
            }
        }
        const int64_t before = server->balance();
        EXPECT_EQ(Withdraw(0)["result"], true);
        EXPECT_EQ(server->balance(), before - 3000);
        EXPECT_EQ(Send("money/record")["moneyRecord"].back()["recordType"], 7);
    }
}

TEST_F(SandboxStrategies, EnvelopesOfAOpenOnceAndAddUpToAWithdrawal) {
    Register("A");
    const Json payee = {{"cashNum", 1.0}, {"aliPayAccount", "a"}, {"phoneNumber", "1"}, {"realName", "n"}};
    EXPECT_EQ(Send("cash/trigger/v2", payee)["isCash"], false);
    for (int i = 0; i < 4; ++i) {
        // The advert puts up one envelope and cash/v2 opens it, so a second opening is refused
        // until the next advert. Four of them have to add up to at least the 1.0 yuan asked for,
        // or 10000.
        EXPECT_EQ(Send("look/ad/v2")["hasRedPacket"], true);
        EXPECT_TRUE(Send("cash/v2")["redMoney"].is_string());
        EXPECT_TRUE(IsRefusal(Send("cash/v2")));
    }
    const int64_t before = server->balance();
    Json receipt = Send("cash/trigger/v2", payee);
    EXPECT_EQ(receipt["isCash"], true);
    EXPECT_EQ(server->balance(), before - 10000);
    EXPECT_EQ(Send("cash/record/v2")["uuid"], receipt["uuid"]);
}

TEST_F(SandboxStrategies, AClaimPaysOnce) {
    struct Case {
        const char *letter, *account, *path, *request;
        int waitSeconds = 0;
    };
    // A row gives the account what one claim needs, such as one draw or three passes today, and a
    // second claim must then be refused. Where waitSeconds is set, time is the condition, and one
    // second less must not do.
    const Case cases[] = {
        {"B", "{}", "new/signtrigger", "{}"},
        {"B", "{}", "new/redrain", "{}"},
        {"B", R"({"surplusDrawNum":1})", "new/drawtrigger", "{}"},
        {"B", R"({"hadBoxRed":true})", "bubble/red", R"({"type":2})"},
        {"B", R"({"currentGold":250})", "/b/gold/convert", "{}"},
        {"B", R"({"todayPassCount":3})", "new/target/reward", R"({"type":1,"id":1})"},
        {"B", "{}", "new/target/reward", R"({"type":3,"id":1})"},
        {"B", "{}", "new/target/reward", R"({"type":4,"id":1})", 60},
        {"C", "{}", "c/target/reward", R"({"type":4})", 30},
        {"C", R"({"todayCapsuleCount":9})", "/c/play/single_draw", R"({"playType":102})"},
        {"D", "{}", "d/signtrigger", R"({"signType":1})"},
        {"D", "{}", "d/signtrigger", R"({"signType":2})"},
        {"D", R"({"totalPassCount":1})", "d/target/reward", R"({"type":2,"id":101})"},
        {"D", R"({"surplusDailyRedCount":1})", "d/target/reward", R"({"type":6,"id":0})"},
        {"E", R"({"hadRed":true})", "/e/receive/red", "{}"},
        {"F", "{}", "/f/ad/divident", R"({"dividentType":7})"},
        {"F", R"({"surplusTurntableNum":1})", "/f/ad/divident", R"({"dividentType":6})"},
        {"F", R"({"todayRedCount":3})", "/f/ad/divident", R"({"dividentType":4,"targetId":1})"},
        {"F", R"({"extraTicket":9,"canGetExtraTicket":true})", "/f/ad/divident", R"({"dividentType":3})"},
        {"F", R"({"cumulateClockInCount":1})", "/f/receive/clock_reward", R"({"id":1})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.letter) + " " + each.path + " " + each.request);
        const auto claim = [&] { return Send(each.path, Json::parse(each.request)); };
        Register(each.letter);
        server->PatchAccount(each.account);
        if (each.waitSeconds > 0) {
            Wait(each.waitSeconds - 1);
            EXPECT_TRUE(IsRefusal(claim()));
            Wait(1);
        }
        EXPECT_FALSE(IsRefusal(claim()));
        const int64_t paid = server->balance();
        // A bare status would pass the check above, so the balance has to prove that something was
        // paid.
        EXPECT_GT(paid, 0);
        EXPECT_TRUE(IsRefusal(claim()));
        EXPECT_EQ(server->balance(), paid);
        // Registering after a log out gives a new account, so the next row does not meet claims
        // already made.
        Send("/log/out");
    }
}

// The gallery and the window tests open one letter's windows on another letter's account.
TEST_F(SandboxStrategies, EveryRouteAnswersUnderEveryLetter) {
    const Json request = Json::parse(R"({"type":1,"id":1,"cashId":0,"doubleType":2,"adType":1,"signType":1,
                                         "playType":101,"dividentType":1})");
    for (const char* each : {"A", "B", "C", "D", "E", "F"}) {
        Register(each);
        for (const char* path : {"login/v2",
                                 "new/login",
                                 "c/init/simple_models",
                                 "/f/init/simple_modules",
                                 "/identity/certification",
                                 "/f/trackio",
                                 "/d/wechat/cash",
                                 "/f/divide/record",
                                 "c/gamepass",
                                 "d/double/reward",
                                 "ad/counting",
                                 "look/ad/v2",
                                 "cash/record/v2",
                                 "c/bubble/red",
                                 "new/cashdraw",
                                 "new/drawtrigger",
                                 "e/achieve",
                                 "f/target/reward",
                                 "new/redrain",
                                 "d/signtrigger",
                                 "/c/play/single_draw",
                                 "/d/turntable",
                                 "e/red/trigger",
                                 "/f/increase/cash_num",
                                 "f//captcha/check",
                                 "/f/receive/clock_reward",
                                 "/f/ad/divident"}) {
            // Send gives a status when there is no decodable reply with 200. A refusal by the
            // rules passes here; an HTTP error does not.
            EXPECT_FALSE(Send(path, request).contains("status")) << each << " " << path;
        }
    }
}

TEST_F(SandboxStrategies, AnAdvertDoublesAPrizeOnceAndPassesEarnACashDraw) {
    Register("B");
    Pass(1);
    const int64_t prize = server->balance();
    // The second doubling must add nothing: the prize counts once from the pass and once from the
    // advert.
    for (int i = 0; i < 2; ++i) Send("new/double/reward", {{"doubleType", 2}});
    EXPECT_EQ(server->balance(), 2 * prize);

    EXPECT_EQ(Send("new/cashdraw")["result"], false);
    Pass(2);
    EXPECT_EQ(Send("new/cashdraw")["result"], true);
    EXPECT_EQ(Send("new/cashdraw")["result"], false);
}

TEST_F(SandboxStrategies, AWheelsFirstDrawIsFreeAndLaterOnesTakeTenChances) {
    Register("C");
    const auto draw = [&] { return Send("/c/play/single_draw", {{"playType", 101}}); };
    const auto prizes = [&] { return Json::parse(draw().value("resultBList", "[]")).size(); };
    EXPECT_EQ(prizes(), 1u);
    Send("ad/counting", {{"adType", 1}});
    // One advert leaves fewer than ten chances, so the draw is refused. The second brings them to
    // ten, which the next draw takes together, leaving 0.
    EXPECT_TRUE(IsRefusal(draw()));
    Send("ad/counting", {{"adType", 1}});
    EXPECT_EQ(prizes(), 10u);
    EXPECT_EQ(Account()["singleBSurplusCount"], 0);

    // Near their goals, the wheels' prizes fill them and stop there.
    server->PatchAccount(R"({"singleBSurplusCount": 10, "singleBCurLuckyStar": 99, "singleASurplusCount": 10,
                             "totalUseSingleACount": 1, "singleACurrentMoney": 87.99})");
    draw();
    Send("/c/play/single_draw", {{"playType", 100}});
    EXPECT_EQ(Account()["singleBCurLuckyStar"], 100);
    EXPECT_EQ(Account()["singleACurrentMoney"], 88);
}

TEST_F(SandboxStrategies, WelfareLevelUnlocksAPrizeThatCostsNoBalance) {
    RegisterAndBind("D");
    EXPECT_EQ(Withdraw(7)["result"], false);
    EXPECT_EQ(Send("ad/counting", {{"adType", 3}})["multipleExp"], 40);
    EXPECT_EQ(Send("ad/counting", {{"adType", 4}})["welfareLevel"], 2);
    EXPECT_EQ(Send("ad/counting", {{"adType", 4}})["exp"], 0);
    // Refused before the adverts, tier 7 is paid once level 2 is reached. The balance is 0
    // throughout, so the level and not money opens it.
    EXPECT_EQ(Withdraw(7)["result"], true);
    EXPECT_EQ(Withdraw(7)["result"], false);
    EXPECT_EQ(server->balance(), 0);
}

TEST_F(SandboxStrategies, TenDayStreakBreaksOnAMissedDayAndEndsInASpin) {
    Register("D");
    const auto signTomorrow = [&] {
        Wait(kDaySeconds);
        return Send("d/signtrigger", {{"signType", 1}});
    };
    // After this sign-in the test waits one day and signTomorrow waits another, so a day goes by
    // unsigned and the count begins again at 1. It also does so on the day after the tenth.
    signTomorrow();
    Wait(kDaySeconds);
    for (int day = 1; day <= 10; ++day) EXPECT_EQ(signTomorrow()["cumulateSignCount"], day);
    EXPECT_EQ(Send("/d/turntable")["result"], true);
    EXPECT_EQ(Send("/d/turntable")["result"], false);
    EXPECT_EQ(signTomorrow()["cumulateSignCount"], 1);
}

TEST_F(SandboxStrategies, DaysAndWeeksRollOverWithTheClock) {
    RegisterAndBind("F");
    server->PatchAccount(R"({"currentTicket":50000})");
    Packet(7);
    EXPECT_EQ(Withdraw(1)["tip"], "还未满足提现条件") << "a day of check-in first";
    // Money was not the obstacle, since 50000 tickets were there before. The check-in day is what
    // opens the weekly tier, whose one use is then spent.
    server->PatchAccount(R"({"cumulateClockInCount":1})");
    EXPECT_EQ(Withdraw(1)["surplusCount"], 0);

    // The clock starts at 10:00 UTC, so 14 hours lead to midnight. A second before it the old
    // day's flags still hold; at midnight they are cleared.
    Wait(14 * 3600 - 1);
    EXPECT_EQ(Register("F")["hadSign"], true);
    Wait(1);
    Json thursday = Register("F");
    EXPECT_EQ(thursday["hadSign"], false);
    EXPECT_EQ(thursday["todayRedCount"], 0);
    EXPECT_EQ(thursday["canGetExtraTicket"], true);

    // From Thursday 00:00, four days lead to Monday 00:00. Sunday's last second still belongs to
    // the used week, and Monday opens the tier again.
    Wait(4 * kDaySeconds - 1);
    EXPECT_EQ(Withdraw(1)["result"], false);
    Wait(1);
    EXPECT_EQ(Withdraw(1)["result"], true);
}

// The task counts passes, whose reply shows it, and stops at its goal.
TEST_F(SandboxStrategies, CashTaskBuysOneMoreSmallWithdrawal) {
    RegisterAndBind("F");
    for (int i = 0; i < 10; ++i) Packet(1);
    EXPECT_EQ(Account()["hadPassForIncreaseCash"], 0);
    // Ten packets have left the count at 0. Nine passes and a tenth reach the goal of 10, and four
    // more leave it there.
    Pass(9);
    EXPECT_EQ(Send("new/gamepass", {{"maxPassId", 10}})["hadPassForIncreaseCash"], 10);
    Pass(4);
    EXPECT_EQ(Account()["hadPassForIncreaseCash"], 10);
    EXPECT_EQ(Withdraw(0)["result"], true);
    EXPECT_EQ(Withdraw(0)["result"], false);
    // The filled task is traded for one more withdrawal of the first tier, so a second trade is
    // refused. The record then holds two entries, one for each paid withdrawal.
    EXPECT_EQ(Send("/f/increase/cash_num")["pointThreeCashNum"], 1);
    EXPECT_TRUE(IsRefusal(Send("/f/increase/cash_num")));
    EXPECT_EQ(Withdraw(0)["result"], true);
    EXPECT_EQ(Send("/f/divide/record")["dividentRecord"].size(), 2u);
}

}  // namespace
}  // namespace sandbox
