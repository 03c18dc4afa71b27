/*
 * Decides whether an entry on the main screen shows. Creation hides the button, runs the checks
 * once and subscribes to log-in data, which runs them again. The checks either close the whole
 * node or wire the button and reveal it.
 */
#include "reward/core/services/red_packet_model.h"

#include <algorithm>

#include "reward/core/core.h"

namespace reward {

void RedPacketModel::RefreshOpenState() {
    // The checks can run repeatedly; without this, one click would be handled several times.
    if (mainBtn) mainBtn->RemoveAllListeners();
    // Too early to decide: the entry is neither closed nor opened, and its button stays as it is.
    if (!controller().isLoginSuccess || !controller().isInitModels) return;
    if (IsForceClose()) return CloseModel();
    if (isCloseByPlayerMoney() && CheckCloseByPlayerMoney()) return;
    if (!isOpen()) return CloseModel();

    isLoginSuccess = true;
    if (mainBtn) mainBtn->OnClick(*this, &RedPacketModel::MainBtnClickAction);
    RefreshMainBtnState();
}

void RedPacketModel::RefreshMainBtnState() {
    if (isLoginSuccess && mainBtn) mainBtn->node().SetActive(true);
}

void RedPacketModel::MainBtnClickAction() {
    // typeid gives the derived class, so entries that inherit this method are tracked under their
    // own names.
    controller().DataTracking("kavo.cashRedPacket." + engine::ClassName(typeid(*this)) + "MainBtnClick");
}

void RedPacketModel::CloseModel() {
    node().SetActive(false);
}

void RedPacketModel::AwakeAction() {
    if (mainBtn) mainBtn->node().SetActive(false);
    RefreshOpenState();
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &RedPacketModel::RefreshOpenState);
}

void RedPacketModel::DestroyAction() {
    GlobalRedPacketManager::LoginDataEvent->RemoveEventHandler(*this, &RedPacketModel::RefreshOpenState);
}

bool RedPacketModel::IsForceClose() const {
    if (!controller().gcNewLogin) return true;
    return std::ranges::count(settings()->forceCloseModel, node().name) > 0;
}

bool RedPacketModel::CheckCloseByPlayerMoney() {
    if (CGBase::GetPlayerTotalMoney() < settings()->taskOpenCashLimit) return false;
    CloseModel();
    return true;
}

}  // namespace reward
