/*
 * Registers the two marker components under their class names, each with the one field a template
 * can fill: btn, the name a guide step looks for, and guideList, the list of markers that
 * GuideOverlay searches on a panel's root.
 */
#include "ui/screens/GuideMarkerTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/screens/UIGuideCloneNode.h"
#include "ui/screens/UIGuideCloneNodePanel.h"

void RegisterGuideMarkerTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UIGuideCloneNode>("UIGuideCloneNode").Field("btn", &UIGuideCloneNode::btn);
    r.Register<UIGuideCloneNodePanel>("UIGuideCloneNodePanel").Field("guideList", &UIGuideCloneNodePanel::guideList);
}
