#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

struct UITipsData {};

// One toast row: it rises, fades and vanishes; later toasts push it up.
class TipsChildItem : public engine::Component {
public:
    int minWidth = 400;
    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Text> _Label;
    engine::Ref<engine::Image> _Bg;
    bool _Animationing = false;
    float _AlphaTime = 0.5f;
    engine::Vector3 _EndPos{0, 0, 0};
    bool IsFrist = false;

    void FadeOut(const std::string& text);
    void KickUp();

private:
    void SetUp();
    void Rest();
    void Reset();
    void MoveTo(float seconds);
};

// The toast queue: a burst of messages shows one by one, a little over 0.1 s apart.
class UIInfoTips : public engine::Component {
public:
    static constexpr float UPDATE_TIME = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> _Items;
    engine::Ref<engine::GameObject> _Template;
    engine::Ref<engine::GameObject> _Parent;
    std::vector<std::string> _TipStringList;
    float _TotalTime = 0.0f;
    int _CurIndex = 0;

    void Awake() override;
    void OnEnable() override { _TipStringList.clear(); }
    void OnDisable() override { _TipStringList.clear(); }
    void Update() override;
    void AddTip(const std::string& text);
    void CreateTip(const std::string& text);
};

class UITipsController : public PanelController<UITipsData> {
public:
    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UITips"; }
    void OnShow(GameApplication*, std::shared_ptr<UITipsData>) override {}

    // Queues a non-empty text.
    void ShowTips(const std::string& text);

private:
    engine::Ref<UIInfoTips> tips_;
};
