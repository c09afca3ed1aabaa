/*
 * Looks up a tutorial step by id in the NewGuide config table.
 */
#include "ui/screens/IUIGuideController.h"

#include "data/config/NewGuideDataProvider.h"

std::shared_ptr<NewGuide> IUIGuideController::StepById(int32_t id) const
{
    return NewGuideDataProvider::GetInstance().GetGuideData(id);
}
