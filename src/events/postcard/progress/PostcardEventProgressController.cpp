/*
 * Tracks one player's way through an event's postcards: it records the state of the cells, counts
 * completions and pays what falls due at each count. The balance gives the layout and the saved
 * record gives the entries; the two counters in the record follow from both and can be rebuilt by
 * Recount. ApplyBalance has to come first, since without a balance the event has no postcards. A
 * completion then runs SetProgress, the counters, FillUnwatchedStep and ClaimUnwatchedStep in that
 * order, and the step stays filled until ApplyWatchedStep. Sync snapshots change the same entries
 * and end in Recount.
 */
#include "events/postcard/progress/PostcardEventProgressController.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

bool IsState(const PostcardLevelProgressData& entry, PostcardLevelState state) {
    return entry.State() == state;
}

} // namespace

PostcardEventProgressController::PostcardEventProgressController(const IPostcardEventParts& ev,
                                                                 PostcardEventDataProvider& data,
                                                                 IPostcardProgressGrants& grants)
    : _ev(ev), _data(data), _grants(grants) {}

// Creates the progress part on first use, so even a const getter can add an empty one to the
// record. The reference points into the record's shared object; it goes stale if the record is
// given another one.
PostcardEventProgressData& PostcardEventProgressController::Data() const {
    PostcardEventData& record = _data.Record();
    if (!record.ProgressData) {
        record.ProgressData = std::make_shared<PostcardEventProgressData>();
    }
    return *record.ProgressData;
}

// The bounds check also covers a missing balance, so callers may use a result above 0 as proof
// that the balance and the postcard exist.
std::uint32_t PostcardEventProgressController::LevelsByStages(std::uint32_t stage) const {
    if (!_balance || stage >= _balance->Stages.size()) {
        return 0;
    }
    return static_cast<std::uint32_t>(_balance->Stages[stage].Levels.size());
}

// Sum of the cells of the postcards in front of `stage`, which turns a local index into a global
// one. The loop also stops at the last postcard, so CellsBefore(StagesCount()) is the event's
// total.
std::uint32_t PostcardEventProgressController::CellsBefore(std::uint32_t stage) const {
    std::uint32_t cells = 0;
    for (std::uint32_t i = 0; i < stage && i < StagesCount(); ++i) {
        cells += LevelsByStages(i);
    }
    return cells;
}

// The pointer goes into the LevelsProgress vector: adding or erasing an entry can invalidate it,
// so use it before the list changes. The same level id under another postcard does not match.
PostcardLevelProgressData* PostcardEventProgressController::FindEntry(std::uint32_t stage,
                                                                      const std::string& levelId) const {
    auto& entries = Data().LevelsProgress;
    const auto found = std::ranges::find_if(entries, [&](const PostcardLevelProgressData& e) {
        return e.StageIndex == stage && e.LevelId == levelId;
    });
    return found == entries.end() ? nullptr : &*found;
}

float PostcardEventProgressController::GetProgress(std::uint32_t stage, const std::string& levelId) const {
    const PostcardLevelProgressData* entry = FindEntry(stage, levelId);
    return entry ? entry->LevelProgress : 0.0F;
}

// With postcards of 9, 9 and 16 cells, the fifth cell of the third has Local 4 and Global 9 + 9 +
// 4 = 22. An unknown postcard or level gives 0 and 0, the same values as the very first cell.
PostcardEventProgressController::LevelIndexes
PostcardEventProgressController::GetLevelIndexes(std::uint32_t stage, const std::string& levelId) const {
    if (!_balance || stage >= _balance->Stages.size()) {
        return {};
    }
    const auto& levels = _balance->Stages[stage].Levels;
    const auto found = std::ranges::find_if(
        levels, [&](const PostcardEventBalanceLevel& l) { return l.LevelId == levelId; });
    if (found == levels.end()) {
        return {};
    }
    const auto local = static_cast<std::uint32_t>(found - levels.begin());
    return {local, CellsBefore(stage) + local};
}

