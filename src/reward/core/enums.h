#pragma once

// The enumerations that the core and the windows share. Several travel to the server as numbers.

namespace reward {

// What a badge counts.
enum class Red2RedPointType {
    nu = 0,
    task1 = 1,
    task2 = 2,
    taskMoment = 3,
    AllTask = 4,
    CountDownRed = 5,
    Red388Plane = 6,
    Red3100Plane = 7,
    task2AndMoment = 8,
    Red4Sign = 9,
    Red4FuLi = 10,
    Red4SevenSign = 11,
    Red4TenSign = 12,
    Red6Sign = 13,
    Red6Wheel = 14,
    Red6CashTime = 15,
    Red6Daka = 16,
};

// The feature that paid a reward; it selects the request that doubles it.
enum class DoubleRewardType {
    None = 0,
    Sign = 1,
    GamePass = 2,
    RedRain = 3,
    BubbleRed = 4,
    AD = 5,
    EveryDayTask = 6,
    Achieve = 7,
    MomentSign = 8,
    CountDownRed = 9,
    BubbleBox = 10,
    TimeCount = 11,
};

// The source of a strategy F red packet.
enum class Red6DividentType {
    Level = 1,
    Bubble = 2,
    PiggyBank = 3,
    Task = 4,
    Achieve = 5,
    Wheel = 6,
    Sign = 7,
    ForceAD = 8,
    LevelLong = 9,
    Daka = 100,
};

enum class RedPacketMoveType { RedPacket = 0, FuLi = 1, Gold = 2 };

enum class Red2BubbleType { redPacket = 1, Box = 2 };

enum class Red3ImageTipType { Get88Chance = 0, Get100Chance = 1 };

enum class GuideType { SignGuide = 0, Red3CountDown = 1 };

enum class LoginType { wechat = 0, apple = 1 };

enum class RedPacketSoundEnum { GetRedPacket = 0 };

}  // namespace reward
