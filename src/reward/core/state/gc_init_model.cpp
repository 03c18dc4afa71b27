/*
 * Holds the one copy of the server's tables and answers lookups in them. The accessor hands out
 * placeholder rows and requests the real ones until SetGcInitModel stores a reply and marks it
 * loaded. Lookups for withdrawal tiers mostly go through GetCashPage, which picks the page by
 * strategy, and return copies, so a result survives a later replacement of the page.
 */
#include "reward/core/state/gc_init_model.h"

#include <ranges>

#include "reward/core/controller/global_red_packet_manager.h"

namespace reward {
namespace {

// Lets a window that opens before the reply show blank rows.
GCInitModel Placeholder() {
    GCInitModel model;
    model.cashPage.resize(6);
    model.newDrawPage.resize(8);
    model.newSignPage.resize(7);
    model.cashDrawPage.resize(8);
    model.cashChance.resize(3);
    return model;
}

// Starts out as the placeholder, so the accessor has rows to return before a reply.
PerRun<GCInitModel> stored{&Placeholder};
PerRun<bool> loaded;

template <class Tiers, class Test>
std::optional<NewCash1Template> FirstTier(const Tiers& tiers, Test test) {
    const auto found = std::ranges::find_if(tiers, test);
    return found == tiers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void GCInitModel::VisitJson(engine::JsonFields& jsonField) {
    ENGINE_EACH_FIELD(jsonField, cashDrawPage, newSignPage, newDrawPage, cashPage, clockCashPage, cashChance,
                      singleADraw, singleBDraw, constants, cashConditionDesc, dTurntableTemplate,
                      sevenDaysSignPage, tenDaysSignPage, welfareConstants, welfareLevelInfo, clockInPage);
}

GCInitModel& GCInitModel::gcInitModel() {
    // Does not wait for the reply: the caller gets what is stored now, and each call before the
    // load asks again.
    if (!*loaded) controller().SendInitModelMsg();
    return *stored;
}

void GCInitModel::SetGcInitModel(const GCInitModel& model) {
    *stored = model;
    *loaded = true;
}

bool GCInitModel::isLoadSuccess() {
    return *loaded;
}

const std::vector<NewCash1Template>& GCInitModel::GetCashPage() const {
    // The result refers to the live page, so replacing that page also changes what the caller
    // sees.
    return IsStrategy("D") ? GCRegister::Instance->cashPage : cashPage;
}

// Picks the page by the same test as GetCashPage, so a page written here is the one read there.
void GCInitModel::SetCashPage(std::vector<NewCash1Template> page) {
    (IsStrategy("D") ? GCRegister::Instance->cashPage : cashPage) = std::move(page);
}

// Filters a copy; the stored page keeps its hidden tiers.
std::vector<NewCash1Template> GCInitModel::DUserCashPage() const {
    auto shown = GetCashPage();
    std::erase_if(shown, [](const auto& tier) { return !tier.isShowInWithdrawWindow(); });
    return shown;
}

std::optional<NewCash1Template> GCInitModel::GetLastIdTemplate(const NewCash1Template& tier) const {
    const auto shown = DUserCashPage();
    const auto found = std::ranges::find(shown, tier.GetId(), &NewCash1Template::GetId);
    // The first tier has none before it, and a hidden or unknown one has no place in the list.
    // With ids 3, 5 and 9 shown, 9 gives 5, while 3 and 4 give none.
    if (found == shown.begin() || found == shown.end()) return std::nullopt;
    return *std::prev(found);
}

std::optional<NewCash1Template> GCInitModel::GetCashPageByNum(int id) const {
    const auto hasId = [id](const auto& tier) { return tier.GetId() == id; };
    const auto tier = FirstTier(GetCashPage(), hasId);
    // Strategy E also searches the clock page, but a match in the normal page wins.
    return !tier && IsStrategy("E") ? FirstTier(clockCashPage, hasId) : tier;
}

std::optional<NewCash1Template> GCInitModel::GetDTenSignCashTemplate() const {
    return FirstTier(GetCashPage(),
                     [](const auto& tier) { return tier.cashType == NewCash1Template::kTenDaySignType; });
}

// Follows the page's order, and gives none once each of its tiers is in the account's cashed list.
std::optional<NewCash1Template> GCInitModel::GetUnCashFirstClockCashPage() const {
    return FirstTier(clockCashPage,
                     [](const auto& tier) { return !account().checkCashIdList(tier.GetId()); });
}

int GCInitModel::GetEveryWeekCashRemainTime() const {
    // Searches from the back, so the last weekly tier counts if there are several. Without one the
    // result is 0.
    const auto weekly = FirstTier(std::views::reverse(cashPage), [](const auto& tier) {
        return tier.cashIdType == NewCash1Template::kWeeklyIdType;
    });
    return weekly ? weekly->cashInterval : 0;
}

int GCInitModel::GeWelfareLevelInfoHaveRewardCount() const {
    return static_cast<int>(std::ranges::count_if(welfareLevelInfo, [](const auto& level) {
        return level.bonusNum != DWelfareLevelTemplate::kNoReward;
    }));
}

}  // namespace reward
