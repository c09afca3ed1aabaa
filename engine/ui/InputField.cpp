/*
 * Holds the text of an entry field and keeps its display in step with it. Typed characters go
 * through Accepts one by one and then through Set, which applies the limit, stores the text,
 * refreshes the widgets and notifies listeners. Typing and backspace need focus and a writable
 * field, while setText bypasses both checks and the content type.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

bool InputField::Accepts(char32_t c, std::size_t position) const
{
    const bool digit = c >= U'0' && c <= U'9';
    const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    switch (contentType) {
    case ContentType::IntegerNumber: return digit || (c == U'-' && position == 0);
    case ContentType::DecimalNumber:
        // A second decimal point is refused by looking at text_, which TypeText sets to the text
        // typed so far before calling.
        return digit || (c == U'-' && position == 0) || (c == U'.' && text_.find('.') == std::string::npos);
    case ContentType::Pin: return digit;
    case ContentType::Alphanumeric: return digit || letter;
    case ContentType::Name: return letter || c == U' ' || c == U'\'' || c >= 0x80;
    case ContentType::EmailAddress:
        // The c < 0x80 test guards the narrowing cast: U+0140 would otherwise be cut to 0x40 and
        // pass as '@'.
        return digit || letter || (c < 0x80 && std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) != std::string_view::npos);
    default: return c != U'\n' || lineType == LineType::MultiLineNewline;
    }
}

void InputField::Set(std::string value, bool notify)
{
    // The limit counts code points, not bytes, so a multi-byte character is never cut in half.
    if (characterLimit > 0) {
        auto cps = DecodeUtf8(value);
        if (cps.size() > static_cast<std::size_t>(characterLimit)) value = EncodeUtf8(cps, 0, characterLimit);
    }
    // Compared after trimming: with a limit of 3 and "abc" stored, setting "abcd" raises no change
    // event.
    if (value == text_) {
        Refresh();
        return;
    }
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Refresh()
{
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // One asterisk per code point, so the mask does not reveal how many bytes a character
            // takes.
            t->setText(std::string(CodePointCount(text_), '*'));
        } else {
            t->setText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField()
{
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField()
{
    if (!focused_) return;
    // Cleared before the event, so onEndEdit fires once per edit even if a listener deactivates
    // the field again or a deselect follows a submit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& utf8)
{
    if (!focused_ || readOnly) return;
    std::string next = text_;
    std::size_t count = CodePointCount(next);
    for (char32_t c : DecodeUtf8(utf8)) {
        // A newline ends the edit and discards the rest: "ab\ncd" types "ab" and submits.
        if (c == U'\n' && lineType != LineType::MultiLineNewline) {
            Submit();
            return;
        }
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        std::string before = text_;
        text_ = next;  // the validation looks at what is typed so far
        const bool ok = Accepts(c, count);
        text_ = before;
        if (!ok) continue;
        next += EncodeUtf8({c});
        ++count;
        // Set runs per accepted character: "1a2" in an integer field raises onValueChanged with
        // "1", then "12".
        Set(next, true);
    }
}

void InputField::Backspace()
{
    if (!focused_ || readOnly || text_.empty()) return;
    auto cps = DecodeUtf8(text_);
    cps.pop_back();
    Set(EncodeUtf8(cps), true);
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData& e)
{
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e)
{
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e)
{
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

}  // namespace engine
