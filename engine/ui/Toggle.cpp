/*
 * Switches toggles on and off and keeps a group to one choice. Set records the state, lets an
 * active group switch the others off or refuse an empty group, then updates the graphic and
 * notifies. The group's calls come back into Set on the other toggles, so the order of steps there
 * matters.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (isOn_ == on) return;
    // Stored before the group is told: the toggles it switches off call AnyTogglesOn, which must
    // already find this one on.
    isOn_ = on;
    if (group_ && group_->IsActiveAndEnabled() && IsActive()) {
        // A group that may not be left empty keeps its last toggle on.
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            isOn_ = true;
            group_->NotifyToggleOn(this);
        }
    }
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
    // A toggle that its group forced back on has not changed, so it raises nothing.
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::setGroup(ToggleGroup* g)
{
    if (group_) group_->Unregister(this);
    group_ = g;
    if (g) {
        // Registered first, so AnyTogglesOn can see this toggle while the others are switched off.
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e)
{
    if (e.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData& e)
{
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnDestroy()
{
    if (group_) group_->Unregister(this);
}

void ToggleGroup::Register(Toggle* toggle)
{
    toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    // Also drops entries whose toggle no longer exists.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    // Loops over a copy because listeners run by setIsOn may change the group's list.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (t && t.Get() != toggle) t->setIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

}  // namespace engine
