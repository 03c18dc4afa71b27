/*
 * Makes the picture holder from its prefab on first use and turns digits and reward kinds into
 * sprites.
 */
#include "reward/core/services/image_manager.h"

namespace reward {

RedPacketImageManager& RedPacketImageManager::Instance() {
    // The pointer is weak, so a holder that has been destroyed is made anew.
    if (!*instance) *instance = engine::Instantiate<RedPacketImageManager>("Prefabs/RedPacketImageManager");
    return **instance;
}

Sprite RedPacketImageManager::GetSpriteByNum(int num) const {
    return num >= 0 && num < std::ssize(NumsSprites) ? NumsSprites[num] : QuestionSprite;
}

Sprite RedPacketImageManager::GetSpriteByBonusType(int bonusType) const {
    switch (bonusType) {
        case C_DRAW_REWARD_TYPE2_USER_MONEY:
            return redPacketSprite;
        case C_DRAW_REWARD_TYPE3_CASH:
            return weChatCashSprite;
        case C_DRAW_REWARD_TYPE_SINGLE_RED:
            return rmbSprite;
        case C_DRAW_REWARD_LUCKY_STARS:
            return luckStarSprite;
        default:
            break;
    }
    // The first test keeps the index from going negative. With three prop sprites, kinds 101 to
    // 103 give sprites 0 to 2, and 104 gives an empty one.
    const bool isProp = bonusType >= kFirstPropType && bonusType - kFirstPropType < std::ssize(propsSprites);
    return isProp ? propsSprites[bonusType - kFirstPropType] : Sprite();
}

}  // namespace reward
