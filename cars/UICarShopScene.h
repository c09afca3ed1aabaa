#pragma once

#include <string>

#include "cars/IUICarShopScene.h"

// The car-box shop's 3D scene: the newer car shop's scene, except that it keeps no boxes
// aside; the box of the current shop level replaces the one shown.
class UICarShopScene : public IUICarShopScene {
public:
    // The box at `path` (a cached template) becomes the box shown, the old one destroyed.
    void ShowBox(const std::string& path);
};