// Adds the entry when the cell has none, otherwise overwrites its value and state, and asks for a
// write in both cases. The return value is what lets LevelCompleted count a cell once when it is
// reported complete twice in a row.
bool PostcardEventProgressController::SetProgress(std::uint32_t stage, const std::string& levelId,
                                                  float value, bool isComplete) {
    const PostcardLevelState state = isComplete ? PostcardLevelState::Complete : PostcardLevelState::Played;
    PostcardLevelProgressData* entry = FindEntry(stage, levelId);
    if (entry == nullptr) {
        const LevelIndexes indexes = GetLevelIndexes(stage, levelId);
        PostcardLevelProgressData added;
        added.StageIndex = stage;
        added.LevelId = levelId;
        added.LocalLevelIndex = indexes.Local;
        added.GlobalLevelIndex = indexes.Global;
        added.LevelProgress = value;
        added.SetState(state);
        Data().LevelsProgress.push_back(std::move(added));
        Save();
        return isComplete;
    }
    // Read before SetState below overwrites it; afterwards a first completion could not be told
    // from a repeated one.
    const bool wasComplete = IsState(*entry, PostcardLevelState::Complete);
    entry->LevelProgress = value;
    entry->SetState(state);
    Save();
    return isComplete && !wasComplete;
}

// Needs an applied balance: with none, a postcard has 0 cells, so a single completion would
// already fill it and complete the event. Once the event is complete the call does nothing and
// raises no event.
void PostcardEventProgressController::LevelCompleted(EventPlayRequest& request, std::uint32_t timeSec) {
    PostcardEventProgressData& data = Data();
    if (data.IsCompleted) {
        return;
    }
    request.Progress = std::max(request.Progress, 1.0F);
    if (!SetProgress(data.CurrentStageIndex, request.LevelId, request.Progress, true)) {
        // A cell completed before: its grants were paid when it first counted.
        _levelCompleted.Invoke();
        return;
    }
    // Both counters go up together, but only the postcard's own is reset when the next one starts.
    // With postcards of 9 cells, the ninth completion gives 9 and 9, then 0 and 9 with the stage
    // index at 1.
    ++data.CurrentStageCompletedCounter;
    ++data.CompletedLevelGlobalCounter;
    if (data.CurrentStageCompletedCounter >= LevelsByStages(data.CurrentStageIndex)) {
        Core::Analytics::EventsCoreAnalytics::StageFinish(_ev.AnalyticsMeta(), _ev.Segment(),
                                                          data.CurrentStageIndex, timeSec);
        if (IsLastStage(data.CurrentStageIndex)) {
            data.IsCompleted = true;
            // The mark must be set before the two step calls below, which both return at once
            // without it. The step is filled and claimed before the events are raised, so a
            // handler can already read what was won.
            data.HasUnwatchedStep = true;
            Save();
            FillUnwatchedStep();
            ClaimUnwatchedStep();
            _levelCompleted.Invoke();
            _complete.Invoke();
            return;
        }
        // The global counter is left alone, because rewards, awards and avatars are looked up by
        // it. The zero here is also how FillUnwatchedStep recognises a change of postcard.
        data.CurrentStageCompletedCounter = 0;
        ++data.CurrentStageIndex;
    }
    data.HasUnwatchedStep = true;
    Save();
    FillUnwatchedStep();
    ClaimUnwatchedStep();
    _levelCompleted.Invoke();
}

void PostcardEventProgressController::LevelFailed(const EventPlayRequest& request) {
    SetProgress(CurrentStageIndex(), request.LevelId, 0.0F, false);
}

// A cell without an entry reads as progress 0, so a report of 0 for an untouched cell neither adds
// an entry nor causes a write.
void PostcardEventProgressController::LevelProgressChanged(const EventPlayRequest& request, float progress) {
    progress = std::clamp(progress, 0.0F, 1.0F);
    // The threshold is the smallest positive float, so only an exactly equal value counts as
    // unchanged; any real difference is stored.
    if (std::fabs(progress - GetProgress(CurrentStageIndex(), request.LevelId)) <
        std::numeric_limits<float>::denorm_min()) {
        return;
    }
    SetProgress(CurrentStageIndex(), request.LevelId, progress, false);
}

