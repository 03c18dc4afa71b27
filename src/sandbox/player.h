// One account, seen together with its strategy's table at one moment.
//
// An account is a flat JSON object under the protocol's own field names, plus a few fields that only the
// server reads. A field that is absent counts as 0, false or empty.
#pragma once

#include <cstdint>
#include <string>

#include "sandbox/store.h"

namespace sandbox {

inline constexpr int64_t kSecondsPerDay = 86400;
inline constexpr int kTicketsPerYuan = 10000;

// Thrown by a rule to turn the request down. Whatever the request had changed is dropped.
struct Refusal {
    std::string tip;
};

void Require(bool condition, const char* tip);

char LetterOf(const Json& account);

// The row whose `key` is `id`; a refusal when there is none.
const Json& RowWith(const Json& rows, const char* key, int id);

// The kinds of line in the money record. A gold line has the negative number.
enum class Entry {
    GamePass = 1,
    GamePassDoubled = 2,
    Sign = 3,
    SignDoubled = 4,
    CashDraw = 5,
    Lottery = 6,
    Withdrawal = 7,
    Rain = 8,
    RainDoubled = 9,
    Bubble = 10,
    BubbleDoubled = 11,
    Task = 13,
    Moment = 15,
    Countdown = 16,
    Box = 17,
    BoxDoubled = 18,
    TaskDoubled = 19,
    MomentDoubled = 21,
    CountdownDoubled = 22,
    GoldSpent = 24,
    GoldConverted = 25,
    SlotMachine = 30,
    Wheel = 32,
    DailyPacket = 102,
    DailyPacketDoubled = 103,
};

// What an advert can double, as the client numbers it.
enum class Doubling {
    None,
    Sign,
    GamePass,
    Rain,
    Bubble,
    Advert,
    DailyTask,
    Achievement,
    Moment,
    Countdown,
    Box,
    TimeCount,
};

struct Prize {
    double amount = 0;
    bool isGold = false;

    Json Reply() const;  // the fields that describe it to the client
};

class Player {
public:
    Player(Json account, Json table, int64_t nowMs, uint64_t seed);

    Json account;
    const Json table;
    const int64_t nowMs;

    const Json& rule(const char* name) const;
    const Json& page(const char* name) const;

    int64_t Count(const std::string& field) const;
    double Amount(const std::string& field) const;
    bool Flag(const std::string& field) const;
    int64_t Add(const std::string& field, int64_t amount = 1);  // returns the sum
    void Use(const std::string& field, const char* tip, int64_t amount = 1);
    void SetOnce(const std::string& flag, const char* tip);

    // Fields that the protocol carries as JSON inside a text.
    Json List(const std::string& field) const;
    bool Listed(const std::string& field, int id) const;
    void Enlist(const std::string& field, int id);
    void ListOnce(const std::string& field, int id, const char* tip);

    // Repeatable from the seed. `range` is [low, high], both included.
    int Roll(const Json& range);
    double RollYuan(const Json& range);
    int RollIndex(const Json& rows);

    void Pay(Prize prize, Entry entry);
    // Pays, and lets one advert pay the same again.
    Json PayDoubling(Prize prize, Entry entry, Doubling doubling, Entry doubledEntry);
    void OfferDoubling(Prize prize, Doubling doubling, Entry entry);
    void AddMoney(const std::string& field, double yuan);
    void Record(Entry entry, double amount, const Json& balance);

    // Runs the countdowns down, and starts a new day if the clock has passed midnight UTC.
    void CatchUp();

private:
    uint64_t Draw(uint64_t choices);
    void StartDay(int64_t day);

    uint64_t seed_;
};

}  // namespace sandbox
