/*
 * Spins a strip of digit items so that it comes to rest on a given digit. Init finds the item in
 * the window and numbers the others around it, and must succeed before DoRotate has any effect.
 * DoRotate turns the target into a distance, which the fixed steps use up at a speed read from the
 * curve. Each partial move shifts the items, wraps those that left at the bottom and renumbers the
 * strip. When the distance is spent, the callback runs and the digit shown is compared with the
 * target.
 */
#include "reward/windows_cf/strategy_c/red3_tiger_num_rotate.h"

#include "reward/core/core.h"
#include "reward/core/services/image_manager.h"
#include "reward/core/services/sound_manager.h"

namespace reward {
namespace {

constexpr int kDigits = 10;
constexpr float kCurveLead = 0.1f;
constexpr float kSlowestFactor = 0.02f;  // whatever the curve says, so that a spin always ends
// In item heights from the top of the strip.
constexpr float kWindowTop = -0.1f, kWindowBottom = -1.5f, kStripBottom = -2;
// A longer move could carry an item through the window unnoticed, and so lose a digit.
constexpr float kLongestMove = 0.5f;

// Adding kDigits before the second remainder handles negatives: -1 leaves -1 in the first, and the
// result is 9.
int Lerp09(int number) {
    return (number % kDigits + kDigits) % kDigits;
}

float HeightsFromTop(const Red3TigerNumRotateItem* item) {
    return item->node().anchoredPosition.y / item->node().size().y;
}

}  // namespace

void Red3TigerNumRotateItem::SetNum(int number) {
    numIcon->sprite = RedPacketImageManager::Instance().GetSpriteByNum(number);
    // -1 wraps to 9 and so differs from itself, which marks it as no digit; a random one is
    // stored, so the neighbours can still be numbered.
    num = number == Lerp09(number) ? number : Rt().random().Range(0, kDigits);
}

void Red3TigerNumRotate::Init(int startNumber, int extraTurns, float unitsPerSecond) {
    listBottomPos = node().size().y;
    moveSpeed = unitsPerSecond;
    extraCircle = extraTurns;
    RefreshCurrItem();
    // RefreshSprite and SetNum dereference this item, so a strip laid out with nothing in the
    // window stops here.
    if (!currTigerNumRotateItem) throw engine::TemplateError(node().Path() + ": no digit lies in the window");
    currTigerNumRotateItem->SetNum(startNumber);
    RefreshSprite();
}

void Red3TigerNumRotate::DoRotate(int digit, Action onStop) {
    if (isStart || !currTigerNumRotateItem) return;
    endNum = digit;
    endCallBack = std::move(onStop);
    // Always 1 to 10 digits when counting on. From 7 to 3: 7 - 3 - 1 = 3, plus 1 gives 4 moves (6,
    // 5, 4, 3). From 5 to 5 the -1 wraps to 9, which gives a full turn of 10.
    const int digitsToTarget = isSmallToBig ? Lerp09(showNum - endNum - 1) + 1 : 0;
    totalMove = numHeight() * static_cast<float>(kDigits * extraCircle + digitsToTarget);
    currMoveCount = 0;
    isStart = true;
}

void Red3TigerNumRotate::OnFixedStep() {
    if (!isStart) return;
    const float left = totalMove - currMoveCount;
    if (left <= 0) return Stop();

    const float factor = std::max(_animationCurve(currMoveCount / totalMove + kCurveLead), kSlowestFactor);
    const float step =
        std::min(left, factor * static_cast<float>(engine::Runtime::kFixedStepSeconds) * moveSpeed);
    // The last step sets the total itself, so rounding cannot leave a sliver that never runs out.
    currMoveCount = step < left ? currMoveCount + step : totalMove;
    const float longest = kLongestMove * numHeight();
    // A step of 1.2 item heights is made as 0.5, 0.5 and 0.2, with the strip renumbered after
    // each.
    for (float rest = step; rest > 0; rest -= longest) DoMove(std::min(rest, longest));
}

void Red3TigerNumRotate::Stop() {
    isStart = false;
    // The spin is marked as over and the callback taken out first, so the callback may itself
    // start a new spin.
    if (const Action onStop = std::exchange(endCallBack, {})) onStop();
    if (showNum == endNum) return;
    const std::string complaint = FormatText("Red3TigerNumRotate Error{0}:{1}", showNum, endNum);
    LogError(complaint);
    RedPacketGlobalConfig::ShowTips(complaint);
}

void Red3TigerNumRotate::DoMove(float distance) {
    for (Red3TigerNumRotateItem* item : moveChild) {
        float& y = item->node().anchoredPosition.y;
        y -= distance;
        // Adding the strip's full height, instead of setting a fixed position, keeps the spacing
        // between the items.
        if (HeightsFromTop(item) < kStripBottom) y += listBottomPos;
    }
    RefreshCurrItem();
    RefreshSprite();
}

void Red3TigerNumRotate::RefreshCurrItem() {
    const auto inWindow = std::ranges::find_if(moveChild, [](const Red3TigerNumRotateItem* item) {
        return HeightsFromTop(item) > kWindowBottom && HeightsFromTop(item) < kWindowTop;
    });
    // With no item inside, the previous one stays current. The first item ever found makes no
    // sound, since nothing preceded it.
    if (inWindow == moveChild.end()) return;
    const Red3TigerNumRotateItem* last = std::exchange(currTigerNumRotateItem, *inWindow);
    if (last && last != *inWindow)
        RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem);
}

void Red3TigerNumRotate::RefreshSprite() {
    showNum = currTigerNumRotateItem->GetNum();
    for (Red3TigerNumRotateItem* item : moveChild) {
        if (item == currTigerNumRotateItem) continue;
        const bool isAbove = HeightsFromTop(item) > HeightsFromTop(currTigerNumRotateItem);
        // The item above already carries the next digit down when it scrolls in; above a 0 that is
        // 9.
        item->SetNum(Lerp09(isAbove ? showNum - 1 : showNum + 1));
    }
}

}  // namespace reward