// Complete entries keep their progress, and a cleared entry stays Played, so it is still offered
// as a cell to continue. An empty list returns without a write.
void PostcardEventProgressController::ClearLevelsProgress(bool /*onlyLevelsInProgress*/) {
    auto& entries = Data().LevelsProgress;
    if (entries.empty()) {
        return;
    }
    for (auto& entry : entries) {
        if (IsState(entry, PostcardLevelState::Played)) {
            entry.LevelProgress = 0.0F;
        }
    }
    Save();
}

// Works out what the current completed count earned, without paying it. It relies only on the
// saved mark, the counters and the balance, so the step can be rebuilt after a restart, when the
// _unwatched fields are empty.
void PostcardEventProgressController::FillUnwatchedStep() {
    const PostcardEventProgressData& data = Data();
    if (!data.HasUnwatchedStep) {
        return;
    }
    // Emptied first because rewards are appended below; filling twice would otherwise list each of
    // them twice.
    ClearUnwatched();
    // The counter is zero right after a postcard was finished and the next one began. On the last
    // postcard it keeps its full count, so the final step is not a stage change.
    _unwatchedStageChange = data.CurrentStageCompletedCounter == 0;
    if (!_balance) {
        return;
    }
    // Entries match on the exact count, not on "at least": at 9 completed levels a reward with
    // Level 9 is due, one with Level 8 is not. All matching rewards are taken, but only the first
    // matching award and avatar.
    const std::uint32_t required = data.CompletedLevelGlobalCounter;
    for (const auto& reward : _balance->Rewards) {
        if (reward.Level == required) {
            _unwatchedRewards.push_back(reward);
        }
    }
    const auto award =
        std::ranges::find_if(_balance->Awards, [&](const auto& a) { return a.Level == required; });
    if (award != _balance->Awards.end()) {
        _unwatchedAward = _grants.AwardIdOf(award->AwardValue);
    }
    const auto avatar =
        std::ranges::find_if(_balance->Avatars, [&](const auto& a) { return a.Level == required; });
    if (avatar != _balance->Avatars.end()) {
        _unwatchedAvatar = _grants.AvatarIdOf(avatar->AvatarValue);
    }
}

// Pays what FillUnwatchedStep found and leaves the step filled, so the screen can still show it.
// Nothing here remembers that the step was paid: each call pays again, so call it once per newly
// earned step.
void PostcardEventProgressController::ClaimUnwatchedStep() {
    const PostcardEventProgressData& data = Data();
    if (!data.HasUnwatchedStep) {
        return;
    }
    for (const auto& reward : _unwatchedRewards) {
        _grants.ClaimReward({static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount, {}});
    }
    std::optional<std::uint32_t> awardId;
    if (_unwatchedAward) {
        // The finished postcard: the current one only when it was the last.
        const std::uint32_t stage = data.IsCompleted || data.CurrentStageIndex == 0
                                        ? data.CurrentStageIndex
                                        : data.CurrentStageIndex - 1;
        _grants.ClaimAward(stage);
        awardId = _grants.AwardIdOf(stage);
    }
    if (_unwatchedAvatar) {
        _grants.ClaimAvatar(*_unwatchedAvatar);
    }
    PostcardAnalytics::RewardsClaim(_ev, awardId, _unwatchedRewards, _unwatchedAvatar);
}

void PostcardEventProgressController::ClearUnwatched() {
    _unwatchedStageChange = false;
    _unwatchedRewards.clear();
    _unwatchedAward.reset();
    _unwatchedAvatar.reset();
}

// Ends the step after it was shown. The saved mark goes as well as the fields, or the next
// FillUnwatchedStep would bring the same step back.
void PostcardEventProgressController::ApplyWatchedStep() {
    Data().HasUnwatchedStep = false;
    Save();
    ClearUnwatched();
}

