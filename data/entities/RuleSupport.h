#pragma once

// Shared pieces of the hand-written entity rules: the clear errors they raise when the
// configuration lacks what they read, and the device clock they read.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "data/entities/RewardType.h"

struct BaseConfig;
namespace Orvan {
class IEntity;
}

namespace RuleSupport {

// A configuration row a rule needs is missing.
[[noreturn]] void ThrowMissingRow(std::string_view rule, std::string_view table, int64_t id);

template <typename Row>
std::shared_ptr<Row> RequireRow(std::shared_ptr<Row> row, std::string_view rule, std::string_view table, int64_t id)
{
    if (!row) {
        ThrowMissingRow(rule, table, id);
    }
    return row;
}

// Entry `index` of a configuration list; throws naming the list when it is too short.
template <typename T>
const T& RequireEntry(const std::vector<T>& list, int64_t index, std::string_view rule, std::string_view listName)
{
    if (index < 0 || index >= static_cast<int64_t>(list.size())) {
        throw std::out_of_range(fmt::format("{}: {} has no entry {} (it has {})", rule, listName, index, list.size()));
    }
    return list[static_cast<size_t>(index)];
}

// The game constants; throws when the configuration is not loaded.
const BaseConfig& Constants(std::string_view rule);

// The device's local Unix time in whole seconds, from the engine's clock: local now minus
// the epoch in local time.
int64_t LocalTimeStamp();

// The reward state of a task or an achievement: claimed wins over any progress; otherwise
// the 64-bit progress against the widened 32-bit target.
CommonEnum::RewardType RewardState(bool isGot, int64_t progress, int32_t target);

// A Unix time given as decimal text, as the local date in the string table's date text
// "Txt_UIAchievement_CompletedTime" ({0} year, {1} month, {2} day).
std::string GetDateTimeStr(std::string_view timeStamp);

// How the rules resolve an entity address. Without an installed lookup they ask the network
// manager's registry (none while there is no manager); tests install their own.
using EntityLookup = std::function<std::shared_ptr<Orvan::IEntity>(const std::string&)>;
void SetEntityLookup(EntityLookup lookup);

// The entity registered at `address`, or none.
std::shared_ptr<Orvan::IEntity> FindEntityAt(const std::string& address);

// The entity registered at `address` when it is a T; none otherwise.
template <typename T>
std::shared_ptr<T> FindEntity(const std::string& address)
{
    return std::dynamic_pointer_cast<T>(FindEntityAt(address));
}

}  // namespace RuleSupport
