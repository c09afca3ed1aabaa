#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

struct BuildingLevelUp;
namespace engine {
class GameObject;
class Image;
class Text;
}

// The callback of a list item: its level row and the item's own object.
using BuildingLevelUpDelegate = std::function<void(std::shared_ptr<BuildingLevelUp>, engine::GameObject*)>;

// One building of the build list: its level-1 row, whether it is open and whether it already
// stands in the park, with the lock, used and selection marks and the backgrounds to match.
class UIBuildListItem : public engine::Component {
public:
    std::shared_ptr<BuildingLevelUp> data;
    BuildingLevelUpDelegate func;
    bool isUsed = false;
    bool isOpen = false;

    void Init(BuildingLevelUpDelegate callback);
    void SetData(std::shared_ptr<BuildingLevelUp> row, bool used, bool open);
    void OnBtnClick();
    void SetSelect(bool selected);

private:
    engine::GameObject* Child(const char* path) const;
    bool bound_ = false;
};
