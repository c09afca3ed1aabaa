/*
 * Fills the component registry with the park editor's panels, widgets and data component, pairing
 * each class with a string equal to its own name. The entries don't depend on one another, and
 * nothing is created here.
 */
#include "park/UIBianJiScreens.h"

#include "app/GameApplication.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/BianJiData.h"
#include "park/ParkPanelData.h"
#include "park/UIBianJiController.h"
#include "park/UIBianJiDialogs.h"
#include "park/UIBianJiRaceController.h"
#include "park/UIEditSelectCar.h"
#include "park/UIEditWaitHideTips.h"
#include "park/UIGamePauseBianJiController.h"
#include "race/RaceResultData.h"
#include "ui/framework/GUIManager.h"

void RegisterParkEditorTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UIBianJiController>("UIBianJiController");
    r.Register<UIBianJiRaceController>("UIBianJiRaceController");
    r.Register<UIBianJiLoseController>("UIBianJiLoseController");
    r.Register<UIBianJiRaceLoseController>("UIBianJiRaceLoseController");
    r.Register<UIBianJiTiaoZhanWinController>("UIBianJiTiaoZhanWinController");
    r.Register<UIGamePauseBianJiController>("UIGamePauseBianJiController");
    // Unlike its neighbours, this type also names four of its members, so each field string has to
    // stay paired with the member pointer beside it; a renamed member keeps its string unless that
    // is changed too.
    r.Register<UIEditSelectCar>("UIEditSelectCar")
        .Field("btnLeft", &UIEditSelectCar::btnLeft)
        .Field("btnRight", &UIEditSelectCar::btnRight)
        .Field("labName", &UIEditSelectCar::labName)
        .Field("labLv", &UIEditSelectCar::labLv);
    r.Register<UIEditWaitHideTips>("UIEditWaitHideTips");
    r.Register<BianJiData>("BianJiData");
}
