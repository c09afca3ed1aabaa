// The parts of the templates that code fills at run time: every list a controller fills has
// a layout that sets its rows apart, every car card has the two star rows it fills, and the
// global ranking's generated views bind paths its template has.

#include "race/RegisterRaceTypes.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cars/IUICarAtlasController.h"
#include "cars/RegisterCarsTypes.h"
#include "cars/UIAchievementController.h"
#include "cars/UICarShopLevelUpController.h"
#include "cars/UIIRankItemView.h"
#include "cars/UIRankView.h"
#include "cars/UIShopController.h"
#include "cars/UITaskController.h"
#include "data/config/ConfigRows.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "park/RegisterParkTypes.h"
#include "park/UILogController.h"
#include "race/UIChallengeRaceWinController.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/PanelPath.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/UIStarItems.h"

namespace {

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree.
std::filesystem::path Tree()
{
    if (const char* src = std::getenv("CARSPOT_SOURCE_DIR")) {
        return src;
    }
    return CARSPOT_TREE;
}

// The templates load as the game loads them, with the sprites and clips they name.
class ListsAndCardsTest : public ::testing::Test {
protected:
    ListsAndCardsTest()
    {
        // Component types are registered before any template is instantiated, since templates name
        // their components and those names are looked up in the registry.
        RegisterPanelComponentTypes();
        RegisterCarsTypes();
        RegisterParkTypes();
        RegisterRaceTypes();
        assets.SetContentRoot(Tree() / "assets");
        auto init = assets.Initialize();
        assets.Update();
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(init->Succeeded());
    }

    // Loads a panel by its bare name and builds its object tree. Loading moves on only through
    // Update here, with ten rounds at most. The result is null when the asset is missing or is not
    // a template, so callers must check it.
    engine::GameObject* Instance(const std::string& panel)
    {
        auto load = assets.LoadAsset("Assets/ResourcesDynamic/Panels/" + panel + ".prefab");
        for (int i = 0; i < 10 && !load->IsDone(); ++i) {
            assets.Update();
        }
        auto tree = std::dynamic_pointer_cast<engine::Template>(load->Result());
        return tree ? engine::Instantiate(*tree) : nullptr;
    }
    std::vector<std::string> PanelNames() const
    {
        std::vector<std::string> names;
        for (const auto& loc : assets.Catalog()->Locations()) {
            if (loc->kind == engine::AssetKind::Template && loc->internalId.starts_with("Panels/") && loc->HasLabel("PanelPrefab")) {
                // The stem drops folder and extension, which leaves the bare name that Instance
                // turns back into a full key.
                names.push_back(std::filesystem::path(loc->internalId).stem().string());
            }
        }
        return names;
    }

    // Declared before the asset system, so it is built first and destroyed last.
    engine::TestDriver driver;
    engine::AssetSystem assets;
};

// Turns a pointer to a controller's field into a function from panel root to list parent, so that
// controllers of different types fit in one table. The field is read straight after AddComponent,
// so it is only set if the controller binds it while being added.
template <typename C>
std::function<engine::GameObject*(engine::GameObject*)> ListOf(engine::GameObject* C::*field)
{
    return [field](engine::GameObject* root) { return root->AddComponent<C>()->*field; };
}

// The same for fields held as a Ref, chosen by overload resolution on the field's type. A Ref to a
// component is followed to its game object, and an unset Ref gives null, which the test reports as
// a missing parent.
template <typename C, typename T>
std::function<engine::GameObject*(engine::GameObject*)> ListOf(engine::Ref<T> C::*field)
{
    return [field](engine::GameObject* root) -> engine::GameObject* {
        T* held = (root->AddComponent<C>()->*field).Get();
        // Decided at compile time, so the call to GetGameObject is not compiled for a T that
        // already is the game object.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return held;
        } else {
            return held ? held->GetGameObject() : nullptr;
        }
    };
}

TEST_F(ListsAndCardsTest, EveryListAControllerFillsLaysItsRowsOut)
{
    // The parent each controller makes its rows under (UITools::GetOneCached): without a
    // layout every row would sit on the template's one spot, and only the last could be
    // pressed.
    struct List {
        std::string panel;
        std::function<engine::GameObject*(engine::GameObject*)> parent;
    };
    const List lists[] = {
        {"UIShop", ListOf(&UIShopController::rectItemParent)},
        {"UITask", ListOf(&UITaskController::rectUIGrid)},
        {"UIAchievement", ListOf(&UIAchievementController::grid)},
        {"IUICarAtlas", ListOf(&IUICarAtlasController::parent)},
        {"UILog", ListOf(&UILogController::grid)},
        {"UIChallengeRaceWin", ListOf(&UIChallengeRaceWinController::grid)},
        {"UICarShopLevelUp",
         [](engine::GameObject* root) -> engine::GameObject* {
             // This field is a raw pointer to a component, which neither form of ListOf accepts,
             // so the step to the game object is written out.
             auto* parent = root->AddComponent<UICarShopLevelUpController>()->parent;
             return parent ? parent->GetGameObject() : nullptr;
         }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.panel);
        engine::GameObject* root = Instance(list.panel);
        // A missing template or parent ends the whole test, as there is nothing left to inspect; a
        // missing layout is only recorded, and the loop goes on to the next panel.
        ASSERT_NE(root, nullptr) << "no template";
        engine::GameObject* parent = list.parent(root);
        ASSERT_NE(parent, nullptr) << "the controller finds no list parent";
        EXPECT_NE(parent->GetComponent<engine::LayoutGroup>(), nullptr)
            << "the list parent " << parent->Name() << " has no layout group";
    }
}

