/*
 * Fills the pools one after another with hidden copies; the default floors of 20, 4 and 2 spread
 * over 26 frames.
 */
#include "game/play/item_pool.h"

namespace game {

template <class T>
Routine ItemPool::Fill(std::deque<T*>* idle, const T* module, int count) {
    for (int i = 0; i < count; ++i) {
        Put(*idle, engine::Clone(*module, &node()));
        co_await engine::NextFrame();
    }
}

Routine ItemPool::Create() {
    co_await Fill(&cubes, itemModule, itemFloor);
    co_await Fill(&anims, animModule, animFloor);
    co_await Fill(&effs, effModule, effFloor);
}

}  // namespace game
