/*
 * Restarts a hide timer on each enable and drops it on disable.
 */
#include "park/UIEditWaitHideTips.h"

#include "engine/GameObject.h"

void UIEditWaitHideTips::OnEnable()
{
    if (pending_) {
        CancelInvoke(pending_);
    }
    pending_ = Invoke(
        [this] {
            // Cleared first, so the OnDisable that deactivation triggers finds no timer to cancel.
            pending_ = 0;
            GetGameObject()->SetActive(false);
        },
        HideSeconds);
}

void UIEditWaitHideTips::OnDisable()
{
    if (pending_) {
        CancelInvoke(pending_);
        pending_ = 0;
    }
}