TEST_F(ListsAndCardsTest, EveryCarCardFillsItsStarRows)
{
    auto car = std::make_shared<Cars>();
    car->Id = 1;
    // Three stars, so that the lit row (3) and the gray row (5) give different counts and a mix-up
    // of the two would show.
    car->Star = 3;
    // Counts the cards found, so the test cannot pass by finding none.
    int cards = 0;
    // Goes through every labelled panel in the catalogue instead of a fixed list, so a card added
    // to another panel is checked without a change here.
    for (const auto& panel : PanelNames()) {
        engine::GameObject* root = Instance(panel);
        ASSERT_NE(root, nullptr) << panel;
        // The argument true takes in inactive objects as well, since a card may be hidden in its
        // template.
        for (IUICarItem* card : root->GetComponentsInChildren<IUICarItem>(true)) {
            SCOPED_TRACE(panel + " " + card->GetGameObject()->Name());
            ++cards;
            ASSERT_TRUE(card->sUIStarItems && card->sUIStarItemsGray) << "the card has no star rows";
            for (UIStarItems* row : {card->sUIStarItems.Get(), card->sUIStarItemsGray.Get()}) {
                // SetUI comes after these checks, because the rows copy their template star under
                // the parent.
                ASSERT_TRUE(row->parent && row->item) << row->GetGameObject()->Name() << " has no parent or template star";
                EXPECT_NE(row->parent->GetGameObject()->GetComponent<engine::LayoutGroup>(), nullptr)
                    << row->GetGameObject()->Name() << " lays its stars on one spot";
            }
            card->SetUI(car);
            const auto lit = [](UIStarItems* row) {
                int n = 0;
                // Adds one for each copy that exists and is switched on. ActiveSelf looks at the
                // star's own switch, so a card under a hidden parent still counts correctly.
                for (const auto& copy : row->items) n += copy && copy->ActiveSelf();
                return n;
            };
            EXPECT_EQ(lit(card->sUIStarItems.Get()), 3);
            // The gray row does not follow the car's Star value: it shows all five places, and the
            // lit row covers three of them.
            EXPECT_EQ(lit(card->sUIStarItemsGray.Get()), 5);
            EXPECT_FALSE(card->sUIStarItems->item->GetGameObject()->ActiveSelf()) << "the template star shows";
        }
    }
    // The atlas row, the car information, the new-car reveal, the trial dialogs and the main menu.
    EXPECT_GE(cards, 6);
}

// Tells whether an object has the component that a path entry asks for. An empty name asks only
// that the path exists. The two transform names are answered without the registry, and any other
// name must be registered: an unknown one counts as not held, so a misspelt type fails the test.
bool Holds(engine::GameObject* go, const PanelPath& p)
{
    if (p.component.empty()) return true;
    if (p.component == "RectTransform") return dynamic_cast<engine::RectTransform*>(go->GetTransform()) != nullptr;
    if (p.component == "Transform") return true;
    const auto* type = engine::ComponentRegistry::Instance().Find(p.component);
    if (!type) return false;
    for (engine::Component* c : go->GetComponents<engine::Component>()) {
        // The registered type decides the match, so no component has to report its own name.
        if (type->Matches(*c)) return true;
    }
    return false;
}

TEST_F(ListsAndCardsTest, TheRankingViewsBindPathsTheTemplateHas)
{
    engine::GameObject* root = Instance("IUIRank");
    ASSERT_NE(root, nullptr);
    // The assertion inside returns from this lambda only, so a missing path ends the check of that
    // one view and the test carries on.
    auto check = [](engine::GameObject* at, std::span<const PanelPath> paths, const std::string& where) {
        for (const PanelPath& p : paths) {
            engine::Transform* t = at->GetTransform()->Find(p.path);
            ASSERT_NE(t, nullptr) << where << ": no " << p.path;
            EXPECT_TRUE(Holds(t->GetGameObject(), p)) << where << ": " << p.path << " has no " << p.component;
        }
    };
    check(root, UIRankView::Paths(), "IUIRank");
    // The paths were checked against the bare template first; adding the view now shows that it
    // really fills its fields from them.
    auto* view = root->AddComponent<UIRankView>();
    EXPECT_TRUE(view->Anchor_UITopBar && view->Anchor_right_ScrollView && view->Anchor_right_ScrollView_Viewport_Content &&
                view->Anchor_right_ScrollView_Viewport_Content_UIIRankItem && view->Anchor_right_UIIRankItem_me_name &&
                view->Anchor_right_UIIRankItem_me_win);
    // The same row view fits the list's row and the player's own row.
    for (engine::GameObject* row : {view->Anchor_right_ScrollView_Viewport_Content_UIIRankItem.Get(), view->Anchor_right_UIIRankItem_me.Get()}) {
        ASSERT_NE(row, nullptr);
        // Paths are relative to the row here, not to the panel, which is what lets one view class
        // serve both rows.
        check(row, UIIRankItemView::Paths(), row->Name());
        row->SetActive(true);  // the list keeps its row template hidden; a view binds when it wakes
        auto* item = row->AddComponent<UIIRankItemView>();
        EXPECT_TRUE(item->icon_icon && item->name && item->rank && item->rank_num && item->score && item->scoreicon && item->win)
            << row->Name();
    }
}

}  // namespace
