#pragma once

#include <memory>

#include "engine/GameObject.h"

struct Cars;

// The sprite car card of the car screens, reached through one place.
namespace car_card {

// The card component on an object, or none.
engine::Component* Find(engine::GameObject* go);
bool Has(const engine::GameObject& go);
// Shows a car row on the card.
void Show(engine::Component* card, const std::shared_ptr<Cars>& car);

}  // namespace car_card
