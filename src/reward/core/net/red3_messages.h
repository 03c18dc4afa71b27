/*
 * Declares the countdown packet claim and the play of a wheel or slot machine as request and reply
 * pairs. A play sends its playType, and the reply has a field of the same name beside the new
 * counters and balances. The prizes come as text and become rows when ResultAList or ResultBList
 * is called.
 */
#pragma once

// Strategy C: the countdown red packet, the two wheels and the slot machine.

#include "reward/core/net/red2_messages.h"

namespace reward {

struct GCRed3CountRed : GCBase {
    int singleASurplusCount = 0, singleBSurplusCount = 0;
    double redMoney = 0, currentMoney = 0, nextMultipleRed = 0;
    std::string downTimeRed;
    JSON_FIELDS(singleASurplusCount, singleBSurplusCount, redMoney, currentMoney, nextMultipleRed,
                downTimeRed)
};

struct CGRed3CountRed : Request<CGRed3CountRed, GCRed3CountRed> {
    CGRed3CountRed() : Request("c/target/reward") {}

    // Sent as 4, the number that strategy B's task claims use for the same kind.
    int type = TaskKind::kCountDownRed;
    JSON_FIELDS_AFTER(CGBase, type)
};

struct GCRed3Lottery : GCBase {
    int playType = 0;
    double redMoney = 0, currentMoney = 0;
    int singleBSurplusCount = 0, todayUsedSingleBCount = 0, totalUseSingleACount = 0;
    int singleASurplusCount = 0, singleBCurLuckyStar = 0;
    // Left as text when the reply is read. Each call of ResultAList or ResultBList parses again,
    // so keep the result when looping over it.
    std::string resultAList, resultBList;
    double singleACurrentMoney = 0;
    int todayUsedSingleACount = 0, totalUseSingleBCount = 0;
    JSON_FIELDS(playType, redMoney, currentMoney, singleBSurplusCount, todayUsedSingleBCount,
                totalUseSingleACount, singleASurplusCount, singleBCurLuckyStar, resultAList, resultBList,
                singleACurrentMoney, todayUsedSingleACount, totalUseSingleBCount)

    // The cells won; empty when there are none or they are unreadable.
    std::vector<SingleDraw88Template> ResultAList() const;
    std::vector<SingleDraw100Template> ResultBList() const;
};

struct CGRed3Lottery : Request<CGRed3Lottery, GCRed3Lottery> {
    static constexpr int kWheel88 = 100, kWheel100 = 101, kSlotMachine = 102;  // of playType

    explicit CGRed3Lottery(int playType) : Request("/c/play/single_draw"), playType(playType) {}

    int playType;
    JSON_FIELDS_AFTER(CGBase, playType)
};

}  // namespace reward
