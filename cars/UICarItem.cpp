/*
 * Fills a car card from an owned car or directly from a configuration row; the first form looks up
 * the row and passes it on with the level. The row then supplies the name, the stars and a picture
 * rendered at the size of the card's image. The card lets go of the render texture it held
 * whenever another one, or none, takes its place.
 */
#include "cars/UICarItem.h"

#include <string>

#include "cars/RenderModelController.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/UIStarItems.h"

void UICarItem::SetData(GameApplication* game, const std::shared_ptr<GDCar>& car)
{
    // No car at all leaves the card as it was; a car without a row goes on and clears it.
    if (!car) {
        return;
    }
    SetData(game, CarCardRow(*car), car->Level);
}

void UICarItem::SetData(GameApplication* game, const std::shared_ptr<Cars>& car, int lv)
{
    if (!car) {
        // Unknown: no name, no lit star and no picture (the one shown before is let go).
        UITools::setLabelText(labName.Get(), "");
        UITools::SetActive(labLv.Get(), false);
        if (sUIStarItems && sUIStarItemsGray) {
            sUIStarItemsGray->SetData(5);
            sUIStarItems->SetData(0);
        }
        if (rawImage) {
            if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture)) {
                old->Release();
            }
            rawImage->texture = nullptr;
        }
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
    // The new picture is obtained before the old one is released so that the two can be compared:
    // if LoadTex hands back the texture already shown, releasing it would blank the card.
    auto texture = pictures->LoadTex(game, UITools::getWidth(rawImage.Get()), UITools::getHeight(rawImage.Get()), car);
    // The picture this card showed before goes with it: nothing else holds it.
    if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture); old && old != texture) {
        old->Release();
    }
    rawImage->texture = texture;
}
