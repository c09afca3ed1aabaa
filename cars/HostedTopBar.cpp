/*
 * Lets a screen drive its top bar without knowing which operations the bar component offers.
 * Attach finds or adds the component; the later calls turn the stored reference back into a Bar
 * and go through small templates that test at compile time whether the operation exists. Depending
 * on the headers found, Bar is the real UITopBar or an empty component. The title and the shown
 * flag are also kept here, so they can be read back in both cases.
 */
#include "cars/HostedTopBar.h"

#include "data/entities/GDAward.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/IPanel.h"

#if __has_include("ui/screens/UITopBar.h")
#include "ui/screens/UITopBar.h"
// The header under screens wins when both exist. The macro only decides which type Bar names
// below.
#define CARSPOT_HAS_TOP_BAR 1
#elif __has_include("ui/widgets/UITopBar.h")
#include "ui/widgets/UITopBar.h"
#define CARSPOT_HAS_TOP_BAR 1
#endif

namespace {

#ifdef CARSPOT_HAS_TOP_BAR
using Bar = UITopBar;
#else
// Stands in for the bar component until it is built in; it does nothing of its own.
class Bar : public engine::Component {};
#endif

// The reference is stored as a plain Component because the header does not know Bar. Casting null
// gives null, so callers need a single check for a bar that was never attached or is gone.
Bar* BarOf(const engine::Ref<engine::Component>& c) { return dynamic_cast<Bar*>(c.Get()); }

}  // namespace

void HostedTopBar::Attach(engine::GameObject* barObject)
{
    object_ = barObject;
    if (!barObject) {
        return;
    }
    Bar* bar = barObject->GetComponent<Bar>();
    if (!bar) {
        bar = barObject->AddComponent<Bar>();
    }
    bar_ = bar;
}

namespace {

// The bar's operations, each called only where the bar component has it, so this file
// keeps building while the bar component grows.
template <typename B>
void BarOnShow(B* bar, GameApplication* game, IPanel* host)
{
    // The test works because bar's type depends on B: a missing OnShow makes the condition false
    // and the branch is discarded. In a function that is not a template the same line would fail
    // to compile.
    if constexpr (requires { bar->OnShow(game, host); }) {
        bar->OnShow(game, host);
    }
}
template <typename B>
void BarOnHide(B* bar)
{
    if constexpr (requires { bar->OnHide(); }) {
        bar->OnHide();
    }
}
template <typename B>
bool BarSetTitle(B* bar, const std::string& text)
{
    if constexpr (requires { bar->SetTitle(text); }) {
        bar->SetTitle(text);
        return true;
    }
    // False tells SetTitle that the bar took no text and that the label must be written directly.
    return false;
}
template <typename B>
void BarHideShopShopBtn(B* bar)
{
    if constexpr (requires { bar->HideShopShopBtn(); }) {
        bar->HideShopShopBtn();
    }
}
template <typename B>
bool BarGetPosition(B* bar, int itemId, engine::Vector3& position)
{
    if constexpr (requires { bar->GetPosition(itemId, position); }) {
        return bar->GetPosition(itemId, position);
    }
    return false;
}
template <typename B>
void BarApplyAward(B* bar, const GDAward& award)
{
    if constexpr (requires { bar->ApplyAward(award); }) {
        bar->ApplyAward(award);
    }
}

}  // namespace

void HostedTopBar::OnShow(GameApplication* game, IPanel* host)
{
    shown_ = true;
    if (Bar* bar = BarOf(bar_)) {
        BarOnShow(bar, game, host);
    }
}

void HostedTopBar::OnHide()
{
    shown_ = false;
    if (Bar* bar = BarOf(bar_)) {
        BarOnHide(bar);
    }
}

void HostedTopBar::SetTitle(const std::string& text)
{
    // Stored before any lookup, so Title() returns the text even when there is neither a bar nor a
    // label to show it.
    title_ = text;
    if (Bar* bar = BarOf(bar_); bar && BarSetTitle(bar, text)) {
        return;
    }
    if (engine::GameObject* go = object_.Get()) {
        if (engine::Transform* t = go->GetTransform()->Find(TitlePath)) {
            if (auto* label = t->GetGameObject()->GetComponent<engine::Text>()) {
                label->setText(text);
            }
        }
    }
}

void HostedTopBar::HideShopShopBtn()
{
    if (Bar* bar = BarOf(bar_)) {
        BarHideShopShopBtn(bar);
    }
}

bool HostedTopBar::GetPosition(int itemId, engine::Vector3& position)
{
    // Cleared first, so a caller that gets false because no bar can answer reads (0, 0, 0) and not
    // its own old value.
    position = engine::Vector3(0, 0, 0);
    Bar* bar = BarOf(bar_);
    return bar && BarGetPosition(bar, itemId, position);
}

void HostedTopBar::ApplyAward(const GDAward& award)
{
    if (Bar* bar = BarOf(bar_)) {
        BarApplyAward(bar, award);
    }
}
