#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "ui/framework/IPanel.h"

// The coin shower's show data: where the coins burst from, where they fly, the award and
// what runs once they have all arrived.
struct UIGetMoneyExData {
    UIGetMoneyExData() = default;
    UIGetMoneyExData(std::shared_ptr<GDAward> award_, std::function<void()> onComplete = nullptr)
        : award(std::move(award_)), OnComplete(std::move(onComplete))
    {
    }
    UIGetMoneyExData(std::shared_ptr<GDAward> award_, const engine::Vector3& source_, const engine::Vector3& target_,
                     std::function<void()> onComplete = nullptr)
        : source(source_), target(target_), award(std::move(award_)), OnComplete(std::move(onComplete))
    {
    }

    engine::Vector3 source{0, 0, 0};
    engine::Vector3 target{0, 0, 0};
    std::shared_ptr<GDAward> award;
    std::function<void()> OnComplete;
};

// One coin: bursts out to its own point, waits, then flies to the counter. Every wait and
// tween runs on real time, so a shower finishes while a race is held at time scale 0.
class UIGetMoneyAnimItem : public engine::Component {
public:
    engine::Vector3 _move1{0, 0, 0};
    engine::Vector3 _move2{0, 0, 0};
    float _speed1 = 0.2f;
    float _speed2 = 0.4f;
    std::function<void()> _Func;

    void SetData(const engine::Vector3& source, const engine::Vector2& offset, const engine::Vector3& target,
                 std::function<void()> callback);
    void BeginAnima();

private:
    engine::Task FlyToTarget(float wait);
};

// One shower: 10 to 15 coins launched one after another.
class UIGetMoneyAnimItems : public engine::Component {
public:
    std::vector<engine::Ref<UIGetMoneyAnimItem>> items;
    int index = 0;
    int count = 0;
    std::function<void()> onComplete;

    void PlayAnim(const engine::Vector3& source, const engine::Vector3& target, int itemId,
                  std::function<void()> complete);
    void End();

private:
    engine::Task Launch();
};

class UIGetMoneyExController : public PanelController<UIGetMoneyExData> {
public:
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIGetMoneyEx"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIGetMoneyExData> data) override;

private:
    void Finish(const std::shared_ptr<UIGetMoneyExData>& data);
};
