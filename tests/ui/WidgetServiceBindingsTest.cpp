/*
 * Checks the hooks that InstallWidgetServices puts between the widgets and the app's managers. A
 * button's sound number becomes a clip name from the constants, then an asset path, then an entry
 * in the play log; a sprite name is looked up in the atlas dictionary. The fixture replaces the
 * clip source, the constants and the atlas, which are shared by the whole process, and puts them
 * back or empties them afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AtlasManager.h"
#include "app/MusicManager.h"
#include "ui/widgets/WidgetServiceBindings.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/assets/AssetKinds.h"
#include "engine/platform/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempDataFolder.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/WidgetServices.h"

namespace {

class WidgetServiceBindingsTest : public ::testing::Test {
protected:
    // The order matters at the start: the world is made current before an object is created,
    // because Create is given no world of its own.
    void SetUp() override
    {
        world.MakeCurrent();
        engine::GameObject::Create("MainCamera");
        clip = std::make_shared<engine::AudioClip>("click", 0.5f);
        // Knows a single path and returns null for others. The constants hold just the word
        // "click", so the test also covers how the folder and the extension are added around it.
        MusicManager::LoadedClipSource = [this](const std::string& key) {
            return key == "Assets/ResourcesDynamic/Sound/click.ogg" ? clip : nullptr;
        };
        auto constants = std::make_shared<BaseConfig>();
        constants->Sound_btn_click = "click";
        ConstValueDataProvider::GetInstance().InitJson(constants);
        // Drops a manager left by an earlier test together with its state. The play log is static
        // as well, so it is emptied to let the counts start from zero.
        MusicManager::ClearInstance();
        engine::AudioSource::ClearPlayLog();
        savedAtlas = AtlasManager::GetInstance()._atlasDic;
        InstallWidgetServices();
    }
    // The clip source captures this fixture, so it must be gone before the fixture is. The hooks
    // and constants are emptied too, so that later tests start without them.
    void TearDown() override
    {
        WidgetServices::playButtonSound = nullptr;
        WidgetServices::attachImage = nullptr;
        AtlasManager::GetInstance()._atlasDic = savedAtlas;
        MusicManager::ClearInstance();
        MusicManager::LoadedClipSource = nullptr;
        ConstValueDataProvider::GetInstance().InitJson(nullptr);
    }

    // Reduces the play log to clip names, in the order in which they were played.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> out;
        for (const auto& r : engine::AudioSource::PlayLog()) out.push_back(r.clip);
        return out;
    }

    // Members are destroyed in reverse order, so the folder outlives the world declared below it.
    TempDataFolder dir;
    engine::World world;
    std::shared_ptr<engine::AudioClip> clip;
    std::map<std::string, std::shared_ptr<engine::Sprite>> savedAtlas;
};

TEST_F(WidgetServiceBindingsTest, ButtonSoundsGoThroughTheMusicManager)
{
    engine::GameObject* go = engine::GameObject::Create("btn_ok");
    auto* button = go->AddComponent<ButtonEx>();
    button->music = static_cast<int>(MusicName::ClickBtn);
    engine::PointerEventData click;
    // Calls the handler directly with a default event, which the button accepts as a click; no
    // canvas or pointer is needed.
    button->OnPointerClick(click);
    // A sound number outside the table plays nothing.
    WidgetServices::PlayButtonSound(42);
    // Together with 42 this tries both sides of the table. The one entry expected below is from
    // the button click.
    WidgetServices::PlayButtonSound(-1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    InstallWidgetServices();  // again: still one sound a call
    WidgetServices::PlayButtonSound(0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(WidgetServiceBindingsTest, SpritesByNameComeFromTheAtlas)
{
    auto icon = std::make_shared<engine::Sprite>("icon_gold", glm::vec2(64, 48));
    // Replaces the whole dictionary, so "icon_gold" is the one name that can be found. TearDown
    // restores the saved copy.
    AtlasManager::GetInstance()._atlasDic = {{"icon_gold", icon}};
    engine::GameObject* go = engine::GameObject::Create("img_icon");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();

    // With false, the sprite is set and the rect keeps its 100 by 100. With true, it also takes
    // the sprite's own size, 64 by 48.
    WidgetServices::attachImage(image, "icon_gold", false);
    EXPECT_EQ(image->sprite, icon);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(100, 100));
    WidgetServices::attachImage(image, "icon_gold", true);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(64, 48));
    // An unknown name or no image changes nothing.
    WidgetServices::attachImage(image, "icon_none", true);
    EXPECT_EQ(image->sprite, icon);
    // There is nothing to compare here: the call passes if it returns without touching the null
    // image.
    WidgetServices::attachImage(nullptr, "icon_gold", true);
}

}  // namespace
