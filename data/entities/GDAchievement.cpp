/*
 * Combines the stored progress of an achievement with its configuration row. The reward state and
 * the progress text both compare Progress with the row's Target, so they need the row; the
 * completion date needs only GotTime.
 */
#include "data/entities/GDAchievement.h"

#include "data/config/ChengJiuDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/RuleSupport.h"

std::shared_ptr<Chengjius> GDAchievement::data() const { return ChengJiuDataProvider::GetInstance().GetDataById(TemplateId); }

CommonEnum::RewardType GDAchievement::RewardType() const
{
    const auto row = RuleSupport::RequireRow(data(), "GDAchievement.RewardType", "Chengjius", TemplateId);
    return RuleSupport::RewardState(IsGot, Progress, row->Target);
}

std::string GDAchievement::ProgressShowText() const
{
    const auto row = RuleSupport::RequireRow(data(), "GDAchievement.ProgressShowText", "Chengjius", TemplateId);
    return TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("UITaskItem_jindu"), Progress, row->Target);
}

// GotTime is in milliseconds and the date helper is given whole seconds: 5999 becomes "5".
std::string GDAchievement::GetCompleteTime() const { return RuleSupport::GetDateTimeStr(std::to_string(GotTime / 1000)); }
