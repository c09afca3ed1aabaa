#include "cars/CarCard.h"

#include "data/config/ConfigRows.h"
#if __has_include("ui/widgets/IUICarItem.h")
#include "ui/widgets/IUICarItem.h"
#define CARSPOT_HAS_CAR_CARD 1
#endif

namespace car_card {

#ifdef CARSPOT_HAS_CAR_CARD
engine::Component* Find(engine::GameObject* go) { return go ? go->GetComponent<IUICarItem>() : nullptr; }
bool Has(const engine::GameObject& go) { return go.GetComponent<IUICarItem>() != nullptr; }
void Show(engine::Component* card, const std::shared_ptr<Cars>& car)
{
    if (auto* c = dynamic_cast<IUICarItem*>(card); c && car) {
        c->SetUI(car);
    }
}
#else
engine::Component* Find(engine::GameObject*) { return nullptr; }
bool Has(const engine::GameObject&) { return true; }
void Show(engine::Component*, const std::shared_ptr<Cars>&) {}
#endif

}  // namespace car_card
