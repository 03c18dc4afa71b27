#pragma once

// A picture of a small withdrawal that is still on offer, with a hand on it once the player qualifies.

#include "reward/core/services/red_packet_model.h"
#include "reward/windows_ab/common/shared/guide_hand.h"

namespace reward {

class Red4CashTipsItem : public Component {
public:
    Image* mainImg = nullptr;
    Button* clickBtn = nullptr;
    Red3GuideHand* red3GuideHand = nullptr;
    BIND_FIELDS(Component, mainImg, clickBtn, red3GuideHand)

    void SetImg(const Sprite& sprite) { mainImg->sprite = sprite; }
    void SetGuideHandState(bool shown) { red3GuideHand->node().SetActive(shown); }
};

class Red4CashTipsModel : public RedPacketModel {
public:
    Sprite cash1Img, cash2Img, cash3Img;  // 0.3, 0.5 and 1 yuan
    Node* itemList = nullptr;
    BIND_FIELDS(RedPacketModel, cash1Img, cash2Img, cash3Img, itemList)

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

private:
    void RefreshItem(const std::string& tips);

    Red4CashTipsItem* _cashTipsItems = nullptr;
    bool isInit = false;
};

}  // namespace reward
