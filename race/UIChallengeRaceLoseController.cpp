#include "race/UIChallengeRaceLoseController.h"

void UIChallengeRaceLoseController::OnClosed()
{
    // Taken out first: the next round closes and reopens screens while it runs.
    VoidDelegate next = std::move(func);
    func = VoidDelegate();
    if (next) {
        next();
    }
}
