/*
 * Keeps the meta record of each event in one of three lists and moves it between them as the event
 * is played, removed, restored or finished. Two of the lists live in the common data and the third
 * in the finish data, so a move within the common data needs one save and a move across the files
 * needs both. Records are shared pointers: a move passes on the same object, and holders of it see
 * later changes. Initialize must run first, since it creates both providers that the other methods
 * use.
 */
#include "events/croco_quest/data/SubControllerCommonData.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/data/CrocoQuestStorageMigration.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/CommonEventConfigParts.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using MetaList = Serialization::List<std::shared_ptr<CrocoQuestEventMetaData>>;

MetaList::iterator FindPosition(MetaList& list, std::uint32_t eventId) {
    return std::ranges::find_if(list, [eventId](const auto& meta) { return meta->EventId == eventId; });
}

// Null when the id is absent. The result is the listed record itself, not a copy, so changing it
// changes what the next save writes.
std::shared_ptr<CrocoQuestEventMetaData> FindIn(const MetaList& list, std::uint32_t eventId) {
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
    // Held in a pointer of its own before the erase, which invalidates the iterator and drops the
    // list's reference.
    auto meta = *found;
    from.erase(found);
    meta->TransformToActual();
    to.push_back(std::move(meta));
    return true;
}

// Compares pointers, not event ids: another record object with the same id stays in the list.
bool Remove(MetaList& list, const std::shared_ptr<CrocoQuestEventMetaData>& meta) {
    return std::erase(list, meta) > 0;
}

} // namespace

bool SubControllerCommonData::Initialize(Core::CommonEventBinaryFilesProvider& files) {
    // Runs before the existence test and before the providers are created, so both work on the
    // files as the migration left them.
    CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    // A first start has no config of an older module to drop, and the
    // cached config it finds (every module's events, an installed one
    // among them) must survive it.
    const bool firstStart = !files.IsFileExistsSyncable(std::string(Constants::Path::CommonData));
    _common = std::make_unique<CrocoQuestCommonDataProvider>(files);
    _finish = std::make_unique<CrocoQuestFinishDataProvider>(files);
    // No version is listed as compatible with this one, so any other stored
    // version asks for a fresh master config.
    const bool needClearConfig = _common->Version() != Constants::Module::Version;
    // Must follow the comparison, which needs the version stored by the earlier run.
    _common->SetVersion(Constants::Module::Version);
    // True only when common data existed already and held another version; a first start gives
    // false although its version differs too.
    return needClearConfig && !firstStart;
}

bool SubControllerCommonData::HasFlag(CrocoQuestCommonFlags flag) const {
    const auto bits = static_cast<std::uint64_t>(flag);
    // Compared with the flag's own bits rather than with zero, so a value of several bits counts
    // as set only when all of them are.
    return (_common->Data.Flags & bits) == bits;
}

void SubControllerCommonData::SetFlag(CrocoQuestCommonFlags flag) {
    // Changes memory only; the caller saves with SaveCommon.
    _common->Data.Flags |= static_cast<std::uint64_t>(flag);
}

std::shared_ptr<CrocoQuestEventMetaData>
SubControllerCommonData::TryGetMetaData(const Core::Records::MasterConfigEvent& config) const {
    return FindIn(_common->Data.CachedEvents, Core::EventIdOf(config));
}

CrocoQuestMetaDataLookup
SubControllerCommonData::GetMetaData(const Core::Records::MasterConfigEvent& config) {
    // A known event keeps its stored record as it is; the config's packages and analytics id are
    // not copied into it here.
    if (auto cached = TryGetMetaData(config)) {
        return {std::move(cached), false};
    }
    auto meta = std::make_shared<CrocoQuestEventMetaData>();
    meta->EventId = Core::EventIdOf(config);
    meta->AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string();
    meta->GeneralState = static_cast<std::uint8_t>(CrocoQuestGeneralState::Idle);
    meta->PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    meta->PackagesData->Current = config.Packages;
    // The list and the caller share this record, so what the new event writes into it is part of
    // the next save of the common data.
    _common->Data.CachedEvents.push_back(meta);
    return {std::move(meta), true};
}

