/*
 * Start moves the label's text into words and blanks the label; Update then shows a prefix one
 * code point longer at each step until the text is whole.
 */
#include "ui/widgets/TypewriterEffect.h"

#include "engine/Time.h"
#include "engine/ui/TextMetrics.h"

void TypewriterEffect::Start()
{
    timer = 0.0f;
    isActive = true;
    myText = GetComponent<engine::Text>();
    if (engine::Text* t = myText.Get()) {
        words = t->text();
        t->setText("");
    }
}

void TypewriterEffect::Update()
{
    if (!isActive) return;
    timer += engine::Time::DeltaTime();
    if (timer < charsPerSecond) return;
    // Time left over is dropped, so at most one character is added per frame.
    timer = 0.0f;
    currentPos += 1;
    engine::Text* t = myText.Get();
    if (t) t->setText(engine::Utf8Prefix(words, static_cast<std::size_t>(currentPos)));
    if (static_cast<std::size_t>(currentPos) >= engine::CodePointCount(words)) {
        isActive = false;
        timer = 0.0f;
        currentPos = 0;
        if (t) t->setText(words);
    }
}
