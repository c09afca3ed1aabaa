/*
 * A panel for tests: its template arguments fix the scene and mask kinds, UIname recovers the
 * pushed name from its object's name, and calls to show and hide are counted.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/framework/GUIManager.h"

// A screen whose kind is fixed by its type; it reports the name it was pushed under.
template <bool Full, MaskType Mask>
class TestPanel : public PanelController<std::string> {
public:
    bool FullScene() const override { return Full; }
    MaskType ShowMask() const override { return Mask; }
    std::string UIname() const override
    {
        const std::string& n = GetGameObject()->Name();  // "Panel<Name>"
        // Drops the six characters before the name and the closing bracket: "Panel<Shop>" gives
        // substr(6, 4), "Shop".
        return n.size() > 7 ? n.substr(6, n.size() - 7) : n;
    }
    void OnShow(GameApplication*, std::shared_ptr<std::string>) override { ++shown; }
    void OnHide() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};
using FullPanel = TestPanel<true, MaskType::NoMask>;
using PlainPanel = TestPanel<false, MaskType::NoMask>;
using MaskPanel = TestPanel<false, MaskType::ShowMask>;
using ClickMaskPanel = TestPanel<false, MaskType::ShowMaskAndClick>;
using Mask170Panel = TestPanel<false, MaskType::ShowMask170>;
