#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;
enum class IEventType : int32_t;
namespace engine {
class RectTransform;
}

// The park hub's layer of gold-collect buttons: one button per gold slot key ("Commom_2",
// "Money_1"), made from the template button once and then only shown and hidden as the
// slots report their gold every frame.
class UIBuildingMoneyPanel : public engine::Component {
public:
    GameApplication* game = nullptr;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::GameObject> item;
    std::map<std::string, engine::Ref<engine::GameObject>> dicItems;

    static std::string Key(int buildingType, int caoId);

    void OnShow(GameApplication* game);
    // A screen point in the local space of parent (the layer is a screen overlay).
    engine::Vector2 GetCurrMousePosition(const engine::Vector2& screenPoint) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEventChanged(IEventType kind, const std::any& payload);
    void Hide(const std::string& key);
    bool subscribed_ = false;
};
