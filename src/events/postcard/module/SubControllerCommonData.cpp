/*
 * Keeps the meta record of each event and moves it between three lists as the event ends. Live
 * events are in CachedEvents, ended ones wait in PreRemovedEvents, and both lists belong to the
 * common record; terminated ones are filed in FinishedEvents of the finish record. RestoreRemoved
 * takes the way back. Initialize stores the providers that the other methods reach, so it comes
 * first. Methods that change a record without saving leave that to a later write.
 */
#include "events/postcard/module/SubControllerCommonData.h"

#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/shared/VersionCompare.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Core::Records::MasterConfigEvent;

// A config without Meta gets id 0, so all such configs look like the same event to the lookups
// below.
std::uint32_t IdOf(const MasterConfigEvent& config) {
    return config.Meta ? config.Meta->EventId : 0;
}

using SharedMetas = List<std::shared_ptr<PostcardEventMetaData>>;

// The pointer leads into the list itself: use it before the list changes. The overload for shared
// records hands out shared ownership instead, which survives a removal from the list.
PostcardEventMetaData* Find(List<PostcardEventMetaData>& list, std::uint32_t eventId) {
    const auto found = std::ranges::find_if(
        list, [&](const PostcardEventMetaData& meta) { return meta.EventId == eventId; });
    return found == list.end() ? nullptr : &*found;
}

std::shared_ptr<PostcardEventMetaData> Find(const SharedMetas& list, std::uint32_t eventId) {
    const auto found = std::ranges::find_if(list, [&](const auto& meta) { return meta->EventId == eventId; });
    return found == list.end() ? nullptr : *found;
}

// Removes the event's meta from the list and hands it out.
std::optional<PostcardEventMetaData> Take(List<PostcardEventMetaData>& list, std::uint32_t eventId) {
    const auto found = std::ranges::find_if(
        list, [&](const PostcardEventMetaData& meta) { return meta.EventId == eventId; });
    if (found == list.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the element that `found` points to.
    PostcardEventMetaData meta = std::move(*found);
    list.erase(found);
    return meta;
}

std::shared_ptr<PostcardEventMetaData> Take(SharedMetas& list, std::uint32_t eventId) {
    const auto found = std::ranges::find_if(list, [&](const auto& meta) { return meta->EventId == eventId; });
    if (found == list.end()) {
        return nullptr;
    }
    std::shared_ptr<PostcardEventMetaData> meta = std::move(*found);
    list.erase(found);
    return meta;
}

} // namespace

// Answers whether the cached config must be cleared. Each path that finds another version stores
// the current one before returning, so the next start with the same version stops at the first
// comparison and clears nothing.
bool SubControllerCommonData::Initialize(PostcardSavedData& saved) {
    _saved = &saved;
    PostcardCommonDataProvider& common = saved.CommonProvider();
    // Called only to make the provider now, so that it follows the session states even if nobody
    // asks for the finish record.
    saved.FinishProvider();
    const std::string stored = common.Version(); // "0.0.0", written, when none is stored
    if (stored == Constants::Version) {
        return false;
    }
    // A first start has no config of an older module to drop, and the
    // cached config it finds (every module's events, an installed one among
    // them) must survive it.
    if (common.IsNew()) {
        common.SetVersion(std::string(Constants::Version));
        return false;
    }
    // A text that is not a version compares as none and clears like an old one.
    const auto order = Shared::CompareVersions(stored, Constants::MinCompatibleVersion);
    // Only a version below the minimum, or one that can't be compared, clears the config; one
    // equal to the minimum keeps it.
    const bool needClearConfig = !order || *order == std::strong_ordering::less;
    common.SetVersion(std::string(Constants::Version));
    return needClearConfig;
}

void SubControllerCommonData::SaveCommon() {
    (void)_saved->CommonProvider().WriteAsync();
}
void SubControllerCommonData::SaveFinished() {
    (void)_saved->FinishProvider().WriteAsync();
}

