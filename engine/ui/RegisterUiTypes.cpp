/*
 * Describes the engine's components to a ComponentRegistry, so that their fields can be read from
 * JSON and copied to clones by name. The FieldTraits readers turn JSON values into colours,
 * rectangles and paddings; the Register functions then list the fields of each component, with
 * small templates for the fields that related components share. The order of the fields within a
 * component matters wherever a setter depends on values set earlier. RegisterUiTypes ties the
 * groups together, either for a given registry or once for the shared instance.
 */
#include "engine/ui/RegisterUiTypes.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The numbers of a [a, b, c] or [a, b, c, d] list.
const nlohmann::json& List(const nlohmann::json& v, std::size_t min, std::size_t max, const FieldContext& ctx)
{
    // The callers index fixed arrays of max elements with the list's size, so this bound is what
    // keeps their loops inside the array. They count on FieldError not returning.
    if (!v.is_array() || v.size() < min || v.size() > max) {
        detail::FieldError(ctx, min == max ? fmt::format("expected a list of {} numbers", min)
                                           : fmt::format("expected a list of {} to {} numbers", min, max));
    }
    return v;
}

}  // namespace

// A list of three numbers leaves the alpha at 1: [1, 0, 0] gives an opaque red. The numbers go to
// a local array first, and out is assigned once they have all been read.
void FieldTraits<Color>::Read(const nlohmann::json& v, Color& out, const FieldContext& ctx)
{
    const auto& list = List(v, 3, 4, ctx);
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < list.size(); ++i) FieldTraits<float>::Read(list[i], c[i], ctx);
    out = Color{c[0], c[1], c[2], c[3]};
}

void FieldTraits<Color32>::Read(const nlohmann::json& v, Color32& out, const FieldContext& ctx)
{
    const auto& list = List(v, 3, 4, ctx);
    // Here the components run from 0 to 255, so an omitted alpha is 255 where Color has 1.
    std::uint8_t c[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < list.size(); ++i) FieldTraits<std::uint8_t>::Read(list[i], c[i], ctx);
    out = Color32{c[0], c[1], c[2], c[3]};
}

// The four numbers are x, y, width and height, in the order of Rect's members; none may be left
// out.
void FieldTraits<Rect>::Read(const nlohmann::json& v, Rect& out, const FieldContext& ctx)
{
    const auto& list = List(v, 4, 4, ctx);
    float r[4];
    for (std::size_t i = 0; i < 4; ++i) FieldTraits<float>::Read(list[i], r[i], ctx);
    out = Rect{r[0], r[1], r[2], r[3]};
}

void FieldTraits<RectOffset>::Read(const nlohmann::json& v, RectOffset& out, const FieldContext& ctx)
{
    if (!v.is_object()) {
        detail::FieldError(ctx, "expected {\"left\", \"right\", \"top\", \"bottom\"}");
    }
    // Starts from zeros and not from the current padding, so a side the data omits becomes 0:
    // {"left": 4} gives 4, 0, 0, 0 whatever out held before.
    RectOffset o;
    for (const auto& [key, value] : v.items()) {
        int* side = key == "left" ? &o.left : key == "right" ? &o.right : key == "top" ? &o.top : key == "bottom" ? &o.bottom : nullptr;
        // A misspelt side is reported, not skipped. The read below dereferences side, so it too
        // counts on FieldError not returning.
        if (!side) {
            detail::FieldError(ctx, fmt::format("a padding has no side \"{}\"", key));
        }
        FieldTraits<int>::Read(value, *side, ctx);
    }
    out = o;
}