void PostcardEventProgressController::ApplyBalance(const PostcardEventBalanceData& balance,
                                                   bool forceUpdate) {
    _balance = balance;
    _avatarsByLevels.clear();
    for (const auto& avatar : _balance->Avatars) {
        _avatarsByLevels.push_back(avatar.Level);
    }
    PostcardEventProgressData& data = Data();
    // Set before the early return below, since GetCurrentAvatarProgress compares against it even
    // when no rebuild is needed.
    _levelsTotal = CellsBefore(StagesCount());
    // A cached total of 0 means that no rebuild has been recorded yet. Only the total is compared:
    // a balance that moves cells between postcards but keeps their sum is rebuilt only with
    // `forceUpdate`.
    const bool changed = data.LevelsTotalCached == 0 || data.LevelsTotalCached != _levelsTotal;
    if (data.IsCompleted || (!forceUpdate && !changed)) {
        // Fills the step without claiming it: its grants were paid when it was earned, and here
        // only the fields for the screen are restored.
        FillUnwatchedStep();
        return;
    }
    // Moves saved entries to the place their level has in the new balance, found by level id. If a
    // level is now third in the second postcard, after one of 9 cells, it gets Local 2 and Global
    // 9 + 2 = 11. Must run before Recount, which looks entries up by LocalLevelIndex.
    if (!data.LevelsProgress.empty()) {
        std::uint32_t offset = 0;
        for (const auto& stage : _balance->Stages) {
            for (std::uint32_t j = 0; j < stage.Levels.size(); ++j) {
                const auto& cell = stage.Levels[j];
                const auto entry =
                    std::ranges::find_if(data.LevelsProgress, [&](const PostcardLevelProgressData& e) {
                        return e.LevelId == cell.LevelId;
                    });
                if (entry != data.LevelsProgress.end()) {
                    entry->LocalLevelIndex = j;
                    entry->GlobalLevelIndex = offset + j;
                    entry->Difficulty = cell.Difficulty;
                    entry->BackgroundId = cell.BackgroundId;
                }
            }
            offset += static_cast<std::uint32_t>(stage.Levels.size());
        }
    }
    Recount();
    data.LevelsTotalCached = _levelsTotal;
    // Comes after Recount, whose counter decides whether the postcard is full, and before Save,
    // because FinishFullStage changes the record without writing it.
    FinishFullStage();
    Save();
    // An event that was complete on entry has already returned above, so this is raised only when
    // the rebuild itself completed the event.
    if (data.IsCompleted) {
        _complete.Invoke();
    }
}

// Handles the case where the counters were recomputed rather than raised one by one, for example
// when a postcard shrinks from 9 to 6 cells and 6 are already complete. Finishes at most one
// postcard per call. A current index past the last postcard has 0 cells, so it counts as full and
// completes the event.
void PostcardEventProgressController::FinishFullStage() {
    PostcardEventProgressData& data = Data();
    if (data.IsCompleted || StagesCount() == 0 ||
        data.CurrentStageCompletedCounter < LevelsByStages(data.CurrentStageIndex)) {
        return;
    }
    Core::Analytics::EventsCoreAnalytics::StageFinish(_ev.AnalyticsMeta(), _ev.Segment(),
                                                      data.CurrentStageIndex, 0);
    if (IsLastStage(data.CurrentStageIndex)) {
        data.IsCompleted = true;
    } else {
        data.CurrentStageCompletedCounter = 0;
        ++data.CurrentStageIndex;
    }
    // Same order as in LevelCompleted: the mark first, then fill, then claim. The global counter
    // still holds the count that finished the postcard, so the right rewards are found.
    data.HasUnwatchedStep = true;
    FillUnwatchedStep();
    ClaimUnwatchedStep();
}

