/*
 * Fills one cell of the build list and passes taps back to the list. Init stores the callback and
 * wires the button, SetData stores a row with its two flags and redraws the cell, and OnBtnClick
 * hands the stored row and the cell's own object to the callback.
 */
#include "park/UIBuildListItem.h"

#include "app/AtlasManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

engine::GameObject* UIBuildListItem::Child(const char* path) const { return PanelChildObject(GetGameObject(), path); }

void UIBuildListItem::Init(BuildingLevelUpDelegate callback)
{
    func = std::move(callback);
    // The newest callback replaces the old one, but the click listener is added once; a second
    // listener would run the callback twice for one tap.
    if (bound_) {
        return;
    }
    bound_ = true;
    if (auto* b = GetComponent<engine::Button>()) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
}

void UIBuildListItem::SetData(std::shared_ptr<BuildingLevelUp> row, bool used, bool open)
{
    data = std::move(row);
    isUsed = used;
    isOpen = open;
    engine::GameObject* root = GetGameObject();
    // A row named "Shop" at level 1 reads "Shop,1"; a null row blanks the text.
    UITools::setLabelText(PanelChild<engine::Text>(root, "obj/name"),
                          data ? TextFormat::Format("{0},{1}", data->GetName(), data->Level) : std::string());
    UITools::SetActive(Child("obj/suo"), !isOpen);
    UITools::SetActive(Child("used"), isUsed);
    if (data) {
        AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, "icon/icon"), data->Icon, true);
    }
    // New data starts unselected, so a reused cell does not keep the mark of its former row.
    SetSelect(false);
    AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, "bg2"),
                                            isOpen ? "main_panel_g_01" : "main_panel_gr_01", false);
    AtlasManager::GetInstance().AttachImage(PanelChild<engine::Image>(root, "bg"),
                                            isOpen ? "main_panel_g_02" : "main_panel_gr_02", false);
}

void UIBuildListItem::OnBtnClick()
{
    if (func) {
        func(data, GetGameObject());
    }
}

void UIBuildListItem::SetSelect(bool selected) { UITools::SetActive(Child("select"), selected); }
