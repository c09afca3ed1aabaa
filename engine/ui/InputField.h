#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A text entry. Selecting it (a click) focuses it; typed characters are checked against
// the content type and the character limit; a submit or a click elsewhere ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;

    const std::string& text() const { return text_; }
    void setText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing while focused: each character is validated; a backspace removes the last one.
    void TypeText(const std::string& utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override {}
    void OnSubmit(BaseEventData& e) override { Submit(); }
    void Start() override { Refresh(); }

private:
    bool Accepts(char32_t c, std::size_t position) const;
    void Set(std::string value, bool notify);
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