// Derives both counters from the entries and the balance instead of trusting the stored ones. Only
// the current postcard's cells are looked at; earlier postcards count as fully complete. Does not
// save.
void PostcardEventProgressController::Recount() {
    PostcardEventProgressData& data = Data();
    _levelsTotal = CellsBefore(StagesCount());
    std::uint32_t completed = 0;
    if (_balance && data.CurrentStageIndex < StagesCount()) {
        const auto& cells = _balance->Stages[data.CurrentStageIndex].Levels;
        for (std::uint32_t i = 0; i < cells.size(); ++i) {
            const auto entry =
                std::ranges::find_if(data.LevelsProgress, [&](const PostcardLevelProgressData& e) {
                    // Matches by position, not by level id, so a completed cell stays completed
                    // when the balance puts another level in its place.
                    return e.LocalLevelIndex == i && e.StageIndex == data.CurrentStageIndex &&
                           IsState(e, PostcardLevelState::Complete);
                });
            if (entry != data.LevelsProgress.end()) {
                ++completed;
                // Takes over the id of the level now in that position, so that later searches by
                // level id find this completed entry.
                entry->LevelId = cells[i].LevelId;
            }
        }
    }
    data.CurrentStageCompletedCounter = completed;
    // With postcards of 9, 9 and 16 cells, the third one current and 3 of its cells complete, this
    // is 18 + 3 = 21.
    data.CompletedLevelGlobalCounter = _balance ? CellsBefore(data.CurrentStageIndex) + completed : 0;
}

std::vector<PostcardLevelProgressData>
PostcardEventProgressController::GetStageLevelProgressDatas(std::uint32_t stage) {
    std::vector<PostcardLevelProgressData> shown;
    if (!_balance || stage >= StagesCount()) {
        return shown;
    }
    auto& entries = Data().LevelsProgress;
    const auto& cells = _balance->Stages[stage].Levels;
    const std::uint32_t before = CellsBefore(stage);
    const bool isEarlier = stage < CurrentStageIndex();
    for (std::uint32_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        auto entry = std::ranges::find_if(entries, [&](const PostcardLevelProgressData& e) {
            // Position, postcard and level id must all agree; an entry for another level in the
            // same place is not reused.
            return e.LocalLevelIndex == i && e.StageIndex == stage && e.LevelId == cell.LevelId;
        });
        if (entry == entries.end()) {
            PostcardLevelProgressData added;
            added.Difficulty = cell.Difficulty;
            added.LevelId = cell.LevelId;
            added.BackgroundId = cell.BackgroundId;
            added.LocalLevelIndex = i;
            added.SetState(PostcardLevelState::Unlocked);
            added.GlobalLevelIndex = before + i;
            added.StageIndex = stage;
            entries.push_back(std::move(added));
            // push_back may have moved the vector's storage, so the iterator is taken anew before
            // it is used below.
            entry = entries.end() - 1;
        } else {
            entry->BackgroundId = cell.BackgroundId;
        }
        // The current postcard only moves on past finished ones, so their cells are shown as
        // complete even where the list lacks a completion, such as for an entry just added as
        // Unlocked.
        if (isEarlier && !IsState(*entry, PostcardLevelState::Complete)) {
            entry->SetState(PostcardLevelState::Complete);
        }
        shown.push_back(*entry);
    }
    return shown;
}

std::vector<EventPlayRequest> PostcardEventProgressController::GetNextLevels(std::size_t limit) {
    const std::uint32_t stage = CurrentStageIndex();
    // Holds copies because GetPlayRequest can append to LevelsProgress, which would invalidate
    // references into it.
    std::vector<PostcardLevelProgressData> open;
    for (const auto& entry : Data().LevelsProgress) {
        if (entry.StageIndex == stage && !IsState(entry, PostcardLevelState::Complete)) {
            open.push_back(entry);
        }
    }
    // The saved list is in the order in which entries were added, not in cell order.
    std::ranges::stable_sort(open, {}, &PostcardLevelProgressData::LocalLevelIndex);
    std::vector<EventPlayRequest> requests;
    for (const auto& entry : open) {
        if (requests.size() >= limit) {
            break;
        }
        // An entry whose position the current balance does not have gives no request; it is
        // skipped and does not use up the limit.
        if (auto request = GetPlayRequest(entry.GlobalLevelIndex, stage, entry.LocalLevelIndex)) {
            request->EventType = Constants::EventTypeId;
            request->EventId = _ev.EventId();
            request->EventAnalyticsId = _ev.AnalyticsMeta().AnalyticsId;
            request->Segment = _ev.Segment();
            requests.push_back(std::move(*request));
        }
    }
    return requests;
}

