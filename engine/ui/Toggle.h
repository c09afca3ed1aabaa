#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click inverts it; its graphic (the check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    void setGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
