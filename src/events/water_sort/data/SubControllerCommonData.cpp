/*
 * Keeps the meta records of the module's events and moves them between three lists spread over two
 * saved files. A record is created in the cached list, goes to the pre-removed list when its event
 * drops out of the config or shows its finish popup, and from there to the finished list.
 * RestoreRemoved takes the way back. The lists hold shared pointers, so a move hands on the same
 * record and a running event that holds it sees every change. Initialize must come first, since it
 * creates the two providers the other methods use.
 */
#include "events/water_sort/data/SubControllerCommonData.h"

#include "events/water_sort/WaterSortConstants.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using MetaList = Serialization::List<std::shared_ptr<WaterSortEventMetaDataModel>>;

// A config without meta answers 0, so all such configs are taken for the same event.
std::uint32_t ConfigEventId(const Core::Records::MasterConfigEvent& config) {
    return config.Meta ? config.Meta->EventId : 0;
}

// Gives the first match or the end of the list. It reads through every entry up to the match, so
// the lists must hold no null record.
MetaList::iterator FindPosition(MetaList& list, std::uint32_t eventId) {
    return std::ranges::find_if(list, [eventId](const auto& meta) { return meta->EventId == eventId; });
}

// The pointer shares the list's record: a change made through it is a change to the stored data,
// kept on disk once the list's file is saved.
std::shared_ptr<WaterSortEventMetaDataModel> FindIn(const MetaList& list, std::uint32_t eventId) {
    const auto found =
        std::ranges::find_if(list, [eventId](const auto& meta) { return meta->EventId == eventId; });
    return found == list.end() ? nullptr : *found;
}

// Moves the event's record from `from` to the end of `to`; false when absent.
bool MoveBack(MetaList& from, MetaList& to, std::uint32_t eventId) {
    const auto found = FindPosition(from, eventId);
    if (found == from.end()) {
        return false;
    }
    // A reference of its own is taken before the erase, which makes `found` unusable and may
    // otherwise drop the last owner.
    auto meta = *found;
    from.erase(found);
    meta->TransformToActual();
    to.push_back(std::move(meta));
    return true;
}

// Compares pointers, not event ids: another record with the same id stays in the list.
bool Remove(MetaList& list, const std::shared_ptr<WaterSortEventMetaDataModel>& meta) {
    return std::erase(list, meta) > 0;
}

} // namespace

bool SubControllerCommonData::Initialize(Core::CommonEventBinaryFilesProvider& files) {
    // A first start has no config of an older module to drop, and a config
    // put there before it (an installed event) must survive it.
    const bool firstStart = !files.IsFileExistsSyncable(WaterSortConstants::CommonDataPath);
    _common = std::make_unique<WaterSortCommonDataProvider>(files);
    _finish = std::make_unique<WaterSortFinishDataProvider>(files);
    if (_common->Data.Version == WaterSortConstants::ModuleVersion) {
        return false;
    }
    _common->Data.Version = std::string(WaterSortConstants::ModuleVersion);
    // Saved at once, so the next start finds the versions equal and answers false.
    SaveCommon();
    return !firstStart;
}

bool SubControllerCommonData::HasFlag(WaterSortCommonFlags flag) const {
    const auto bits = static_cast<std::uint64_t>(flag);
    // Every bit of `flag` must be set: asked for 6 with 2 stored, 2 & 6 gives 2, which is not 6,
    // so the answer is false.
    return (_common->Data.Flags & bits) == bits;
}

void SubControllerCommonData::SetFlag(WaterSortCommonFlags flag) {
    // Changes memory only; the caller has to call SaveCommon to keep the flag.
    _common->Data.Flags |= static_cast<std::uint64_t>(flag);
}

std::shared_ptr<WaterSortEventMetaDataModel>
SubControllerCommonData::TryGetMetaData(const Core::Records::MasterConfigEvent& config) const {
    return FindIn(_common->Data.CachedEvents, ConfigEventId(config));
}

WaterSortMetaDataLookup SubControllerCommonData::GetMetaData(const Core::Records::MasterConfigEvent& config) {
    // Looks in the cached list alone. An event whose record lies in one of the other two lists
    // would get a second, fresh record, so RestoreRemoved has to run first where the old one is
    // wanted.
    if (auto cached = TryGetMetaData(config)) {
        return {std::move(cached), false};
    }
    auto meta = std::make_shared<WaterSortEventMetaDataModel>();
    meta->EventId = ConfigEventId(config);
    meta->AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string();
    meta->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Idle);
    meta->PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
    // The configured packages become the record's current ones, and its update list starts empty.
    meta->PackagesData->Current = config.Packages;
    _common->Data.CachedEvents.push_back(meta);
    return {std::move(meta), true};
}

WaterSortFinishedState
SubControllerCommonData::IsFinished(const Core::Records::MasterConfigEvent& config) const {
    const std::uint32_t eventId = ConfigEventId(config);
    WaterSortFinishedState state;
    // The lists are tried in order and the first hit wins, so `Fully` is set only for a record
    // that neither common list holds. An unknown event answers false on all three.
    auto meta = FindIn(_common->Data.CachedEvents, eventId);
    if (!meta) {
        meta = FindIn(_common->Data.PreRemovedEvents, eventId);
    }
    if (!meta) {
        meta = FindIn(_finish->Data.FinishedEvents, eventId);
        state.Fully = meta != nullptr;
    }
    if (!meta) {
        return state;
    }
    state.ByRemove = meta->HasFlag(WaterSortEventFlags::RemovedFromConfig);
    // The verdict comes from the record's mark and state, not from its list. The removal mark
    // alone is enough, whatever state the event had reached.
    state.IsFinished = state.ByRemove || meta->GeneralStateEnum() == WaterSortGeneralState::Finished;
    return state;
}

