/*
 * Moves daily tasks and achievements along with what the player does and pays out the reached
 * ones. Changes happen inside the store's With callback, which also fills the delta; the delta is
 * sent only after the callback has returned. Progress comes in through Record for deeds, through
 * FollowStage for the highest completed stage and through the Set hooks from outside, while the
 * two award routes turn a reached entry into a claim and currency. Code serving a request sends
 * with c.Notify, the hooks push through the server. When a target is crossed, the update goes
 * first and the notification follows.
 */
#include "tools/emulator/game/TaskLogic.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/entities/GDAward.h"
#include "net/messages/NotifyFinishTask.h"
#include "net/messages/NotifyReachAchievement.h"
#include "net/messages/ReqGetAchievementAward.h"
#include "net/messages/ReqGetTaskAward.h"
#include "net/messages/RespGetAchievementAward.h"
#include "net/messages/RespGetTaskAward.h"

namespace emulator {

namespace {

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>> OneAward(int32_t itemId, int64_t count)
{
    auto award = std::make_shared<GDAward>();
    award->ItemId = itemId;
    award->ItemCount = count;
    auto awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    // Awards are keyed by position, not by item id, so the single one sits at 0.
    awards->Put(0, award);
    return awards;
}

// Serves both notification types, which share a TemplateIDs map keyed by position.
template <typename Notify>
std::vector<uint8_t> IdsNotify(int32_t templateId)
{
    Notify notify;
    notify.TemplateIDs = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    notify.TemplateIDs->Put(0, templateId);
    return notify.Marshal();
}

// Adds the reward to the player's currency and writes the currencies into the delta.
void Pay(ProgressStore& store, const std::string& address, PlayerProgress& p, int32_t itemId, int64_t amount,
         Orvan::DeltaWriter& delta)
{
    // Runs inside the caller's With callback, on the player it was given. Both balances go into
    // the delta even when the item is not a currency: Currency then gives null and they are sent
    // as they stand.
    store.Shared(address, p, [&](SharedFields& s) {
        if (int64_t* money = ProgressStore::Currency(s, itemId)) {
            *money += amount;
        }
        delta.Int64(player_fields::Gold, s.gold).Int64(player_fields::Diamond, s.diamond);
    });
}

}  // namespace

void TaskLogic::Install(RouteTable& routes)
{
    // The handlers capture this object, so it has to outlive the routes.
    routes.SetOperation("GetTaskAward", [this](RequestContext& c) { return GetTaskAward(c); });
    routes.SetOperation("GetAchievementAward", [this](RequestContext& c) { return GetAchievementAward(c); });
}

RouteReply TaskLogic::GetTaskAward(RequestContext& c)
{
    const auto request = Decode<ReqGetTaskAward>(c);
    const bool doubled = request.BonusType == EMAdBonusType::AdVideo;
    // Stays empty on success; a refusing branch fills it, and after the callback it decides
    // between the error and the award.
    std::string refusal;
    Orvan::DeltaWriter delta;
    int32_t itemId = 0;
    int64_t count = 0;
    store_.With(c.Address(), [&](PlayerProgress& p) {
        for (auto& [templateId, task] : p.tasks) {
            // Tasks are stored by template id but the request names the task's own id, hence the
            // scan.
            if (task.id != request.TaskId) {
                continue;
            }
            const auto* row = store_.Rules().FindTask(templateId);
            // The row is tested first because the later branches read its target and reward.
            if (!row) {
                refusal = "the task has no reward";
            } else if (task.isGot) {
                refusal = "the task reward was already taken";
            } else if (task.progress < row->target) {
                refusal = "the task is not finished";
            } else {
                // Claim and payment happen in the same callback, so a repeated request finds isGot
                // set and is refused.
                task.isGot = true;
                itemId = row->rewardId;
                // A reward of 50 pays 100 after an advert.
                count = row->rewardNum * (doubled ? 2 : 1);
                delta.Map(player_fields::DailyTasks,
                          Orvan::MapDelta().Put(task.id, Orvan::DeltaWriter().Bool(5, true)));
                // Pay adds the balances to the delta that already holds the claim, so both reach
                // the client in one update.
                Pay(store_, c.Address(), p, itemId, count, delta);
            }
            // Leaves the callback once the matching task is handled; running on would reach the
            // line that reports no such task, even after a payment.
            return;
        }
        refusal = "no such task";
    });
    if (!refusal.empty()) {
        return RouteReply::Error(RefusedCode, refusal);
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespGetTaskAward answer;
    answer.Awards = OneAward(itemId, count);
    answer.BonusType = request.BonusType;
    return RouteReply::Ok(answer.Marshal());
}

RouteReply TaskLogic::GetAchievementAward(RequestContext& c)
{
    const auto request = Decode<ReqGetAchievementAward>(c);
    const bool doubled = request.BonusType == EMAdBonusType::AdVideo;
    std::string refusal;
    Orvan::DeltaWriter delta;
    int32_t itemId = 0;
    int64_t count = 0;
    store_.With(c.Address(), [&](PlayerProgress& p) {
        // Achievements are stored under the template id the request carries, so a direct lookup is
        // enough.
        const auto it = p.achievements.find(request.AchievementId);
        const auto* row = store_.Rules().FindAchievement(request.AchievementId);
        if (it == p.achievements.end()) {
            refusal = "no such achievement";
        } else if (!row) {
            refusal = "the achievement has no reward";
        } else if (it->second.isGot) {
            refusal = "the achievement reward was already taken";
        } else if (it->second.progress < row->target) {
            refusal = "the achievement is not reached";
        } else {
            it->second.isGot = true;
            it->second.gotTime = store_.NowMs();
            itemId = row->rewardId;
            count = row->rewardNum * (doubled ? 2 : 1);
            // The map key is the template id, where tasks use their own id. Only the claim flag
            // and its time are sent, not the whole record.
            delta.Map(player_fields::Achievements,
                      Orvan::MapDelta().Put(request.AchievementId,
                                            Orvan::DeltaWriter().Bool(3, true).Int64(4, it->second.gotTime)));
            Pay(store_, c.Address(), p, itemId, count, delta);
        }
    });
    if (!refusal.empty()) {
        return RouteReply::Error(RefusedCode, refusal);
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    RespGetAchievementAward answer;
    answer.Awards = OneAward(itemId, count);
    return RouteReply::Ok(answer.Marshal());
}

bool TaskLogic::SetTaskProgress(const std::string& playerAddress, int32_t templateId, int64_t progress)
{
    bool found = false;
    bool finished = false;
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        const auto it = p.tasks.find(templateId);
        if (it == p.tasks.end()) {
            return;
        }
        found = true;
        const auto* row = store_.Rules().FindTask(templateId);
        const int64_t before = it->second.progress;
        // Stored as given: unlike in Record, the value is not limited to the range from 0 to the
        // target.
        it->second.progress = progress;
        // Finished means that this call crossed the target: at target 3, going from 2 to 3
        // notifies and from 3 to 5 does not. A claimed task, or one without a configuration row,
        // changes without notifying.
        finished = row && !it->second.isGot && before < row->target && progress >= row->target;
        delta.Map(player_fields::DailyTasks,
                  Orvan::MapDelta().Put(it->second.id, ProgressStore::TaskRecord(templateId, it->second)));
    });
    if (found) {
        server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
        if (finished) {
            server_.PushNotify(playerAddress + ".FinishTask", IdsNotify<NotifyFinishTask>(templateId));
        }
    }
    return found;
}

bool TaskLogic::SetTaskGot(const std::string& playerAddress, int32_t templateId, bool got)
{
    bool found = false;
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        const auto it = p.tasks.find(templateId);
        if (it == p.tasks.end()) {
            return;
        }
        found = true;
        // Changes the flag alone. Progress stays, so clearing the flag on a finished task makes
        // its reward claimable again.
        it->second.isGot = got;
        delta.Map(player_fields::DailyTasks,
                  Orvan::MapDelta().Put(it->second.id, ProgressStore::TaskRecord(templateId, it->second)));
    });
    if (found) {
        server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
    }
    return found;
}

