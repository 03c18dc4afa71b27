#pragma once

// Small rewards at fixed hours. A slot can be claimed from its hour until the next slot's, by the local
// clock; which are claimed is the server's word.

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

enum class Red2TodaySignType { timeIsNotUp = 0, timeHaveGone = 1, canGet = 2, haveGet = 3 };

class Red2TodaySignItem : public Component {
public:
    Text *rewardText = nullptr, *timeText = nullptr;
    Button* mainBtn = nullptr;
    Image *goldIcon = nullptr, *giftIcon = nullptr, *lastIcon = nullptr;
    BIND_FIELDS(Component, rewardText, timeText, mainBtn, goldIcon, giftIcon, lastIcon)

    void Init(const MomentSignTemplate& row, bool isLast);
    void RefreshSignType(Red2TodaySignType state);

private:
    MomentSignTemplate momentSignTemplate;
};

class Red2TodaySignPlane : public Component {
public:
    Node *signList = nullptr, *completeImg = nullptr, *noCompleteImg = nullptr;
    Button* getRewardBtn = nullptr;
    BIND_FIELDS(Component, signList, completeImg, noCompleteImg, getRewardBtn)

    void RefreshList();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnGetRewardBtnClick();

    std::vector<Red2TodaySignItem*> red2TodaySignItems;
    std::optional<int> claimableId_;
    float timeCount = 0;
};

}  // namespace reward
