#pragma once

#include <cstdint>

#include "app/ChangeHub.h"

// The kinds of the tutorial hub (not ordinal).
enum class GuideType : int32_t {
    OpenUIGuide = 100,
    ClosedUIGuide = 7,
    HandChanged = 102,
    Dang = 103,  // the gear index to show
    EndGuide = 6,
};

// The tutorial hub; IsGuidIng is set while a tutorial overlay is on screen, and the
// race, map, park and challenge screens pause their own behaviour meanwhile.
class GuideManager : public ChangeHub<GuideType> {
public:
    using GuideType = ::GuideType;

    static GuideManager& GetInstance();

    bool IsGuidIng = false;
};
