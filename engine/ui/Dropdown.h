/*
 * Setting a value clamps it to the options, shows it in the caption and then tells the listeners;
 * with no options, or no change, nothing happens.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A choice among text options; the caption shows the chosen one.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int v)
    {
        if (options.empty()) return;
        // With 3 options, 7 becomes 2 and -1 becomes 0.
        v = std::max(0, std::min(v, static_cast<int>(options.size()) - 1));
        if (v == value_) return;
        value_ = v;
        if (Text* t = captionText.Get()) t->setText(options[static_cast<std::size_t>(v)]);
        onValueChanged.Invoke(v);
    }

private:
    int value_ = 0;
};

}  // namespace engine
