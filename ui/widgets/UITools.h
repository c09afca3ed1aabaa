/*
 * Gathers stateless helpers: widgets, pool lists and stored settings belong to the caller or the
 * engine, and a call works only on what it is given. Overloads for arrays, X/Y/Z records and other
 * text types convert their input and forward to a basic overload. A pooled list is refilled in a
 * fixed cycle, SetCachedItemHide first and then one GetOneCached per row. The widget types are
 * only declared here, so code that uses a returned widget's members has to include that widget's
 * own header.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class Animation;
class Button;
class Canvas;
class CanvasRenderer;
class ContentSizeFitter;
class Dropdown;
class GraphicRaycaster;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class Mask;
class RawImage;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class VerticalLayoutGroup;
}  // namespace engine

class GameApplication;
struct MoneyNumData;

// The static UI helpers every screen calls: small operations on widgets and scene objects
// that do nothing (or give a neutral value) when their widget or object is missing, so a
// screen passes its view fields without testing them. Pass a missing handle as null
// (Ref<T>::Get() reads null once the object is destroyed).
class UITools {
public:
    // --- Visibility, placing and ordering ---
    static void SetActive(engine::Component* c, bool active);
    static void SetActive(engine::GameObject* go, bool active);
    static void SetTransformPosition(engine::GameObject* go, float x, float y, float z);
    static void SetTransformPosition(engine::Component* c, float x, float y, float z);
    // A record of three floats X, Y, Z (GDVecter3).
    template <typename V>
        requires requires(const V& v) { v.X; v.Y; v.Z; }
    // The constraint removes this overload for types without X, Y and Z members, so a std::vector
    // still picks the array overloads below.
    static void SetTransformPosition(engine::GameObject* go, const V& v)
    {
        SetTransformPosition(go, static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z));
    }
    // Fewer than three entries leave the object where it is, and entries past the third are
    // ignored. The same holds for the other array overloads.
    static void SetTransformPosition(engine::GameObject* go, const std::vector<int>& xyz);
    static void SetTransformPosition(engine::Component* c, const std::vector<int>& xyz);
    static void SetTransformPosition(engine::GameObject* go, const std::vector<float>& xyz);
    static void SetTransformPosition(engine::Component* c, const std::vector<float>& xyz);
    static void SetTransformScale(engine::Transform* t, float x, float y, float z);
    static void SetTransformScale(engine::Transform* t, float uniform);
    static void SetTransformScale(engine::GameObject* go, float x, float y, float z);
    // The local scale, without the scale of the parents; 1, 1, 1 for a null component.
    static engine::Vector3 GetTransformScale(engine::Component* c);
    // The angles are local Euler angles, so the parent's rotation comes on top of them.
    static void SetTransformRotation(engine::Transform* t, float x, float y, float z);
    static void SetTransformRotation(engine::GameObject* go, float x, float y, float z);
    template <typename V>
        requires requires(const V& v) { v.X; v.Y; v.Z; }
    static void SetTransformRotation(engine::Transform* t, const V& v)
    {
        SetTransformRotation(t, static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z));
    }
    static void SetTransformRotation(engine::GameObject* go, const std::vector<float>& xyz);
    // The parent's transform becomes the item's parent, keeping the item's world pose;
    // with isReset its local position becomes zero.
    static void setTransParent(engine::Component* item, engine::Component* parent, bool isReset = true);
    // Re-parents keeping the world pose.
    static void setTransParent(engine::GameObject* item, engine::GameObject* parent);
    // Re-parents keeping the local values; with isReset the local position becomes zero.
    static void setTransParent(engine::GameObject* item, engine::GameObject* parent, bool isReset);
    // Depth means the place among the siblings: this does the same as SetSiblingIndex.
    static void setDepth(engine::Transform* t, int index);
    static void SetSiblingIndex(engine::Transform* t, int index);
    static void SetLayer(engine::Transform* t, int layer);
    // Sets the children along with the object, so a child that had a layer of its own loses it.
    // setTag does the same with tags.
    static void SetLayer(engine::GameObject* go, int layer);
    static void setTag(engine::GameObject* go, const std::string& tag);

    // --- Creation and pooled child lists ---
    static engine::GameObject* newobject(engine::GameObject* original);
    // Takes the original first and the parent second, the reverse of GetOneCached. Both are
    // GameObject pointers, so the compiler does not notice a swap.
    static engine::GameObject* AddChild(engine::GameObject* original, engine::GameObject* parent);
    // The first present, hidden row of the list (shown), else a new row appended to it.
    static engine::GameObject* GetOneCached(std::vector<engine::Ref<engine::GameObject>>* list,
                                            engine::GameObject* parent, engine::GameObject* original);
    // Makes a new row even when the list has hidden ones, then shows and appends it. Returns null
    // and leaves the list alone when an argument is null or the copy fails.
    static engine::GameObject* GetOneCachedEx(std::vector<engine::Ref<engine::GameObject>>* list,
                                              engine::GameObject* parent, engine::GameObject* original);
    // Starts a refill. With 3 rows in the list and 5 needed, the next three GetOneCached calls
    // reuse the rows and the last two append new ones; with 2 needed, the third stays hidden.
    static void SetCachedItemHide(std::vector<engine::Ref<engine::GameObject>>* list);

    // --- One listener per widget ---
    static void onAddClick(engine::Button* button, std::function<void()> click);
    // Replaces all listeners of the widget, so the last handler bound wins. A null slider or an
    // empty handler is logged and changes nothing.
    static void onSliderChaneged(engine::Slider* slider, std::function<void(float)> handler);
    static void onAddToggleOnclick(engine::Toggle* toggle, std::function<void(bool)> handler);
    // Differs from its neighbours: an empty handler removes the present listeners, and a null
    // field is not logged.
    static void onInputChanged(engine::InputField* input, std::function<void(const std::string&)> handler);

    // --- Texts, colours and widget values ---
    static void setLabelText(engine::Component* c, const std::string& text, int size = -1, bool isbold = false);
    // The first number is the text and the second the font size: 5, 20 shows "5" at size 20.
    static void setLabelText(engine::Component* c, int number, int size = -1, bool isbold = false);
    static void setLabelText(engine::Component* c, const std::string& text, const std::string& color, int size = -1,
                             bool isbold = false);
    static void setLabelText(engine::Component* c, const char* text, int size = -1, bool isbold = false)
    {
        // A null text shows as an empty label; building a std::string from a null pointer is
        // undefined.
        setLabelText(c, std::string(text ? text : ""), size, isbold);
    }
    // Channels from 0 to 255; the text also becomes fully opaque.
    static void SetColor(engine::Text* text, int r, int g, int b);
    static void SetImageColor(engine::Image* image, int r, int g, int b);
    static void SetImageAph(engine::Image* image, int alpha);
    static void SetTextAph(engine::Text* text, int alpha);
    // Wraps the text in a rich text colour tag. The colour is given without its leading #, which
    // is added here.
    static std::string GetColorStr(const std::string& text, const std::string& color);
    static std::string GetColorRedStr(const std::string& text);
    // Writes the need before the stock: need 5 and have 3 shows "5/3" in red, need 5 and have 8
    // shows "5/8" in `color`, or in the label's own colour when that is empty.
    static void SetConstLabel(engine::Text* text, int64_t need, int64_t have, const std::string& color = "");
    // The prefix goes straight before the amount: "x" and 50 show "x50". Either widget may be
    // null.
    static void setRewardObj(const MoneyNumData* reward, engine::Image* image, engine::Text* text,
                             const std::string& prefix = "", bool setNativeSize = false);
    static void setRewardObj(int32_t id, int64_t num, engine::Image* image, engine::Text* text,
                             const std::string& prefix = "");
    static void SetToggle(engine::Toggle* toggle, bool on);
    static void setSlider(engine::Slider* slider, float value);
    static void setSlider(engine::Image* image, float fill);
    static void SetInputDafault(engine::InputField* input, const std::string& text);
    static void refreshScrolViewNew(engine::Component* c);
    // Leaves the object in the clip's first pose with the clip stopped; nothing happens when the
    // clip cannot be played.
    static void ResetAni(engine::Animation* animation, const std::string& clip);
    static void SetPackingSPaceMaterials(GameApplication* game, engine::GameObject* go, const std::string& materialName);

    // --- Sizes ---
    static int getWidth(engine::Component* c);
    static int getHeight(engine::Component* c);
    // Reads the computed rect and rounds up, while getWidth reads the size delta, the value
    // setWidth writes, and rounds down. The two can differ for the same widget.
    static int getRealWidth(engine::Component* c);
    static int getRealHeight(engine::Component* c);
    // The sign is dropped, so -120 sets a width of 120. The height stays as it is.
    static void setWidth(engine::Component* c, int width);
    static void setHeight(engine::Component* c, int height);
    static void setWidthHeight(engine::Component* c, int width, int height);
    // The width the text would like to have, not the width of its box.
    static int getLabelWidth(engine::Text* text);
    static int getLabeHeight(engine::Component* c);

    // --- Prefixed stored settings ("_" + key) ---
    static std::string GetKey(std::string_view key);
    // A missing key reads as 0; HasKey tells it from a stored 0.
    static int32_t GetInt(std::string_view key);
    static std::string GetString(std::string_view key);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int32_t value);
    static void SetString(std::string_view key, std::string_view value);
    // Takes the key without the prefix, like the other calls here; passing the result of GetKey
    // would prefix it twice.
    static void RemoveData(std::string_view key);

    // --- Coordinates and chance ---
    // A point of the 2208 x 1242 design space (origin at the centre) in screen pixels.
    static engine::Vector3 GetNewScreenPos(const std::vector<int>& xy);
    // Where `go` lies in the local space of `rect`; zero when either is null.
    static engine::Vector2 CurrMousePosition(engine::GameObject* go, engine::RectTransform* rect);
    static int Random(int min, int max);        // [min, max)
    static float Random(float min, float max);  // [min, max]

    // --- Typed child lookup by '/' path ---
    template <typename T>
    static T* GetChildComponent(engine::GameObject* go, std::string_view path)
    {
        // An empty path gives null, not the component on the object itself.
        if (!go || path.empty()) return nullptr;
        engine::Transform* t = go->GetTransform()->Find(path);
        // Null both when no child has this path and when the child lacks the component, so the
        // result does not tell which of the two failed.
        return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // The result can go straight into the helpers above: onAddClick with a button that was not
    // found logs a line and returns.
    static engine::Button* GetButton(engine::GameObject* go, std::string_view path);
    static engine::Text* GetText(engine::GameObject* go, std::string_view path);
    static engine::Image* GetImage(engine::GameObject* go, std::string_view path);
    static engine::RawImage* GetRawImage(engine::GameObject* go, std::string_view path);
    static engine::InputField* GetInputField(engine::GameObject* go, std::string_view path);
    static engine::Toggle* GetToggle(engine::GameObject* go, std::string_view path);
    static engine::Slider* GetSlider(engine::GameObject* go, std::string_view path);
    static engine::Scrollbar* GetScrollbar(engine::GameObject* go, std::string_view path);
    static engine::Dropdown* GetDropdown(engine::GameObject* go, std::string_view path);
    static engine::Canvas* GetCanvas(engine::GameObject* go, std::string_view path);
    static engine::Canvas* GetCanvas(engine::GameObject* go);
    static engine::ScrollRect* GetScrollRect(engine::GameObject* go, std::string_view path);
    static engine::Mask* GetMask(engine::GameObject* go, std::string_view path);
    static engine::RectTransform* GetRectTransform(engine::GameObject* go, std::string_view path);
    static engine::GridLayoutGroup* GetGridLayoutGroup(engine::GameObject* go, std::string_view path);
    static engine::ContentSizeFitter* GetContentSizeFitter(engine::GameObject* go, std::string_view path);
    static engine::GraphicRaycaster* GetGraphicRaycaster(engine::GameObject* go, std::string_view path);
    static engine::VerticalLayoutGroup* GetVerticalLayoutGroup(engine::GameObject* go, std::string_view path);
    static engine::HorizontalLayoutGroup* GetHorizontalLayoutGroup(engine::GameObject* go, std::string_view path);
    static engine::CanvasRenderer* GetCanvasRenderer(engine::GameObject* go, std::string_view path);
};
