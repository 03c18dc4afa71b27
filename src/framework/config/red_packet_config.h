/*
 * Carries the reward layer's settings as plain data, embedded in each game row as redPacketConfig.
 * The initializers are the values in force when a row brings no such block, so changing one
 * changes the behaviour for those rows. The code that reads a setting decides its effect; nothing
 * here checks ranges or keeps related settings consistent.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace framework {

// The host's settings for the reward layer. A prefix red2_ to red6_ names the strategy, B to F, that a
// setting serves.
struct RedPacketConfig {
    // Off by default, which is what keeps the rewards off for a row without this block, although
    // many of the narrower switches below default to true.
    bool isOpenRedEnvelope = false;
    bool isOpenPhoneWheel = false;
    // Distinct from the list of the same name in GameConfig; filling one does not fill the other.
    // Both start empty, so check before taking an entry.
    std::vector<std::string> redPacketServerUrl;
    bool debugOn = false;
    // True here while GameConfig's own isForceOpenRed is false, so the two disagree until a
    // document sets them.
    bool isForceOpenRed = true;
    bool isOpenCertification = false;
    bool isADSuccessCountTime = false;
    // This and the next two intervals have namesakes in GameConfig that start at 0; reading the
    // wrong struct gives 0 where 50, 30 or 20 is expected.
    float getRedPacketSuccessInterval = 50;
    float getRedPacketFailInterval = 30;
    float getRedPacketWaitInterval = 20;
    float firstRedPacketInterval = 15;
    int redPacketCloseEventNum = 3;
    int redPacketOpenEventNum = 5;
    bool isAbroad = false;
    // Text settings have no initializer because std::string starts empty; a reader must cope with
    // that when the document leaves them out.
    std::string fakerPacketName;
    bool showGetEffect = false;
    std::string winnersUrl;
    int abroadCloseRedCpInterval = 1;
    int abroadFreeRedNum = 3;
    bool red2_isOpenRedRain = false;
    bool red2_isOpenSign = true;
    bool red2_isOpenLottery = false;
    bool red2_isTenCountDownRed = true;
    bool red3_isOpenTigerWheel = true;
    int red3_888CheckShowInterval = 60;
    float red3_888InterVideoMinPiece = 0.01525f;
    int red3_888ShowInterval = 500;
    int maxSignDay = 50;
    bool red3_isOpen88Plane = true;
    bool red3_isOpen100Plane = true;
    // A float, whereas red3_888CashLimit below is an int with the same starting amount, 250. They
    // are independent, so changing one limit does not move the other.
    float taskOpenCashLimit = 250.0f;
    int red3_888CashLimit = 250;
    int red3_normalCloseCPInterval = 3;
    bool red3_GetRewardOpenNative = false;
    std::string aboutUsUrl;
    std::string logoutUrl;
    bool isCanLogout = true;
    bool isShowPlayerInfo = true;
    bool red4_isOpenSign = true;
    bool red4_isOpenFuLi = true;
    bool red4_isOpenDailyRed = true;
    int red4_GamePassOpenWindowInterval = 15;
    int red4_ContinuousCloseShowCP = 2;
    bool isOpenTask = true;
    // Empty unless the document lists something.
    std::vector<std::string> forceCloseModel;
    bool red2_HaveGold = true;
    bool red4_OpenLuckRed = true;
    bool red5_isDaKaEnabled = true;
    int red5_DaKaShowMoney = 330;
    float showImageCPInterval = 40;
    bool abroad_isGoldPlaneEnable = true;
    float abroad_BubbleInterval = 100;
    bool abroad_isEveryDayNotificationsEnable = true;
    bool abroad_isMoneyNotificationsEnable = true;
    float abroad_GoldInterval = 3;
    bool red6_GamePassRewardIcon = true;
    bool red6_PiggyBankIcon = true;
    bool red6_isOpenWheel = true;
    bool red6_isOpenBubble = true;
    bool red6_isOpenCashNumAdd = true;
    int red6_openRedPacketImageStartTime = 10;
    int red6_getPacketImageCPInterval = 1;
    float red6_getPacketImageCPDelay = 0.5f;
    bool isForceWechatLogin = true;
    bool trackingCashReport = true;

    // Every member above is repeated here by name; one that is declared but not listed would keep
    // its initializer whatever the document says.
    JSON_FIELDS(isOpenRedEnvelope, isOpenPhoneWheel, redPacketServerUrl, debugOn, isForceOpenRed,
                isOpenCertification, isADSuccessCountTime, getRedPacketSuccessInterval,
                getRedPacketFailInterval, getRedPacketWaitInterval, firstRedPacketInterval,
                redPacketCloseEventNum, redPacketOpenEventNum, isAbroad, fakerPacketName, showGetEffect,
                winnersUrl, abroadCloseRedCpInterval, abroadFreeRedNum, red2_isOpenRedRain, red2_isOpenSign,
                red2_isOpenLottery, red2_isTenCountDownRed, red3_isOpenTigerWheel, red3_888CheckShowInterval,
                red3_888InterVideoMinPiece, red3_888ShowInterval, maxSignDay, red3_isOpen88Plane,
                red3_isOpen100Plane, taskOpenCashLimit, red3_888CashLimit, red3_normalCloseCPInterval,
                red3_GetRewardOpenNative, aboutUsUrl, logoutUrl, isCanLogout, isShowPlayerInfo,
                red4_isOpenSign, red4_isOpenFuLi, red4_isOpenDailyRed, red4_GamePassOpenWindowInterval,
                red4_ContinuousCloseShowCP, isOpenTask, forceCloseModel, red2_HaveGold, red4_OpenLuckRed,
                red5_isDaKaEnabled, red5_DaKaShowMoney, showImageCPInterval, abroad_isGoldPlaneEnable,
                abroad_BubbleInterval, abroad_isEveryDayNotificationsEnable,
                abroad_isMoneyNotificationsEnable, abroad_GoldInterval, red6_GamePassRewardIcon,
                red6_PiggyBankIcon, red6_isOpenWheel, red6_isOpenBubble, red6_isOpenCashNumAdd,
                red6_openRedPacketImageStartTime, red6_getPacketImageCPInterval, red6_getPacketImageCPDelay,
                isForceWechatLogin, trackingCashReport)
};

}  // namespace framework
