/*
 * Makes the car components and screens known by name. RegisterCarsTypes fills the component
 * registry with a name per type and, for some types, the fields that can be set by name;
 * RegisterCarsScreens gives the panel manager a name per controller class. Neither function calls
 * the other, so a program that needs both kinds has to call both.
 */
#include "cars/RegisterCarsTypes.h"
#include "cars/IUICarAtlasController.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarInfoController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUIRankController.h"
#include "cars/IUIShowCarController.h"
#include "cars/UIAchievementCompleteController.h"
#include "cars/UIAchievementController.h"
#include "cars/UICarLevelUpController.h"
#include "cars/UICarMenuController.h"
#include "cars/UICarSellController.h"
#include "cars/UICarShopController.h"
#include "cars/UICarShopGetNewCarController.h"
#include "cars/UICarShopLevelUpController.h"
#include "cars/UIShopController.h"
#include "cars/UITaskCompleteController.h"
#include "cars/UITaskController.h"
#include "ui/framework/GUIManager.h"

#include "cars/IUICarAtlasItem.h"
#include "cars/IUICarShopMoneyItem.h"
#include "cars/IUICarShopScene.h"
#include "cars/IUIRankItem.h"
#include "cars/RenderModelController.h"
#include "cars/UICameraTouchController.h"
#include "cars/RenderModelItem.h"
#include "cars/UICarItem.h"
#include "cars/UICarModelItem.h"
#include "cars/UICarShopScene.h"
#include "cars/UICarInformationController.h"
#include "cars/UISkillItem.h"
#include "cars/main_carView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/RegisterRaceTypes.h"
#include "ui/widgets/UIStarItems.h"

void RegisterCarsTypes()
{
    // RenderModelController searches car models for CarMaterials and CarController from the race
    // code, so the race types are registered along with the car ones.
    RegisterRaceTypes();
    auto& r = engine::ComponentRegistry::Instance();
    // RenderModelController::LoadTex poses both of these: the camera's object takes the camera
    // pose, and carParent takes the car's pose and holds the model. Without carParent no model is
    // placed.
    r.Register<RenderModelItem>("RenderModelItem")
        .Field("camera", &RenderModelItem::camera)
        .Field("carParent", &RenderModelItem::carParent);
    // item is the stage that gets cloned and parent is where the clones go; NewStage gives up when
    // either is null.
    r.Register<RenderModelController>("RenderModelController")
        .Field("item", &RenderModelController::item)
        .Field("parent", &RenderModelController::parent);
    r.Register<UICarItem>("UICarItem")
        .Field("rawImage", &UICarItem::rawImage)
        .Field("labName", &UICarItem::labName)
        .Field("labLv", &UICarItem::labLv)
        .Field("sUIStarItems", &UICarItem::sUIStarItems)
        .Field("sUIStarItemsGray", &UICarItem::sUIStarItemsGray);
    // This type and the next are registered by name alone, without fields.
    r.Register<main_carView>("main_carView");
    r.Register<UICarModelItem>("UICarModelItem");
    // Members left out, such as game, carBoxDic and _carShown, are not offered by name. _min, _max
    // and new_speed have defaults in the class (0, 20 and 3), which stand where nothing sets them.
    r.Register<IUICarShopScene>("IUICarShopScene")
        .Field("_cameraContainer", &IUICarShopScene::_cameraContainer)
        .Field("_smokeEffect", &IUICarShopScene::_smokeEffect)
        .Field("_boxCarParentTrans", &IUICarShopScene::_boxCarParentTrans)
        .Field("_carStand", &IUICarShopScene::_carStand)
        .Field("_min", &IUICarShopScene::_min)
        .Field("_max", &IUICarShopScene::_max)
        .Field("new_speed", &IUICarShopScene::new_speed);
    r.Register<UICameraTouchController>("UICameraTouchController").Field("panel", &UICameraTouchController::panel);
    r.Register<IUICarShopMoneyItem>("IUICarShopMoneyItem");
    r.Register<IUICarAtlasItem>("IUICarAtlasItem");
    // Just the name colours are listed; the row's widgets are found by path in IUIRankItem::Awake.
    r.Register<IUIRankItem>("IUIRankItem")
        .Field("colorRank1", &IUIRankItem::colorRank1)
        .Field("colorRank2", &IUIRankItem::colorRank2)
        .Field("colorRank3", &IUIRankItem::colorRank3)
        .Field("colorRank", &IUIRankItem::colorRank);
    // The same seven field names as IUICarShopScene. The value type is spelled out with decltype
    // here, where the other registrations leave it to be deduced from the member pointer.
    r.Register<UICarShopScene>("UICarShopScene")
        .Field<decltype(UICarShopScene::_cameraContainer)>("_cameraContainer", &UICarShopScene::_cameraContainer)
        .Field<decltype(UICarShopScene::_smokeEffect)>("_smokeEffect", &UICarShopScene::_smokeEffect)
        .Field<decltype(UICarShopScene::_boxCarParentTrans)>("_boxCarParentTrans", &UICarShopScene::_boxCarParentTrans)
        .Field<decltype(UICarShopScene::_carStand)>("_carStand", &UICarShopScene::_carStand)
        .Field<decltype(UICarShopScene::_min)>("_min", &UICarShopScene::_min)
        .Field<decltype(UICarShopScene::_max)>("_max", &UICarShopScene::_max)
        .Field<decltype(UICarShopScene::new_speed)>("new_speed", &UICarShopScene::new_speed);
    // This is a component; the screen UICarInformation is registered with its controller in
    // RegisterCarsScreens.
    r.Register<UICarInformationView>("UICarInformationView");
    // The string is the lookup key, so its spelling has to stay in step with the templates that
    // use it.
    r.Register<UIISkilltemView>("UIISkilltemView");
    r.Register<UISkillItem>("UISkillItem");
}

void RegisterCarsScreens()
{
    // The string is the one IUIRankController::UIname() returns; the two have to be changed
    // together.
    GUIManager::RegisterScreen<IUIRankController>("IUIRank");
    GUIManager::RegisterScreen<IUICarAtlasController>("IUICarAtlas");
    GUIManager::RegisterScreen<IUICarInfoController>("IUICarInfo");
    GUIManager::RegisterScreen<IUICarBuyPowerController>("IUICarBuyPower");
    GUIManager::RegisterScreen<IUICarShopController>("IUICarShop");
    // IUIShowCarController::UIname() returns this same string.
    GUIManager::RegisterScreen<IUIShowCarController>("IUIShowCar");
    GUIManager::RegisterScreen<UIShopController>("UIShop");
    GUIManager::RegisterScreen<UICarMenuController>("UICarMenu");
    GUIManager::RegisterScreen<UICarInformationController>("UICarInformation");
    GUIManager::RegisterScreen<UICarLevelUpController>("UICarLevelUp");
    GUIManager::RegisterScreen<UICarSellController>("UICarSell");
    GUIManager::RegisterScreen<UICarShopController>("UICarShop");
    GUIManager::RegisterScreen<UICarShopGetNewCarController>("UICarShopGetNewCar");
    GUIManager::RegisterScreen<UICarShopLevelUpController>("UICarShopLevelUp");
    GUIManager::RegisterScreen<UITaskController>("UITask");
    GUIManager::RegisterScreen<UITaskCompleteController>("UITaskComplete");
    GUIManager::RegisterScreen<UIAchievementController>("UIAchievement");
    GUIManager::RegisterScreen<UIAchievementCompleteController>("UIAchievementComplete");
}
