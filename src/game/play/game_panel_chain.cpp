/*
 * Plays a merge chain as a loop of timelines. MergeAnim takes the merges from the model, applies
 * levels, score and recycling at once, and lets the timeline show them; when it completes,
 * SlideThenMerge calls MergeAnim again with the blocks that merged or moved. A step without merges
 * goes to EndChain, which pays for long chains, and on to CheckGameOver, which offers a revive or
 * saves, and then gives touch back.
 */
#include "framework/config/game_config_helper.h"
#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "game/play/game_panel.h"
#include "game/play/item_pool.h"
#include "game/reward_host/red6_manager.h"
#include "game/screens/view_manager.h"
#include "game/sound/sound_manager.h"
#include "services/bridge/game_plugin.h"

namespace game {
namespace {

constexpr float kPunchSeconds = 0.1f;
constexpr float kSlideSeconds = 0.14f;
constexpr float kSparkleSeconds = 0.6f;
constexpr int kMergeVibrationMillis = 40;
constexpr int kUnpaidSteps = 2;
constexpr int kGoldPerPaidStep = 6;

// A chain gathers pace.
float MergeSeconds(int frequency) {
    // Step 0 takes 0.26 seconds, and step 10 takes 0.26 / 1.3 = 0.2.
    return 0.26f / (1 + 0.03f * frequency);
}

}  // namespace

// One step of a chain; `frequency` counts the steps before it.
void GamePanel::MergeAnim(int frequency, const Blocks& items) {
    const std::vector<MergeData> merges = gplt.CycleIndex(items);
    if (merges.empty()) return EndChain(frequency);

    const float mergeSeconds = MergeSeconds(frequency);
    const Tween timeline = tween::Sequence(*this);
    Blocks reCheck;
    for (const MergeData& merge : merges) {
        // Merge comes before ShowMerge because it gives the target its new level, whose colour the
        // streaks take. The absorbed blocks are in the pool by then, but their index still tells
        // where they came from.
        Merge(merge);
        ShowMerge(merge, frequency);
        CubeItem& target = ViewOf(merge.TargetItem);
        // The punch ends just as the slide begins: in step 0 it runs from 0.16 to 0.26 seconds,
        // and the slide from there to 0.40.
        timeline.Insert(mergeSeconds - kPunchSeconds, target.GetMergeTargetAnim(kPunchSeconds))
            .InsertCallback(mergeSeconds - kPunchSeconds, [this, &target] { Sparkle(target); });
        reCheck.push_back(&target);
    }
    timeline.InsertCallback(mergeSeconds, [this] {
        // Emptying the shared list here keeps the next step from handing the same streaks back
        // twice.
        for (AnimItem* streak : std::exchange(streaks_, {})) pool->EnAnim(*streak);
    });

    // The gaps close only after all merges of the step are applied. A target that also moves is
    // listed once, or it would get two slides and be examined twice.
    for (Block* moved : gplt.UpdatePos()) {
        if (std::ranges::count(reCheck, moved) == 0) reCheck.push_back(moved);
    }
    SlideThenMerge(timeline, reCheck, mergeSeconds, kSlideSeconds, frequency + 1);
}

void GamePanel::SlideThenMerge(const Tween& timeline, const Blocks& blocks, float at, float seconds,
                               int frequency) {
    for (Block* block : blocks) {
        const Vec2 cell = CellPosition(block->index.x, block->index.y);
        timeline.Insert(at, tween::Move(ViewOf(block).node(), cell, seconds));
    }
    // The block list is captured by copy, as it must outlive this call.
    motion_ = timeline.OnComplete([this, blocks, frequency] { MergeAnim(frequency, blocks); });
}

void GamePanel::Merge(const MergeData& data) {
    data.TargetItem->SetStatus(data.TargetIndex.type);
    Recycle(data.MoveItems);
    _view->AddScore(BlockValue(data.TargetIndex.type));
}

void GamePanel::ShowMerge(const MergeData& data, int frequency) {
    const CubeItem& target = ViewOf(data.TargetItem);
    for (const Block* absorbed : data.MoveItems) {
        AnimItem& streak = *streaks_.emplace_back(&pool->DeAnim(streakLayer));
        streak.SetStatus(target.color(), target.node(), data.TargetIndex, absorbed->index);
        streak.Play(frequency);
    }
    SoundManager::Instance()->PlayMergeSound(frequency);
    SoundManager::Instance()->SetVibrator(kMergeVibrationMillis);
}

void GamePanel::Sparkle(const CubeItem& target) {
    EffItem& effect = pool->DeEff(effectLayer);
    effect.SetStatus(target.color(), target.node().anchoredPosition).Play();
    tween::Delay(*this, kSparkleSeconds, [this, &effect] { pool->EnEff(effect); });
}

void GamePanel::EndChain(int frequency) {
    SoundManager& sound = *SoundManager::Instance();
    if (frequency == 0) sound.PlayOneSound(sound.strike);
    // The first two steps pay nothing: a chain of 5 earns 6 * (5 - 2) = 18 gold.
    if (frequency > kUnpaidSteps) {
        _view->ShowNumeric(NumericType::Gold, _view->AddGold(kGoldPerPaidStep * (frequency - kUnpaidSteps)));
    }
    CheckGameOver();
}

void GamePanel::CheckGameOver() {
    if (gplt.CheckGameOver()) {
        _view->ShowWindow(WindowType::Revive);
    } else {
        OfferRating();
        if (_data->NoviceGuide() >= kGuideFinished) Red6Manager::Instance().CopyRedBubble();
        // After a prop the undo stays off, and the flag is cleared so that the next plain shot
        // offers it again.
        if (!std::exchange(_prop, false)) SetBackBtnStatus(true);
        gplt.Save();
    }
    SetClickStatus(true);
}

// Once for each installation.
void GamePanel::OfferRating() {
    const auto config = framework::GameConfigHelper::GetConfig();
    if (!ReadFlag(PrefsKey::ShowCommentKey) || _data->MergeHighest() < config->showComment) return;
    services::GamePlugin::showCommentPrompt();
    WriteFlag(PrefsKey::ShowCommentKey, false);
}

}  // namespace game
