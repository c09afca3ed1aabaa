// Every child the tutorial, binding, settings and GM controllers bind is in their
// templates, with the component they need there.

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "tests/panels/PanelFixture.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/UIGMController.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UILoginController.h"
#include "ui/screens/UISetingController.h"

namespace {

class ScreenTemplatesTest : public PanelFixture {
protected:
    void Check(IPanel* panel, std::span<const PanelPath> paths)
    {
        ASSERT_TRUE(panel);
        const auto& registry = engine::ComponentRegistry::Instance();
        for (const PanelPath& p : paths) {
            SCOPED_TRACE(std::string(panel->UIname()) + "/" + std::string(p.path));
            engine::Transform* t = panel->gameObject()->GetTransform()->Find(p.path);
            ASSERT_TRUE(t) << "missing";
            if (p.component.empty()) {
                continue;
            }
            const auto* type = registry.Find(p.component);
            ASSERT_TRUE(type) << "unregistered component " << p.component;
            bool found = false;
            for (engine::Component* c : t->GetGameObject()->GetComponents<engine::Component>()) {
                found = found || type->Matches(*c);
            }
            EXPECT_TRUE(found) << "no " << p.component;
        }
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
