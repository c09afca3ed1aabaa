#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GDCar;
class UIStarItem;
class main_carView;

// The sprite car card of a newly built car: name, icon, five star places and a fixed
// progress rate.
class UICarModelItem : public engine::Component {
public:
    static constexpr float Rate = 0.1f;

    engine::Ref<main_carView> _view;
    engine::Ref<UIStarItem> _starScript;

    void Awake() override;
    void SetData(const std::shared_ptr<GDCar>& newCar);
};
