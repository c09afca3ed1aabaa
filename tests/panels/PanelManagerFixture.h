#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "main/GameComposition.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/Template.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiDriver.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/framework/UIName.h"
#include "tests/panels/TestPanels.h"
#include "tests/support/SourceTree.h"

// The panel manager's own rules, apart from the game: a world with a canvas, a panel
// container, an application root that is never started and a panel manager holding every
// template of the content pack. The game's screens are tested on the shipped game
// (PanelFixture and the folders' game fixtures).
class PanelManagerFixture : public ::testing::Test {
protected:
    PanelManagerFixture()
    {
        engine::Screen::SetResolution(2208, 1242);
        GameComposition::Register();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* containerObject = engine::GameObject::Create("PanelContainer", canvas->GetTransform());
        container = containerObject->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({2208, 1242});
        driver.StepSeconds(1.0f);
        game = std::make_unique<GameApplication>(container);
        gui = std::make_unique<GUIManager>(game.get(), container);
        for (const auto& name : UIName::All) {
            if (auto t = LoadTemplate(std::string(name))) {
                gui->RegisterTemplate(std::string(name), t);
            }
        }
        opened = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            if (kind == IEventType::PanelOpen) {
                openEvents.push_back(std::any_cast<std::string>(payload));
            }
        });
    }
    ~PanelManagerFixture() override
    {
        EventManager::GetInstance().RemoveChangeFunc(opened);
        awards.reset();
        gui.reset();
    }

    static std::shared_ptr<engine::Template> LoadTemplate(const std::string& name)
    {
        std::ifstream in(ContentPack() / "Panels" / (name + ".json"));
        if (!in) {
            return nullptr;
        }
        std::stringstream text;
        text << in.rdbuf();
        return engine::Template::Read(name, text.str(), name);
    }

    // A test screen of the panel manager's own tests, under a name no game screen has, on a
    // blank template of that name.
    template <typename P>
    P* PushTest(const std::string& name)
    {
        GUIManager::RegisterScreen<P>(name);
        if (!gui->panelTemplates.count(name)) {
            const std::string blank = R"({"name": "Blank", "active": true, "layer": 5, "rect": {"anchorMin": [0, 0],
                "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                "components": [], "children": []})";
            gui->RegisterTemplate(name, engine::Template::Read(name, blank, name));
        }
        return gui->PushPanel<P>(name);
    }

    int Depth(const std::string& name) const
    {
        return gui->GetPanel(name)->gameObject()->GetTransform()->GetSiblingIndex();
    }
    bool Active(IPanel* p) const { return p->gameObject()->ActiveSelf(); }

    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    std::unique_ptr<GameApplication> game;
    std::unique_ptr<GUIManager> gui;
    std::unique_ptr<AwardManager> awards;
    std::vector<std::string> openEvents;
    EventManager::Token opened{};
};
