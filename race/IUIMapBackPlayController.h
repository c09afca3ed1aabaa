#pragma once

// The hint-advert dialog shares its file with the doubled-reward dialog.
#include "race/IUIMapRewardController.h"
