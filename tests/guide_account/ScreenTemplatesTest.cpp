// Every child the tutorial, binding, settings and GM controllers bind is in their
// templates, with the component they need there.

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "tests/support/BoundPaths.h"
#include "tests/panels/PanelFixture.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/UIGMController.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UILoginController.h"
#include "ui/screens/UISetingController.h"

namespace {

// Pushes five screens through the GUI and compares each one's object tree with the path list its
// own controller class publishes, so a renamed or missing child shows up here.
class ScreenTemplatesTest : public PanelFixture {
protected:
    void Check(IPanel* panel, std::span<const PanelPath> paths)
    {
        // A screen that did not open arrives as null and goes on as a null object with an empty
        // name, so nothing is dereferenced here.
        ExpectBoundPaths(panel ? panel->gameObject() : nullptr, paths, panel ? panel->UIname() : std::string());
    }
};

TEST_F(ScreenTemplatesTest, EveryBoundPathIsThereWithItsComponent)
{
    Check(gui->PushPanel<IUIGuideController>("IUIGuide"), IUIGuideController::Paths());
    Check(gui->PushPanel<UIGuideController>("UIGuide"), UIGuideController::Paths());
    Check(gui->PushPanel<UILoginController>("UILogin"), UILoginController::Paths());
    Check(gui->PushPanel<UISetingController>("UISeting"), UISetingController::Paths());
    Check(gui->PushPanel<UIGMController>("UIGM"), UIGMController::Paths());
}

}  // namespace
