#pragma once

#include <string_view>

// One child that a screen's controller binds: its path below the panel's root and the
// registered type name of the component it needs there (empty: the object alone). Each
// controller lists its paths in one table, and the content tests check every template
// against it, so a misspelt path fails a test instead of leaving a control dead.
struct PanelPath {
    std::string_view path;
    std::string_view component;
};
