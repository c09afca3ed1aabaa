#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Types its label's text out one character every charsPerSecond seconds.
class TypewriterEffect : public engine::Component {
public:
    float charsPerSecond = 0.2f;  // seconds between two characters
    std::string words;
    bool isActive = false;
    float timer = 0.0f;
    engine::Ref<engine::Text> myText;
    int currentPos = 0;

    void StartEffect() { isActive = true; }
    void Start() override;
    void Update() override;
};