CrocoQuestFinishedState
SubControllerCommonData::IsFinished(const Core::Records::MasterConfigEvent& config) const {
    const std::uint32_t eventId = Core::EventIdOf(config);
    CrocoQuestFinishedState state;
    // The lists are searched in the order of an event's life, and only a hit in the last one sets
    // Fully. A record in PreRemovedEvents with the state Finished and no removal mark gives
    // IsFinished true, ByRemove false and Fully false.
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
    state.ByRemove = meta->HasFlag(CrocoQuestEventFlags::RemovedFromConfig);
    state.IsFinished = state.ByRemove || meta->GeneralStateEnum() == CrocoQuestGeneralState::Finished;
    return state;
}

void SubControllerCommonData::RestoreRemoved(const Core::Records::MasterConfigEvent& config) {
    const std::uint32_t eventId = Core::EventIdOf(config);
    auto& cached = _common->Data.CachedEvents;
    if (const auto meta = FindIn(cached, eventId)) {
        // A cached event without the mark needs nothing, so the call ends without a save.
        if (meta->HasFlag(CrocoQuestEventFlags::RemovedFromConfig)) {
            meta->TransformToActual();
            SaveCommon();
        }
        return;
    }
    if (MoveBack(_common->Data.PreRemovedEvents, cached, eventId)) {
        SaveCommon();
        return;
    }
    // The record leaves one file and joins the other, so both are saved; the move above stays
    // inside the common data.
    if (MoveBack(_finish->Data.FinishedEvents, cached, eventId)) {
        SaveFinished();
        SaveCommon();
    }
}

void SubControllerCommonData::MarkRemoved(CrocoQuestEventMetaData& meta) {
    // Reported before the transform, so the report gets the record as it was while the event was
    // still in play.
    CrocoQuestAnalytics::StateRemoved(meta);
    meta.TransformToFinished(true);
}

void SubControllerCommonData::SetRemoved(const std::optional<Core::ConfiguredEvents>& presentedConfigs) {
    // No list and an empty list end alike: with an empty one no id is named, and each cached event
    // is marked below.
    if (!presentedConfigs) {
        SetRemovedAll();
        return;
    }
    const auto named = [&presentedConfigs](std::uint32_t eventId) {
        return std::ranges::any_of(
            *presentedConfigs, [eventId](const auto& config) { return Core::EventIdOf(*config) == eventId; });
    };
    auto& cached = _common->Data.CachedEvents;
    // Marked records are gathered first, because erasing from the list inside the loop would
    // invalidate its iterators. With events 1, 2, 3 cached and only 2 named, 1 and 3 are marked
    // and moved, and 2 stays.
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
    // The records are appended to the other list before the clear, which would otherwise drop the
    // list's references to them.
    preRemoved.insert(preRemoved.end(), cached.begin(), cached.end());
    cached.clear();
    SaveCommon();
}

void SubControllerCommonData::LightFinishEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta) {
    Remove(_common->Data.CachedEvents, meta);
    auto& preRemoved = _common->Data.PreRemovedEvents;
    // A repeated call for the same record does not list it twice, though it saves again. The
    // record's state is left untouched here.
    if (std::ranges::find(preRemoved, meta) == preRemoved.end()) {
        preRemoved.push_back(meta);
    }
    SaveCommon();
}

SubControllerCommonData::TrashPackages SubControllerCommonData::TerminateEvents() {
    TrashPackages trash;
    auto& preRemoved = _common->Data.PreRemovedEvents;
    for (const auto& meta : preRemoved) {
        // A record without package data adds nothing to the trash but still moves to the finish
        // data.
        if (const auto& packages = meta->PackagesData) {
            trash.Current.insert(trash.Current.end(), packages->Current.begin(), packages->Current.end());
            trash.Update.insert(trash.Update.end(), packages->Update.begin(), packages->Update.end());
        }
    }
    auto& finished = _finish->Data.FinishedEvents;
    finished.insert(finished.end(), preRemoved.begin(), preRemoved.end());
    preRemoved.clear();
    SaveFinished();
    SaveCommon();
    return trash;
}

void SubControllerCommonData::TerminateEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta) {
    // Two separate statements, so the second removal runs whatever the first one found; joining
    // the calls with || would skip it after a hit.
    const bool wasCached = Remove(_common->Data.CachedEvents, meta);
    const bool wasPreRemoved = Remove(_common->Data.PreRemovedEvents, meta);
    _finish->Data.FinishedEvents.push_back(meta);
    SaveFinished();
    // The common data is saved only when one of its lists lost the record.
    if (wasCached || wasPreRemoved) {
        SaveCommon();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
