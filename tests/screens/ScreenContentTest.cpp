// Every path a screen's controller binds exists in its template with its component, and
// the top bar written by tools/topbar/write_topbar.py is whole in every host.

#include "race/RegisterRaceTypes.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/screens/ScreensFixture.h"
#include "cars/RegisterCarsTypes.h"
#include "park/RegisterParkTypes.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/UIAgeTipsController.h"
#include "ui/screens/UIAgreementController.h"
#include "ui/screens/UILoadReconnectionController.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIRealNameController.h"
#include "ui/screens/UIReconnectController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/ButtonScaleEx.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/PlayerIcon.h"

namespace {

using screens_test::ReadTemplate;
using screens_test::SourceDir;

// Looks the kind up in a table of checks. A kind missing from the table gives false, so a misspelt
// or new component name fails the test instead of passing unnoticed; add a row here when a
// controller starts to bind another type. The empty kind accepts any object, for paths where only
// existence matters.
bool HasComponent(engine::GameObject* go, std::string_view kind)
{
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program. PlayerIcon counts as present only together with an Image on the same object.
    static const std::map<std::string_view, std::function<bool(engine::GameObject*)>> checks = {
        {"", [](engine::GameObject*) { return true; }},
        {"Button", [](engine::GameObject* g) { return g->GetComponent<engine::Button>() != nullptr; }},
        {"Text", [](engine::GameObject* g) { return g->GetComponent<engine::Text>() != nullptr; }},
        {"Image", [](engine::GameObject* g) { return g->GetComponent<engine::Image>() != nullptr; }},
        {"InputField", [](engine::GameObject* g) { return g->GetComponent<engine::InputField>() != nullptr; }},
        {"RectTransform", [](engine::GameObject* g) { return dynamic_cast<engine::RectTransform*>(g->GetTransform()) != nullptr; }},
        {"ButtonScaleEx", [](engine::GameObject* g) { return g->GetComponent<ButtonScaleEx>() != nullptr; }},
        {"PlayerIcon", [](engine::GameObject* g) { return g->GetComponent<PlayerIcon>() && g->GetComponent<engine::Image>(); }},
        {"UITopBar", [](engine::GameObject* g) { return g->GetComponent<UITopBar>() != nullptr; }},
        {"IUICarItem", [](engine::GameObject* g) { return g->GetComponent<IUICarItem>() != nullptr; }},
        {"IUICarPower", [](engine::GameObject* g) { return g->GetComponent<IUICarPower>() != nullptr; }},
    };
    const auto it = checks.find(kind);
    return it != checks.end() && it->second(go);
}

class ScreenContentTest : public ::testing::Test {
protected:
    // The car and park screens' templates name their own components too.
    ScreenContentTest()
    {
        // Done before any template is instantiated, since templates refer to components by type
        // name. The fixture is built anew for each test, so these calls are repeated when both
        // tests run in one process.
        RegisterPanelComponentTypes();
        RegisterCarsTypes();
        RegisterParkTypes();
        RegisterRaceTypes();  // the race screen's template names its controls
    }

