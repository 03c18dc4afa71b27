/*
 * Shows the envelope panel by walking through it from the start. The table lists the states in
 * order with the driver commands that lead from one to the next, and each showcase replays it up
 * to its own state. The order of the rows therefore matters: a changed command affects its own
 * state and all later ones.
 */
#include "app/showcase/strategy_a_showcases.h"

#include "reward/windows_ab/strategy_a/red_envelope_manager.h"

namespace app {

namespace {

struct WalkStep {
    const char* state;
    std::initializer_list<const char*> commands;
};

// One walk through the panel; each step reaches a state worth looking at.
constexpr WalkStep kWalk[] = {
    {"", {}},
    {"-waitOpen", {"tap RedPaceketExample/gamePassBtn"}},
    {"-haveOpen", {"tap RedEnvelopeManager/waitOpenClickButton"}},
    {"-chooser", {"tap RedEnvelopeManager/haveOpenGetCashBtn", "wait 1", "tap RedEnvelopeManager/choice[0]"}},
    {"-fillInfo",
     {"tap RedEnvelopeManager/getCashChoseGetBtn", "wait 1", "tap RedEnvelopeManager/nameInput", "type 张三",
      "tap RedEnvelopeManager/acountInput", "type player@example.com", "tap RedEnvelopeManager/phoneInput"}},
    {"-SubInfo", {"type 13800000000", "tap RedEnvelopeManager/subInfoBtn"}},
    {"-cashRecord",
     {"tap RedEnvelopeManager/SubInfo/infoClose", "wait 1", "tap RedEnvelopeManager/cashRecordBtn"}},
};

void Walk(Driver& driver, size_t lastStep) {
    driver.application().sandbox()->PatchAccount(R"({"sumCash": 1.25})");
    // Takes the rows up to and including lastStep, which must be a valid index. For 2, -haveOpen,
    // that is the empty first row, the pass button and the wait-open button.
    for (const auto& [state, commands] : std::span(kWalk).first(lastStep + 1)) {
        for (const char* command : commands) {
            // Any answer but "ok" ends the walk, since later commands rely on this one.
            if (const std::string answer = driver.Execute(command); answer != "ok") throw DriverError(answer);
        }
        driver.Wait(1);
    }
}

}  // namespace

void AddStrategyAShowcases(Showcases& all) {
    for (size_t step = 0; step < std::size(kWalk); ++step) {
        // The first row has no suffix, so it becomes the entry for the panel's plain name.
        all.push_back({std::string("RedEnvelopeManager") + kWalk[step].state, "A",
                       [step](Driver& driver) { Walk(driver, step); }});
    }
    all.push_back({"RedEnvelopeManager-cashTips", "A",
                   [](Driver&) { reward::RedEnvelopeManager::Instance()->OpenCashTips(); }});
}

}  // namespace app
