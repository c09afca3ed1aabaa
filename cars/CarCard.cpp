/*
 * Passes the IUICarItem widget around as a plain Component; Show casts it back and does nothing
 * for a null car or another component type.
 */
#include "cars/CarCard.h"

#include "data/config/ConfigRows.h"
#include "ui/widgets/IUICarItem.h"

namespace car_card {

engine::Component* Find(engine::GameObject* go) { return go ? go->GetComponent<IUICarItem>() : nullptr; }
bool Has(const engine::GameObject& go) { return go.GetComponent<IUICarItem>() != nullptr; }
void Show(engine::Component* card, const std::shared_ptr<Cars>& car)
{
    if (auto* c = dynamic_cast<IUICarItem*>(card); c && car) {
        c->SetUI(car);
    }
}

}  // namespace car_card
