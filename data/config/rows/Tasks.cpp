/*
 * Builds a task's texts, reward and target. GetShowText prefixes the name with a daily or weekly
 * label, and GetName fills in car and item names for one task type.
 */
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/config/rows/RowSupport.h"

namespace {

// A task of this kind asks for an item; its name names the car and the item.
constexpr int32_t ItemTaskType = 18;
constexpr int32_t ItemTaskCarId = 9001;

}  // namespace

MoneyNumData Tasks::GetReward() const
{
    return MoneyNumData(RewardId, RewardNum);
}

int32_t Tasks::GetTarget() const
{
    return Target;
}

ItemNumData Tasks::GetTargetItemNumData() const
{
    // For an item task the num field carries the item's id, not a quantity; GetName looks the item
    // up with it.
    return ItemNumData(ItemTaskCarId, Target);
}

std::string Tasks::GetName() const
{
    std::string text = RowSupport::Text(Name);
    if (Type != ItemTaskType) {
        return text;
    }
    const ItemNumData target = GetTargetItemNumData();
    // The car name fills {0} and the item name {1}.
    return TextFormat::Format(text, CarDataProvider::GetInstance().GetNameById(target.id),
                              ItemDataProvider::GetInstance().GetName(target.num));
}

std::string Tasks::GetShowText() const
{
    return RowSupport::Text(Belong == 1 ? "Txt_UITaskFnised_Day" : "Txt_UITaskFnised_Week") + GetName();
}