std::optional<EventPlayRequest> PostcardEventProgressController::GetPlayRequest(std::uint32_t globalIndex,
                                                                                std::uint32_t stageIndex,
                                                                                std::uint32_t localIndex) {
    // Also stands in for the balance check: without a balance the count is 0, so every index is
    // refused before _balance is read below.
    if (localIndex >= LevelsByStages(stageIndex)) {
        return std::nullopt;
    }
    const PostcardEventBalanceLevel& cell = _balance->Stages[stageIndex].Levels[localIndex];
    const PostcardLevelProgressData* entry = FindEntry(stageIndex, cell.LevelId);
    if (entry == nullptr) {
        PostcardLevelProgressData added;
        added.StageIndex = stageIndex;
        added.LevelId = cell.LevelId;
        added.LocalLevelIndex = localIndex;
        added.GlobalLevelIndex = globalIndex;
        added.Difficulty = cell.Difficulty;
        added.BackgroundId = cell.BackgroundId;
        added.SetState(PostcardLevelState::Played);
        Data().LevelsProgress.push_back(std::move(added));
        // The pointer is taken after the push, which may move the list. `cell` stays valid, since
        // it refers to the balance.
        entry = &Data().LevelsProgress.back();
    }
    EventPlayRequest request;
    request.LevelMode = IsEventUniversal() ? EventLevelMode::Universal : EventLevelMode::Self;
    // Level numbers start at 1: global index 22 is level 23.
    request.LevelNum = globalIndex + 1;
    request.LevelId = cell.LevelId;
    request.Difficulty = cell.Difficulty;
    request.Progress = entry->LevelProgress;
    return request;
}

// Searches only the current postcard and gives null for a level of another one. The pointer goes
// into the stored balance, so do not keep it across ApplyBalance.
const PostcardEventBalanceLevel* PostcardEventProgressController::GetLevel(const std::string& levelId) const {
    const std::uint32_t stage = CurrentStageIndex();
    if (stage >= StagesCount()) {
        return nullptr;
    }
    const auto& cells = _balance->Stages[stage].Levels;
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return cell.LevelId == levelId; });
    return found == cells.end() ? nullptr : &*found;
}

std::string PostcardEventProgressController::GetLevelAnalyticsLoc(const std::string& levelId) const {
    const auto& entries = Data().LevelsProgress;
    const auto entry = std::ranges::find_if(
        entries, [&](const PostcardLevelProgressData& e) { return e.LevelId == levelId; });
    if (entry == entries.end()) {
        return "0, 0";
    }
    // The side of the grid is the square root of the cell count, rounded down. For 9 cells it is
    // 3, and local index 5 lies in row 5 / 3 = 1 and column 5 - 3 = 2, giving "3, 2". A postcard
    // the balance does not have gives side 0, which is kept out of the division below.
    const auto side =
        static_cast<std::uint32_t>(std::sqrt(static_cast<double>(LevelsByStages(entry->StageIndex))));
    const std::uint32_t row = side == 0 ? 0 : entry->LocalLevelIndex / side;
    const std::uint32_t column = entry->LocalLevelIndex - row * side;
    return std::to_string(column + 1) + ", " + std::to_string(row + 1);
}

