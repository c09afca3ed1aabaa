/*
 * Holds each panel name twice: as a constant for code that asks for one panel, and in All for code
 * that walks the whole set. Nothing ties the two together, so a name that is added, renamed or
 * removed must be changed in both places. Each constant's text equals its identifier, letter for
 * letter. The members are constexpr and therefore implicitly inline, so the header can be included
 * in many source files without duplicate definitions.
 */
#pragma once

#include <array>
#include <string_view>

// The panel names: each the file name of its template and the name its controller reports.
struct UIName {
    // These are plain character pointers, so == between two of them compares addresses, not text.
    // Compare through std::string or std::string_view, as All's element type does.
    static constexpr const char* UIRealName = "UIRealName";
    static constexpr const char* UIAgreement = "UIAgreement";
    static constexpr const char* UIAgeTips = "UIAgeTips";
    // One name can be the start of another, as UILoad is shared here and in UILoadReconnection, so
    // match whole names and not prefixes.
    static constexpr const char* UILoading = "UILoading";
    static constexpr const char* UILoadReconnection = "UILoadReconnection";
    static constexpr const char* UIWait = "UIWait";
    static constexpr const char* UILogin = "UILogin";
    static constexpr const char* UIGetMoneyEx = "UIGetMoneyEx";
    static constexpr const char* UIConfirm = "UIConfirm";
    static constexpr const char* UIMask = "UIMask";
    static constexpr const char* UITips = "UITips";
    static constexpr const char* UIGameTips = "UIGameTips";
    static constexpr const char* UIGM = "UIGM";
    static constexpr const char* UIReconnect = "UIReconnect";
    // The spelling is part of the value: a template or a table row that names this panel must use
    // the same letters, so correcting it here alone would break the match.
    static constexpr const char* UISeting = "UISeting";
    // GuideOverlay compares a step's Trigger with this text as its own literal, not through this
    // constant, so a rename has to be made there as well.
    static constexpr const char* RacePanel = "RacePanel";
    static constexpr const char* UIGamePause = "UIGamePause";
    static constexpr const char* UIResult = "UIResult";
    static constexpr const char* RacePanelBackPlay = "RacePanelBackPlay";
    static constexpr const char* IUIMapBackPlay = "IUIMapBackPlay";
    // Names that begin with IUI are separate panels from those that begin with UI: IUIMain and
    // UIMain are both in the table, and a lookup by one does not find the other.
    static constexpr const char* IUIMain = "IUIMain";
    static constexpr const char* IUIRank = "IUIRank";
    static constexpr const char* IUIRankStage = "IUIRankStage";
    static constexpr const char* IUICarAtlas = "IUICarAtlas";
    static constexpr const char* IUICarInfo = "IUICarInfo";
    static constexpr const char* IUICarBuyPower = "IUICarBuyPower";
    static constexpr const char* IUICarShop = "IUICarShop";
    static constexpr const char* IUIShowCar = "IUIShowCar";
    static constexpr const char* IUIMap = "IUIMap";
    static constexpr const char* IUIMapCarTrialShow = "IUIMapCarTrialShow";
    static constexpr const char* IUIMapCarTrialBuy = "IUIMapCarTrialBuy";
    static constexpr const char* IUIMapReward = "IUIMapReward";
    static constexpr const char* IUIMapFuHuo = "IUIMapFuHuo";
    // Differs from UIGuide by its first letter only. Both are listed, so check which one a caller
    // means.
    static constexpr const char* IUIGuide = "IUIGuide";
    static constexpr const char* IUIEditStageSearch = "IUIEditStageSearch";
    static constexpr const char* IUIEditStageRacePanel = "IUIEditStageRacePanel";
    static constexpr const char* IUIEditStageResult = "IUIEditStageResult";
    static constexpr const char* IUIEditStageFuHuo = "IUIEditStageFuHuo";
    static constexpr const char* IUIEffectCloud = "IUIEffectCloud";
    static constexpr const char* IUICustomMap = "IUICustomMap";
    static constexpr const char* IUICustomMapConfirm = "IUICustomMapConfirm";
    static constexpr const char* UIMain = "UIMain";
    static constexpr const char* UIShop = "UIShop";
    static constexpr const char* UILog = "UILog";
    static constexpr const char* UIParkingMap = "UIParkingMap";
    static constexpr const char* UIGuide = "UIGuide";
    static constexpr const char* UICarMenu = "UICarMenu";
    static constexpr const char* UICarInformation = "UICarInformation";
    static constexpr const char* UICarLevelUp = "UICarLevelUp";
    static constexpr const char* UICarSell = "UICarSell";
    static constexpr const char* UICarShop = "UICarShop";
    static constexpr const char* UICarShopGetNewCar = "UICarShopGetNewCar";
    static constexpr const char* UICarShopLevelUp = "UICarShopLevelUp";
    static constexpr const char* UITask = "UITask";
    static constexpr const char* UITaskComplete = "UITaskComplete";
    static constexpr const char* UIAchievement = "UIAchievement";
    static constexpr const char* UIAchievementComplete = "UIAchievementComplete";
    static constexpr const char* UIStart = "UIStart";
    static constexpr const char* SelectStagePanel = "SelectStagePanel";
    static constexpr const char* UIChallenge = "UIChallenge";
    // Another text that GuideOverlay repeats as a literal, while UIChallengeRaceLose is not among
    // those it tests.
    static constexpr const char* UIChallengeRaceWin = "UIChallengeRaceWin";
    static constexpr const char* UIChallengeRaceLose = "UIChallengeRaceLose";
    static constexpr const char* UIBuildMenu = "UIBuildMenu";
    static constexpr const char* UIBuildMenuCreate = "UIBuildMenuCreate";
    static constexpr const char* UIBuildLevelUp = "UIBuildLevelUp";
    static constexpr const char* UIBuildDetail = "UIBuildDetail";
    static constexpr const char* UIBuildRemove = "UIBuildRemove";
    static constexpr const char* UIBuildInfo = "UIBuildInfo";
    static constexpr const char* UIBuildList = "UIBuildList";
    static constexpr const char* UIGamePauseBianJi = "UIGamePauseBianJi";
    static constexpr const char* UIChallengePause = "UIChallengePause";
    // GuideOverlay tests for exactly this text, so longer names that start with it, such as
    // UIBianJiRace, do not count as this panel.
    static constexpr const char* UIBianJi = "UIBianJi";
    static constexpr const char* UIBianJiLose = "UIBianJiLose";
    // The last of the four names that GuideOverlay repeats as literals.
    static constexpr const char* UIChallengeRace = "UIChallengeRace";
    static constexpr const char* UIBianJiTiaoZhanWin = "UIBianJiTiaoZhanWin";
    static constexpr const char* UIBianJiRaceLose = "UIBianJiRaceLose";
    // A name added to the table needs its entry in All and a higher count there, because the 77 is
    // written by hand. Too many entries fail to compile, but too few compile quietly and leave
    // empty views at the end.
    static constexpr const char* UIBianJiRace = "UIBianJiRace";

