#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/screens/UIGuideCloneNode.h"

// Sits on the root of a screen that a tutorial explains and lists the screen's guide
// targets, in the order the tutorial overlay searches them.
class UIGuideCloneNodePanel : public engine::Component {
public:
    std::vector<engine::Ref<UIGuideCloneNode>> guideList;
};
