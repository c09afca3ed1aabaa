/*
 * Plays a popup's completion animation and then closes the popup through a callback. Bind must
 * come first; Play shows the object and starts "come", and the end of that animation, or a failure
 * to start it, leads to StartClosing. That runs a coroutine on the owner, which plays "stand",
 * waits and calls the callback. The owner and the animated object are held as Refs and looked up
 * again at each use.
 */
#include "cars/CompletePopupEffect.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetKinds.h"

void CompletePopupEffect::Bind(engine::Component* owner, engine::GameObject* spineObject, std::function<void()> close)
{
    owner_ = owner;
    spineObject_ = spineObject;
    close_ = std::move(close);
    // Added only when missing, so binding the same object again keeps its one component.
    if (spineObject && !spineObject->GetComponent<engine::SkeletonAnimation>()) {
        spineObject->AddComponent<engine::SkeletonAnimation>();
    }
}

engine::SkeletonAnimation* CompletePopupEffect::Spine() const
{
    engine::GameObject* go = spineObject_.Get();
    return go ? go->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void CompletePopupEffect::Hide()
{
    if (engine::GameObject* go = spineObject_.Get()) {
        go->SetActive(false);
    }
}

void CompletePopupEffect::Play(GameApplication* game)
{
    engine::SkeletonAnimation* spine = Spine();
    // Data is taken only while the component has none and only if the asset is already loaded;
    // otherwise a later Play tries again.
    if (spine && !spine->skeletonData && game && game->assetsManager) {
        if (auto data = game->assetsManager->GetLoadedAsset<engine::SkeletonData>(SkeletonKey)) {
            spine->skeletonData = data;
            spine->AnimationState.SetData(data);
        }
    }
    if (engine::GameObject* go = spineObject_.Get()) {
        go->SetActive(true);
    }
    auto entry = spine ? spine->AnimationState.SetAnimation(1, "come", false) : nullptr;
    if (!entry) {
        StartClosing();
        return;
    }
    // The handler holds a plain pointer to this effect, so the effect must outlive the playing
    // track entry.
    entry->Complete = [this](engine::SkeletonTrackEntry& e) {
        // Clearing the handler destroys this closure: keep what it needs first.
        CompletePopupEffect* self = this;
        e.Complete = nullptr;
        self->StartClosing();
    };
}

void CompletePopupEffect::StartClosing()
{
    engine::Component* owner = owner_.Get();
    if (!owner || !owner->Enabled()) {
        return;
    }
    // A closing still waiting from an earlier Play is stopped first, so close_ is not called twice
    // for two quick plays.
    Stop();
    closing_ = owner->StartCoroutine(Closing());
}

engine::Task CompletePopupEffect::Closing()
{
    if (engine::SkeletonAnimation* spine = Spine()) {
        spine->AnimationState.SetAnimation(1, "stand", false);
    }
    co_await engine::WaitForSeconds{CloseDelay};
    // Closing hides the popup, whose hide stops this task: it must not stop itself.
    closingNow_ = true;
    if (close_) {
        close_();
    }
    closingNow_ = false;
}

void CompletePopupEffect::Stop()
{
    if (!closingNow_ && closing_.IsRunning()) {
        closing_.Stop();
    }
}
