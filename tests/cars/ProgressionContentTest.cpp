// Every child the task, achievement and shop controllers bind is in their templates, with
// the component the controller takes from it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
#include "ui/framework/PanelComponentTypes.h"

namespace {

engine::GameObject* Instance(const std::string& name)
{
    std::ifstream in("assets/Panels/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto t = engine::Template::Read(name, text.str(), name);
    return engine::Instantiate(*t);
}

template <size_t N>
void ExpectPaths(engine::GameObject* root, const std::array<BoundPath, N>& paths, const std::string& where)
{
    ASSERT_NE(root, nullptr) << where;
    for (const auto& p : paths) {
        engine::Transform* t = root->GetTransform()->Find(p.path);
        ASSERT_NE(t, nullptr) << where << ": " << p.path;
        EXPECT_TRUE(p.has(*t->GetGameObject())) << where << ": " << p.path << " lacks its component";
    }
}

engine::GameObject* Row(engine::GameObject* root, std::string_view path)
{
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

TEST(ProgressionContent, EveryBoundPathIsInItsTemplate)
{
    engine::TestDriver driver;
    RegisterPanelComponentTypes();
    auto* task = Instance("UITask");
    ExpectPaths(task, UITaskController::Paths(), "UITask");
    ExpectPaths(Row(task, UITaskController::Paths()[0].path), UITaskItem::Paths(), "UITask row");
    ExpectPaths(Instance("UITaskComplete"), UITaskCompleteController::Paths(), "UITaskComplete");
    auto* achievement = Instance("UIAchievement");
    ExpectPaths(achievement, UIAchievementController::Paths(), "UIAchievement");
    ExpectPaths(Row(achievement, UIAchievementController::Paths()[1].path), UIAchievementItem::Paths(), "UIAchievement row");
    ExpectPaths(Instance("UIAchievementComplete"), UIAchievementCompleteController::Paths(), "UIAchievementComplete");
    auto* shop = Instance("UIShop");
    ExpectPaths(shop, UIShopController::Paths(), "UIShop");
    ExpectPaths(Row(shop, UIShopController::Paths()[3].path), UIShopItem::Paths(), "UIShop item");
}

}  // namespace
