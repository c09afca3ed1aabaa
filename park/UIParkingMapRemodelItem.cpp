/*
 * Shows one layout as a list item and reports a click by the index given in SetData. A click
 * changes no look here: the owner answers the callback and calls SetSelect on the items.
 */
#include "park/UIParkingMapRemodelItem.h"

#include "app/AtlasManager.h"
#include "data/config/ConfigRows.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

void UIParkingMapRemodelItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    imgSelect = PanelChild<engine::Image>(root, "select");
    imgBg = PanelChild<engine::Image>(root, "bg");
    imgIcon = PanelChild<engine::Image>(root, "icon");
    rectMask = PanelChildObject(root, "mask");
    if (auto* b = GetComponent<engine::Button>()) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
}

void UIParkingMapRemodelItem::SetData(int i, std::shared_ptr<MapEdit> row, bool isUsed, IntDelegate callback)
{
    mapEditData = std::move(row);
    func = std::move(callback);
    index = i;
    if (mapEditData) {
        AtlasManager::GetInstance().AttachImage(imgIcon.Get(), mapEditData->Icon, true);
    }
    // A reused item may still look selected from its last row, so each fill starts unselected.
    SetSelect(false);
    UITools::SetActive(rectMask.Get(), isUsed);
}

// Gives 0 without a row, so the owner can compare ids without a null check.
int32_t UIParkingMapRemodelItem::GetId() const { return mapEditData ? mapEditData->Id : 0; }

void UIParkingMapRemodelItem::SetSelect(bool show)
{
    // Exactly one of the two pictures is active at a time.
    UITools::SetActive(imgSelect.Get(), show);
    UITools::SetActive(imgBg.Get(), !show);
}

void UIParkingMapRemodelItem::OnBtnClick()
{
    if (func) {
        func(index, "");
    }
}
