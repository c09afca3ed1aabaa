#pragma once

#include "tests/support/ShippedGameFixture.h"

// The shipped game at its main menu, for the tests of the screens a player opens from it.
class PanelFixture : public ShippedGameFixture {
protected:
    PanelFixture() { StartAtMainMenu(); }
};