    // Every name above, in table order.
    static constexpr std::array<std::string_view, 77> All = {
        "UIRealName",
        "UIAgreement",
        "UIAgeTips",
        "UILoading",
        "UILoadReconnection",
        "UIWait",
        "UILogin",
        "UIGetMoneyEx",
        "UIConfirm",
        "UIMask",
        "UITips",
        "UIGameTips",
        "UIGM",
        "UIReconnect",
        "UISeting",
        "RacePanel",
        "UIGamePause",
        "UIResult",
        "RacePanelBackPlay",
        "IUIMapBackPlay",
        "IUIMain",
        "IUIRank",
        "IUIRankStage",
        "IUICarAtlas",
        "IUICarInfo",
        "IUICarBuyPower",
        "IUICarShop",
        "IUIShowCar",
        "IUIMap",
        "IUIMapCarTrialShow",
        "IUIMapCarTrialBuy",
        "IUIMapReward",
        "IUIMapFuHuo",
        "IUIGuide",
        "IUIEditStageSearch",
        "IUIEditStageRacePanel",
        "IUIEditStageResult",
        "IUIEditStageFuHuo",
        "IUIEffectCloud",
        "IUICustomMap",
        "IUICustomMapConfirm",
        "UIMain",
        "UIShop",
        "UILog",
        "UIParkingMap",
        "UIGuide",
        "UICarMenu",
        "UICarInformation",
        "UICarLevelUp",
        "UICarSell",
        "UICarShop",
        "UICarShopGetNewCar",
        "UICarShopLevelUp",
        "UITask",
        "UITaskComplete",
        "UIAchievement",
        "UIAchievementComplete",
        "UIStart",
        "SelectStagePanel",
        "UIChallenge",
        "UIChallengeRaceWin",
        "UIChallengeRaceLose",
        "UIBuildMenu",
        "UIBuildMenuCreate",
        "UIBuildLevelUp",
        "UIBuildDetail",
        "UIBuildRemove",
        "UIBuildInfo",
        "UIBuildList",
        "UIGamePauseBianJi",
        "UIChallengePause",
        "UIBianJi",
        "UIBianJiLose",
        "UIChallengeRace",
        "UIBianJiTiaoZhanWin",
        "UIBianJiRaceLose",
        "UIBianJiRace",
    };
};
