/*
 * Implements the helpers, most of them as a null test followed by a few engine calls, with the
 * array overloads checking the length and forwarding to the plain-number ones. The pooled lists
 * are a chain: GetOneCached reuses a hidden row or falls back to GetOneCachedEx, which builds a
 * copy through AddChild and newobject and appends it. The settings helpers all form their names
 * with GetKey, so reads, writes and deletes meet at the same entry. Copying objects and loading
 * icons and materials go through WidgetServices, whose attachImage and applyCachedMaterial are
 * tested before each use because they can be unset.
 */
#include "ui/widgets/UITools.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "app/ClientTools.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/MoneyNumData.h"
#include "engine/Random.h"
#include "engine/anim/Animation.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

namespace {

// Null for a null component and also for one whose transform is not a RectTransform; the size
// getters then give 0 and the size setters do nothing.
RectTransform* RectOf(Component* c)
{
    return c ? dynamic_cast<RectTransform*>(c->GetTransform()) : nullptr;
}

// Looks on the component's own object, so any component beside the Text can stand for the label.
Text* TextOn(Component* c)
{
    return c ? c->GetComponent<Text>() : nullptr;
}

// Must pass before an array is indexed, because operator[] on a vector does no range check.
template <typename T>
bool HasThree(const std::vector<T>& v)
{
    return v.size() >= 3;
}

}  // namespace

// ---- Visibility, placing and ordering ----

void UITools::SetActive(Component* c, bool active)
{
    if (c) c->GetGameObject()->SetActive(active);
}

void UITools::SetActive(GameObject* go, bool active)
{
    if (go) go->SetActive(active);
}

void UITools::SetTransformPosition(GameObject* go, float x, float y, float z)
{
    if (go) go->GetTransform()->SetLocalPosition({x, y, z});
}

void UITools::SetTransformPosition(Component* c, float x, float y, float z)
{
    if (c) c->GetTransform()->SetLocalPosition({x, y, z});
}

void UITools::SetTransformPosition(GameObject* go, const std::vector<int>& xyz)
{
    if (HasThree(xyz)) SetTransformPosition(go, static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]));
}

void UITools::SetTransformPosition(Component* c, const std::vector<int>& xyz)
{
    if (HasThree(xyz)) SetTransformPosition(c, static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]));
}

void UITools::SetTransformPosition(GameObject* go, const std::vector<float>& xyz)
{
    if (HasThree(xyz)) SetTransformPosition(go, xyz[0], xyz[1], xyz[2]);
}

void UITools::SetTransformPosition(Component* c, const std::vector<float>& xyz)
{
    if (HasThree(xyz)) SetTransformPosition(c, xyz[0], xyz[1], xyz[2]);
}

void UITools::SetTransformScale(Transform* t, float x, float y, float z)
{
    if (t) t->SetLocalScale({x, y, z});
}

void UITools::SetTransformScale(Transform* t, float uniform)
{
    if (t) t->SetLocalScale({uniform, uniform, uniform});
}

void UITools::SetTransformScale(GameObject* go, float x, float y, float z)
{
    if (go) go->GetTransform()->SetLocalScale({x, y, z});
}

Vector3 UITools::GetTransformScale(Component* c)
{
    // Unit scale is the neutral answer here; zero would make anything multiplied by it vanish.
    return c ? c->GetTransform()->LocalScale() : Vector3(1.0f, 1.0f, 1.0f);
}

void UITools::SetTransformRotation(Transform* t, float x, float y, float z)
{
    if (t) t->SetLocalEulerAngles({x, y, z});
}

void UITools::SetTransformRotation(GameObject* go, float x, float y, float z)
{
    if (go) go->GetTransform()->SetLocalEulerAngles({x, y, z});
}

void UITools::SetTransformRotation(GameObject* go, const std::vector<float>& xyz)
{
    if (HasThree(xyz)) SetTransformRotation(go, xyz[0], xyz[1], xyz[2]);
}

