#pragma once

class GUIManager;

// Gives the panel manager the openers of the screens this folder builds: its shop shortcut
// opens "UIShop" on the tab it is given; the main menu's car collection, car shop, power
// refill and ranking open their screens.
void InstallCarsOpeners(GUIManager& gui);
