/*
 * Runs one prop button: Init wires the click and writes the number, and a click either offers a
 * rewarded advert or asks the game manager for the prop. The type read in Bind decides both, so
 * Bind has to come before Init.
 */
#include "game/play/prop_item.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/local_ad_manager.h"
#include "game/screens/hint_view_manager.h"
#include "game/screens/view_manager.h"

namespace game {
namespace {

constexpr float kDisabledAlpha = 66 / 255.f;

}  // namespace

void PropItem::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, btn, moduleSprite, gold)
    bind.Choice("propType", propType,
                {{"PopOne", PropType::PopOne},
                 {"Change", PropType::Change},
                 {"Back", PropType::Back},
                 {"Look", PropType::Look}});
}

void PropItem::Init(const GamePlayConfig& config) {
    btn->OnClick(*this, &PropItem::PropClick);
    // Look costs nothing: its button shows what its advert pays.
    gold->SetText(std::to_string(propType == PropType::Look ? config.rewardGold : config.propPrice));
}

void PropItem::SetClickStatus(bool isOn) {
    btn->SetInteractable(isOn);
    moduleSprite->color.a = isOn ? 1 : kDisabledAlpha;
}

void PropItem::PropClick() {
    if (propType == PropType::Look) return Look();
    GameDataManager& data = *GameDataManager::Instance();
    // The balance is only compared here, not reduced. At a price of 100, a balance of 100 goes on
    // and 99 brings up the hint.
    if (data.Gold() < data.playConfig().propPrice) return HintViewManager::Instance()->Show("金币不足");

    // The types exclude each other, so at most one call is made; None matches nothing.
    GameManager& manager = *GameManager::Instance();
    if (propType == PropType::PopOne) manager.PopOne();
    if (propType == PropType::Change) manager.Change();
    if (propType == PropType::Back) manager.Back();
}

void PropItem::Look() {
    // The advert ends later, when this button may be gone, and the payment needs its node as the
    // starting point of the coins. The amount is read at payment time, not at the click.
    const Action pay = WhileAlive(*this, [this] {
        ViewManager::Instance()->MoveGold(node().worldPosition(),
                                          GameDataManager::Instance()->playConfig().rewardGold);
    });
    LocalAdManager::Instance()->ShowRewardVideo("LookAd", pay, true);
}

}  // namespace game
