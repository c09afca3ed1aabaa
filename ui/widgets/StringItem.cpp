/*
 * Looks the key up once, in Start; an empty key blanks the text without a lookup.
 */
#include "ui/widgets/StringItem.h"

#include "data/config/StringConfDataProvider.h"
#include "engine/ui/Text.h"

void StringItem::Start()
{
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    text->setText(stringKey.empty() ? std::string() : StringConfDataProvider::GetInstance().GetValue(stringKey));
}