// The second value is true only when the record was made here. The caller and the cached list
// share the record, so a later save writes whatever the caller changed in it.
std::pair<std::shared_ptr<PostcardEventMetaData>, bool>
SubControllerCommonData::GetMetaData(const MasterConfigEvent& config) {
    if (std::shared_ptr<PostcardEventMetaData> cached = TryGetMetaData(config)) {
        // A meta made by the migration or from a sync has no config data yet.
        if (cached->AnalyticsId.empty()) {
            // The empty analytics id marks a record still to be filled. A record that has one
            // keeps its stored packages and avatars, even when the config now lists others.
            cached->AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string();
            if (!cached->PackagesData) {
                cached->PackagesData = std::make_shared<PostcardEventPackagesData>();
            }
            cached->PackagesData->Current = config.Packages;
            cached->Avatars = config.Avatars;
        }
        return {cached, false};
    }
    auto meta = std::make_shared<PostcardEventMetaData>();
    meta->EventId = IdOf(config);
    meta->AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string();
    meta->SetGeneralState(PostcardGeneralState::Idle);
    meta->Avatars = config.Avatars;
    meta->PackagesData = std::make_shared<PostcardEventPackagesData>();
    meta->PackagesData->Current = config.Packages;
    // Added in memory only; the new record reaches the disk with a later write of the common data.
    Common().CachedEvents.push_back(meta);
    return {std::move(meta), true};
}

std::shared_ptr<PostcardEventMetaData>
SubControllerCommonData::TryGetMetaData(const MasterConfigEvent& config) {
    return Find(Common().CachedEvents, IdOf(config));
}

// Stores a copy, and a record already cached for the id wins over the given one. Nothing is saved
// here.
void SubControllerCommonData::AddEventToCached(const PostcardEventMetaData& meta) {
    if (!Find(Common().CachedEvents, meta.EventId)) {
        Common().CachedEvents.push_back(std::make_shared<PostcardEventMetaData>(meta));
    }
}

// The first list that knows the event decides: cached, then pre-removed, then filed. An event that
// is active in the cached list and also still filed is therefore not finished. Only an answer from
// the filed list is marked as full.
SubControllerCommonData::FinishState SubControllerCommonData::IsFinished(const MasterConfigEvent& config) {
    const std::uint32_t id = IdOf(config);
    std::shared_ptr<PostcardEventMetaData> meta = Find(Common().CachedEvents, id);
    if (!meta) {
        meta = Find(Common().PreRemovedEvents, id);
    }
    if (meta) {
        return IsFinished(*meta);
    }
    const PostcardEventMetaData* finished = Find(Finish().FinishedEvents, id);
    if (!finished) {
        return {};
    }
    FinishState state = IsFinished(*finished);
    state.Fully = true;
    return state;
}

SubControllerCommonData::FinishState SubControllerCommonData::IsFinished(const PostcardEventMetaBase& meta) {
    // Checked before the general state, so an event removed from the config counts as finished
    // whatever state it had.
    if (meta.HasFlag(PostcardEventFlags::RemovedFromConfig)) {
        return {true, true, false};
    }
    return {meta.GeneralStateEnum() == PostcardGeneralState::Finished, false, false};
}

void SubControllerCommonData::LightFinishEvent(const PostcardEventMetaData& meta) {
    PostcardCommonData& common = Common();
    // Copied first, because `meta` may be the very record that Take pulls out of the list on the
    // next line.
    const std::uint32_t id = meta.EventId;
    std::shared_ptr<PostcardEventMetaData> taken = Take(common.CachedEvents, id);
    // A record already waiting stays, and the one just taken is dropped, so the event is not
    // listed twice. When the event was not cached, a copy of `meta` waits instead.
    if (!Find(common.PreRemovedEvents, id)) {
        common.PreRemovedEvents.push_back(taken ? std::move(taken)
                                                : std::make_shared<PostcardEventMetaData>(meta));
    }
    SaveCommon();
}