bool TaskLogic::SetAchievementProgress(const std::string& playerAddress, int32_t templateId, int64_t progress)
{
    bool found = false;
    bool reached = false;
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        const auto it = p.achievements.find(templateId);
        if (it == p.achievements.end()) {
            return;
        }
        found = true;
        const auto* row = store_.Rules().FindAchievement(templateId);
        // Kept before the overwrite because the crossing test needs both values: at target 10, 9
        // to 10 counts as reached and 10 to 12 does not.
        const int64_t before = it->second.progress;
        it->second.progress = progress;
        reached = row && !it->second.isGot && before < row->target && progress >= row->target;
        delta.Map(player_fields::Achievements,
                  Orvan::MapDelta().Put(templateId, ProgressStore::AchievementRecord(templateId, it->second)));
    });
    if (found) {
        server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
        if (reached) {
            server_.PushNotify(playerAddress + ".ReachAchievement", IdsNotify<NotifyReachAchievement>(templateId));
        }
    }
    return found;
}

void TaskLogic::SetAchievementGot(const std::string& playerAddress, int32_t templateId, bool got, int64_t gotTime)
{
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        // Creates a missing entry instead of refusing, with the template id as text for its id, so
        // 42 becomes "42". An existing entry keeps its id and progress.
        auto [it, created] = p.achievements.try_emplace(templateId);
        if (created) {
            it->second.id = std::to_string(templateId);
        }
        it->second.isGot = got;
        // Withdrawing the claim also clears its time, whatever time was passed in.
        it->second.gotTime = got ? gotTime : 0;
        delta.Map(player_fields::Achievements,
                  Orvan::MapDelta().Put(templateId, ProgressStore::AchievementRecord(templateId, it->second)));
    });
    server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
}

