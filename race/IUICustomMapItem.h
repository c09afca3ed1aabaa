#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/PanelPath.h"

class GDEditorMapListItem;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One row of the custom stage list: the place (a medal for the first three), the stage's
// name and author as they were written, its popularity, and a button that asks the list to
// load the stage (New_ClickIUICustorMapItem with the code).
class IUICustomMapItem : public engine::Component {
public:
    std::shared_ptr<GDEditorMapListItem> data;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Text> labRank;
    engine::Ref<engine::Text> labCode;
    engine::Ref<engine::Text> labPlayerName;
    engine::Ref<engine::Text> labReDu;
    engine::Ref<engine::Button> btn;

    static std::span<const PanelPath> Paths();
    // Popularity as shown: the number up to 10000, above it whole thousands and "k".
    static std::string HotText(int32_t hot);

    void Awake() override;
    void SetData(std::shared_ptr<GDEditorMapListItem> row);
    void OnBtnClick();
};