void SubControllerCommonData::RestoreRemoved(const Core::Records::MasterConfigEvent& config) {
    const std::uint32_t eventId = ConfigEventId(config);
    auto& cached = _common->Data.CachedEvents;
    // A record still cached is unmarked where it is. Without the mark nothing changes and nothing
    // is saved.
    if (const auto meta = FindIn(cached, eventId)) {
        if (meta->HasFlag(WaterSortEventFlags::RemovedFromConfig)) {
            meta->TransformToActual();
            SaveCommon();
        }
        return;
    }
    if (MoveBack(_common->Data.PreRemovedEvents, cached, eventId)) {
        SaveCommon();
        return;
    }
    if (MoveBack(_finish->Data.FinishedEvents, cached, eventId)) {
        // This move changes a list in each file, so both are saved; the move above touches the
        // common file alone.
        SaveFinished();
        SaveCommon();
    }
}

void SubControllerCommonData::MarkRemoved(WaterSortEventMetaDataModel& meta) const {
    // Reported before the transform, so the analytics get the record with the state the event was
    // in.
    WaterSortAnalytics::StateRemoved(meta);
    meta.TransformToFinished(true);
}

void SubControllerCommonData::SetRemoved(const std::optional<Core::ConfiguredEvents>& presentedConfigs) {
    // No list at all removes everything. An empty list gets there too, since it names no event.
    if (!presentedConfigs) {
        SetRemovedAll();
        return;
    }
    const auto named = [&presentedConfigs](std::uint32_t eventId) {
        return std::ranges::any_of(
            *presentedConfigs, [eventId](const auto& config) { return ConfigEventId(*config) == eventId; });
    };
    auto& cached = _common->Data.CachedEvents;
    // Collected first and erased afterwards, because erasing inside the loop would invalidate its
    // iterators.
    MetaList marked;
    for (const auto& meta : cached) {
        if (!named(meta->EventId)) {
            MarkRemoved(*meta);
            marked.push_back(meta);
        }
    }
    if (marked.empty()) {
        return;
    }
    std::erase_if(cached,
                  [&marked](const auto& meta) { return std::ranges::find(marked, meta) != marked.end(); });
    auto& preRemoved = _common->Data.PreRemovedEvents;
    // The marked records keep their order and go behind those already waiting.
    preRemoved.insert(preRemoved.end(), marked.begin(), marked.end());
    SaveCommon();
}

void SubControllerCommonData::SetRemovedAll() {
    auto& cached = _common->Data.CachedEvents;
    if (cached.empty()) {
        return;
    }
    for (const auto& meta : cached) {
        MarkRemoved(*meta);
    }
    auto& preRemoved = _common->Data.PreRemovedEvents;
    // Copied before the clear, which would otherwise drop the list's references to the records.
    preRemoved.insert(preRemoved.end(), cached.begin(), cached.end());
    cached.clear();
    SaveCommon();
}

void SubControllerCommonData::LightFinishEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta) {
    Remove(_common->Data.CachedEvents, meta);
    auto& preRemoved = _common->Data.PreRemovedEvents;
    // A second call for the same record finds it here, so its packages are not handed out twice by
    // TerminateEvents.
    if (std::ranges::find(preRemoved, meta) == preRemoved.end()) {
        preRemoved.push_back(meta);
    }
    SaveCommon();
}

SubControllerCommonData::TrashPackages SubControllerCommonData::TerminateEvents() {
    // Packages of all records are joined into the two lists: records with 2 and 1 current and 0
    // and 1 update packages give 3 and 1. A record without package data adds none but is still
    // finished.
    TrashPackages trash;
    auto& preRemoved = _common->Data.PreRemovedEvents;
    if (preRemoved.empty()) {
        return trash;
    }
    for (const auto& meta : preRemoved) {
        if (const auto& packages = meta->PackagesData) {
            trash.Current.insert(trash.Current.end(), packages->Current.begin(), packages->Current.end());
            trash.Update.insert(trash.Update.end(), packages->Update.begin(), packages->Update.end());
        }
    }
    auto& finished = _finish->Data.FinishedEvents;
    finished.insert(finished.end(), preRemoved.begin(), preRemoved.end());
    preRemoved.clear();
    // The finish data is saved first: a stop between the two saves leaves a record in both files
    // and not in neither.
    SaveFinished();
    SaveCommon();
    return trash;
}

void SubControllerCommonData::TerminateEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta) {
    // Both removals always run, so no copy stays behind in either list. The append below looks for
    // no duplicate, so call this once for a record.
    const bool wasCached = Remove(_common->Data.CachedEvents, meta);
    const bool wasPreRemoved = Remove(_common->Data.PreRemovedEvents, meta);
    _finish->Data.FinishedEvents.push_back(meta);
    SaveFinished();
    if (wasCached || wasPreRemoved) {
        SaveCommon();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
