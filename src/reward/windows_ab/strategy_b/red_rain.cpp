/*
 * Drops red packets down the screen while the prize is being fetched, and shows the countdown to
 * the next rain. A tap on the ready entry starts the rain and sends the request together, and the
 * two may finish in either order. EndRain and OnReceiveRedRain each check whether the other has
 * happened, through prize_ and isRaining_, and the later one opens the reward window. While the
 * countdown still runs, the tap opens RedRainCountWindow instead.
 */
#include "reward/windows_ab/strategy_b/red_rain.h"

#include "engine/core/random.h"
#include "reward/core/core.h"
#include "reward/windows_ab/strategy_b/entry_rules.h"

namespace reward {
namespace {

constexpr float kSpawnSeconds = 3;
constexpr float kShortestGapSeconds = 0.1f, kLongestGapSeconds = 0.25f;
constexpr float kSmallestScale = 0.6f, kLargestScale = 0.7f;
// Speeds range from about 533 to 1600 units a second.
constexpr float kBaseSpeed = 800, kSlowestSpeed = kBaseSpeed / 1.5f, kFastestSpeed = kBaseSpeed * 2;
constexpr float kSideMargin = 100;
constexpr int kStartHeightSpread = 100;

// Not tied to the plane, so the balance and the waiting time are kept even if the plane is gone
// when the reply comes.
void StoreRain(const GCRedRain& reply) {
    GCRedRain::gcRedRain = reply;
    account().SetCurrentMoney(reply.currentMoney, true);
    account().rainWaitTime = reply.rainWaitTime;
    controller().InitRedRainData();
}

}  // namespace

void Red2RedRainPlane::OnCreate() {
    mainButton->OnClick(*this, &Red2RedRainPlane::OnRedBtnClick);
    CheckShowState();
    GCNewLogin::totalPassCountChange->AddEventHandler(*this, &Red2RedRainPlane::CheckShowState);
    shake_.Attach(mainButton->node());
}

void Red2RedRainPlane::OnFirstFrame() {
    controller().InitRedRainData();
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red2RedRainPlane::RefreshButtonTips);
    // Draws the present countdown at once rather than waiting for the next countEvent.
    RefreshButtonTips(controller().redRainCountData);
}

void Red2RedRainPlane::OnFrame() {
    if (isStartCreateRedRain) Spawn(Rt().clock().delta());
    if (isRaining_) Fall(Rt().clock().delta());
}

void Red2RedRainPlane::CheckShowState() {
    allParent->SetActive(RedPacketGlobalConfig::isOpenRedRain() && HasPassedALevel() && IsBelowEarningsCap());
}

void Red2RedRainPlane::RefreshButtonTips(const CountData& countdown) {
    if (countdown.countType != CountType::RedRain) return;
    buttonTips->SetText(countdown.isCountOver ? "点击领取" : countdown.countStr);
    shake_.SetShaking(countdown.isCountOver);
}

void Red2RedRainPlane::OnRedBtnClick() {
    controller().DataTracking("OpenRedRainClick");
    if (!controller().redRainCountData.isCountOver) {
        UI().OpenUI<RedRainCountWindow>();
        return;
    }
    // Keeps a second rain from starting before this one is settled; OpenRewardWindow and
    // OnRainFailed enable the button again.
    mainButton->SetInteractable(false);
    CreateRedRain();
    CGRedRain::Send()
        ->AddMessageEvent(StoreRain)
        ->AddMessageEvent(*this, &Red2RedRainPlane::OnReceiveRedRain)
        ->AddErrorAction(*this, &Red2RedRainPlane::OnRainFailed);
}

void Red2RedRainPlane::CreateRedRain() {
    // Has to come before the flags are set, because it clears them along with the old packets and
    // the spawn time.
    ClearRedRain();
    prize_.reset();
    isRaining_ = isStartCreateRedRain = true;
}

void Red2RedRainPlane::ClearRedRain() {
    for (const RedRainItem& packet : std::exchange(redRainList, {})) packet.obj->Destroy();
    createTimeCount = 0;
    isRaining_ = isStartCreateRedRain = false;
}

