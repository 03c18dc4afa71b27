/*
 * Helpers for showing amounts, animating packets, finding out whether the main screen is uncovered
 * and sorting tasks. Amounts are rounded to whole cents before their decimals are chosen.
 */
#include "reward/core/services/red_packet_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "reward/core/net/cg_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

namespace {

constexpr float kTicketsPerYuan = 10000;
constexpr int kSwings = 6;
constexpr float kShakeRestSeconds = 1;

constexpr float kArrivalStartY = 452;
constexpr float kArrivalDrop = 200;
constexpr float kArrivalStepSeconds = 0.5f;
constexpr float kArrivalEndScale = 0.3f;

// Decided in whole cents: most amounts of one decimal, 1.1 among them, are a hair off in binary, and a test
// of the hundredths digit on the raw value would give them two.
int64_t Cents(double money) {
    return std::llround(money * 100);
}

std::string WithDecimals(int64_t cents) {
    // 125 cents end in a digit other than 0 and give "1.25"; 150 give "1.5".
    return cents % 10 != 0 ? fmt::format("{:.2f}", cents / 100.0) : fmt::format("{:.1f}", cents / 100.0);
}

std::string WholeOrDecimals(int64_t cents) {
    return cents % 100 == 0 ? std::to_string(cents / 100) : WithDecimals(cents);
}

}  // namespace

std::string RedPacketUtils::GetMoneySHow(double money) {
    return WholeOrDecimals(Cents(money));
}

std::string RedPacketUtils::GetMoneySHow2(double money) {
    // The limit is tested on the unrounded amount, and 10 itself still counts as small: 10 gives
    // "10.0", 12 gives "12".
    return money > 10 ? WholeOrDecimals(Cents(money)) : WithDecimals(Cents(money));
}

double RedPacketUtils::ChangeTicketToMoney(int tickets) {
    return static_cast<float>(tickets) / kTicketsPerYuan;
}

Tween RedPacketUtils::AddShakeAnim(Node& transform, int loopTime) {
    Tween shake = tween::Sequence(transform);
    // Swings alternate between -7.5 and 7.5 degrees, starting with the negative side. With the
    // turn back to 0 and the rest, one round takes 7 * 0.1 + 1 = 1.7 seconds.
    for (int i = 0; i < kSwings; ++i)
        shake.Append(tween::Rotate(transform, i % 2 == 0 ? -animEuler / 2 : animEuler / 2, animTime));
    return shake.Append(tween::Rotate(transform, 0, animTime))
        .AppendInterval(kShakeRestSeconds)
        .SetLoops(loopTime, LoopType::Yoyo);
}

Tween RedPacketUtils::AddArrivalAnim(Node& packet, Vec2 iconWorldPosition) {
    // Position and scale are reset because an earlier run leaves the packet at the icon, shrunk to
    // 0.3.
    packet.SetLocalPosition({0, kArrivalStartY});
    packet.scale = Vec2(1);
    packet.SetActive(true);
    // Falls from 452 to 252, rests, then shrinks and travels at the same time, since Join runs
    // alongside the step before it. That makes three steps of half a second, 1.5 seconds in all.
    return tween::Sequence(packet)
        .Append(tween::MoveLocal(packet, {0, kArrivalStartY - kArrivalDrop}, kArrivalStepSeconds))
        .AppendInterval(kArrivalStepSeconds)
        .Append(tween::Scale(packet, kArrivalEndScale, kArrivalStepSeconds))
        .Join(tween::MoveWorld(packet, iconWorldPosition, kArrivalStepSeconds));
}

bool RedPacketUtils::IsBackTopWindow() {
    const char* overlay = IsStrategy("B")   ? "Red2AutoWindow"
                          : IsStrategy("C") ? "Red3AutoWindow"
                          : IsStrategy("D") ? "Red4AutoWindow"
                                            : nullptr;
    // Under other strategies there is no overlay, and the answer is false without asking the UI.
    return overlay && UI().GetLayerThanTNum(overlay) == 0;
}

int ReverseComparer::Compare(const TaskTemplate& x, const TaskTemplate& y) {
    // Lower power sorts first. The difference has to fit an int, or the order breaks.
    return x.GetPower() - y.GetPower();
}

}  // namespace reward
