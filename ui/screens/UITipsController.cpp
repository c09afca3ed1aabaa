/*
 * Shows short messages as rising toast rows. ShowTips hands a text to AddTip, Update takes the
 * queued texts one at a time at a fixed pace, and CreateTip places a cached row and starts FadeOut
 * on it. From there the row runs by itself: it moves to its end position, Rest fades it and Reset
 * hides it, while a KickUp from a later toast can raise it or retire it early.
 */
#include "ui/screens/UITipsController.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {
constexpr float kStep = 40.0f;
constexpr float kTopLimit = 200.0f;
}  // namespace

void TipsChildItem::SetUp()
{
    if (IsFrist) {
        return;
    }
    IsFrist = true;
    _trans = GetTransform();
    _Label = PanelChild<engine::Text>(GetGameObject(), "lab");
    _Bg = PanelChild<engine::Image>(GetGameObject(), "bg");
    _AlphaTime = 0.5f;
}

void TipsChildItem::MoveTo(float seconds)
{
    engine::TweenLocalMove(*_trans, _EndPos, seconds, true)->SetEase(engine::Ease::OutQuint).OnComplete([this] { Rest(); });
}

void TipsChildItem::FadeOut(const std::string& text)
{
    SetUp();
    if (_Label) {
        _Label->setText(text);
    }
    if (_Bg && _Label) {
        auto* rect = _Bg->rectTransform();
        if (rect) {
            // The text is set first so that the new message is measured. A width of 380 gives 420,
            // while 300 gives the minimum of 400.
            const float width = std::max(static_cast<float>(minWidth), _Label->preferredWidth() + 40.0f);
            rect->SetSizeDelta({width, rect->SizeDelta().y});
        }
    }
    engine::KillTweens(_trans.Get(), engine::TweenKind::Position);
    _EndPos = _trans->LocalPosition() + engine::Vector3(0, kStep, 0);
    MoveTo(_AlphaTime);
}

void TipsChildItem::KickUp()
{
    SetUp();
    engine::KillTweens(_trans.Get(), engine::TweenKind::Position);
    // Counts from the previous target, not the current position, so a row pushed in mid-move loses
    // no height. A target of 160 becomes 200, which is still allowed; the next push makes 240 and
    // resets the row.
    _EndPos = _EndPos + engine::Vector3(0, kStep, 0);
    if (_EndPos.y > kTopLimit) {
        Reset();
        return;
    }
    MoveTo(0.2f);
}

void TipsChildItem::Rest()
{
    // KickUp also moves hidden cached rows, so a move can end on an inactive one, which is put
    // back without a fade.
    if (!GetGameObject()->ActiveInHierarchy()) {
        Reset();
        return;
    }
    _Animationing = true;
    if (_Label) {
        engine::TweenColor(*_Label, engine::Color{1, 1, 1, 0.6f}, 0.5f);
    }
    if (_Bg) {
        engine::TweenColor(*_Bg, engine::Color{1, 1, 1, 50.0f / 255.0f}, 0.5f);
    }
    Invoke([this] { Reset(); }, _AlphaTime);
}

void TipsChildItem::Reset()
{
    _trans->SetLocalPosition({0, 0, 0});
    GetGameObject()->SetActive(false);
    _Animationing = false;
    // Undoes the fade from Rest, so the row is at full strength when it is used again.
    if (_Bg) {
        _Bg->color.a = 153.0f / 255.0f;
    }
    if (_Label) {
        _Label->color.a = 1.0f;
    }
}

void UIInfoTips::Awake()
{
    _Parent = PanelChildObject(GetGameObject(), "Anchor");
    _Template = PanelChildObject(GetGameObject(), "Anchor/item");
    if (_Template) {
        _Template->SetActive(false);
    }
}

void UIInfoTips::AddTip(const std::string& text)
{
    if (_TipStringList.empty()) {
        // Starting at the full interval lets the next frame that adds time show the first text
        // without a wait.
        _TotalTime = UPDATE_TIME;
        _CurIndex = 0;
    }
    _TipStringList.push_back(text);
}

void UIInfoTips::Update()
{
    if (_TipStringList.empty()) {
        return;
    }
    _TotalTime += engine::Time::DeltaTime();
    if (_TotalTime <= UPDATE_TIME) {
        return;
    }
    if (_CurIndex >= 0 && _CurIndex < static_cast<int>(_TipStringList.size())) {
        const std::string text = _TipStringList[_CurIndex];
        _TotalTime = 0.0f;
        ++_CurIndex;
        CreateTip(text);
    } else {
        // Shown texts stay in the list until the index has passed the end. Once it is empty,
        // AddTip restarts the index and the timing.
        _TipStringList.clear();
    }
}

void UIInfoTips::CreateTip(const std::string& text)
{
    if (!_Template || !_Parent) {
        return;
    }
    // Counted before the new row is activated. A first toast rises from 120 to 160 and a second
    // from 80 to 120; a third pushes those two to 200 and 160 and takes 120 itself.
    int visible = 0;
    for (const auto& item : _Items) {
        if (item && item->ActiveInHierarchy()) {
            ++visible;
        }
    }
    engine::GameObject* row = UITools::GetOneCached(&_Items, _Parent.Get(), _Template.Get());
    if (!row) {
        return;
    }
    row->SetActive(true);
    auto* child = row->GetComponent<TipsChildItem>();
    if (!child) {
        child = row->AddComponent<TipsChildItem>();
    }
    if (visible == 0) {
        row->GetTransform()->SetLocalPosition({0, 120, 0});
    } else {
        if (visible >= 2) {
            for (const auto& item : _Items) {
                if (item && item.Get() != row) {
                    if (auto* other = item->GetComponent<TipsChildItem>()) {
                        other->KickUp();
                    }
                }
            }
        }
        row->GetTransform()->SetLocalPosition({0, 80, 0});
    }
    child->FadeOut(text);
}

void UITipsController::Awake()
{
    tips_ = GetComponent<UIInfoTips>();
    if (!tips_) {
        tips_ = GetGameObject()->AddComponent<UIInfoTips>();
    }
}

void UITipsController::ShowTips(const std::string& text)
{
    if (!text.empty() && tips_) {
        tips_->AddTip(text);
    }
}
