/*
 * Fills one recycled row of the custom stage list and reports a tap on it. Awake finds the child
 * widgets, SetData may then run many times with different stages, and OnBtnClick sends the code of
 * the stage held at that moment. The row does not load anything itself; the list screen listens
 * for the event.
 */
#include "race/IUICustomMapItem.h"

#include "app/AtlasManager.h"
#include "app/EventManager.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDEditorMapList.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr PanelPath kPaths[] = {
    {"imgRank", "Image"}, {"labRank", "Text"}, {"labCode", "Text"},
    {"labPlayerName", "Text"}, {"labReDu", "Text"}, {"btn", "Button"},
};

// A stage's name and author are players' texts: shown as written (a string-table entry of
// that key when there is one), never as markup or a format.
void SetPlayerText(engine::Text* label, const std::string& text)
{
    if (label) {
        // Markup is switched off before the text is set, so tags in a player's text appear as
        // plain characters.
        label->supportRichText = false;
        label->setText(StringConfDataProvider::GetInstance().GetValue(text));
    }
}

}  // namespace

std::span<const PanelPath> IUICustomMapItem::Paths() { return kPaths; }

std::string IUICustomMapItem::HotText(int32_t hot)
{
    // Integer division cuts and does not round: 10000 stays "10000", while 10999 gives "10k" and
    // 12345 gives "12k".
    return hot <= 10000 ? std::to_string(hot) : std::to_string(hot / 1000) + "k";
}

void IUICustomMapItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    imgRank = PanelChild<engine::Image>(root, "imgRank");
    labRank = PanelChild<engine::Text>(root, "labRank");
    labCode = PanelChild<engine::Text>(root, "labCode");
    labPlayerName = PanelChild<engine::Text>(root, "labPlayerName");
    labReDu = PanelChild<engine::Text>(root, "labReDu");
    btn = PanelChild<engine::Button>(root, "btn");
    if (auto* b = btn.Get()) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
}

void IUICustomMapItem::SetData(std::shared_ptr<GDEditorMapListItem> row)
{
    data = std::move(row);
    // A null stage leaves the old texts standing, but OnBtnClick then sends nothing.
    if (!data) {
        return;
    }
    if (auto* t = labRank.Get()) {
        t->setText(std::to_string(data->Index));
    }
    // Index counts from 1: place 2 shows "icon_no2" and hides the number, place 4 shows the number
    // and hides the image. Both are set on every call because a reused row may have held the other
    // kind.
    const bool medal = data->Index >= 1 && data->Index <= 3;
    if (auto* image = imgRank.Get()) {
        image->GetGameObject()->SetActive(medal);
        if (medal) {
            AtlasManager::GetInstance().AttachImage(image, "icon_no" + std::to_string(data->Index), true);
        }
    }
    if (auto* t = labRank.Get()) {
        t->GetGameObject()->SetActive(!medal);
    }
    SetPlayerText(labCode.Get(), data->Name);
    SetPlayerText(labPlayerName.Get(), data->Anthor);
    if (auto* t = labReDu.Get()) {
        t->setText(HotText(data->Hot));
    }
}

void IUICustomMapItem::OnBtnClick()
{
    if (data) {
        // The list's OnEvent accepts this payload only as a std::string.
        EventManager::GetInstance().SendEvent(IEventType::New_ClickIUICustorMapItem, data->Code);
    }
}
