#pragma once

class GUIManager;

// Gives the panel manager the openers of the screens this folder builds: its shop shortcut
// opens "UIShop" on the tab it is given.
void InstallCarsOpeners(GUIManager& gui);
