#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class UITopBar;
namespace engine {
class GameObject;
}

// "UILog": the challenges other players made on the player's park, one row each, from what
// the server has mirrored (it sends no request); an empty log shows only its notice. Rows
// are pooled and re-used on the next showing.
class UILogController : public PanelController<UILogData>, public IPanelMoneyTarget {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    engine::Ref<engine::GameObject> rectUITopBar, grid, item, rectNull;
    engine::Ref<UITopBar> scriptUITopBar;
    std::vector<engine::Ref<engine::GameObject>> items;

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UILog"; }
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UILogData> data) override;
    void OnHide() override;
    void Clear();
    void SetItems();
};
