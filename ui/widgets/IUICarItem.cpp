#include "ui/widgets/IUICarItem.h"

#include "app/AtlasManager.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIStarItems.h"

void IUICarItem::SetData(const std::shared_ptr<Cars>& car) { SetUI(car); }

void IUICarItem::SetData(const std::shared_ptr<GDCar>& car)
{
    if (car) {
        SetUI(car->Config());
    }
}

void IUICarItem::SetUI(const std::shared_ptr<Cars>& car)
{
    if (!car) {
        return;
    }
    if (labName) {
        labName->setText(car->GetName());
    }
    if (sUIStarItems && sUIStarItemsGray) {
        sUIStarItemsGray->SetData(5);
        sUIStarItems->SetData(car->Star);
    }
    AtlasManager::GetInstance().AttachImage(tex.Get(), car->Icon, true);
}
