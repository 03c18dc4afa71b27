// What the player can withdraw right now, and the pictures that the withdrawal windows show.

#include "engine/io/crypto.h"
#include "engine/io/http.h"
#include "reward/core/core.h"

namespace reward {
namespace {

constexpr double kPictureTimeoutSeconds = 10;

bool MeetsCondition(const NewCash1Template& tier) {
    const GCNewLogin& player = account();
    if (IsStrategy("CD")) return tier.isShowInWithdrawWindow() && player.checkClockCashIdList(tier.GetId());
    if (IsStrategy("F")) return tier.GetSurplusCount() >= 1;
    if (!IsStrategy("B") || player.checkCashIdList(tier.GetId())) return false;
    if (tier.cashType != NewCash1Template::kCheckInType) return player.totalPassCount >= tier.needClock;
    return tier.needClock != 0 && player.cumulateClock >= tier.needClock;
}

// What stands between a strategy C player and the next withdrawal.
std::string NextTierHint(const std::vector<NewCash1Template>& page) {
    const auto tier =
        std::ranges::find_if(page, [](const auto& each) { return !account().checkCashIdList(each.GetId()); });
    if (tier == page.end()) return {};
    if (tier->conditionType0 == NewCash1Template::kLoginCondition)
        return "<color=#F09C2E>明日</color>登录，立即提现";
    if (tier->conditionType0 != NewCash1Template::kCheckInCondition) return {};
    return FormatText(texts().CashDaKaTips02, tier->conditionValue0,
                      int64_t{tier->conditionValue0} - account().cumulateClock);
}

// The address comes from the server; the client fetches by http and https only. A failure gives no bytes.
void Download(const std::string& url, std::function<void(const std::string& bytes)> done) {
    Rt().http().Send({.url = url, .timeoutSeconds = kPictureTimeoutSeconds},
                     [done = std::move(done)](const engine::HttpResponse& response) {
                         if (!response.ok()) LogWarning("The head picture did not load");
                         done(response.ok() ? response.body : "");
                     });
}

}  // namespace

void GlobalRedPacketManager::RefreshCanCashList() {
    const auto page = tables().GetCashPage();
    canCashList.clear();
    DTenSignCanCash = false;
    // Placeholder tiers cost nothing, and would all seem to be on offer.
    const bool isPlaceholder = !GCInitModel::isLoadSuccess() && !IsStrategy("D");
    if (page.empty() || isPlaceholder) return;

    for (int index = 0; index < std::ssize(page); ++index) {
        if (account().CanAfford(page[index].cashAmount) && MeetsCondition(page[index]))
            canCashList.push_back(index);
    }
    if (IsStrategy("C")) {
        canCashTips = canCashList.empty() ? NextTierHint(page) : "可立即提现";
        canCashTipsEvent->BroadCastEvent(canCashTips);
    } else if (IsStrategy("D")) {
        const auto tenDayTier = tables().GetDTenSignCashTemplate();
        DTenSignCanCash = tenDayTier && account().checkClockCashIdList(tenDayTier->GetId());
        if (DTenSignCanCash) LogInfo("10天签到未提现");
        account().RefreshRed4SignRedPoint();
        canCashTipsEvent->BroadCastEvent("");
    }
    LogInfo("刷新可提现列表" + std::to_string(canCashList.size()));
}

Sprite GlobalRedPacketManager::GetCashSpriteByMoney(double money) const {
    // The picture after these four serves any other amount.
    constexpr std::array kNoteYuan = {5.0, 10.0, 50.0, 100.0};
    const auto note =
        std::ranges::find_if(kNoteYuan, [&](double yuan) { return std::abs(money - yuan) < 0.001; });
    const auto index = note - kNoteYuan.begin();
    return index < std::ssize(cashSprites) ? cashSprites[index] : Sprite();
}

void GlobalRedPacketManager::RefreshHeadIcon(Callback<const Sprite&> callback) {
    if (playerHeadIcon || account().bindIcon.empty()) {
        callback(playerHeadIcon);
        return host().OnLoadWXHeadIcon(playerHeadIcon);
    }
    Download(account().bindIcon, WhileAlive(*this, [this, callback](const std::string& bytes) {
                 if (!playerHeadIcon) playerHeadIcon = Sprite::Decode(bytes);
                 callback(playerHeadIcon);
                 if (playerHeadIcon) playerHeadIconChange->BroadCastEvent();
                 host().OnLoadWXHeadIcon(playerHeadIcon);
             }));
}

void GlobalRedPacketManager::GetHeadStringByUrl(const std::string& url,
                                                Callback<const std::string&> callback) {
    Download(url, [callback](const std::string& bytes) { callback(engine::Base64Encode(bytes)); });
}

}  // namespace reward