// Null moves all cached events. With a list, even an empty one, events that came from a sync stay
// cached, as do those whose id is in it.
void SubControllerCommonData::SetRemoved(const std::vector<MasterConfigEvent>* presented, std::uint32_t now) {
    if (!presented) {
        SetRemovedAll(now);
        return;
    }
    PostcardCommonData& common = Common();
    bool moved = false;
    for (auto it = common.CachedEvents.begin(); it != common.CachedEvents.end();) {
        PostcardEventMetaData& meta = **it;
        const bool configured = std::ranges::any_of(
            *presented, [&](const MasterConfigEvent& config) { return IdOf(config) == meta.EventId; });
        if (meta.HasFlag(PostcardEventFlags::AppearedFromSync) || configured) {
            ++it;
            continue;
        }
        // Reported before the transformation, so the analytics still see the state the event had
        // when it was removed.
        PostcardAnalytics::StateRemoved(meta);
        meta.TransformToFinished(true, now);
        common.PreRemovedEvents.push_back(std::move(*it));
        // The move above left a null pointer in this slot. It must go before the next pass, which
        // dereferences its element, and erase also gives the iterator to go on with.
        it = common.CachedEvents.erase(it);
        moved = true;
    }
    if (moved) {
        SaveCommon();
    }
}

void SubControllerCommonData::SetRemovedAll(std::uint32_t now) {
    PostcardCommonData& common = Common();
    if (common.CachedEvents.empty()) {
        return;
    }
    for (std::shared_ptr<PostcardEventMetaData>& meta : common.CachedEvents) {
        PostcardAnalytics::StateRemoved(*meta);
        meta->TransformToFinished(true, now);
        common.PreRemovedEvents.push_back(std::move(meta));
    }
    // The loop moved each pointer out and left null slots behind; they are cleared before the save
    // and before any lookup.
    common.CachedEvents.clear();
    SaveCommon();
}

// Searches the lists in the same order as IsFinished and stops at the first hit. A cached event is
// changed only if it carries the removed flag, and an unknown id changes nothing.
void SubControllerCommonData::RestoreRemoved(const MasterConfigEvent& config) {
    PostcardCommonData& common = Common();
    const std::uint32_t id = IdOf(config);
    if (const std::shared_ptr<PostcardEventMetaData> cached = Find(common.CachedEvents, id)) {
        if (cached->HasFlag(PostcardEventFlags::RemovedFromConfig)) {
            cached->TransformToActual();
            SaveCommon();
        }
        return;
    }
    if (auto pre = Take(common.PreRemovedEvents, id)) {
        pre->TransformToActual();
        common.CachedEvents.push_back(std::move(pre));
        SaveCommon();
        return;
    }
    if (auto finished = Take(Finish().FinishedEvents, id)) {
        finished->TransformToActual();
        common.CachedEvents.push_back(std::make_shared<PostcardEventMetaData>(std::move(*finished)));
        // The common record holds the event on disk before the finish record
        // lets go of it: a crash between the two writes leaves the event in
        // both lists (the cached one wins), never in neither.
        _saved->CommonProvider().Save();
        SaveFinished();
    }
}

// Files the waiting events and returns the packages they held, for the caller to deal with.
// Records without package data are filed too, but add nothing to the result.
Core::TerminatedEventPackages SubControllerCommonData::TerminateEvents() {
    Core::TerminatedEventPackages trash;
    PostcardCommonData& common = Common();
    if (common.PreRemovedEvents.empty()) {
        return trash;
    }
    auto& finished = Finish().FinishedEvents;
    for (const std::shared_ptr<PostcardEventMetaData>& meta : common.PreRemovedEvents) {
        if (meta->PackagesData) {
            trash.Add(*meta->PackagesData);
        }
        // Filed by value: the finish record gets its own copy, and an instance still holding the
        // shared record no longer affects it.
        finished.push_back(*meta);
    }
    common.PreRemovedEvents.clear();
    SaveFinished();
    SaveCommon();
    return trash;
}

