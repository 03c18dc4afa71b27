#pragma once

// The pictures of digits and of the kinds of reward.

#include <vector>

#include "reward/core/prelude.h"

namespace reward {

class RedPacketImageManager : public Component {
public:
    static constexpr int C_DRAW_REWARD_TYPE2_USER_MONEY = 1;
    static constexpr int C_DRAW_REWARD_TYPE3_CASH = 2;
    static constexpr int C_DRAW_REWARD_TYPE_SINGLE_RED = 3;
    static constexpr int C_DRAW_REWARD_LUCKY_STARS = 4;
    static constexpr int kFirstPropType = 101;

    static RedPacketImageManager& Instance();

    // The question mark for anything but 0 to 9.
    Sprite GetSpriteByNum(int num) const;
    // Empty for an unknown kind.
    Sprite GetSpriteByBonusType(int bonusType) const;
    void AddPropsSprite(std::vector<Sprite> sprites) { propsSprites = std::move(sprites); }

    std::vector<Sprite> NumsSprites;
    Sprite QuestionSprite, rmbSprite, redPacketSprite, luckStarSprite, weChatCashSprite;
    std::vector<Sprite> propsSprites;  // the host game's
    BIND_FIELDS(Component, NumsSprites, QuestionSprite, rmbSprite, redPacketSprite, luckStarSprite,
                weChatCashSprite)

private:
    static inline PerRun<Weak<RedPacketImageManager>> instance;
};

}  // namespace reward
