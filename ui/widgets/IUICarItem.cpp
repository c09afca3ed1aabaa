#include "ui/widgets/IUICarItem.h"

#include "app/AtlasManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIStarItems.h"

std::shared_ptr<Cars> CarCardRow(const GDCar& car)
{
    auto row = CarDataProvider::GetInstance().GetDataById(car.TemplateId);
    if (!row) {
        // A car the server knows and this configuration does not: shown as an unknown car.
        engine::LogWarningF("car card: car {} has the template {}, which the configuration lacks; shown as unknown",
                            car.Id, car.TemplateId);
    }
    return row;
}

void IUICarItem::SetData(const std::shared_ptr<Cars>& car) { SetUI(car); }

void IUICarItem::SetData(const std::shared_ptr<GDCar>& car)
{
    if (!car) {
        return;
    }
    SetUI(CarCardRow(*car));
}

void IUICarItem::SetUI(const std::shared_ptr<Cars>& car)
{
    if (!car) {
        // Unknown: no name, no lit star and no icon, so a reused card shows nothing of the
        // car it showed before.
        if (labName) {
            labName->setText("");
        }
        if (sUIStarItems && sUIStarItemsGray) {
            sUIStarItemsGray->SetData(5);
            sUIStarItems->SetData(0);
        }
        if (tex) {
            tex->sprite = nullptr;
        }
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
