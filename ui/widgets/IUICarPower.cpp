/*
 * Shows the current player's power for a car and fits the background to the number. Without a
 * player, text and width stay as they were.
 */
#include "ui/widgets/IUICarPower.h"

#include "app/GameApplication.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

int IUICarPower::WidthFor(int64_t power)
{
    // Each further digit up to the seventh adds 25, so 12345 gets 265. Eight digits or more share
    // 365, and negative values get 165.
    if (power <= 9) return 165;
    if (power <= 99) return 190;
    if (power <= 999) return 215;
    if (power <= 9999) return 240;
    if (power <= 99999) return 265;
    if (power <= 999999) return 290;
    if (power <= 9999999) return 315;
    return 365;
}

void IUICarPower::SetPower(int32_t carId)
{
    GameApplication* game = GameApplication::Instance();
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player) {
        return;
    }
    const int32_t power = player->getPowerByCarId(carId);
    UITools::setLabelText(labCurPower.Get(), power);
    UITools::setWidth(bgCarPower.Get(), WidthFor(power));
}