// Copies the highest completed stage into the achievements of the stage type and returns the delta
// unsent, so the caller decides whether and where it goes. setShared is for a caller that has not
// stored the stage itself: the shared fields and the delta then take it too. Template ids whose
// target is crossed are appended to reached.
Orvan::DeltaWriter TaskLogic::FollowStage(const std::string& playerAddress, int32_t mapId, bool setShared,
                                          std::vector<int32_t>& reached)
{
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        if (setShared) {
            store_.Shared(playerAddress, p, [&](SharedFields& s) { s.maxCompletedMapId = mapId; });
            delta.Int32(player_fields::MaxCompletedMapId, mapId);
        }
        Orvan::MapDelta changed;
        for (auto& [templateId, achievement] : p.achievements) {
            const auto* row = store_.Rules().FindAchievement(templateId);
            if (!row || row->type != ProgressRules::StageProgressType) {
                continue;
            }
            // No stage completed is -1 on the client; as progress it counts as none.
            const int64_t progress = mapId < 0 ? 0 : mapId;
            // Must run before the progress is overwritten. Going from stage 4 to 7 crosses the
            // targets 5, 6 and 7 together.
            if (!achievement.isGot && achievement.progress < row->target && progress >= row->target) {
                reached.push_back(templateId);
            }
            // Unlike in Record, progress is not cut at the target and moves for claimed
            // achievements too: stage 14 at target 10 stores 14.
            achievement.progress = progress;
            changed.Put(templateId, ProgressStore::AchievementRecord(templateId, achievement));
        }
        // Leaving out an empty map lets the delta stay empty, which FollowMaxCompletedMapId takes
        // as nothing to send.
        if (changed.Count() > 0) {
            delta.Map(player_fields::Achievements, changed);
        }
    });
    return delta;
}

std::vector<uint8_t> TaskLogic::ReachedNotify(const std::vector<int32_t>& reached)
{
    NotifyReachAchievement notify;
    notify.TemplateIDs = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    for (size_t i = 0; i < reached.size(); ++i) {
        // Keyed by position: ids 12 and 15 go in as 12 under 0 and 15 under 1.
        notify.TemplateIDs->Put(static_cast<int32_t>(i), reached[i]);
    }
    return notify.Marshal();
}