// With isReset only the position is cleared: rotation and scale stay as SetParent worked them out
// to keep the world pose.
void UITools::setTransParent(Component* item, Component* parent, bool isReset)
{
    if (!item || !parent) return;
    item->GetTransform()->SetParent(parent->GetTransform(), true);
    if (isReset) item->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Does not reset the position, whereas the two-argument call with components does, through its
// default isReset.
void UITools::setTransParent(GameObject* item, GameObject* parent)
{
    if (!item || !parent) return;
    item->GetTransform()->SetParent(parent->GetTransform(), true);
}

// Passing false here is not the same as leaving the argument out: this overload keeps the local
// values, so the item moves along with its new parent, while the two-argument one keeps the world
// pose.
void UITools::setTransParent(GameObject* item, GameObject* parent, bool isReset)
{
    if (!item || !parent) return;
    item->GetTransform()->SetParent(parent->GetTransform(), false);
    if (isReset) item->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void UITools::setDepth(Transform* t, int index)
{
    if (t) t->SetSiblingIndex(index);
}

void UITools::SetSiblingIndex(Transform* t, int index)
{
    if (t) t->SetSiblingIndex(index);
}

void UITools::SetLayer(Transform* t, int layer)
{
    if (t) SetLayer(t->GetGameObject(), layer);
}

void UITools::SetLayer(GameObject* go, int layer)
{
    if (!go) return;
    // The layer is a setting of each single object, so the subtree is walked through its
    // Transforms to reach them.
    for (Transform* t : go->GetComponentsInChildren<Transform>()) t->GetGameObject()->SetLayer(layer);
}

void UITools::setTag(GameObject* go, const std::string& tag)
{
    if (!go) return;
    for (Transform* t : go->GetComponentsInChildren<Transform>()) t->GetGameObject()->SetTag(tag);
}

// ---- Creation and pooled child lists ----

GameObject* UITools::newobject(GameObject* original)
{
    if (!original) return nullptr;
    return WidgetServices::Instantiate(*original);
}

// The copy starts at local zero with unit scale and no rotation, so a position, scale or rotation
// set on the original is not carried over.
GameObject* UITools::AddChild(GameObject* original, GameObject* parent)
{
    if (!original || !parent) return nullptr;
    GameObject* go = newobject(original);
    if (!go) return nullptr;
    Transform* t = go->GetTransform();
    // Keeping the world pose gives the copy local values that depend on the parent; the three
    // calls below overwrite them and must therefore come after it.
    t->SetParent(parent->GetTransform(), true);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    return go;
}

// The parent and the original matter only when no hidden row is left. A reused row stays under the
// parent it was created with, so one list should serve one parent and one original.
GameObject* UITools::GetOneCached(std::vector<Ref<GameObject>>* list, GameObject* parent, GameObject* original)
{
    if (!list) return nullptr;
    for (const Ref<GameObject>& row : *list) {
        // Rows are tried in list order, so after SetCachedItemHide they come back in the order of
        // their creation. A row whose object is destroyed reads null and is skipped, though its
        // entry stays in the list. A shown row counts as in use, so hiding one while the list is
        // being filled frees it for the next call.
        if (GameObject* go = row.Get(); go && !go->ActiveSelf()) {
            // Only the visibility changes: texts, images and listeners are still those of the last
            // use, so the caller fills in every part it shows.
            go->SetActive(true);
            return go;
        }
    }
    return GetOneCachedEx(list, parent, original);
}

GameObject* UITools::GetOneCachedEx(std::vector<Ref<GameObject>>* list, GameObject* parent, GameObject* original)
{
    if (!list || !parent || !original) return nullptr;
    GameObject* go = AddChild(original, parent);
    if (!go) return nullptr;
    // Needed because the original is often a hidden template, as in UIStarItem::SetData, and its
    // copy would start hidden too.
    go->SetActive(true);
    list->push_back(go);
    return go;
}

void UITools::SetCachedItemHide(std::vector<Ref<GameObject>>* list)
{
    if (!list) return;
    for (const Ref<GameObject>& row : *list) {
        if (GameObject* go = row.Get()) go->SetActive(false);
    }
}

// ---- One listener per widget ----

void UITools::onAddClick(Button* button, std::function<void()> click)
{
    if (!button) {
        ClientTools::DebugLog("AddBtnOnclick,button is null");
        return;
    }
    // Tested before the old listeners are removed, so an empty handler leaves the button's present
    // click in place.
    if (!click) {
        ClientTools::DebugLog("AddBtnOnclick,click is null");
        return;
    }
    // Removing first keeps repeated calls from stacking up: a screen that binds its button on each
    // refresh still gets one call per click. Listeners added elsewhere on this button go as well.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(click));
}

void UITools::onSliderChaneged(Slider* slider, std::function<void(float)> handler)
{
    if (!slider) {
        ClientTools::DebugLog("onSliderChaneged,slider is null");
        return;
    }
    if (!handler) {
        ClientTools::DebugLog("onSliderChaneged,click is null");
        return;
    }
    // As with buttons, the new handler takes the place of all earlier ones, and an empty one has
    // already returned above without touching them.
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener(std::move(handler));
}

void UITools::onAddToggleOnclick(Toggle* toggle, std::function<void(bool)> handler)
{
    if (!toggle) {
        ClientTools::DebugLog("AddToggleOnclick,toggle is null");
        return;
    }
    if (!handler) {
        ClientTools::DebugLog("AddToggleOnclick,onValueChanged is null");
        return;
    }
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(handler));
}

void UITools::onInputChanged(InputField* input, std::function<void(const std::string&)> handler)
{
    if (!input) return;
    input->onValueChanged.RemoveAllListeners();
    // The old listeners are gone by now, so here an empty handler serves to unbind the field.
    if (handler) input->onValueChanged.AddListener(std::move(handler));
}

// ---- Texts, colours and widget values ----

void UITools::setLabelText(Component* c, const std::string& text, int size, bool isbold)
{
    Text* label = TextOn(c);
    if (!label) return;
    label->setText(isbold ? fmt::format("<b>{0}</b>", text) : text);
    // The default of -1, like 0, keeps the font size the label already has.
    if (size > 0) label->fontSize = size;
}

void UITools::setLabelText(Component* c, int number, int size, bool isbold)
{
    setLabelText(c, std::to_string(number), size, isbold);
}

void UITools::setLabelText(Component* c, const std::string& text, const std::string& color, int size, bool isbold)
{
    setLabelText(c, color.empty() ? text : fmt::format("[{0}]{1}", color, text), size, isbold);
}

void UITools::SetColor(Text* text, int r, int g, int b)
{
    // Channels run from 0 to 255 and are divided down to 0 to 1, so 51 becomes 0.2. Nothing is
    // clamped here: 510 would give 2.0. Alpha is set to 1 as well, so a SetTextAph call has to
    // follow this one, not precede it.
    if (text) text->color = {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

void UITools::SetImageColor(Image* image, int r, int g, int b)
{
    if (!image) {
        ClientTools::DebugLog("SetImageColor image is null");
        return;
    }
    // Makes the image fully opaque too; call SetImageAph afterwards for a translucent tint.
    image->color = {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

void UITools::SetImageAph(Image* image, int alpha)
{
    if (!image) {
        ClientTools::DebugLog("SetImageColor image is null");
        return;
    }
    // Touches alpha alone and leaves the tint as it is; 0 is invisible and 255 opaque.
    image->color.a = alpha / 255.0f;
}

void UITools::SetTextAph(Text* text, int alpha)
{
    if (!text) {
        ClientTools::DebugLog("SetTexrColor text is null");
        return;
    }
    text->color.a = alpha / 255.0f;
}

std::string UITools::GetColorStr(const std::string& text, const std::string& color)
{
    // Empty text stays empty instead of becoming a pair of tags around nothing, so a caller can
    // still test the result with empty().
    if (text.empty()) return text;
    return "<color=#" + color + ">" + text + "</color>";
}

std::string UITools::GetColorRedStr(const std::string& text)
{
    if (text.empty()) return text;
    return "<color=#C7210B>" + text + "</color>";
}

void UITools::SetConstLabel(Text* text, int64_t need, int64_t have, const std::string& color)
{
    if (!text) return;
    std::string label = fmt::format("{0}/{1}", need, have);
    // Equal amounts count as enough. The shortage colour wins over the `color` argument, which is
    // used only when the need is met.
    if (have < need) {
        label = GetColorRedStr(label);
    } else if (!color.empty()) {
        label = GetColorStr(label, color);
    }
    text->setText(std::move(label));
}

void UITools::setRewardObj(const MoneyNumData* reward, Image* image, Text* text, const std::string& prefix, bool setNativeSize)
{
    // Without a reward both widgets keep what they showed before; a caller that reuses a row has
    // to hide or clear it itself.
    if (!reward) return;
    // The icon and the text are handled apart, so the amount still appears when there is no image
    // or attachImage is unset.
    if (image && WidgetServices::attachImage) {
        WidgetServices::attachImage(image, ItemDataProvider::GetInstance().GetIcon(reward->id), setNativeSize);
    }
    if (text) text->setText(prefix + std::to_string(reward->num));
}

// The same for an id and amount not held in a MoneyNumData; here the image is never set to the
// sprite's native size.
void UITools::setRewardObj(int32_t id, int64_t num, Image* image, Text* text, const std::string& prefix)
{
    if (image && WidgetServices::attachImage) {
        WidgetServices::attachImage(image, ItemDataProvider::GetInstance().GetIcon(id), false);
    }
    if (text) text->setText(prefix + std::to_string(num));
}

void UITools::SetToggle(Toggle* toggle, bool on)
{
    if (toggle) toggle->setIsOn(on);
}

void UITools::setSlider(Slider* slider, float value)
{
    if (slider) slider->setValue(value);
}

// Lets a plain image act as a progress bar through its fill amount.
void UITools::setSlider(Image* image, float fill)
{
    if (image) image->setFillAmount(fill);
}

void UITools::SetInputDafault(InputField* input, const std::string& text)
{
    if (!input) {
        ClientTools::DebugLog("SetInputDafault input is null");
        return;
    }
    input->setText(text);
}

void UITools::refreshScrolViewNew(Component* c)
{
    if (!c) return;
    // Puts both axes at 1, the far end of the normalized range from 0 to 1. The ScrollRect must be
    // on the component's own object; otherwise nothing happens.
    if (auto* scroll = c->GetComponent<ScrollRect>()) scroll->setNormalizedPosition({1.0f, 1.0f});
}

void UITools::SetPackingSPaceMaterials(GameApplication* game, GameObject* go, const std::string& materialName)
{
    if (!game || !go || materialName.empty() || !WidgetServices::applyCachedMaterial) return;
    // The name comes without folder or extension: "Wood" becomes
    // "Assets/ResourcesDynamic/Materials/Wood.mat".
    WidgetServices::applyCachedMaterial(*go, "Assets/ResourcesDynamic/Materials/" + materialName + ".mat");
}

// ---- Sizes ----

int UITools::getWidth(Component* c)
{
    RectTransform* rt = RectOf(c);
    // The cast drops the fraction, so a size of 99.8 reads as 99.
    return rt ? static_cast<int>(rt->SizeDelta().x) : 0;
}

int UITools::getHeight(Component* c)
{
    RectTransform* rt = RectOf(c);
    return rt ? static_cast<int>(rt->SizeDelta().y) : 0;
}

int UITools::getRealWidth(Component* c)
{
    RectTransform* rt = RectOf(c);
    // Rounds up, so a box made with this width is not narrower than the rect: 99.2 gives 100.
    return rt ? static_cast<int>(std::ceil(rt->GetRect().width)) : 0;
}

int UITools::getRealHeight(Component* c)
{
    RectTransform* rt = RectOf(c);
    return rt ? static_cast<int>(std::ceil(rt->GetRect().height)) : 0;
}

void UITools::setWidth(Component* c, int width)
{
    // The other axis is read back and written unchanged, since SetSizeDelta takes both at once.
    if (RectTransform* rt = RectOf(c)) rt->SetSizeDelta({static_cast<float>(std::abs(width)), rt->SizeDelta().y});
}

void UITools::setHeight(Component* c, int height)
{
    if (RectTransform* rt = RectOf(c)) rt->SetSizeDelta({rt->SizeDelta().x, static_cast<float>(std::abs(height))});
}

// Each step keeps the axis it does not set, so the two add up: 100 x 50 set to 200 x 80 passes
// through 100 x 80.
void UITools::setWidthHeight(Component* c, int width, int height)
{
    setHeight(c, height);
    setWidth(c, width);
}

int UITools::getLabelWidth(Text* text)
{
    // The cast drops the fraction, so the result can be just under one unit less than the text
    // asks for.
    return text ? static_cast<int>(text->preferredWidth()) : 0;
}

int UITools::getLabeHeight(Component* c)
{
    Text* label = TextOn(c);
    return label ? static_cast<int>(label->preferredHeight()) : 0;
}

// ---- Prefixed stored settings ----

std::string UITools::GetKey(std::string_view key) { return "_" + std::string(key); }
int32_t UITools::GetInt(std::string_view key) { return StoredSettings::Default().GetInt(GetKey(key), 0); }
std::string UITools::GetString(std::string_view key) { return StoredSettings::Default().GetString(GetKey(key), ""); }
bool UITools::HasKey(std::string_view key) { return StoredSettings::Default().HasKey(GetKey(key)); }

void UITools::SetInt(std::string_view key, int32_t value)
{
    StoredSettings& s = StoredSettings::Default();
    // Deleting has to come before the write; the other way round the new value would be lost. Both
    // calls use the prefixed name that GetInt reads.
    s.DeleteKey(GetKey(key));
    s.SetInt(GetKey(key), value);
}

void UITools::SetString(std::string_view key, std::string_view value)
{
    StoredSettings& s = StoredSettings::Default();
    s.DeleteKey(GetKey(key));
    s.SetString(GetKey(key), value);
}

void UITools::RemoveData(std::string_view key) { StoredSettings::Default().DeleteKey(GetKey(key)); }

// ---- Coordinates and chance ----

Vector3 UITools::GetNewScreenPos(const std::vector<int>& xy)
{
    // A short array (a malformed configuration row) places the point at the centre.
    const int x = xy.size() > 0 ? xy[0] : 0;
    // Each coordinate is tested on its own, so an array with one entry keeps its X and takes 0 for
    // Y.
    const int y = xy.size() > 1 ? xy[1] : 0;
    // Adding half the design size (1104 and 621) moves the origin from the centre to the corner;
    // the rest scales to the screen. On a 1920 x 1080 screen, X 552 gives 1656 / 2208 * 1920 =
    // 1440 and Y 0 gives 540. The axes scale separately, so on a screen of another shape the point
    // keeps its relative place, not its proportions.
    return {static_cast<float>(x + 1104) / 2208.0f * static_cast<float>(Screen::width()),
            static_cast<float>(y + 621) / 1242.0f * static_cast<float>(Screen::height()), 0.0f};
}

Vector2 UITools::CurrMousePosition(GameObject* go, RectTransform* rect)
{
    if (!go || !rect) return {0.0f, 0.0f};
    // The point converted is the object's own position, not that of the pointer: world to screen
    // first, then screen to the local space of `rect`. Both steps get the same null camera, so
    // they agree on what a screen point is.
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, go->GetTransform()->Position());
    Vector2 local(0.0f, 0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local);
    return local;
}

// The engine:: prefix is needed, because inside this class plain Random names these methods.
int UITools::Random(int min, int max) { return engine::Random::Current().Range(min, max); }
float UITools::Random(float min, float max) { return engine::Random::Current().Range(min, max); }

// ---- Typed child lookup ----

Button* UITools::GetButton(GameObject* go, std::string_view path) { return GetChildComponent<Button>(go, path); }
// These one-line wrappers fix the widget type in this file, where the widget headers are included,
// so callers get by with the forward declarations of UITools.h.
Text* UITools::GetText(GameObject* go, std::string_view path) { return GetChildComponent<Text>(go, path); }
Image* UITools::GetImage(GameObject* go, std::string_view path) { return GetChildComponent<Image>(go, path); }
RawImage* UITools::GetRawImage(GameObject* go, std::string_view path) { return GetChildComponent<RawImage>(go, path); }
InputField* UITools::GetInputField(GameObject* go, std::string_view path) { return GetChildComponent<InputField>(go, path); }
Toggle* UITools::GetToggle(GameObject* go, std::string_view path) { return GetChildComponent<Toggle>(go, path); }
Slider* UITools::GetSlider(GameObject* go, std::string_view path) { return GetChildComponent<Slider>(go, path); }
Scrollbar* UITools::GetScrollbar(GameObject* go, std::string_view path) { return GetChildComponent<Scrollbar>(go, path); }
Dropdown* UITools::GetDropdown(GameObject* go, std::string_view path) { return GetChildComponent<Dropdown>(go, path); }
Canvas* UITools::GetCanvas(GameObject* go, std::string_view path) { return GetChildComponent<Canvas>(go, path); }
// Looks on the object itself; the path version cannot do that, as an empty path gives null.
Canvas* UITools::GetCanvas(GameObject* go) { return go ? go->GetComponent<Canvas>() : nullptr; }
ScrollRect* UITools::GetScrollRect(GameObject* go, std::string_view path) { return GetChildComponent<ScrollRect>(go, path); }
Mask* UITools::GetMask(GameObject* go, std::string_view path) { return GetChildComponent<Mask>(go, path); }
RectTransform* UITools::GetRectTransform(GameObject* go, std::string_view path) { return GetChildComponent<RectTransform>(go, path); }
GridLayoutGroup* UITools::GetGridLayoutGroup(GameObject* go, std::string_view path) { return GetChildComponent<GridLayoutGroup>(go, path); }
ContentSizeFitter* UITools::GetContentSizeFitter(GameObject* go, std::string_view path) { return GetChildComponent<ContentSizeFitter>(go, path); }
GraphicRaycaster* UITools::GetGraphicRaycaster(GameObject* go, std::string_view path) { return GetChildComponent<GraphicRaycaster>(go, path); }
VerticalLayoutGroup* UITools::GetVerticalLayoutGroup(GameObject* go, std::string_view path) { return GetChildComponent<VerticalLayoutGroup>(go, path); }
HorizontalLayoutGroup* UITools::GetHorizontalLayoutGroup(GameObject* go, std::string_view path) { return GetChildComponent<HorizontalLayoutGroup>(go, path); }
CanvasRenderer* UITools::GetCanvasRenderer(GameObject* go, std::string_view path) { return GetChildComponent<CanvasRenderer>(go, path); }

void UITools::ResetAni(Animation* animation, const std::string& clip)
{
    // Play comes first because it is what makes the clip current; when it fails, the animation is
    // left alone.
    if (!animation || !animation->Play(clip)) return;
    AnimationState* state = animation->State(clip);
    if (!state) return;
    state->time = 0.0f;
    // Applies the pose at time 0 at once instead of at the next animation update. It has to run
    // while the state is still enabled, and the state is switched off only afterwards so that the
    // clip does not play on from there.
    animation->Sample();
    state->enabled = false;
}
