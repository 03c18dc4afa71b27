#pragma once

// The server's tables. A page that the server left out is empty, and any page may be shorter than a window
// expects.

#include <optional>
#include <vector>

#include "reward/core/net/gc_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

struct GCInitModel : GCBase {
    std::vector<CashDrawTemplate> cashDrawPage;
    std::vector<NewSignTemplate> newSignPage;
    std::vector<NewDrawTemplate> newDrawPage;
    std::vector<NewCash1Template> cashPage;  // read it through GetCashPage
    std::vector<NewCash1Template> clockCashPage;
    std::vector<ExchangeCashTemplate> cashChance;
    std::vector<SingleDraw88Template> singleADraw;
    std::vector<SingleDraw100Template> singleBDraw;
    CDrawConstantTemplate constants;
    std::vector<std::string> cashConditionDesc;
    std::vector<DTurntableTemplate> dTurntableTemplate;
    std::vector<DSevenDaySignTemplate> sevenDaysSignPage;
    std::vector<DTenDaySignTemplate> tenDaysSignPage;
    DWelfareConstantTemplate welfareConstants;
    std::vector<DWelfareLevelTemplate> welfareLevelInfo;
    std::vector<FClockInPageTemplate> clockInPage;

    void VisitJson(engine::JsonFields& jsonField);

    // Until the tables have arrived this gives blank placeholder rows, and asks the server for them.
    static GCInitModel& gcInitModel();
    static void SetGcInitModel(const GCInitModel& model);
    static bool isLoadSuccess();

    // The withdrawal tiers. Strategy D gets its own with the register reply.
    const std::vector<NewCash1Template>& GetCashPage() const;
    void SetCashPage(std::vector<NewCash1Template> page);
    std::vector<NewCash1Template> DUserCashPage() const;
    // The tier shown just before this one.
    std::optional<NewCash1Template> GetLastIdTemplate(const NewCash1Template& tier) const;
    std::optional<NewCash1Template> GetCashPageByNum(int id) const;
    std::optional<NewCash1Template> GetDTenSignCashTemplate() const;
    std::optional<NewCash1Template> GetUnCashFirstClockCashPage() const;
    int GetEveryWeekCashRemainTime() const;
    int GeWelfareLevelInfoHaveRewardCount() const;
};

// A reply may replace any page, so copy a row that has to outlast the handler.
inline GCInitModel& tables() {
    return GCInitModel::gcInitModel();
}

}  // namespace reward
