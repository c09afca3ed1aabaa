/*
 * Gathers the widget, screen and guide-marker registrations into one call and adds
 * CameraPlaceHolder, which belongs to none of those three groups.
 */
#include "ui/framework/PanelComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/RegisterScreenTypes.h"
#include "ui/screens/GuideMarkerTypes.h"
#include "ui/widgets/RegisterWidgetTypes.h"

void RegisterPanelComponentTypes()
{
    RegisterWidgetTypes();
    RegisterScreenTypes();
    RegisterGuideMarkerTypes();
    engine::ComponentRegistry::Instance().Register<CameraPlaceHolder>("CameraPlaceHolder");
}
