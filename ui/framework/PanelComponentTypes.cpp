#include "ui/framework/PanelComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/IPanel.h"

namespace {

using engine::CloneMap;
using engine::FieldContext;
using engine::RectTransform;
using engine::Vector2;

// A rect value reached through its setter.
template <Vector2 (RectTransform::*Get)() const, void (RectTransform::*Set)(const Vector2&)>
void RectField(engine::ComponentType<RectTransform>& type, const char* name)
{
    type.Field(
        name,
        [](RectTransform& r, const nlohmann::json& v, const FieldContext& ctx) {
            Vector2 value{};
            engine::FieldTraits<Vector2>::Read(v, value, ctx);
            (r.*Set)(value);
        },
        [](const RectTransform& from, RectTransform& to, const CloneMap&) { (to.*Set)((from.*Get)()); });
}

void SetSize(RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }

// Whether pointers hit the widget: toasts, coins and labels let taps through.
template <typename G>
void RaycastField(engine::ComponentType<G>& type)
{
    type.Field(
        "raycastTarget",
        [](G& g, const nlohmann::json& v, const FieldContext& ctx) {
            bool value = true;
            engine::FieldTraits<bool>::Read(v, value, ctx);
            g.raycastTarget = value;
        },
        [](const G& from, G& to, const CloneMap&) { to.raycastTarget = from.raycastTarget; });
}

}  // namespace

void RegisterPanelComponentTypes()
{
    auto& registry = engine::ComponentRegistry::Instance();
    if (registry.Find("CameraPlaceHolder")) {
        return;
    }
    auto& rect = registry.Register<RectTransform>("RectTransform");
    RectField<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>(rect, "anchorMin");
    RectField<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>(rect, "anchorMax");
    RectField<&RectTransform::Pivot, &RectTransform::SetPivot>(rect, "pivot");
    RectField<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, "anchoredPosition");
    rect.Field(
        "sizeDelta",
        [](RectTransform& r, const nlohmann::json& v, const FieldContext& ctx) {
            Vector2 value{};
            engine::FieldTraits<Vector2>::Read(v, value, ctx);
            SetSize(r, value);
        },
        [](const RectTransform& from, RectTransform& to, const CloneMap&) { SetSize(to, from.SizeDelta()); });
    RaycastField(registry.Register<engine::Image>("Image"));
    auto& text = registry.Register<engine::Text>("Text");
    RaycastField(text);
    text.Field("fontSize", &engine::Text::fontSize)
        .Field(
            "text",
            [](engine::Text& t, const nlohmann::json& v, const FieldContext& ctx) {
                std::string value;
                engine::FieldTraits<std::string>::Read(v, value, ctx);
                t.setText(std::move(value));
            },
            [](const engine::Text& from, engine::Text& to, const CloneMap&) { to.setText(from.text()); });
    registry.Register<engine::Button>("Button");
    registry.Register<CameraPlaceHolder>("CameraPlaceHolder");
}
