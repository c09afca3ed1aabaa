#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class UIPressItem;
struct BuffInfo;
namespace engine {
class GameObject;
class Image;
class Text;
}

// One buff: its icon and "+value"; holding the icon shows the buff's name and description in
// the info bubble.
class UIBuffItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<UIPressItem> pressItem;
    bool isFrist = false;

    void Init();
    void SetData(GameApplication* game, const std::shared_ptr<BuffInfo>& buff);
};

// A pooled row of buff items under a grid.
class UIBuffItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> items;

    void SetData(GameApplication* game, const std::vector<std::shared_ptr<BuffInfo>>* buffs, engine::GameObject* grid,
                 engine::GameObject* item);
};
