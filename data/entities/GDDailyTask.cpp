/*
 * Joins a task's stored progress with the Target of its configuration row to give a reward state
 * and a progress text, both throwing when the row is missing.
 */
#include "data/entities/GDDailyTask.h"

#include "data/config/ConfigRows.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TaskDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/RuleSupport.h"

std::shared_ptr<Tasks> GDDailyTask::data() const { return TaskDataProvider::GetInstance().GetDataById(TemplateId); }

CommonEnum::RewardType GDDailyTask::RewardType() const
{
    const auto row = RuleSupport::RequireRow(data(), "GDDailyTask.RewardType", "Tasks", TemplateId);
    // IsGot is tested first, so a claimed task stays complete even if Progress is below Target.
    return RuleSupport::RewardState(IsGot, Progress, row->Target);
}

std::string GDDailyTask::ProgressShowText() const
{
    const auto row = RuleSupport::RequireRow(data(), "GDDailyTask.ProgressShowText", "Tasks", TemplateId);
    return TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UITask_Progress"), Progress,
                              row->Target);
}