std::optional<PostcardEventProgressController::AvatarProgress>
PostcardEventProgressController::GetCurrentAvatarProgress() const {
    if (!_grants.IsAvatars() || !IsAvatars()) {
        return std::nullopt;
    }
    const std::uint32_t completed = CurrentLevelIndexGlobal();
    if (completed >= _levelsTotal) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> chosen;
    for (std::uint32_t i = 0; i < _avatarsByLevels.size(); ++i) {
        // Picks the smallest count strictly above the completed one, whatever the order of the
        // list. With counts 20, 5 and 12 and 7 levels completed it picks 12, for a progress of 7 /
        // 12, about 0.58. Being above the completed count, the divisor is never 0.
        if (_avatarsByLevels[i] > completed && (!chosen || _avatarsByLevels[i] < _avatarsByLevels[*chosen])) {
            chosen = i;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    const std::uint32_t avatarId = _grants.AvatarIdOf(*chosen);
    if (avatarId == 0) {
        return std::nullopt;
    }
    return AvatarProgress{avatarId,
                          static_cast<float>(completed) / static_cast<float>(_avatarsByLevels[*chosen])};
}

// The counters are not part of what is filled in here; both ways of taking a snapshot recompute
// them with Recount.
void PostcardEventProgressController::FillSyncData(SyncData::PostcardCurrentEventSyncData& sync) const {
    const PostcardEventProgressData& data = Data();
    sync.Onboarding = _data.Record().Onboarding;
    sync.IsCompleted = data.IsCompleted;
    sync.CurrentStageIndex = data.CurrentStageIndex;
    sync.HasUnwatchedStep = data.HasUnwatchedStep;
    sync.LevelsProgress.clear();
    for (const auto& entry : data.LevelsProgress) {
        // Compares the raw number, so it depends on the order of the enum: states below Played are
        // left out. HotMergeBySyncData uses the same limit.
        if (entry.StateValue >= static_cast<std::uint8_t>(PostcardLevelState::Played)) {
            sync.LevelsProgress.push_back(entry);
        }
    }
}

// Replaces the local list as a whole, so a local entry that the snapshot lacks is gone. Recount
// comes last because it needs the new list and the new stage index.
void PostcardEventProgressController::HotOverrideBySyncData(
    const SyncData::PostcardCurrentEventSyncData& sync, bool syncLevels) {
    PostcardEventProgressData& data = Data();
    data.LevelsProgress = sync.LevelsProgress;
    if (!syncLevels) {
        std::erase_if(data.LevelsProgress,
                      [](const auto& e) { return IsState(e, PostcardLevelState::Played); });
    }
    data.CurrentStageIndex = sync.CurrentStageIndex;
    data.HasUnwatchedStep = sync.HasUnwatchedStep;
    Recount();
}

void PostcardEventProgressController::HotMergeBySyncData(const SyncData::PostcardCurrentEventSyncData& sync,
                                                         bool syncLevelsProgress) {
    PostcardEventProgressData& data = Data();
    // The stage index only moves forward, and the unwatched mark is taken only together with it,
    // so a snapshot from a device that is behind leaves both as they are.
    if (data.CurrentStageIndex < sync.CurrentStageIndex) {
        data.CurrentStageIndex = sync.CurrentStageIndex;
        data.HasUnwatchedStep = sync.HasUnwatchedStep;
    }
    for (const auto& item : sync.LevelsProgress) {
        const bool isComplete = IsState(item, PostcardLevelState::Complete);
        // With `syncLevelsProgress` both played and complete entries are merged, without it only
        // complete ones.
        if (syncLevelsProgress ? item.StateValue < static_cast<std::uint8_t>(PostcardLevelState::Played)
                               : !isComplete) {
            continue;
        }
        const auto local = std::ranges::find_if(data.LevelsProgress, [&](const PostcardLevelProgressData& e) {
            return e.LevelId == item.LevelId;
        });
        if (local == data.LevelsProgress.end()) {
            data.LevelsProgress.push_back(item);
            continue;
        }
        // Keeps the better result: a local Complete stays, and of two Played entries the higher
        // progress wins. Local 0.6 against an incoming 0.4 stays 0.6; against 0.8 it becomes 0.8.
        // Without `syncLevelsProgress` the incoming entry is complete here, so it can always be
        // taken.
        const bool keepLocal = syncLevelsProgress && (IsState(*local, PostcardLevelState::Complete) ||
                                                      (IsState(*local, PostcardLevelState::Played) &&
                                                       IsState(item, PostcardLevelState::Played) &&
                                                       item.LevelProgress < local->LevelProgress));
        if (!keepLocal) {
            // Only state and progress are taken over; the local entry keeps its own indexes and
            // postcard.
            local->StateValue = item.StateValue;
            local->LevelProgress = item.LevelProgress;
        }
    }
    Recount();
    // The merged cells can fill the current postcard together even if neither device had finished
    // it alone. Finishing it here also claims its step, so a merge can pay grants.
    FinishFullStage();
}

} // namespace Corvane::Tallyrun::Events::Postcard
