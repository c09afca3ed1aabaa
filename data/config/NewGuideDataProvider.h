#pragma once

#include <memory>

#include "data/config/ConfigRows.h"
#include "data/config/GuideTable.h"

// The steps of the newer tutorial overlay (NewGuide), read by the overlay and the race screens.
class NewGuideDataProvider : public GuideTable<NewGuide> {
public:
    static std::unique_ptr<NewGuideDataProvider> m_Manager;
    static NewGuideDataProvider& GetInstance();
};
