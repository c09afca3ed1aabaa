#pragma once

#include <memory>

#include "data/config/ConfigRows.h"
#include "data/config/GuideTable.h"

// The steps of the older tutorial overlay (Guide); the player's guide rules read it too.
class GuideDataProvider : public GuideTable<Guide> {
public:
    static std::unique_ptr<GuideDataProvider> m_Manager;
    static GuideDataProvider& GetInstance();
};
