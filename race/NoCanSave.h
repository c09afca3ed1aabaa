#pragma once

#include <memory>

#include "engine/Component.h"

class GDCar;

// A no-parking zone of the park editor: an owned car standing in it cannot be stored there,
// and in the edit-mode park (isInitPoint) the zone flashes red while any car is in it.
class NoCanSave : public engine::Component {
public:
    bool isInitPoint = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // The car entity of the CarMaterials on the collider's parent object, or none.
    static std::shared_ptr<GDCar> CarOf(engine::Collider* other);
    void Flash(bool on);
};
