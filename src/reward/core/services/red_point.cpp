/*
 * Keeps the latest value of each badge type and passes changes on to the badges. Setting a value
 * stores it and then broadcasts it. A badge starts out hidden, listens from its creation and reads
 * the stored value on its first frame, so it also shows what was set before it existed. The count
 * and text badges work alike but keep separate stores and events: a value set for one does not
 * reach the other.
 */
#include "reward/core/services/red_point.h"

#include "reward/core/services/red_packet_utils.h"

namespace reward {

namespace {

// Shared by both kinds of badge. A new type needs an entry here before a template can name it.
void BindType(Binder& bind, Red2RedPointType& type) {
    using enum Red2RedPointType;
    bind.Choice("redPointType", type,
                {{"nu", nu},
                 {"task1", task1},
                 {"task2", task2},
                 {"taskMoment", taskMoment},
                 {"AllTask", AllTask},
                 {"CountDownRed", CountDownRed},
                 {"Red388Plane", Red388Plane},
                 {"Red3100Plane", Red3100Plane},
                 {"task2AndMoment", task2AndMoment},
                 {"Red4Sign", Red4Sign},
                 {"Red4FuLi", Red4FuLi},
                 {"Red4SevenSign", Red4SevenSign},
                 {"Red4TenSign", Red4TenSign},
                 {"Red6Sign", Red6Sign},
                 {"Red6Wheel", Red6Wheel},
                 {"Red6CashTime", Red6CashTime},
                 {"Red6Daka", Red6Daka}});
}

}  // namespace

// Stored before the broadcast, so a handler that asks for the number gets the new one.
void Red2RedPoint::BroadRedPointEvent(Red2RedPointType type, int num) {
    (*RedPointDic)[type] = num;
    RedPointEvent->BroadCastEvent(type, num);
}

int Red2RedPoint::GetRedPointTypeNum(Red2RedPointType type) {
    // Looked up with find, because operator[] would add an entry for a type that was merely asked
    // about.
    auto found = RedPointDic->find(type);
    return found == RedPointDic->end() ? 0 : found->second;
}

void Red2RedPoint::Bind(Binder& bind) {
    BindType(bind, redPointType);
    ENGINE_EACH_FIELD(bind, circleStyle, circleRedPointCount, normalSprite, red3WheelSprite, isShowNum)
}

void Red2RedPoint::OnCreate() {
    RedPointEvent->AddEventHandler(*this, [this](Red2RedPointType type, int num) {
        // The event carries changes of other types too, so a badge picks out its own.
        if (type == redPointType) Show(num);
    });
    const bool isWheel =
        redPointType == Red2RedPointType::Red388Plane || redPointType == Red2RedPointType::Red3100Plane;
    if (const Sprite& sprite = isWheel ? red3WheelSprite : normalSprite) {
        circleStyle->sprite = sprite;
        // The new sprite may differ in size from the template's, so the image is fitted to it.
        circleStyle->SetNativeSize();
    }
    // Runs for as long as the badge exists, also while the dot is hidden.
    if (isWheel) RedPacketUtils::AddShakeAnim(redPoint(), Tween::kForever);
    // Hides the child alone, so this component lives on to receive events and its first frame.
    redPoint().SetActive(false);
}

void Red2RedPoint::Show(int num) {
    redPoint().SetActive(num > 0);
    // Negative numbers hide the dot too, and the old text stays, unseen.
    if (num <= 0) return;
    // Without isShowNum the dot still appears, but bare.
    circleRedPointCount->SetEnabled(isShowNum);
    circleRedPointCount->SetText(std::to_string(num));
}

void RedDotRedPoint::BroadRedPointEvent(Red2RedPointType type, const RedDotData& data) {
    (*RedPointDic)[type] = data;
    RedDotPointEvent->BroadCastEvent(type, data);
}

// No value means that the type was never set, which differs from data stored with isShow false.
std::optional<RedDotData> RedDotRedPoint::GetDotRedPointData(Red2RedPointType type) {
    auto found = RedPointDic->find(type);
    if (found == RedPointDic->end()) return std::nullopt;
    return found->second;
}

void RedDotRedPoint::RefreshState(const RedDotData& data) {
    redPoint().SetActive(data.isShow);
    dotRedPointCount->SetText(data.redPointShow);
}

void RedDotRedPoint::RefreshEvent(Red2RedPointType type, const RedDotData& data) {
    if (type == _redPointType) RefreshState(data);
}

void RedDotRedPoint::Bind(Binder& bind) {
    BindType(bind, _redPointType);
    ENGINE_EACH_FIELD(bind, dotStyle, dotRedPointCount)
}

void RedDotRedPoint::OnCreate() {
    RedDotPointEvent->AddEventHandler(*this, &RedDotRedPoint::RefreshEvent);
    redPoint().SetActive(false);
}

void RedDotRedPoint::OnFirstFrame() {
    // If nothing was stored, the badge stays hidden, as OnCreate left it.
    if (auto data = GetDotRedPointData(_redPointType)) RefreshState(*data);
}

}  // namespace reward
