/*
 * Fills a component registry with the widget types, each under a string name and with chosen
 * members bound to field names. The overload that takes a registry has the engine's UI types put
 * in first and then runs the helpers, one for each group of widgets. The overload without
 * arguments does this for the shared registry, guarded by a static so that the widgets go in once.
 */
#include "ui/widgets/RegisterWidgetTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RegisterUiTypes.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ButtonScaleEx.h"
#include "ui/widgets/CurvedMoveEffect.h"
#include "ui/widgets/EventListenerEx.h"
#include "ui/widgets/FontGradient.h"
#include "ui/widgets/IUICarItem.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/ImageAnimationEx.h"
#include "ui/widgets/LoadingPanelController.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/StringItem.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/TextSpacing.h"
#include "ui/widgets/TweenAlpha.h"
#include "ui/widgets/TweenPosition.h"
#include "ui/widgets/TweenRot.h"
#include "ui/widgets/TweenScale.h"
#include "ui/widgets/TypewriterEffect.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UICarStarItems.h"
#include "ui/widgets/UIImageAnima.h"
#include "ui/widgets/UILabelNumberAnima.h"
#include "ui/widgets/UIStarItem.h"
#include "ui/widgets/UIStarItems.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UIToggleEx.h"

using engine::ComponentRegistry;

