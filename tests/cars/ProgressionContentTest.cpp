// Every child the task, achievement and shop controllers bind is in their templates, with
// the component the controller takes from it.

#include <gtest/gtest.h>

#include "cars/UIAchievementCompleteController.h"
#include "cars/UIAchievementController.h"
#include "cars/UIAchievementItem.h"
#include "cars/UIShopController.h"
#include "cars/UIShopItem.h"
#include "cars/UITaskCompleteController.h"
#include "cars/UITaskController.h"
#include "cars/UITaskItem.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "tests/cars/CarContentSupport.h"
#include "ui/framework/PanelComponentTypes.h"

namespace {

using cars_test::At;
using cars_test::ExpectPaths;
using cars_test::Instance;

// A controller finds its children by path, so a renamed or moved child in a template shows up here
// and not first on an open screen.
TEST(ProgressionContent, EveryBoundPathIsInItsTemplate)
{
    engine::TestDriver driver;
    // The component types are registered before the first template is instantiated, because the
    // checks look for those components on the instances.
    RegisterPanelComponentTypes();
    auto* task = Instance("UITask");
    ExpectPaths(task, UITaskController::Paths(), "UITask");
    // The row is nested inside the screen's template and is found through the screen's own first
    // path. The index follows the order of Paths(), so reordering that list means changing it
    // here.
    ExpectPaths(At(task, UITaskController::Paths()[0].path), UITaskItem::Paths(), "UITask row");
    ExpectPaths(Instance("UITaskComplete"), UITaskCompleteController::Paths(), "UITaskComplete");
    auto* achievement = Instance("UIAchievement");
    ExpectPaths(achievement, UIAchievementController::Paths(), "UIAchievement");
    // The achievement row is the second entry of its screen's list, not the first as for tasks.
    ExpectPaths(At(achievement, UIAchievementController::Paths()[1].path), UIAchievementItem::Paths(), "UIAchievement row");
    ExpectPaths(Instance("UIAchievementComplete"), UIAchievementCompleteController::Paths(), "UIAchievementComplete");
    auto* shop = Instance("UIShop");
    ExpectPaths(shop, UIShopController::Paths(), "UIShop");
    // The shop item is the fourth entry of the shop's list.
    ExpectPaths(At(shop, UIShopController::Paths()[3].path), UIShopItem::Paths(), "UIShop item");
}

}  // namespace
