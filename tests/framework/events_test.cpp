/*
 * Drives FEvent with small listeners that sum what they hear, so a total tells how often and with
 * which values a handler ran. The cases cover equal handlers, changes made in the middle of a
 * broadcast, and a handler that throws.
 */
#include "framework/events/fevent.h"
#include "support/engine_test.h"

namespace {

using framework::FEvent;

struct Listener : engine::Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(FEvent, EqualHandlersRunOnceEachAndAreRemovedTogether) {
    FEvent<int> event;
    Listener listener, other;
    event.AddEventHandler(listener, &Listener::Add);
    const framework::IRelease handle = event.Subscribe(listener, &Listener::Add);
    event.AddEventHandler(other, &Listener::Add);
    // Subtract was not added, so this must leave both Add handlers of the listener in place.
    event.RemoveEventHandler(listener, &Listener::Subtract);
    event.BroadCastEvent(1);
    // One release takes away both equal handlers and the second changes nothing: listener stays at
    // 1 + 1 while other reaches 1 + 10.
    handle.Release();
    handle.Release();
    event.BroadCastEvent(10);
    EXPECT_EQ(listener.total, 2);
    EXPECT_EQ(other.total, 11);
}

TEST(FEvent, ChangesDuringABroadcastCountFromTheNextButDeathCountsAtOnce) {
    FEvent<int> event;
    Listener changer, removed, added;
    auto doomed = std::make_unique<Listener>();
    // Runs in the second broadcast too and adds the handler once more; added still ends at 10, not
    // 20, because that addition waits for a third broadcast.
    event.AddEventHandler(changer, [&](int) {
        event.RemoveEventHandler(removed, &Listener::Add);
        event.AddEventHandler(added, &Listener::Add);
        doomed.reset();
    });
    event.AddEventHandler(removed, &Listener::Add);
    event.AddEventHandler(*doomed, [](int) { FAIL(); });
    event.BroadCastEvent(1);
    event.BroadCastEvent(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
}

TEST(FEvent, AThrowingHandlerEndsTheBroadcast) {
    FEvent<int> event;
    Listener listener;
    event.AddEventHandler(listener, [](int) { throw std::runtime_error("no"); });
    event.AddEventHandler(listener, &Listener::Add);
    EXPECT_THROW(event.BroadCastEvent(1), std::runtime_error);
    EXPECT_EQ(listener.total, 0);
}

}  // namespace
