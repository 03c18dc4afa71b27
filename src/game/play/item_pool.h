/*
 * Keeps a queue of idle objects for each kind, with typed methods over the shared Take and Put.
 * Take serves from the front and Put adds at the back, so the object idle longest is reused first.
 */
#pragma once

// Blocks, streaks and effects are reused: handing one back hides it, and an empty pool copies its template.

#include <deque>

#include "game/play/cube_item.h"
#include "game/play/effects.h"

namespace game {

class ItemPool : public Component {
public:
    CubeItem& DeCube(Node* parent = nullptr) { return Take(cubes, *itemModule, parent); }
    AnimItem& DeAnim(Node* parent = nullptr) { return Take(anims, *animModule, parent); }
    EffItem& DeEff(Node* parent = nullptr) { return Take(effs, *effModule, parent); }
    EffItem& DeEff2(Node* parent = nullptr) { return Take(effs2, *eff2Module, parent); }

    void EnCube(CubeItem& item) { Put(cubes, item); }
    void EnAnim(AnimItem& item) { Put(anims, item); }
    void EnEff(EffItem& item) { Put(effs, item); }
    void EnEff2(EffItem& item) { Put(effs2, item); }

    // Warms the pools up, one object a frame.
    Routine Create();

    BIND_FIELDS(Component, itemModule, animModule, effModule, eff2Module, itemFloor, animFloor, effFloor)

private:
    template <class T>
    T& Take(std::deque<T*>& idle, const T& module, Node* parent) {
        if (!parent) parent = &node();
        // A reused object comes back still hidden and with its last colour, level or position, so
        // the caller has to set it up and show it.
        if (idle.empty()) return engine::Clone(module, parent);
        T& item = *idle.front();
        idle.pop_front();
        item.node().SetParent(parent);
        return item;
    }

    template <class T>
    static void Put(std::deque<T*>& idle, T& item) {
        item.node().SetActive(false);
        // Nothing checks for duplicates: an object must be handed back once per use, or two
        // callers would receive the same one.
        idle.push_back(&item);
    }

    template <class T>
    Routine Fill(std::deque<T*>* idle, const T* module, int count);

    CubeItem* itemModule = nullptr;
    AnimItem* animModule = nullptr;
    EffItem *effModule = nullptr, *eff2Module = nullptr;
    // How many of each kind Create prepares; the second effect has no floor and is copied on
    // demand.
    int itemFloor = 20, animFloor = 4, effFloor = 2;
    std::deque<CubeItem*> cubes;
    std::deque<AnimItem*> anims;
    std::deque<EffItem*> effs, effs2;
};

}  // namespace game
