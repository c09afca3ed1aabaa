#include "cars/UICarItem.h"

#include <string>

#include "cars/RenderModelController.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/UIStarItems.h"

void UICarItem::SetData(GameApplication* game, const std::shared_ptr<GDCar>& car)
{
    if (car) {
        SetData(game, car->Config(), car->Level);
    }
}

void UICarItem::SetData(GameApplication* game, const std::shared_ptr<Cars>& car, int lv)
{
    if (!car) {
        return;
    }
    UITools::setLabelText(labName.Get(), car->GetName());
    UITools::setLabelText(labLv.Get(), "[Lv." + std::to_string(lv) + "]");
    UITools::SetActive(labLv.Get(), false);
    if (sUIStarItems && sUIStarItemsGray) {
        sUIStarItemsGray->SetData(5);
        sUIStarItems->SetData(car->Star);
    }
    RenderModelController* pictures = RenderModelController::Find(game);
    if (!pictures || !rawImage) {
        return;
    }
    auto texture = pictures->LoadTex(game, UITools::getWidth(rawImage.Get()), UITools::getHeight(rawImage.Get()), car);
    // The picture this card showed before goes with it: nothing else holds it.
    if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture); old && old != texture) {
        old->Release();
    }
    rawImage->texture = texture;
}
