#include "sandbox/player.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace sandbox {
namespace {

constexpr size_t kRecordLinesKept = 100;

void RunDown(Json& seconds, int64_t elapsed) {
    if (seconds.is_number()) seconds = std::max<int64_t>(0, seconds.get<int64_t>() - elapsed);
}

// A countdown is a number of seconds, a record with "surplusTime", a list of those, or JSON text of one.
void RunCountdown(Json& value, int64_t elapsed) {
    if (value.is_string()) {
        Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (inner.is_discarded()) return;
        RunCountdown(inner, elapsed);
        value = inner.dump();
    } else if (value.is_array()) {
        for (Json& item : value) RunCountdown(item, elapsed);
    } else {
        RunDown(value.is_object() ? value["surplusTime"] : value, elapsed);
    }
}

}  // namespace

void Require(bool condition, const char* tip) {
    if (!condition) throw Refusal{tip};
}

char LetterOf(const Json& account) {
    return account.at("userType").get<std::string>().at(0);
}

const Json& RowWith(const Json& rows, const char* key, int id) {
    for (const Json& row : rows) {
        if (row.value(key, -1) == id) return row;
    }
    throw Refusal{"没有这项奖励"};
}

Json Prize::Reply() const {
    return {{"redMoney", isGold ? 0 : amount},
            {"bonusType", isGold ? 1 : 0},
            {"gold", isGold ? std::llround(amount) : 0}};
}

Player::Player(Json account, Json table, int64_t nowMs, uint64_t seed)
    : account(std::move(account)), table(std::move(table)), nowMs(nowMs), seed_(seed) {}

const Json& Player::rule(const char* name) const {
    return table.at("rules").at(name);
}

const Json& Player::page(const char* name) const {
    return table.at("pages").at(name);
}

int64_t Player::Count(const std::string& field) const {
    return account.value(field, int64_t{0});
}

double Player::Amount(const std::string& field) const {
    return account.value(field, 0.0);
}

bool Player::Flag(const std::string& field) const {
    return account.value(field, false);
}

int64_t Player::Add(const std::string& field, int64_t amount) {
    const int64_t sum = Count(field) + amount;
    account[field] = sum;
    return sum;
}

void Player::Use(const std::string& field, const char* tip, int64_t amount) {
    Require(Add(field, -amount) >= 0, tip);
}

void Player::SetOnce(const std::string& flag, const char* tip) {
    Require(!Flag(flag), tip);
    account[flag] = true;
}

Json Player::List(const std::string& field) const {
    Json list = Json::parse(account.value(field, ""), nullptr, false);
    return list.is_array() ? list : Json::array();
}

bool Player::Listed(const std::string& field, int id) const {
    const Json list = List(field);
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Player::Enlist(const std::string& field, int id) {
    if (Listed(field, id)) return;
    Json list = List(field);
    list.push_back(id);
    account[field] = list.dump();
}

void Player::ListOnce(const std::string& field, int id, const char* tip) {
    Require(!Listed(field, id), tip);
    Enlist(field, id);
}

// The count of draws is in the account, so the sequence carries on across a restart.
uint64_t Player::Draw(uint64_t choices) {
    std::seed_seq sequence{seed_, seed_ >> 32, static_cast<uint64_t>(Add("drawCount"))};
    return std::mt19937_64(sequence)() % std::max<uint64_t>(choices, 1);
}

int Player::Roll(const Json& range) {
    const int low = range.at(0), high = range.at(1);
    return low + static_cast<int>(Draw(std::max(high - low, 0) + 1));
}

double Player::RollYuan(const Json& range) {
    const auto cents = [&](int end) { return std::lround(range.at(end).get<double>() * 100); };
    return Roll({cents(0), cents(1)}) / 100.0;
}

int Player::RollIndex(const Json& rows) {
    std::vector<int> lots;
    for (int i = 0; i < std::ssize(rows); ++i) {
        lots.insert(lots.end(), std::max(rows.at(i).value("weight", 1), 0), i);
    }
    Require(!lots.empty(), "活动暂未开放");
    return lots[Draw(lots.size())];
}

void Player::Pay(Prize prize, Entry entry) {
    if (prize.isGold) {
        const int64_t balance = Add("currentGold", std::llround(prize.amount));
        Record(static_cast<Entry>(-static_cast<int>(entry)), prize.amount, balance);
        return;
    }
    AddMoney("currentMoney", prize.amount);
    AddMoney("totalMoney", prize.amount);
    Record(entry, prize.amount, Amount("currentMoney"));
}

Json Player::PayDoubling(Prize prize, Entry entry, Doubling doubling, Entry doubledEntry) {
    Pay(prize, entry);
    OfferDoubling(prize, doubling, doubledEntry);
    Json reply = prize.Reply();
    reply["nextMultipleRed"] = prize.isGold ? 0 : prize.amount;
    return reply;
}

void Player::OfferDoubling(Prize prize, Doubling doubling, Entry entry) {
    account["doublings"][std::to_string(static_cast<int>(doubling))] = {
        {"amount", prize.amount}, {"isGold", prize.isGold}, {"entry", entry}};
}

// Rounded to the cent, so that three payments of 0.1 meet a tier of 0.3.
void Player::AddMoney(const std::string& field, double yuan) {
    const double sum = std::round((Amount(field) + yuan) * 100) / 100;
    account[field] = sum;
}

void Player::Record(Entry entry, double amount, const Json& balance) {
    Json line = {{"param", amount}, {"balance", balance}, {"recordType", entry}, {"createTime", nowMs}};
    Json& lines = account["moneyRecord"];
    lines.push_back(std::move(line));
    if (lines.size() > kRecordLinesKept) lines.erase(0);
}

void Player::CatchUp() {
    const int64_t second = nowMs / 1000;
    const int64_t elapsed = std::max<int64_t>(0, second - account.value("seenAtSecond", second));
    account["seenAtSecond"] = second;
    for (const std::string field : table.at("countdowns")) {
        if (account.contains(field)) RunCountdown(account[field], elapsed);
    }
    if (second / kSecondsPerDay > Count("day")) StartDay(second / kSecondsPerDay);
}

void Player::StartDay(int64_t day) {
    if (day > Count("day") + 1) account["cumulateLoginDays"] = 0;
    Add("cumulateLoginDays");
    Add("totalLoginDays");
    account["day"] = day;
    account.merge_patch(table.at("daily"));
}

}  // namespace sandbox
