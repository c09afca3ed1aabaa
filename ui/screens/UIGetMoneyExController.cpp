/*
 * Plays a shower of coins from a source point to a target and then reports completion. The panel
 * adds a UIGetMoneyAnimItems to its container, which clones a template into single coins and
 * launches them one after another. Each coin spreads out, waits, flies to the target and calls
 * End; the last landing destroys the container and runs the panel's Finish, which closes the panel
 * and calls the caller's OnComplete.
 */
#include "ui/screens/UIGetMoneyExController.h"

#include "app/GameApplication.h"
#include "app/MusicManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"

namespace {
constexpr int kGoldId = 10001;
constexpr int kDiamondId = 10002;
}  // namespace

// Prepares a coin but keeps it hidden at the source until BeginAnima. The offset is relative to
// the source, while the target is an absolute position.
void UIGetMoneyAnimItem::SetData(const engine::Vector3& source, const engine::Vector2& offset,
                                 const engine::Vector3& target, std::function<void()> callback)
{
    GetGameObject()->SetActive(false);
    GetTransform()->SetPosition(source);
    _move1 = source + engine::Vector3(offset.x, offset.y, 0);
    _move2 = target;
    _Func = std::move(callback);
}

void UIGetMoneyAnimItem::BeginAnima()
{
    GetGameObject()->SetActive(true);
    engine::Transform& t = *GetTransform();
    t.SetLocalScale({0, 0, 0});
    engine::TweenMove(t, _move1, _speed1)->SetEase(engine::Ease::InOutSine).SetUpdate(true);
    engine::TweenScale(t, engine::Vector3(1, 1, 1), 0.2f)->SetEase(engine::Ease::InOutSine).SetUpdate(true);
    // The flight is started by a timer, not by the end of the spread tween, so the random wait
    // makes the coins leave at slightly different moments.
    StartCoroutine(FlyToTarget(engine::Random::Current().Range(0.6f, 0.8f)));
}

engine::Task UIGetMoneyAnimItem::FlyToTarget(float wait)
{
    co_await engine::WaitForSecondsRealtime(wait);
    engine::TweenMove(*GetTransform(), _move2, _speed2)
        ->SetEase(engine::Ease::InOutSine)
        .SetUpdate(true)
        .OnComplete([self = engine::Ref<UIGetMoneyAnimItem>(this)] {
            if (self && self->_Func) {
                // The callback may be the last End, which destroys the container above this coin,
                // so a local copy is called instead of the member.
                auto fn = self->_Func;
                fn();
            }
        });
}

void UIGetMoneyAnimItems::PlayAnim(const engine::Vector3& source, const engine::Vector3& target, int itemId,
                                   std::function<void()> complete)
{
    onComplete = std::move(complete);
    engine::GameObject* tmpl = PanelChildObject(GetGameObject(), "item");
    if (!tmpl) {
        // With a count of 0 the single End call raises index to 1 and completes at once, so the
        // caller still gets its callback.
        count = 0;
        End();
        return;
    }
    tmpl->SetActive(false);
    // The icon is chosen on the template before cloning, so that the copies carry it. An id that
    // is neither gold nor diamond shows no icon.
    if (auto* gold = PanelChildObject(tmpl, "gold")) {
        gold->SetActive(itemId == kGoldId);
    }
    if (auto* diamond = PanelChildObject(tmpl, "zuanshi")) {
        diamond->SetActive(itemId == kDiamondId);
    }
    auto& random = engine::Random::Current();
    // Fixed before any coin starts, because End compares the landings with it.
    count = random.Range(10, 16);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = engine::Instantiate(*tmpl, GetTransform());
        auto* item = coin->GetComponent<UIGetMoneyAnimItem>();
        if (!item) {
            item = coin->AddComponent<UIGetMoneyAnimItem>();
        }
        const engine::Vector2 offset(static_cast<float>(random.Range(-150, 150)),
                                     static_cast<float>(random.Range(-150, 150)));
        item->SetData(source, offset, target, [this] { End(); });
        items.emplace_back(item);
    }
    StartCoroutine(Launch());
}

engine::Task UIGetMoneyAnimItems::Launch()
{
    auto& random = engine::Random::Current();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Held as a Ref across the wait and tested again afterwards, since the coin can be
        // destroyed in between.
        engine::Ref<UIGetMoneyAnimItem> coin = items[i];
        if (!coin) {
            continue;
        }
        coin->GetGameObject()->SetActive(false);
        // The waits add up from coin to coin: the twelfth starts roughly 0.12 to 0.3 seconds after
        // the launch.
        co_await engine::WaitForSecondsRealtime(random.Range(0.01f, 0.025f));
        if (coin) {
            coin->BeginAnima();
        }
    }
}

void UIGetMoneyAnimItems::End()
{
    ++index;
    if (index >= count) {
        // Moved to a local before Destroy, so the callback and the data it captured stay alive for
        // the call, and a further End finds nothing to run twice.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        engine::Destroy(GetGameObject());
        if (done) {
            done();
        }
    }
}

void UIGetMoneyExController::Awake()
{
    if (auto* item = PanelChildObject(GetGameObject(), "Anchor/animParent/anim/item")) {
        item->SetActive(false);
    }
}

void UIGetMoneyExController::OnShow(GameApplication* g, std::shared_ptr<UIGetMoneyExData> data)
{
    game = g;
    if (!data) {
        // Finish reads the data without a null check, so a default object stands in for missing
        // data.
        data = std::make_shared<UIGetMoneyExData>();
    }
    if (const auto& config = ConstValueDataProvider::GetInstance().BaseConfig()) {
        if (MusicManager::haveInstance()) {
            MusicManager::Instance()->PlaySoundEffect(config->Sound_getgold, 0.0f, false, 0.5f);
        }
    }
    engine::GameObject* container = PanelChildObject(GetGameObject(), "Anchor/animParent/anim");
    if (!container) {
        // Without its coin container the shower ends at once, so the award still lands.
        Finish(data);
        return;
    }
    auto* shower = container->AddComponent<UIGetMoneyAnimItems>();
    // An id of 0 matches neither icon, so without an award the coins fly with both icons off.
    const int itemId = data->award ? data->award->ItemId : 0;
    shower->PlayAnim(data->source, data->target, itemId,
                     [self = engine::Ref<UIGetMoneyExController>(this), data] {
                         if (self) {
                             self->Finish(data);
                         }
                     });
}

// Needs non-null data. The panel is closed before OnComplete runs, so the continuation can open
// another one.
void UIGetMoneyExController::Finish(const std::shared_ptr<UIGetMoneyExData>& data)
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (data->OnComplete) {
        data->OnComplete();
    }
}