void SubControllerCommonData::TerminateEvent(const PostcardEventMetaData& meta) {
    PostcardCommonData& common = Common();
    const PostcardEventMetaData copy = meta; // `meta` may live in a list below
    // Two separate statements, so both lists are searched. Joined by ||, a hit in the first would
    // skip the second and leave the event waiting there.
    const bool fromCached = Take(common.CachedEvents, copy.EventId) != nullptr;
    const bool fromPreRemoved = Take(common.PreRemovedEvents, copy.EventId) != nullptr;
    Finish().FinishedEvents.push_back(copy);
    SaveFinished();
    if (fromCached || fromPreRemoved) {
        SaveCommon();
    }
}

// Collects ids in a set because one event can be in two lists: with event 5 both waiting and
// filed, and event 7 filed, the answer is 2. With `onlyWon`, the finish reason must also be
// Complete.
std::uint32_t SubControllerCommonData::GetFinishedCount(bool onlyWon) {
    std::set<std::uint32_t> ids;
    const auto take = [&](const PostcardEventMetaData& meta) {
        if (IsFinished(meta).IsFinished &&
            (!onlyWon || meta.FinishReasonEnum() == PostcardFinishReason::Complete)) {
            ids.insert(meta.EventId);
        }
    };
    for (const auto* list : {&Common().CachedEvents, &Common().PreRemovedEvents}) {
        for (const auto& meta : *list) {
            take(*meta);
        }
    }
    std::ranges::for_each(Finish().FinishedEvents, take);
    return static_cast<std::uint32_t>(ids.size());
}

// Copies only the base part of each filed record; what PostcardEventMetaData adds to it is left
// out.
List<PostcardEventMetaBase> SubControllerCommonData::GetFinishedEventsData() {
    List<PostcardEventMetaBase> bases;
    for (const PostcardEventMetaData& meta : Finish().FinishedEvents) {
        bases.push_back(meta);
    }
    return bases;
}

// Files the events not filed yet and appends their ids to `added`, which is not cleared first. An
// id that comes twice in `finished` is filed once, since the second finds the first. The caller
// has to save.
void SubControllerCommonData::ApplyFinishedEventsData(const List<PostcardEventMetaBase>& finished,
                                                      std::vector<std::uint32_t>& added) {
    auto& filed = Finish().FinishedEvents;
    for (const PostcardEventMetaBase& base : finished) {
        if (!Find(filed, base.EventId)) {
            filed.emplace_back(base);
            added.push_back(base.EventId);
        }
    }
}

// Changes the state of a filed event only; an id that isn't filed is ignored, and nothing is saved
// here.
void SubControllerCommonData::SetFinishedEventFlag(std::uint32_t eventId) {
    if (PostcardEventMetaData* meta = Find(Finish().FinishedEvents, eventId)) {
        meta->SetGeneralState(PostcardGeneralState::Finished);
    }
}

bool SubControllerCommonData::HasFlag(PostcardCommonFlags flag) {
    const auto bits = static_cast<std::uint64_t>(flag);
    // All bits of the flag must be set: with stored flags 1 and a flag of 3, the result is 1, not
    // 3, so the answer is false.
    return (Common().Flags & bits) == bits;
}

// Bits are only added, never cleared. Without `withSave` the change stays in memory until the
// common record is next written.
void SubControllerCommonData::SetFlag(PostcardCommonFlags flag, bool withSave) {
    Common().Flags |= static_cast<std::uint64_t>(flag);
    if (withSave) {
        SaveCommon();
    }
}

void SubControllerCommonData::SetMigratedState(bool value) {
    Common().MigrationComplete = value;
    // Uses Save rather than the background write of SaveCommon, so the migration mark does not
    // wait for a later write.
    _saved->CommonProvider().Save();
}

} // namespace Corvane::Tallyrun::Events::Postcard