namespace {

// The strings match the C++ identifiers, but nothing ties the two together: the compiler checks
// only the member pointers, so renaming a member leaves its registered name as it was.
void RegisterButtons(ComponentRegistry& r)
{
    // Inherit names an engine class as the base, which is why the engine's types have to be
    // registered before this helper runs.
    r.Register<ButtonEx>("ButtonEx").Inherit<engine::Button>().Field("music", &ButtonEx::music);
    r.Register<ButtonScaleEx>("ButtonScaleEx").Field("m_ZoomSize", &ButtonScaleEx::m_ZoomSize);
    r.Register<EventListenerEx>("EventListenerEx").Inherit<engine::EventTrigger>();
    // Only the threshold is exposed. The press state starts from its in-class defaults and is then
    // driven by the pointer handlers.
    r.Register<LongPressOrClickEventTrigger>("LongPressOrClickEventTrigger")
        .Field("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold);
    r.Register<UITabEx>("UITabEx")
        .Inherit<engine::EventTrigger>()
        .Field("normalObj", &UITabEx::normalObj)
        .Field("pressedObj", &UITabEx::pressedObj)
        .Field("isDefault", &UITabEx::isDefault)
        .Field("music", &UITabEx::music);
    r.Register<UIToggleEx>("UIToggleEx")
        .Inherit<engine::EventTrigger>()
        .Field("falseObj", &UIToggleEx::falseObj)
        .Field("trueObj", &UIToggleEx::trueObj)
        .Field("music", &UIToggleEx::music)
        .Field("State", &UIToggleEx::State)
        .Field("isCanClick", &UIToggleEx::isCanClick);
}

void RegisterTextParts(ComponentRegistry& r)
{
    // The key is all that StringItem needs, as its Start finds the text widget on its own object.
    r.Register<StringItem>("StringItem").Field("stringKey", &StringItem::stringKey);
    r.Register<TextSpacing>("TextSpacing").Field("spacing", &TextSpacing::spacing);
    r.Register<FontGradient>("FontGradient")
        .Field("topColor", &FontGradient::topColor)
        .Field("bottomColor", &FontGradient::bottomColor)
        .Field("useGraphicAlpha", &FontGradient::useGraphicAlpha);
    // TypewriterEffect::Start points myText at the Text on its own object and, if there is one,
    // copies words from it, so values given for these fields last only until then.
    r.Register<TypewriterEffect>("TypewriterEffect")
        .Field("charsPerSecond", &TypewriterEffect::charsPerSecond)
        .Field("words", &TypewriterEffect::words)
        .Field("myText", &TypewriterEffect::myText);
    // _Format is a pattern in which each {0} becomes the number. SetAnima sets it back to a bare
    // {0}, so a pattern given here holds only until SetAnima is called.
    r.Register<UILabelNumberAnima>("UILabelNumberAnima")
        .Field("_AnimaTime", &UILabelNumberAnima::_AnimaTime)
        .Field("_Format", &UILabelNumberAnima::_Format);
}

void RegisterAnimations(ComponentRegistry& r)
{
    r.Register<ImageAnimationEx>("ImageAnimationEx")
        .Field("ImageSource", &ImageAnimationEx::ImageSource)
        .Field("FPS", &ImageAnimationEx::FPS)
        .Field("RandFPS", &ImageAnimationEx::RandFPS)
        .Field("SpriteFrames", &ImageAnimationEx::SpriteFrames)
        .Field("Foward", &ImageAnimationEx::Foward)
        .Field("AutoPlay", &ImageAnimationEx::AutoPlay)
        .Field("Loop", &ImageAnimationEx::Loop)
        .Field("WaitDelay", &ImageAnimationEx::WaitDelay);
    // m_image is looked up again by UIImageAnima::Load, which also counts m_spriteList; that count
    // is therefore not a field here.
    r.Register<UIImageAnima>("UIImageAnima")
        .Field("m_fps", &UIImageAnima::m_fps)
        .Field("m_auto", &UIImageAnima::m_auto)
        .Field("m_loop", &UIImageAnima::m_loop)
        .Field("m_spriteList", &UIImageAnima::m_spriteList)
        .Field("WaitDelay", &UIImageAnima::WaitDelay)
        .Field("m_image", &UIImageAnima::m_image);
    r.Register<TweenAlpha>("TweenAlpha").Field("TimeInterval", &TweenAlpha::TimeInterval);
    // Start reads these values once to build an endless tween, so they have to be in place before
    // it runs.
    r.Register<TweenPosition>("TweenPosition")
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("duration", &TweenPosition::duration);
    // tweenType is a plain int: 1, 2 and 3 choose an axis, and with any other value the object
    // does not turn.
    r.Register<TweenRot>("TweenRot").Field("tweenType", &TweenRot::tweenType).Field("speed", &TweenRot::speed);
    // Held by reference so that the enum field added below lands on the same registration as the
    // chained ones.
    auto& scale = r.Register<TweenScale>("TweenScale");
    scale.Field("m_scaleObj", &TweenScale::m_scaleObj)
        .Field("m_from", &TweenScale::m_from)
        .Field("m_to", &TweenScale::m_to)
        .Field("m_duration", &TweenScale::m_duration);
    // The enum goes through a free helper that also takes the number of InOutFlash plus one. An
    // enumerator added to Ease after InOutFlash would fall outside that number.
    engine::field::Enum(scale, "m_myEase", &TweenScale::m_myEase, static_cast<int>(engine::Ease::InOutFlash) + 1);
    r.Register<CurvedMoveEffect>("CurvedMoveEffect")
        .Field("Power", &CurvedMoveEffect::Power)
        .Field("Angle", &CurvedMoveEffect::Angle)
        .Field("Gravity", &CurvedMoveEffect::Gravity)
        .Field("_delaytime", &CurvedMoveEffect::_delaytime)
        .Field("_speed", &CurvedMoveEffect::_speed);
}

void RegisterPanels(ComponentRegistry& r)
{
    // Awake replaces mScrollRect and, when it finds one, mContentRect. The template, the row
    // height and maxItemCount are taken as given, while the row callback is left for code to set.
    r.Register<SuperScrollView>("SuperScrollView")
        .Field("mScrollRect", &SuperScrollView::mScrollRect)
        .Field("mContentRect", &SuperScrollView::mContentRect)
        .Field("item", &SuperScrollView::item)
        .Field("itemHeight", &SuperScrollView::itemHeight)
        .Field("maxItemCount", &SuperScrollView::maxItemCount);
    // Start replaces MainCamera, and arrowImg too when the arrow has a matching child. target,
    // ArrowObj and arrow are not looked up there, so they must come from outside.
    r.Register<UIArrow>("UIArrow")
        .Field("target", &UIArrow::target)
        .Field("ArrowObj", &UIArrow::ArrowObj)
        .Field("arrow", &UIArrow::arrow)
        .Field("arrowImg", &UIArrow::arrowImg)
        .Field("MainCamera", &UIArrow::MainCamera)
        .Field("anchoredPosition", &UIArrow::anchoredPosition);
    r.Register<LoadingPanelController>("LoadingPanelController");
}

void RegisterCarWidgets(ComponentRegistry& r)
{
    r.Register<UIStarItems>("UIStarItems").Field("parent", &UIStarItems::parent).Field("item", &UIStarItems::item);
    // No fields, because the container and the template arrive as arguments of SetData.
    r.Register<UICarStarItems>("UICarStarItems");
    r.Register<UIStarItem>("UIStarItem");
    r.Register<IUICarItem>("IUICarItem")
        .Field("tex", &IUICarItem::tex)
        .Field("labName", &IUICarItem::labName)
        .Field("sUIStarItems", &IUICarItem::sUIStarItems)
        .Field("sUIStarItemsGray", &IUICarItem::sUIStarItemsGray);
    r.Register<IUICarPower>("IUICarPower")
        .Field("labCurPower", &IUICarPower::labCurPower)
        .Field("bgCarPower", &IUICarPower::bgCarPower);
    // No fields here either: the address comes in through SetIcon.
    r.Register<PlayerIcon>("PlayerIcon");
}

}  // namespace

// Has no guard of its own, so each call runs all the helpers again on the registry it is given.
void RegisterWidgetTypes(ComponentRegistry& registry)
{
    engine::RegisterUiTypes(registry);
    RegisterButtons(registry);
    RegisterTextParts(registry);
    RegisterAnimations(registry);
    RegisterPanels(registry);
    RegisterCarWidgets(registry);
}

void RegisterWidgetTypes()
{
    engine::RegisterUiTypes();
    // The initializer of a local static runs once, even when threads race to it. The comma
    // operator turns the void call into the bool that the variable needs.
    static const bool registered = (RegisterWidgetTypes(ComponentRegistry::Instance()), true);
    (void)registered;
}
