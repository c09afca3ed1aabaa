/*
 * Supplies the guide overlay with its steps by looking up each id in the guide configuration.
 */
#include "ui/screens/UIGuideController.h"

#include "data/config/GuideDataProvider.h"

std::shared_ptr<Guide> UIGuideController::StepById(int32_t id) const
{
    return GuideDataProvider::GetInstance().GetGuideData(id);
}
