#pragma once

#include <memory>

class GUIManager;

// Gives the panel manager the openers of the screens this folder builds: its shop shortcut
// opens "UIShop" on the tab it is given; the main menu's car collection, car shop, power
// refill and ranking open their screens.
void InstallCarsOpeners(GUIManager& gui);

class GameApplication;
class GDCar;
struct UICarMenuData;

// The car menu over the park, for the park's openers: opens "UICarMenu" on a parked car,
// and the car an open menu shows (none when it is closed).
bool OpenGarageCarMenu(GameApplication* game, std::shared_ptr<UICarMenuData> data);
std::shared_ptr<GDCar> GarageCarMenuCar(GameApplication* game);
