#pragma once

#include <vector>

#include "game/common.h"

namespace game {

// The cell of one day of the streak.
class DailyRewardItem : public Component {
public:
    // Shows the day as unclaimed.
    void Init();
    // Plays the claimed animation.
    void Show();
    // Pays the day's gold, or twice that after an advert.
    void GetReward(bool look);

    void Bind(Binder& bind) override;

private:
    Image *bg = nullptr, *gold = nullptr, *mark = nullptr;
    std::vector<Sprite> sprites;  // the background, unclaimed and claimed
    std::vector<Sprite> golds;    // for days 1 to 3, day 4 and day 5
    Node* light = nullptr;
    Text *day = nullptr, *reward = nullptr;
    int id = 1;
    float animTime = 1;
    int _reward = 0;
    Tween claimed_;
};

}  // namespace game