    // Each call reads the file, relative to the assets folder, and builds a fresh object tree.
    engine::GameObject* Instance(const std::string& file, const std::string& name)
    {
        return engine::Instantiate(*ReadTemplate(SourceDir() / "assets" / file, name));
    }
    // The path is relative to root and leaves out root's own name. A missing object ends only this
    // call, which keeps the null pointer from being used while the caller's loop goes on to the
    // next path.
    void Check(engine::GameObject* root, std::string_view path, std::string_view kind, const std::string& where)
    {
        engine::Transform* t = root->GetTransform()->Find(path);
        ASSERT_NE(t, nullptr) << where << ": no " << path;
        EXPECT_TRUE(HasComponent(t->GetGameObject(), kind)) << where << ": " << path << " has no " << kind;
    }
    engine::TestDriver driver;
};

// The paths come from the controllers' own tables, so renaming an object in a template or a path
// in a controller without the other fails here.
TEST_F(ScreenContentTest, EveryBoundPathIsInItsTemplate)
{
    struct Screen {
        std::string file;
        std::string name;
        std::vector<std::pair<std::string_view, std::string_view>> parts;
    };
    // Gives every path of a table the same kind. The exceptions are then overwritten by index, so
    // these indices depend on the order of each controller's Paths and must change with it.
    auto plain = [](const auto& paths, std::string_view kind) {
        std::vector<std::pair<std::string_view, std::string_view>> out;
        for (auto p : paths) out.emplace_back(p, kind);
        return out;
    };
    std::vector<std::pair<std::string_view, std::string_view>> main;
    for (const auto& p : IUIMainController::Paths) main.emplace_back(p.path, p.component);
    // Starts with the empty kind, so any entry after the fifth is checked for existence only.
    auto realName = plain(UIRealNameController::Paths, "");
    realName[0].second = realName[1].second = "InputField";
    realName[2].second = realName[3].second = "Button";
    realName[4].second = "Text";
    // Not in the screens table below, because its template comes from LoadingViewTemplate() and
    // not from a panel file.
    auto loading = plain(UILoadingController::Paths, "Image");
    loading[2].second = "Text";
    loading[4].second = loading[5].second = "Button";
    auto reloading = plain(UILoadReconnectionController::Paths, "Image");
    reloading[2].second = "Text";
    const Screen screens[] = {
        {"Panels/IUIMain.json", "IUIMain", main},
        {"Panels/UIRealName.json", "UIRealName", realName},
        {"Panels/UIAgreement.json", "UIAgreement", plain(UIAgreementController::Paths, "Button")},
        {"Panels/UIAgeTips.json", "UIAgeTips", plain(UIAgeTipsController::Paths, "Button")},
        {"Panels/UIReconnect.json", "UIReconnect", plain(UIReconnectController::Paths, "Button")},
        {"Panels/UILoadReconnection.json", "UILoadReconnection", reloading},
    };
    for (const auto& s : screens) {
        engine::GameObject* root = Instance(s.file, s.name);
        for (const auto& [path, kind] : s.parts) {
            Check(root, path, kind, s.name);
        }
    }
    engine::GameObject* view = engine::Instantiate(*screens_test::LoadingViewTemplate());
    for (const auto& [path, kind] : loading) {
        Check(view, path, kind, "the start scene's loading view");
    }
    // The car card's own references point into the card.
    auto* card = Instance("Panels/IUIMain.json", "IUIMain")->GetTransform()->Find("Anchor/IUICarItem")->GetGameObject()->GetComponent<IUICarItem>();
    // These are references stored in the component, which the path checks above don't look at; one
    // that was not resolved would be null.
    EXPECT_TRUE(card->tex && card->labName && card->sUIStarItems && card->sUIStarItemsGray);
}

TEST_F(ScreenContentTest, EveryHostCarriesTheWholeTopBarAndTheToolFindsNothingToWrite)
{
    // The hosts load as the game loads them, with the assets they name (animations, sprites).
    engine::AssetSystem assets;
    // The root has to be set before Initialize, which looks for the content there. Loading moves
    // on only through Update, so the test calls it by hand.
    assets.SetContentRoot(SourceDir() / "assets");
    auto init = assets.Initialize();
    assets.Update();
    ASSERT_TRUE(init->Succeeded());
    int hosts = 0;
    for (const auto& loc : assets.Catalog()->Locations()) {
        if (loc->kind != engine::AssetKind::Template || !loc->internalId.starts_with("Panels/")) continue;
        const std::filesystem::path file = SourceDir() / "assets" / loc->internalId;
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A cheap look at the raw text spares loading panels that never mention the bar. The
        // quotes are part of the search, so a longer name that merely contains UITopBar does not
        // match.
        if (text.find("\"UITopBar\"") == std::string::npos) continue;
        auto load = assets.LoadAsset(loc);
        // Ten updates are the limit, so a load that hangs can't hang the test. A failed load or
        // another asset type gives a null host, and the assertion after it ends the whole test.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) {
            assets.Update();
        }
        auto host = std::dynamic_pointer_cast<engine::Template>(load->Result());
        ASSERT_TRUE(host) << loc->primaryKey << " did not load";
        const std::string name = file.stem().string();
        engine::GameObject* root = engine::Instantiate(*host);
        engine::Transform* bar = root->GetTransform()->Find("Anchor/UITopBar");
        // A template may mention the type without having a bar at this place; it is skipped and
        // not counted as a host.
        if (!bar) continue;
        ++hosts;
        // These paths start at the bar, not at the host's root, so one table serves every host.
        for (const auto& p : UITopBar::Paths) {
            Check(bar->GetGameObject(), p.path, p.component, name + " top bar");
        }
    }
    // Without this, a run in which every template was skipped would pass having checked nothing.
    EXPECT_GE(hosts, 1);
    // The script's exit status is the verdict: anything but 0 fails the test. It needs python3 on
    // the path.
    const std::string command = "python3 " + (SourceDir() / "tools" / "topbar" / "write_topbar.py").string() + " --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/topbar/write_topbar.py";
}

}  // namespace
