/*
 * Draws one car of the atlas and opens its info dialog when tapped. The owning panel sets game and
 * then calls SetData, which stores the flags, looks up the car's row and switches the overlays;
 * showSelect can later run alone to refresh the selected frame. In a shop preview, where
 * isAllTuJian is false, the row shows no frame or power mark and ignores taps.
 */
#include "cars/IUICarAtlasItem.h"

#include "app/GameApplication.h"
#include "cars/CarCard.h"
#include "cars/IUICarInfoController.h"
#include "cars/ProgressionScreens.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 5>& IUICarAtlasItem::Paths()
{
    static const std::array<BoundPath, 5> paths = {{
        {"btn", HasComponent<engine::Button>},
        {"objNullPOwer", HasComponent<engine::RectTransform>},
        {"IUICarItem", car_card::Has},
        {"objMask", AnyObject},
        {"objSelect", AnyObject},
    }};
    return paths;
}

void IUICarAtlasItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btn = progression::Child<engine::Button>(root, p[0].path);
    objNullPOwer = progression::Child<engine::RectTransform>(root, p[1].path);
    IUICarItem = car_card::Find(progression::ChildObject(root, p[2].path));
    objMask = progression::ChildObject(root, p[3].path);
    objSelect = progression::ChildObject(root, p[4].path);
    UITools::onAddClick(btn, [this] { OnTap(); });
}

void IUICarAtlasItem::SetData(int carId, bool have, bool canSelect, bool allTuJian)
{
    isHave = have;
    isCanSelect = canSelect;
    isAllTuJian = allTuJian;
    // Looked up before showSelect runs, because the frame test compares against this row's id.
    carConf = CarDataProvider::GetInstance().GetDataById(carId);
    UITools::SetActive(objMask, !isHave);
    car_card::Show(IUICarItem, carConf);
    if (isAllTuJian) {
        showSelect();
        auto player = game && game->playerSource ? game->playerSource() : nullptr;
        // The mark needs an owned car with exactly 0 power: an owned car with 3 left shows none,
        // and neither does a car that is not owned.
        UITools::SetActive(objNullPOwer, isHave && player && player->getPowerByCarId(carId) == 0);
    } else {
        // Rows are reused, so both overlays are switched off explicitly in case an earlier use
        // left them on.
        UITools::SetActive(objSelect, false);
        UITools::SetActive(objNullPOwer, false);
    }
}

void IUICarAtlasItem::showSelect()
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    // Any missing piece, such as no player or no atlas, hides the frame.
    UITools::SetActive(objSelect, carConf && player && player->CarAtlas && player->CarAtlas->SelectedCarId == carConf->Id);
}

void IUICarAtlasItem::OnTap()
{
    if (!isAllTuJian || !carConf || !game || !game->guiManager) {
        return;
    }
    // The flags go along, so the dialog offers selection and refill only for a car this row was
    // told is owned.
    game->guiManager->PushPanel<IUICarInfoController>(UIName::IUICarInfo,
                                                      std::make_shared<IUICarInfoData>(carConf, isCanSelect, isHave));
}
