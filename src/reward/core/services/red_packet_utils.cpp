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

bool IsWhole(double money) {
    return money == std::floor(static_cast<float>(money));
}

std::string WithDecimals(double money) {
    return fmt::format("{:.{}f}", money, std::fmod(money * 100, 10) != 0 ? 2 : 1);
}

}  // namespace

std::string RedPacketUtils::GetMoneySHow(double money) {
    return IsWhole(money) ? fmt::format("{:.0f}", money) : WithDecimals(money);
}

std::string RedPacketUtils::GetMoneySHow2(double money) {
    return money > 10 ? GetMoneySHow(money) : WithDecimals(money);
}

double RedPacketUtils::ChangeTicketToMoney(int tickets) {
    return static_cast<float>(tickets) / kTicketsPerYuan;
}

Tween RedPacketUtils::AddShakeAnim(Node& transform, int loopTime) {
    Tween shake = tween::Sequence(transform);
    for (int i = 0; i < kSwings; ++i)
        shake.Append(tween::Rotate(transform, i % 2 == 0 ? -animEuler / 2 : animEuler / 2, animTime));
    return shake.Append(tween::Rotate(transform, 0, animTime))
        .AppendInterval(kShakeRestSeconds)
        .SetLoops(loopTime, LoopType::Yoyo);
}

Tween RedPacketUtils::AddArrivalAnim(Node& packet, Vec2 iconWorldPosition) {
    packet.SetLocalPosition({0, kArrivalStartY});
    packet.scale = Vec2(1);
    packet.SetActive(true);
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
    return overlay && UI().GetLayerThanTNum(overlay) == 0;
}

int ReverseComparer::Compare(const TaskTemplate& x, const TaskTemplate& y) {
    return x.GetPower() - y.GetPower();
}

}  // namespace reward