void Red2RedRainPlane::Spawn(float seconds) {
    // isStartCreateRedRain covers the first three seconds or so, when packets are added;
    // isRaining_ lasts until the rain ends.
    if (createTimeCount > kSpawnSeconds) isStartCreateRedRain = false;
    if (createIntervalCount > createInterval) {
        createIntervalCount = 0;
        // One packet goes to each half, so that both sides stay filled. For a parent 1080 wide,
        // reach is 440: x lies in -440..0 for one and 0..440 for the other.
        const float reach = redRainParent->size().x / 2 - kSideMargin;
        SpawnPacket(-reach, 0);
        SpawnPacket(0, reach);
        createInterval = Rt().random().Range(kShortestGapSeconds, kLongestGapSeconds);
    }
    createIntervalCount += seconds;
    createTimeCount += seconds;
}

void Red2RedRainPlane::SpawnPacket(float leftmost, float rightmost) {
    engine::Random& random = Rt().random();
    const float scale = random.Range(kSmallestScale, kLargestScale);
    const float x = random.Range(leftmost, rightmost);
    // The offset grows with the scale and is at most about 70 units, so the two packets of a pair
    // seldom start level.
    const float lift = scale * static_cast<float>(random.Range(-kStartHeightSpread, kStartHeightSpread));

    Button& packet = engine::Clone(*redPacketClone, redRainParent);
    packet.node().SetActive(true);
    packet.node().scale = Vec2(scale);
    packet.node().SetLocalPosition({x, redRainParent->size().y + lift});
    packet.OnClick(*this, &Red2RedRainPlane::EndRain);
    redRainList.push_back({&packet.node(), random.Range(kSlowestSpeed, kFastestSpeed)});
}

void Red2RedRainPlane::Fall(float seconds) {
    for (const RedRainItem& packet : redRainList) packet.obj->anchoredPosition.y -= packet.speed * seconds;
    if (isStartCreateRedRain) return;
    // The packet added last decides: once it is below half height the rain is over, though slower
    // ones may still be higher. An empty list ends it too, which also keeps back() from being
    // called on nothing.
    if (redRainList.empty() || redRainList.back().obj->localPosition().y < redRainParent->size().y / 2)
        EndRain();
}

// Reached by a tap on a packet or by the rain running out. Without a prize yet, OnReceiveRedRain
// opens the window later.
void Red2RedRainPlane::EndRain() {
    ClearRedRain();
    if (prize_) OpenRewardWindow();
}

void Red2RedRainPlane::OnReceiveRedRain(const GCRedRain& reply) {
    prize_ = reply;
    if (!isRaining_) OpenRewardWindow();
}

// Clears without EndRain, as there is no prize to show, and works whether or not the rain is still
// falling.
void Red2RedRainPlane::OnRainFailed() {
    ClearRedRain();
    mainButton->SetInteractable(true);
}

void Red2RedRainPlane::OpenRewardWindow() {
    // Callers must make sure that prize_ holds a value. Taking it out here means that one reply is
    // shown once.
    const GCRedRain prize = *std::exchange(prize_, std::nullopt);
    mainButton->SetInteractable(true);
    GlobalRedPacketManager::ShowGetRedPacketReward(
        prize.rainMoney, prize.bonusType, DoubleRewardType::RedRain, prize.nextMultipleRed, {}, false);
}

void RedRainCountWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().confirmBtn->OnClick(*this, &RedRainCountWindow::Close);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &RedRainCountWindow::RefreshButtonTips2);
    RefreshButtonTips2(controller().redRainCountData);
}

void RedRainCountWindow::OnClose() {
    WindowBase::OnClose();
    GlobalRedPacketManager::countEvent->RemoveEventHandler(*this, &RedRainCountWindow::RefreshButtonTips2);
}

// countEvent carries other countdowns as well, so those are passed over.
void RedRainCountWindow::RefreshButtonTips2(const CountData& countdown) {
    if (countdown.countType != CountType::RedRain) return;
    countdown.isCountOver ? Close() : ctrl().remainTime->SetText(countdown.countStr);
}

}  // namespace reward
