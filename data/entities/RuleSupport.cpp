/*
 * Shared helpers behind the entity rules: finding entities by address, reporting missing
 * configuration, deriving reward states and turning time stamps into local time. Entity lookups go
 * to an installed lookup function if there is one and otherwise to the network manager.
 */
#include "data/entities/RuleSupport.h"

#include <charconv>
#include <chrono>

#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "engine/Clock.h"
#include "net/IEntity.h"
#include "net/OrvanManager.h"

namespace RuleSupport {

namespace {

EntityLookup& Lookup()
{
    // Created on first use, so a lookup can be installed even during static initialization.
    static EntityLookup lookup;
    return lookup;
}

}  // namespace

void SetEntityLookup(EntityLookup lookup) { Lookup() = std::move(lookup); }

std::shared_ptr<Orvan::IEntity> FindEntityAt(const std::string& address)
{
    // An installed lookup replaces the manager completely: when it returns none, the manager is
    // not asked. Installing an empty function brings the manager back.
    if (Lookup()) {
        return Lookup()(address);
    }
    if (const auto* manager = Orvan::OrvanManager::Instance()) {
        try {
            return manager->GetEntity<Orvan::IEntity>(address);
        } catch (const std::out_of_range&) {
            // An entity whose first update has not arrived yet.
            return nullptr;
        }
    }
    return nullptr;
}

void ThrowMissingRow(std::string_view rule, std::string_view table, int64_t id)
{
    throw std::out_of_range(fmt::format("{}: the configuration has no {} row {}", rule, table, id));
}

const BaseConfig& Constants(std::string_view rule)
{
    const auto& constants = ConstValueDataProvider::GetInstance().BaseConfig();
    if (!constants) {
        throw std::logic_error(fmt::format("{}: the game constants are not loaded", rule));
    }
    return *constants;
}

int64_t LocalTimeStamp()
{
    const auto& clock = engine::Clock::Current();
    // The offset at the epoch is taken off again. With 7200 now and 3600 then, the result is UTC
    // seconds plus 3600; equal offsets cancel out.
    const int64_t nowMs = clock.UtcMilliseconds();
    // Milliseconds before the epoch round toward it, as whole seconds of a time stamp do.
    return nowMs / 1000 + clock.LocalOffsetSeconds(nowMs) - clock.LocalOffsetSeconds(0);
}

CommonEnum::RewardType RewardState(bool isGot, int64_t progress, int32_t target)
{
    if (isGot) {
        return CommonEnum::RewardType::complete;
    }
    // Reaching the target is enough: with target 5, progress 4 gives noCanGet and 5 gives canGet.
    return progress < int64_t{target} ? CommonEnum::RewardType::noCanGet : CommonEnum::RewardType::canGet;
}

std::string GetDateTimeStr(std::string_view timeStamp)
{
    int64_t seconds = 0;
    const auto* end = timeStamp.data() + timeStamp.size();
    const auto [last, error] = std::from_chars(timeStamp.data(), end, seconds);
    // The whole text must be a number, so "12a" and empty text both throw.
    if (error != std::errc() || last != end) {
        throw std::invalid_argument(fmt::format("not a time stamp: \"{}\"", timeStamp));
    }
    const int64_t local = seconds + engine::Clock::Current().LocalOffsetSeconds(seconds * 1000);
    // The offset is added before rounding down to a day, so the date is the local one: 82800 with
    // offset 7200 becomes 90000, which is 2 January 1970.
    const std::chrono::sys_days day{std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{local}})};
    const std::chrono::year_month_day date{day};
    return TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UIAchievement_CompletedTime"),
                              static_cast<int32_t>(date.year()), static_cast<uint32_t>(date.month()),
                              static_cast<uint32_t>(date.day()));
}

}  // namespace RuleSupport
