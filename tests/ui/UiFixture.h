#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiDriver.h"

// A world with a screen-covering canvas "Canvas" and its "PanelContainer", and helpers
// that place UI objects in it.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        engine::Screen::SetResolution(2208, 1242);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        container = Rect("PanelContainer", canvas, {0, 0}, {2208, 1242});
        // Tap-debounced widgets measure real time from start-up: start a second in.
        driver.StepSeconds(1.0f);
    }
    ~UiFixture() override { engine::Screen::SetResolution(2208, 1242); }

    // A rect object centred at pos (relative to the parent's centre) of the given size.
    engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size)
    {
        engine::GameObject* go = engine::GameObject::Create(name, parent->GetTransform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }
    // The same with an image that takes pointers.
    engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size)
    {
        engine::GameObject* go = Rect(name, parent, pos, size);
        go->AddComponent<engine::Image>();
        return go;
    }

    engine::TestDriver driver;
    engine::testing::UiDriver ui{driver};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* container = nullptr;
};