void TaskLogic::Record(RequestContext& c, const std::string& playerAddress, const Deed& deed)
{
    Orvan::DeltaWriter delta;
    std::vector<int32_t> finished;
    std::vector<int32_t> reached;
    // At target 5, progress 4 plus 3 stops at 5, while an absolute amount of 2 gives 2 and so can
    // lower the progress. The inner max keeps the upper bound from falling below 0, because
    // std::clamp requires bounds in order.
    auto next = [&deed](int64_t progress, int64_t target) {
        const int64_t moved = deed.absolute ? deed.amount : progress + deed.amount;
        return std::clamp<int64_t>(moved, 0, std::max<int64_t>(target, 0));
    };
    store_.With(playerAddress, [&](PlayerProgress& p) {
        Orvan::MapDelta tasks;
        for (auto& [templateId, task] : p.tasks) {
            const auto* row = store_.Rules().FindTask(templateId);
            // A kind of 0 means none and is ruled out first, so it cannot match a row whose type
            // is 0.
            if (deed.taskKind == 0 || !row || row->type != deed.taskKind || task.isGot) {
                continue;
            }
            const int64_t progress = next(task.progress, row->target);
            // A task already at its target comes out unchanged and is skipped, so it is neither
            // sent nor reported as finished again.
            if (progress == task.progress) {
                continue;
            }
            if (task.progress < row->target && progress >= row->target) {
                finished.push_back(templateId);
            }
            task.progress = progress;
            tasks.Put(task.id, ProgressStore::TaskRecord(templateId, task));
        }
        Orvan::MapDelta achievements;
        for (auto& [templateId, achievement] : p.achievements) {
            const auto* row = store_.Rules().FindAchievement(templateId);
            // Same steps as for tasks, with the deed's other kind, so one deed can move entries of
            // both sorts.
            if (deed.achievementKind == 0 || !row || row->type != deed.achievementKind || achievement.isGot) {
                continue;
            }
            const int64_t progress = next(achievement.progress, row->target);
            if (progress == achievement.progress) {
                continue;
            }
            if (achievement.progress < row->target && progress >= row->target) {
                reached.push_back(templateId);
            }
            achievement.progress = progress;
            achievements.Put(templateId, ProgressStore::AchievementRecord(templateId, achievement));
        }
        if (tasks.Count() > 0) {
            delta.Map(player_fields::DailyTasks, tasks);
        }
        if (achievements.Count() > 0) {
            delta.Map(player_fields::Achievements, achievements);
        }
    });
    // An untouched delta means no entry moved. The update precedes both notifications so that the
    // new progress is there first.
    if (delta.Size() > 0) {
        c.Notify(playerAddress + ".$update$", delta.Bytes());
    }
    if (!finished.empty()) {
        NotifyFinishTask notify;
        notify.TemplateIDs = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
        for (size_t i = 0; i < finished.size(); ++i) {
            notify.TemplateIDs->Put(static_cast<int32_t>(i), finished[i]);
        }
        c.Notify(playerAddress + ".FinishTask", notify.Marshal());
    }
    if (!reached.empty()) {
        c.Notify(playerAddress + ".ReachAchievement", ReachedNotify(reached));
    }
}

void TaskLogic::Settle(const std::string& playerAddress, int32_t maxCompletedMapId, int64_t carsOwned)
{
    std::vector<int32_t> reached;
    // The returned delta and the reached ids are dropped; only the stored progress matters here.
    FollowStage(playerAddress, maxCompletedMapId, false, reached);
    store_.With(playerAddress, [&](PlayerProgress& p) {
        for (auto& [templateId, achievement] : p.achievements) {
            const auto* row = store_.Rules().FindAchievement(templateId);
            if (row && row->type == AchievementCarsOwned && !achievement.isGot) {
                // 14 cars at target 10 store 10, and owning fewer cars than before lowers the
                // progress again.
                achievement.progress = std::clamp<int64_t>(carsOwned, 0, std::max<int64_t>(row->target, 0));
            }
        }
    });
}

void TaskLogic::SetMaxCompletedMapId(const std::string& playerAddress, int32_t mapId)
{
    std::vector<int32_t> reached;
    // With setShared the delta holds at least the stage itself, so it is pushed without a size
    // test.
    const auto delta = FollowStage(playerAddress, mapId, true, reached);
    server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
    if (!reached.empty()) {
        server_.PushNotify(playerAddress + ".ReachAchievement", ReachedNotify(reached));
    }
}

void TaskLogic::FollowMaxCompletedMapId(RequestContext& c, int32_t mapId)
{
    std::vector<int32_t> reached;
    // setShared is false because the handler has already stored the stage. The delta is then empty
    // when the player has no achievement of the stage type.
    const auto delta = FollowStage(c.Address(), mapId, false, reached);
    if (delta.Size() > 0) {
        c.Notify(c.Address() + ".$update$", delta.Bytes());
    }
    if (!reached.empty()) {
        c.Notify(c.Address() + ".ReachAchievement", ReachedNotify(reached));
    }
}

}  // namespace emulator
