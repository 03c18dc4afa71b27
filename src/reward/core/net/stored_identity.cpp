// What CGBase keeps of the player between runs.

#include <charconv>

#include "engine/io/prefs.h"
#include "engine/io/secret_store.h"
#include "engine/runtime.h"
#include "framework/util/game_utils.h"
#include "reward/core/controller/red_packet_global_config.h"
#include "reward/core/net/cg_base.h"

namespace reward {
namespace {

using framework::GameUtils;

// Changing the text of a key cuts players off from what earlier runs stored under it.
constexpr const char* kStrategyKey = "UserStrategy";
constexpr const char* kMaxLevelKey = "PLAYER_MAX_LEVEL_KEY";
constexpr const char* kPassNumKey = "PLAYER_PASS_NUM_KEY";
// These follow the player's id.
constexpr const char* kMoneyKey = "PlayerMoney";
constexpr const char* kTotalMoneyKey = "PlayerTotalMoney";
constexpr const char* kGoldKey = "PlayerGold";

engine::Prefs& prefs() {
    return engine::Rt().prefs();
}

// Reads a 64-bit number kept as text. Empty, non-numeric or out-of-range text leaves value at 0,
// while "12ab" gives 12 because parsing stops at the first character that does not fit.
int64_t StoredLong(std::string_view key) {
    const std::string text = prefs().GetString(key);
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Player 42 gets keys such as 42PlayerMoney, so players on one device keep separate balances. With
// no id stored the prefix is 0.
std::string OfPlayer(const char* key) {
    return std::to_string(CGBase::UserId()) + key;
}

}  // namespace

// Looked up on each call, so a new id at once changes the keys of the balances and the player that
// the reply router compares requests with.
int64_t CGBase::UserId() {
    return StoredLong(GameUtils::CommonUtils_PlayerID);
}

void CGBase::SetUserId(int64_t id) {
    // Set the id before storing money or gold for that player, or the amounts land under the
    // former id.
    prefs().SetString(GameUtils::CommonUtils_PlayerID, std::to_string(id));
}

std::string CGBase::UserStrategy() {
    return prefs().GetString(kStrategyKey);
}

void CGBase::SetUserStrategy(std::string_view letter) {
    prefs().SetString(kStrategyKey, letter);
}

bool IsStrategy(std::string_view letters) {
    const std::string letter = CGBase::UserStrategy();
    // The letters form a set: "CD" matches strategy C or D. The size test matters because an empty
    // strategy would be found in any text, and a stored "CD" would match as a substring.
    return letter.size() == 1 && letters.find(letter) != std::string_view::npos;
}

// Kept in the secret store, unlike the other values here, which are in the prefs.
std::string CGBase::PLAYER_TOKEN() {
    return engine::Secrets().Get(GameUtils::CommonUtils_PlayerToken);
}

void CGBase::SetPlayerToken(const std::string& token) {
    engine::Secrets().Set(GameUtils::CommonUtils_PlayerToken, token);
}

int CGBase::PlayerMaxLevel() {
    return prefs().GetCount(kMaxLevelKey, 1);
}

void CGBase::SetPlayerMaxLevel(int level) {
    // Levels start at 1, so 0 or -3 is stored as 1.
    prefs().SetInt(kMaxLevelKey, std::max(level, 1));
}

int CGBase::UserMaxPassNum() {
    return prefs().GetCount(kPassNumKey, 1);
}

void CGBase::SetUserMaxPassNum(int passNum) {
    // The same floor as for the level: a pass number of 0 is stored as 1.
    prefs().SetInt(kPassNumKey, std::max(passNum, 1));
}

float CGBase::GetPlayerMoney() {
    return prefs().GetFloat(OfPlayer(kMoneyKey));
}

void CGBase::SetPlayerMoney(float money) {
    // Stored before the notice, so code that reacts to OnMoneyChange reads the new amount.
    prefs().SetFloat(OfPlayer(kMoneyKey), money);
    RedPacketGlobalConfig::OnMoneyChange();
}

float CGBase::GetPlayerTotalMoney() {
    return prefs().GetFloat(OfPlayer(kTotalMoneyKey));
}

// Gives no change notice, unlike the setters of money and gold.
void CGBase::SetPlayerTotalMoney(float money) {
    prefs().SetFloat(OfPlayer(kTotalMoneyKey), money);
}

int64_t CGBase::GetPlayerGold() {
    return StoredLong(OfPlayer(kGoldKey));
}

void CGBase::SetPlayerGold(int64_t gold) {
    // Written as text, which keeps all 64 bits, and read back through StoredLong.
    prefs().SetString(OfPlayer(kGoldKey), std::to_string(gold));
    RedPacketGlobalConfig::OnGoldChange();
}

}  // namespace reward
