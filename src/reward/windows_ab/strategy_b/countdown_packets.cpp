/*
 * Fills and times a list of packets for two forms of entry, a component and a feature icon, which
 * both leave the work to OpenPacketList. SetUp gathers the cells and shuts the list, InitData has
 * the controller set up the countdowns, and Connect asks for the rows and subscribes to the ticks.
 * A cell can be claimed once its countdown has run out, and the reply to a claim brings new
 * countdowns. SetUp has to come before Connect, because arriving rows need the cells and the entry
 * button.
 */
#include "reward/windows_ab/strategy_b/countdown_packets.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/task_claim.h"

namespace reward {
namespace {

constexpr double kSecondsPerMinute = 60;

void ReceiveTimeDown(const GCRed2GetTaskReward& reply) {
    reply.HandleResult();
    // A tip ends the matter even if the result is good: no countdown changes and no reward is
    // shown.
    if (!reply.tip.empty()) return RedPacketGlobalConfig::ShowTips(reply.tip);
    if (!reply.result) return;
    account().countdownTimeRedList = reply.countdownTimeRedList;
    controller().InitOpenPacketDatas();
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::CountDownRed, reply.nextMultipleRed, {},
                                                   false);
}

void OnClickHandle(const TimeDownTemplate& row) {
    controller().DataTracking(fmt::format("GetMomentPacketReward{}", row.id));
    SendClaim(TaskKind::kCountDownRed, row.id, ReceiveTimeDown);
}

}  // namespace

void Red2OpenPacketListItem::Init(const TimeDownTemplate& row,
                                  std::function<void(const TimeDownTemplate&)> clickAction) {
    timeDownTemplate = row;
    // A cell is filled again whenever rows arrive. Without this, the listeners would add up and
    // one tap would send several claims.
    mainBtn->RemoveAllListeners();
    // The row is copied into the listener, as the list it comes from can be replaced while the
    // button lives on. canGet is read at the tap, so it follows the latest tick.
    mainBtn->OnClick([this, row, clickAction = std::move(clickAction)] {
        if (canGet) clickAction(row);
    });
}

void Red2OpenPacketListItem::Refresh(const CountData& countdown) {
    // A tick can come before the first rows do, and the full length is unknown until then.
    if (!timeDownTemplate) return;
    canGet = countdown.remainSeconds <= 0;
    progressBG->node().SetActive(!canGet);
    progressValue->node().SetActive(!canGet);
    timeText->SetText(canGet ? "拆开" : countdown.countStr);
    const double length = timeDownTemplate->countTime * kSecondsPerMinute;
    // A countTime of 5 makes 300 seconds, so with 75 left the bar stands at 225 of 300.
    progressValue->fillAmount = Progress(length - countdown.remainSeconds, length);
}

void OpenPacketList::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, openList, maskBtn)
}

void OpenPacketList::SetUp(Button& entryButton) {
    entryButton_ = &entryButton;
    red2OpenPacketListItems = openList->GetAllInChildren<Red2OpenPacketListItem>(true);
    maskBtn->OnClick(*this, [this] { SetOpen(false); });
    // isOpenList starts as true, so this call counts as a change and hides the list and its mask,
    // whatever the layout shows.
    SetOpen(false);
}

void OpenPacketList::InitData() {
    controller().InitOpenPacketDatas();
}

void OpenPacketList::Connect() {
    CGRed2Task::Send(TaskKind::kCountDownRed)->AddMessageEvent(*this, &OpenPacketList::ReceiveData, true);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &OpenPacketList::RefreshCountTime);
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &OpenPacketList::InitData);
}

void OpenPacketList::SetOpen(bool open) {
    // Stores the new state and compares the old one in one step. A repeated close, as RefreshList
    // may ask for, is not tracked twice.
    if (std::exchange(isOpenList, open) == open) return;
    controller().DataTracking(open ? "MomentPacketListOpen" : "MomentPacketListClose");
    maskBtn->node().SetActive(open);
    openList->SetActive(open);
}

void OpenPacketList::ReceiveData(const GCRed2Task& reply) {
    if (reply.type != TaskKind::kCountDownRed) return;
    GCRed2Task::TimeDownTemplates = reply.timeDownRedList;
    RefreshList();
}

void OpenPacketList::RefreshList() {
    const auto& rows = *GCRed2Task::TimeDownTemplates;
    if (rows.empty()) {
        // Missing rows are logged only while the list is open. Otherwise they just leave the entry
        // button as it is.
        if (isOpenList) LogError("服务器数据出错");
        return SetOpen(false);
    }
    entryButton_->node().SetActive(true);
    const auto& countdowns = controller().OpenPacketDatas;
    for (size_t i = 0; i < red2OpenPacketListItems.size(); ++i) {
        Red2OpenPacketListItem& cell = *red2OpenPacketListItems[i];
        // A cell needs both a row and a countdown to show. With 10 cells, 8 rows and 6 countdowns,
        // six are shown, and the next two hold a row but stay hidden.
        cell.node().SetActive(i < rows.size() && i < countdowns.size());
        if (i < rows.size()) cell.Init(rows[i], OnClickHandle);
        if (i < countdowns.size()) cell.Refresh(*countdowns[i]);
    }
}

void OpenPacketList::RefreshCountTime(const CountData& countdown) {
    // For this type of countdown, extraParams is the packet's index. A packet beyond the last cell
    // has nothing to refresh.
    const int packet = countdown.extraParams;
    if (countdown.countType != CountType::OpenPackets || packet >= std::ssize(red2OpenPacketListItems))
        return;
    red2OpenPacketListItems[packet]->Refresh(countdown);
}

void Red2OpenPacketPlane::Bind(Binder& bind) {
    bind("mainBtn", mainBtn);
    list_.Bind(bind);
}

void Red2OpenPacketPlane::OnCreate() {
    mainBtn->OnClick(list_, &OpenPacketList::Toggle);
    list_.SetUp(*mainBtn);
    if (CGBase::GetPlayerTotalMoney() >= settings()->taskOpenCashLimit) node().SetActive(false);
}

void Red2OpenPacketPlane::OnFirstFrame() {
    // Stays hidden until RefreshList has rows, so a feature that is switched off shows no entry.
    mainBtn->node().SetActive(false);
    if (!settings()->red2_isTenCountDownRed) return;
    // The countdowns come first, because RefreshList hides each cell that has none.
    list_.InitData();
    list_.Connect();
}

// Unlike other icons, this one cannot do without its button.
void Red2OpenPacketModel::Bind(Binder& bind) {
    bind("mainBtn", mainBtn);
    list_.Bind(bind);
}

bool Red2OpenPacketModel::isOpen() const {
    return settings()->red2_isTenCountDownRed;
}

void Red2OpenPacketModel::AwakeAction() {
    // Done before the base class acts, so that any refresh from there on finds the cells and the
    // entry button in place.
    list_.SetUp(*mainBtn);
    RedPacketModel::AwakeAction();
}

void Red2OpenPacketModel::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    list_.Toggle();
}

void Red2OpenPacketModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    list_.InitData();
    // The refresh may run many times, but a second Connect would send the request again and add
    // the handlers twice.
    if (!std::exchange(isAddMsgEvent, true)) list_.Connect();
}

}  // namespace reward