namespace {

// The number of anchors, valid as long as LowerRight is the last enumerator and the values run up
// from 0 without gaps. The same pattern gives the counts for the other enums below, so an
// enumerator appended to one of them needs its count expression changed as well.
constexpr int kTextAnchors = static_cast<int>(TextAnchor::LowerRight) + 1;

// A template because each component has its own ComponentType, while the members belong to the
// base class: &Graphic::color is a pointer to a member of Graphic even when T is Image. Shared by
// Image, RawImage and Text.
template <typename T>
void GraphicFields(ComponentType<T>& t)
{
    field::Base(t, "color", &Graphic::color);
    field::Base(t, "raycastTarget", &Graphic::raycastTarget);
}

template <typename T>
void SelectableFields(ComponentType<T>& t)
{
    // Registered as a getter and setter pair, so a loaded value passes through setInteractable
    // instead of being written straight to a member.
    field::Property(t, "interactable", &Selectable::interactable, &Selectable::setInteractable);
    field::Base(t, "targetGraphic", &Selectable::targetGraphic);
}

template <typename T>
void LayoutGroupFields(ComponentType<T>& t)
{
    field::Base(t, "padding", &LayoutGroup::padding);
    field::Enum(t, "childAlignment", &LayoutGroup::childAlignment, kTextAnchors);
}

// The horizontal and vertical groups differ just in the axis they hand to Lay and Preferred, so
// one list of fields serves both.
template <typename T>
void LineLayoutFields(ComponentType<T>& t)
{
    LayoutGroupFields(t);
    field::Base(t, "spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    field::Base(t, "childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    field::Base(t, "childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    field::Base(t, "childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    field::Base(t, "childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    field::Base(t, "reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

// Data and clones reach the transform through its public setters, which keep the local position in
// step with the anchors. The size delta may come anywhere in this order, since its setter stores
// the value and neither reads nor moves the position.
void RegisterRect(ComponentRegistry& r)
{
    // Anchors and pivot before the anchored position: each setter keeps the anchored
    // position, so the position set last is the one that holds.
    auto& t = r.Register<RectTransform>("RectTransform");
    field::Property(t, "anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    field::Property(t, "anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    field::Property(t, "pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    field::Property(t, "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    field::Property(t, "anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Register hands back a reference to the type's entry; it is bound with auto& so that the fields
// added afterwards land in the registry.
void RegisterGraphics(ComponentRegistry& r)
{
    auto& image = r.Register<Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &Image::sprite);
    field::Enum(image, "type", &Image::type, static_cast<int>(Image::Type::Filled) + 1);
    field::Enum(image, "fillMethod", &Image::fillMethod, static_cast<int>(Image::FillMethod::Radial360) + 1);
    image.Field("fillOrigin", &Image::fillOrigin).Field("fillClockwise", &Image::fillClockwise);
    image.Field("preserveAspect", &Image::preserveAspect);
    // Set through setFillAmount, unlike the plain members above, so the setter's handling applies
    // to loaded values too.
    field::Property(image, "fillAmount", &Image::fillAmount, &Image::setFillAmount);

    auto& raw = r.Register<RawImage>("RawImage");
    GraphicFields(raw);
    raw.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);

    auto& text = r.Register<Text>("Text");
    GraphicFields(text);
    field::Property(text, "text", &Text::text, &Text::setText);
    text.Field("fontSize", &Text::fontSize);
    field::Enum(text, "fontStyle", &Text::fontStyle, static_cast<int>(FontStyle::BoldAndItalic) + 1);
    text.Field("lineSpacing", &Text::lineSpacing).Field("supportRichText", &Text::supportRichText);
    field::Enum(text, "alignment", &Text::alignment, kTextAnchors);
    field::Enum(text, "horizontalOverflow", &Text::horizontalOverflow, static_cast<int>(HorizontalWrapMode::Overflow) + 1);
    field::Enum(text, "verticalOverflow", &Text::verticalOverflow, static_cast<int>(VerticalWrapMode::Overflow) + 1);
    text.Field("font", &Text::font);

    r.Register<Shadow>("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Outline changes how the mesh is built but adds no data to Shadow, so Shadow's fields are all
    // it needs. Shadow's own table is already filled at this point; a field added there belongs
    // above this line.
    r.Register<Outline>("Outline").Inherit<Shadow>();
}

// Covers the interactive controls. Each starts with the shared Selectable fields, and the value a
// user would change comes after the settings it depends on. Toggle, Slider and InputField take
// that value through their WithoutNotify setters, Scrollbar and Dropdown through setValue.
void RegisterSelectables(ComponentRegistry& r)
{
    auto& button = r.Register<Button>("Button");
    SelectableFields(button);

    // The group last: joining a group with the toggle on switches the group's others off.
    auto& toggle = r.Register<Toggle>("Toggle");
    SelectableFields(toggle);
    toggle.Field("graphic", &Toggle::graphic);
    field::Property(toggle, "isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    // The group is reached through a getter and setter that deal in plain pointers, while
    // references in data and clones are handled by Ref, so both functions go through a temporary
    // Ref. When cloning, the clone gets the Ref that Copy produced with the map; passing
    // from.group() straight on would bypass the map.
    toggle.Field(
        "group",
        [](Toggle& c, const nlohmann::json& v, const FieldContext& ctx) {
            Ref<ToggleGroup> group;
            FieldTraits<Ref<ToggleGroup>>::Read(v, group, ctx);
            c.setGroup(group.Get());
        },
        [](const Toggle& from, Toggle& to, const CloneMap& map) {
            Ref<ToggleGroup> group;
            FieldTraits<Ref<ToggleGroup>>::Copy(Ref<ToggleGroup>(from.group()), group, map);
            to.setGroup(group.Get());
        });
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    // Bounds before the value, which they clamp.
    auto& slider = r.Register<Slider>("Slider");
    SelectableFields(slider);
    slider.Field("fillRect", &Slider::fillRect).Field("handleRect", &Slider::handleRect);
    // With bounds of 0 and 10 in place a value of 7 holds; set while the upper bound was still 1,
    // it would end up as 1. The whole-number switch precedes the value for the same reason.
    field::Property(slider, "minValue", &Slider::minValue, &Slider::setMinValue);
    field::Property(slider, "maxValue", &Slider::maxValue, &Slider::setMaxValue);
    field::Property(slider, "wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers);
    field::Property(slider, "value", &Slider::value, &Slider::SetValueWithoutNotify);

    auto& scrollbar = r.Register<Scrollbar>("Scrollbar");
    SelectableFields(scrollbar);
    scrollbar.Field("size", &Scrollbar::size).Field("numberOfSteps", &Scrollbar::numberOfSteps);
    field::Property(scrollbar, "value", &Scrollbar::value, &Scrollbar::setValue);

    // The options before the value, which picks one of them.
    auto& dropdown = r.Register<Dropdown>("Dropdown");
    SelectableFields(dropdown);
    dropdown.Field("options", &Dropdown::options).Field("captionText", &Dropdown::captionText);
    field::Property(dropdown, "value", &Dropdown::value, &Dropdown::setValue);

    auto& input = r.Register<InputField>("InputField");
    SelectableFields(input);
    input.Field("textComponent", &InputField::textComponent).Field("placeholder", &InputField::placeholder);
    field::Enum(input, "contentType", &InputField::contentType, static_cast<int>(InputField::ContentType::Custom) + 1);
    field::Enum(input, "lineType", &InputField::lineType, static_cast<int>(InputField::LineType::MultiLineNewline) + 1);
    // Written by hand to check the range: 0 and above pass, a negative number is reported. The
    // limit is read into a local, so the component keeps its old one until the check is done.
    // Copying takes the source's limit as it stands, without a second check.
    input.Field(
        "characterLimit",
        [](InputField& c, const nlohmann::json& v, const FieldContext& ctx) {
            int limit = 0;
            FieldTraits<int>::Read(v, limit, ctx);
            if (limit < 0) detail::FieldError(ctx, "a character limit cannot be negative");
            c.characterLimit = limit;
        },
        [](const InputField& from, InputField& to, const CloneMap&) { to.characterLimit = from.characterLimit; });
    input.Field("readOnly", &InputField::readOnly);
    // The text comes last, so its setter runs with the content type, line type and character limit
    // already in place.
    field::Property(input, "text", &InputField::text, &InputField::SetTextWithoutNotify);
}

// Covers scrolling and the components that size or place rectangles. Most of their fields are
// public members with no setter, so any check on loaded values has to be made here, as for the
// grid's constraint count.
void RegisterLayout(ComponentRegistry& r)
{
    auto& scroll = r.Register<ScrollRect>("ScrollRect");
    scroll.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    field::Enum(scroll, "movementType", &ScrollRect::movementType,
                static_cast<int>(ScrollRect::MovementType::Clamped) + 1);

    // The data names the sizes preferredWidth and preferredHeight, but the members carry a Value
    // suffix because the plain names are taken by the ILayoutElement methods. Fields the data
    // omits keep the defaults of LayoutElement, -1 for the sizes.
    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    LineLayoutFields(r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    LineLayoutFields(r.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));

    auto& grid = r.Register<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid);
    grid.Field("cellSize", &GridLayoutGroup::cellSize).Field("spacing", &GridLayoutGroup::spacing);
    field::Enum(grid, "constraint", &GridLayoutGroup::constraint,
                static_cast<int>(GridLayoutGroup::Constraint::FixedRowCount) + 1);
    // Reads into a local and checks it before storing: 1 is the smallest count accepted, 0 is
    // reported. The check covers loaded data alone, as constraintCount is a public member that
    // code can set directly.
    grid.Field(
        "constraintCount",
        [](GridLayoutGroup& c, const nlohmann::json& v, const FieldContext& ctx) {
            int count = 0;
            FieldTraits<int>::Read(v, count, ctx);
            // The grid divides by it.
            if (count < 1) detail::FieldError(ctx, "a constraint count must be at least 1");
            c.constraintCount = count;
        },
        [](const GridLayoutGroup& from, GridLayoutGroup& to, const CloneMap&) { to.constraintCount = from.constraintCount; });

    // PreferredSize has the value 2, so this is 3, the number of fit modes; both axes use the same
    // enum.
    constexpr int kFitModes = static_cast<int>(ContentSizeFitter::FitMode::PreferredSize) + 1;
    auto& fitter = r.Register<ContentSizeFitter>("ContentSizeFitter");
    field::Enum(fitter, "horizontalFit", &ContentSizeFitter::horizontalFit, kFitModes);
    field::Enum(fitter, "verticalFit", &ContentSizeFitter::verticalFit, kFitModes);
}

// Covers the canvas, the groups and masks that act on what is below it, and event handling. A type
// without fields, such as RectMask2D, is registered all the same, so that it can be found by its
// name.
void RegisterCanvas(ComponentRegistry& r)
{
    r.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    r.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    r.Register<RectMask2D>("RectMask2D");
    r.Register<GraphicRaycaster>("GraphicRaycaster").Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    r.Register<CanvasRenderer>("CanvasRenderer").Field("cull", &CanvasRenderer::cull);
    // Its entries carry callbacks code adds; nothing of it is serialised.
    r.Register<EventTrigger>("EventTrigger");
    r.Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

// These components are not part of the UI, but are registered along with it. The quoted names are
// the keys the data uses: renaming a member leaves existing data readable, while changing a
// string, even the capital in AnimationName, does not.
void RegisterSceneParts(ComponentRegistry& r)
{
    r.Register<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("useUnscaledTime", &Animation::useUnscaledTime);
    r.Register<SkeletonAnimation>("SkeletonAnimation")
        .Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("AnimationName", &SkeletonAnimation::AnimationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("useUnscaledTime", &SkeletonAnimation::useUnscaledTime);
    r.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("spatialBlend", &AudioSource::spatialBlend);
    r.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture);
}

}  // namespace

// Fills whichever registry it is given and has no guard against repeated calls; the overload below
// adds that for the shared instance. A new group of components has to be called from here to be
// registered.
void RegisterUiTypes(ComponentRegistry& registry)
{
    RegisterRect(registry);
    RegisterGraphics(registry);
    RegisterSelectables(registry);
    RegisterLayout(registry);
    RegisterCanvas(registry);
    RegisterSceneParts(registry);
}

// The comma expression runs the registration and yields true to initialise the static. The
// language runs that initialiser once even when several threads arrive together, the others
// waiting for it to finish. If registration throws, the static stays uninitialised and the next
// call tries again.
void RegisterUiTypes()
{
    // Once per process: a second call would only rebuild the same field tables.
    static const bool registered = (RegisterUiTypes(ComponentRegistry::Instance()), true);
    (void)registered;
}

}  // namespace engine
