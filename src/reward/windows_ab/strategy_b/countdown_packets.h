#pragma once

// Packets that open when their countdowns end, in a list that drops down from an entry on the main screen.
// Cell i, row i of the server's list and countdown i of the controller are the same packet.

#include "reward/core/net/red2_messages.h"
#include "reward/core/services/red_packet_model.h"
#include "reward/core/state/count_data.h"

namespace reward {

class Red2OpenPacketListItem : public Component {
public:
    Text* timeText = nullptr;
    Image *progressValue = nullptr, *progressBG = nullptr;
    Button* mainBtn = nullptr;
    BIND_FIELDS(Component, timeText, progressValue, progressBG, mainBtn)

    void Init(const TimeDownTemplate& row, std::function<void(const TimeDownTemplate&)> clickAction);
    void Refresh(const CountData& countdown);

private:
    std::optional<TimeDownTemplate> timeDownTemplate;
    bool canGet = false;
};

// All that the two forms of the entry share.
class OpenPacketList : public engine::Object {
public:
    void Bind(Binder& bind);
    // The entry's button is shown when rows arrive.
    void SetUp(Button& entryButton);
    void InitData();
    // Asks for the rows, and follows the countdowns and the log-ins from then on.
    void Connect();
    void Toggle() { SetOpen(!isOpenList); }

private:
    void SetOpen(bool open);
    void ReceiveData(const GCRed2Task& reply);
    void RefreshList();
    void RefreshCountTime(const CountData& countdown);

    Node* openList = nullptr;
    Button *maskBtn = nullptr, *entryButton_ = nullptr;
    std::vector<Red2OpenPacketListItem*> red2OpenPacketListItems;
    bool isOpenList = true;
};

// Decides by itself whether it shows.
class Red2OpenPacketPlane : public Component {
public:
    Button* mainBtn = nullptr;
    void Bind(Binder& bind) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    OpenPacketList list_;
};

// Leaves that to the rules for feature icons.
class Red2OpenPacketModel : public RedPacketModel {
public:
    void Bind(Binder& bind) override;
    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void AwakeAction() override;
    void MainBtnClickAction() override;
    void RefreshMainBtnState() override;

private:
    OpenPacketList list_;
    bool isAddMsgEvent = false;
};

}  // namespace reward
