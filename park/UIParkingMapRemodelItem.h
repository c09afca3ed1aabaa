#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

struct MapEdit;
namespace engine {
class GameObject;
class Image;
}

// The callback of a list item: its index and a text (empty).
using IntDelegate = std::function<void(int, const std::string&)>;

// One layout of the remodel list: its icon, the selection look and the in-use mark.
class UIParkingMapRemodelItem : public engine::Component {
public:
    engine::Ref<engine::Image> imgSelect;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> rectMask;
    std::shared_ptr<MapEdit> mapEditData;
    int index = 0;
    IntDelegate func;

    void Awake() override;
    void SetData(int i, std::shared_ptr<MapEdit> row, bool isUsed, IntDelegate callback);
    int32_t GetId() const;
    void SetSelect(bool show);
    void OnBtnClick();
};
