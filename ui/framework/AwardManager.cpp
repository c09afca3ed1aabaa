/*
 * Turns reward records into changes of the money counters. The queued calls go through showAward
 * on the game's task chain, while the others act directly. Display either opens a flying shower,
 * whose callback applies the award later, or applies it at once through ApplyToTargets, which
 * reaches the stacked panels that are money targets.
 */
#include "ui/framework/AwardManager.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/screens/UIGetMoneyExController.h"

AwardManager::AwardManager(GameApplication* game_) : game(game_)
{
    // The first manager takes the game's slot and a later one leaves it alone, so the destructor
    // clears it only when it points here.
    if (game && !game->awardManager) {
        game->awardManager = this;
    }
}

AwardManager::~AwardManager()
{
    if (game && game->awardManager == this) {
        game->awardManager = nullptr;
    }
}

void AwardManager::ShowAward(const Award& award, const engine::Vector3& source)
{
    if (!game) {
        return;
    }
    // The task can outlive this call, so it holds its own copies of award and source.
    game->EnqueueTask([this, award, source] { return showAward(award, source); });
}

void AwardManager::ShowAwards(const Awards& awards, const engine::Vector3& source)
{
    for (const auto& award : awards) {
        ShowAward(award, source);
    }
    EventManager::GetInstance().SendEvent(IEventType::MoneyChanged, std::string());
}

Orvan::Promise<> AwardManager::showAward(const Award& award, const engine::Vector3& source)
{
    return Orvan::Promise<>([&](Orvan::PromiseResolver<Orvan::Unit> resolve, Orvan::PromiseRejector) {
        Display(award, source, [resolve] { resolve(); });
    });
}

void AwardManager::ShowRewardNoPromise(const Awards& awards, const engine::Vector3& source)
{
    for (const auto& award : awards) {
        Display(award, source, nullptr);
    }
}

void AwardManager::setCost(const Awards& awards)
{
    for (const auto& award : awards) {
        if (award) {
            ApplyToTargets(*award);
        }
    }
}

void AwardManager::ApplyToTargets(const GDAward& award)
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    if (!gui) {
        return;
    }
    for (IPanelMoneyTarget* target : gui->GetAllPanel<IPanelMoneyTarget>()) {
        target->ApplyAward(award);
    }
}

void AwardManager::Display(const Award& award, const engine::Vector3& source, std::function<void()> done)
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    // Item 10001 with a count of 5 flies; a count of 0 or -5, another item or a null award takes
    // the direct path.
    const bool flies = award && AnimateItemIds.count(award->ItemId) && award->ItemCount > 0;
    if (flies && gui) {
        engine::Vector3 target(0, 0, 0);
        const auto targets = gui->GetAllPanel<IPanelMoneyTarget>();
        // Searching from the top of the stack picks the uppermost visible counter that has a
        // position for the item; with none, the target stays at the origin.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            engine::Vector3 position(0, 0, 0);
            if ((*it)->gameObject()->ActiveInHierarchy() && (*it)->GetPosition(award->ItemId, position)) {
                target = position;
                break;
            }
        }
        auto data = std::make_shared<UIGetMoneyExData>(award, source, target, [this, award, done] {
            ApplyToTargets(*award);
            if (done) {
                done();
            }
        });
        if (gui->PushPanel<UIGetMoneyExController>(UIName::UIGetMoneyEx, data, true)) {
            return;
        }
        // No shower could be opened (its template is missing): the award lands at once, so
        // the chain behind it goes on.
    }
    if (award) {
        ApplyToTargets(*award);
    }
    // Runs for a null award too, or showAward's promise would stay pending and hold up the queue.
    if (done) {
        done();
    }
}
