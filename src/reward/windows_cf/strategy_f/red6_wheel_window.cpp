/*
 * Runs a turn of the wheel from the advert to the receipt. The start button takes an advert claim,
 * which sends a wheel request; the reply updates the remaining turns, picks a cell of the paid
 * level and starts the light. Meanwhile the reply waits in gcBase, which also blocks another turn.
 * The end of the run closes the window, and OnClose passes the stored reply to the common handler.
 */
#include "reward/windows_cf/strategy_f/red6_wheel_window.h"

#include <array>

#include "reward/core/core.h"
#include "reward/core/services/red_point.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {
namespace {

// The reward level of each cell.
constexpr std::array levelSave{1, 2, 3, 2, 2, 1, 3, 2};
constexpr std::array kLevelNames{"少量红包", "中量红包", "大量红包"};

// Picks at random among the cells of the level: level 3 sits in cells 2 and 6, so the light may
// stop at either. A level that no cell has falls back to cell 0.
int PickCell(int level) {
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(levelSave); ++cell) {
        if (levelSave[cell] == level) cells.push_back(cell);
    }
    return cells.empty() ? 0 : cells[Rt().random().Range(0, static_cast<int>(cells.size()))];
}

}  // namespace

void Red6WheelItem::Init(int level) {
    if (level < 1) return;
    if (level <= std::ssize(rewardLevels)) rewardIcon->sprite = rewardLevels[level - 1];
    if (level <= std::ssize(kLevelNames)) desc->SetText(kLevelNames[level - 1]);
}

void Red6WheelWindow::OnLoadSuccess() {
    Red6WindowBase::OnLoadSuccess();
    BindCloseButtons(ctrl());
    ctrl().startBtn->OnClick(*this, &Red6WheelWindow::OnTurnWheelHandle);
    cells_ = ctrl().wheelList->GetAllInChildren<Red6WheelItem>();
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->SetIsChose(false);
        // The layout may hold at most eight items, because at() throws past the end of levelSave.
        cells_[i]->Init(levelSave.at(i));
    }
    RefreshRemainCount();
}

// Closing is the one way from a spin to its receipt, so a turn is handed over once however the spin ends.
void Red6WheelWindow::OnClose() {
    Red6WindowBase::OnClose();
    if (const auto reply = std::exchange(gcBase, std::nullopt)) GCRed6RequestRed::ReceiveMsg(*reply);
}

void Red6WheelWindow::OnTurnWheelHandle() {
    if (turn_.IsWaitingForReply() || gcBase) return;
    controller().DataTracking("Red6WheelPlayBtnClick");
    const auto watched = [window = Weak<Red6WheelWindow>(*this)](const ads::AdInfo& ad) {
        return RequestWheel(window, ad.price, ad.ad_source_id);
    };
    turn_.Take(*this, {kRed6PacketAdvert, true, false}, watched);
}

CGRed6RequestRed::Ptr Red6WheelWindow::RequestWheel(const Weak<Red6WheelWindow>& window, double price,
                                                    const std::string& adSourceId) {
    return CGRed6RequestRed::Send(Red6DividentType::Wheel, price, adSourceId, 0)
        ->AddMessageEvent([window](const GCRed6RequestRed& reply) { ReceiveTurn(window, reply); });
}

// Replies are routed by class, so the packet of another window may arrive here too.
void Red6WheelWindow::ReceiveTurn(const Weak<Red6WheelWindow>& window, const GCRed6RequestRed& reply) {
    if (reply.dividentType == Red6DividentType::Wheel) {
        // Done before the window is checked, so the account and the red point are brought up to
        // date even if the player has already left.
        account().surplusTurntableNum = reply.surplusTurntableNum;
        Red2RedPoint::BroadRedPointEvent(Red2RedPointType::Red6Wheel, reply.surplusTurntableNum);
        // A window that is closed or still holds an earlier reply cannot show this one, which then
        // goes straight to the common handler.
        if (window && !window->IsClosed() && !window->gcBase) return window->StartWheel(reply);
    }
    GCRed6RequestRed::ReceiveMsg(reply);
}

void Red6WheelWindow::StartWheel(const GCRed6RequestRed& reply) {
    // Set before the run starts, because the run ends in Close and OnClose hands over just what
    // gcBase holds.
    gcBase = reply;
    GCRed6RequestRed::Instance = reply;
    const int target = PickCell(reply.rewardLevel);
    LogInfo(std::to_string(target));
    run_.Start(
        *this, cells_.size(), target, [this](int lit) { RefreshWheel(lit); }, [this] { GetReward(); });
    RefreshRemainCount();
}

void Red6WheelWindow::RefreshWheel(int litCell) {
    for (int i = 0; i < std::ssize(cells_); ++i) cells_[i]->SetIsChose(i == litCell);
    // The pointer copies the lit cell's own rotation, so the layout of the cells decides where it
    // aims.
    ctrl().pointer->rotation = cells_.at(litCell)->node().rotation;
}

void Red6WheelWindow::RefreshRemainCount() {
    ctrl().remainText->SetText("剩余次数:" + std::to_string(account().surplusTurntableNum));
}

}  // namespace reward
