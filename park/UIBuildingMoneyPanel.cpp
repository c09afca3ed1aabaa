/*
 * Keeps the gold buttons of the park and reacts to events about them. OnShow subscribes to the
 * event hub, and OnEventChanged turns the type and slot of each payload into a key, under which a
 * button is created, reused or hidden. A show event also passes the building and its point to the
 * button's UIBuildingMoneyItem, which calls back into GetCurrMousePosition to place itself.
 * OnDestroy has to unsubscribe, since the hub holds a pointer to this layer.
 */
#include "park/UIBuildingMoneyPanel.h"

#include <fmt/format.h>

#include "app/EventManager.h"
#include "data/config/ItemNumData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "park/BuildingMoneyPanelEventData.h"
#include "park/UIBuildingMoneyItem.h"
#include "ui/widgets/UITools.h"

namespace {

// These names become part of the keys and object names. Types outside 1 to 3 all share "Unknown",
// so such buttons differ by slot alone.
const char* TypeName(int type)
{
    switch (type) {
    case 1:
        return "Commom";
    case 2:
        return "Tehu";
    case 3:
        return "Money";
    default:
        return "Unknown";
    }
}

}  // namespace

std::string UIBuildingMoneyPanel::Key(int buildingType, int caoId)
{
    return fmt::format("{0}_{1}", TypeName(buildingType), caoId);
}

void UIBuildingMoneyPanel::Awake()
{
    if (!parent) {
        parent = GetComponent<engine::RectTransform>();
    }
    // The template button only serves to copy from.
    if (item) {
        item->SetActive(false);
    }
}

void UIBuildingMoneyPanel::OnShow(GameApplication* g)
{
    dicItems.clear();
    game = g;
    // One subscription is enough for the layer's lifetime; subscribing on each OnShow would handle
    // every event several times.
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &UIBuildingMoneyPanel::OnEventChanged);
        subscribed_ = true;
    }
}

void UIBuildingMoneyPanel::OnDestroy()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &UIBuildingMoneyPanel::OnEventChanged);
        subscribed_ = false;
    }
}

engine::Vector2 UIBuildingMoneyPanel::GetCurrMousePosition(const engine::Vector2& screenPoint) const
{
    // Without a parent rectangle the result stays at (0, 0).
    engine::Vector2 local(0.0f);
    if (parent) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, nullptr, local);
    }
    return local;
}

void UIBuildingMoneyPanel::Hide(const std::string& key)
{
    // An unknown key is ignored. A hidden button stays in the map, so the next show event for that
    // slot finds it again.
    const auto it = dicItems.find(key);
    if (it != dicItems.end() && it->second) {
        it->second->SetActive(false);
    }
}

void UIBuildingMoneyPanel::OnEventChanged(IEventType kind, const std::any& payload)
{
    switch (kind) {
    case IEventType::ShowBuildingMoneyPanel: {
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing, so a mismatched event is skipped.
        const auto* data = std::any_cast<BuildingMoneyPanelEventData>(&payload);
        if (!data || !item) {
            return;
        }
        const std::string key = Key(data->buildingType, data->caoId);
        engine::GameObject* button = nullptr;
        // An entry whose object has been destroyed counts as missing; a new button is then made
        // and replaces it under the same key.
        if (auto it = dicItems.find(key); it != dicItems.end() && it->second) {
            button = it->second.Get();
        } else {
            button = UITools::AddChild(item.Get(), GetGameObject());
            if (!button) {
                return;
            }
            button->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
            button->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
            button->GetTransform()->SetLocalEulerAngles(engine::Vector3(0.0f));
            button->SetName(key);
            dicItems[key] = button;
        }
        // Needed on both paths: a reused button may have been hidden, and a new one is copied from
        // the template that Awake switched off.
        button->SetActive(true);
        auto* money = button->GetComponent<UIBuildingMoneyItem>();
        if (!money) {
            money = button->AddComponent<UIBuildingMoneyItem>();
        }
        money->SetEnabled(true);
        money->SetData(game, data->buildInfo, data->targetWorldPostion, this);
        break;
    }
    case IEventType::HideBuildingMoneyPanel:
        if (const auto* data = std::any_cast<BuildingMoneyPanelEventData>(&payload)) {
            Hide(Key(data->buildingType, data->caoId));
        }
        break;
    case IEventType::BuildingDestory:
        if (const auto* slot = std::any_cast<ItemNumData>(&payload)) {
            Hide(Key(slot->id, slot->num));
        }
        break;
    // The map has changed, so no button can be trusted to match its place. All are hidden, and
    // each returns with the next show event for its slot.
    case IEventType::KuoJianMapSucc:
    case IEventType::ChangedMapSucc:
        for (auto& [key, button] : dicItems) {
            if (button) {
                button->SetActive(false);
            }
        }
        break;
    default:
        break;
    }
}
