#pragma once

#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/TerminatedEventPackages.h"
#include "events/framework/contract/IEventTypeController.h"
#include "events/framework/records/MasterConfig.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// Where IsFinished found an event.
struct EventKitFinishedState {
    bool IsFinished = false;
    bool ByRemove = false; // it carries the RemovedFromConfig mark
    bool Fully = false;    // it is in the finish data
};

// A cached meta record, and whether this call created it.
template <class MetaRecord> struct EventKitMetaDataLookup {
    std::shared_ptr<MetaRecord> Meta;
    bool IsNew = false;
};

// A module's "common_data" and "finish_data", and the moves of meta records
// between their three lists: CachedEvents (in play or still shown),
// PreRemovedEvents (out of play, fully finished at the next start) and
// FinishedEvents (done for good unless marked removed). Every operation
// that changes a list saves what it changed; a caller that changes a meta
// record itself calls SaveCommon. The module's Initialize opens both files
// (its version rule is its own); nothing works before it. Main thread.
//
// `Module` derives from it and gives the analytics of a removed event
// (`static void StateRemoved(const Meta&)`) and whether a start with no
// pre-removed event still saves both records (`SavesEmptyTermination`).
template <class Module, class Meta, class CommonProvider, class FinishProvider, class CommonFlags,
          class EventFlags>
class EventKitCommonData {
public:
    using MetaPtr = std::shared_ptr<Meta>;

    CommonProvider& CommonData() { return *_common; }
    FinishProvider& FinishData() { return *_finish; }
    const CommonProvider& CommonData() const { return *_common; }
    const FinishProvider& FinishData() const { return *_finish; }
    bool HasFlag(CommonFlags flag) const {
        const auto bits = static_cast<std::uint64_t>(flag);
        return (_common->Data.Flags & bits) == bits;
    }
    void SetFlag(CommonFlags flag) { _common->Data.Flags |= static_cast<std::uint64_t>(flag); }

    MetaPtr TryGetMetaData(const Records::MasterConfigEvent& config) const {
        return FindIn(_common->Data.CachedEvents, EventIdOf(config));
    }
    // A new record is appended unsaved: the new event saves it soon after.
    EventKitMetaDataLookup<Meta> GetMetaData(const Records::MasterConfigEvent& config) {
        if (auto cached = TryGetMetaData(config)) {
            return {std::move(cached), false};
        }
        auto meta = std::make_shared<Meta>();
        meta->EventId = EventIdOf(config);
        meta->AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string();
        meta->GeneralState = static_cast<std::uint8_t>(GeneralState::Idle);
        meta->PackagesData = std::make_shared<typename decltype(Meta::PackagesData)::element_type>();
        meta->PackagesData->Current = config.Packages;
        _common->Data.CachedEvents.push_back(meta);
        return {std::move(meta), true};
    }
    EventKitFinishedState IsFinished(const Records::MasterConfigEvent& config) const {
        const std::uint32_t eventId = EventIdOf(config);
        EventKitFinishedState state;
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
        state.ByRemove = meta->HasFlag(EventFlags::RemovedFromConfig);
        state.IsFinished = state.ByRemove || meta->GeneralStateEnum() == GeneralState::Finished;
        return state;
    }
    // The master config names the event again: back to CachedEvents, unmarked.
    void RestoreRemoved(const Records::MasterConfigEvent& config) {
        const std::uint32_t eventId = EventIdOf(config);
        auto& cached = _common->Data.CachedEvents;
        if (const auto meta = FindIn(cached, eventId)) {
            if (meta->HasFlag(EventFlags::RemovedFromConfig)) {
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
            SaveFinished();
            SaveCommon();
        }
    }
    // Marks and moves every cached event the list does not name; none means
    // the config holds no event of this type.
    void SetRemoved(const std::optional<ConfiguredEvents>& presentedConfigs) {
        if (!presentedConfigs) {
            SetRemovedAll();
            return;
        }
        const auto named = [&presentedConfigs](std::uint32_t eventId) {
            return std::ranges::any_of(
                *presentedConfigs, [eventId](const auto& config) { return EventIdOf(*config) == eventId; });
        };
        auto& cached = _common->Data.CachedEvents;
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
        std::erase_if(
            cached, [&marked](const auto& meta) { return std::ranges::find(marked, meta) != marked.end(); });
        auto& preRemoved = _common->Data.PreRemovedEvents;
        preRemoved.insert(preRemoved.end(), marked.begin(), marked.end());
        SaveCommon();
    }
    void SetRemovedAll() {
        auto& cached = _common->Data.CachedEvents;
        if (cached.empty()) {
            return;
        }
        for (const auto& meta : cached) {
            MarkRemoved(*meta);
        }
        auto& preRemoved = _common->Data.PreRemovedEvents;
        preRemoved.insert(preRemoved.end(), cached.begin(), cached.end());
        cached.clear();
        SaveCommon();
    }
    // The event's finish popup opened.
    void LightFinishEvent(const MetaPtr& meta) {
        std::erase(_common->Data.CachedEvents, meta);
        auto& preRemoved = _common->Data.PreRemovedEvents;
        if (std::ranges::find(preRemoved, meta) == preRemoved.end()) {
            preRemoved.push_back(meta);
        }
        SaveCommon();
    }
    // At start: every pre-removed event goes to the finish data; answers
    // their packages (current ones, then updates) for the caller to remove.
    // With none, both records are saved only where the module's kind says so.
    using TrashPackages = TerminatedEventPackages;
    TrashPackages TerminateEvents() {
        TrashPackages trash;
        auto& preRemoved = _common->Data.PreRemovedEvents;
        if (preRemoved.empty() && !Module::SavesEmptyTermination) {
            return trash;
        }
        for (const auto& meta : preRemoved) {
            if (const auto& packages = meta->PackagesData) {
                trash.Add(*packages);
            }
        }
        auto& finished = _finish->Data.FinishedEvents;
        finished.insert(finished.end(), preRemoved.begin(), preRemoved.end());
        preRemoved.clear();
        SaveFinished();
        SaveCommon();
        return trash;
    }
    void TerminateEvent(const MetaPtr& meta) {
        const bool wasCached = std::erase(_common->Data.CachedEvents, meta) > 0;
        const bool wasPreRemoved = std::erase(_common->Data.PreRemovedEvents, meta) > 0;
        _finish->Data.FinishedEvents.push_back(meta);
        SaveFinished();
        if (wasCached || wasPreRemoved) {
            SaveCommon();
        }
    }

    void SaveCommon() { _common->Save(); }
    void SaveFinished() { _finish->Save(); }

protected:
    std::unique_ptr<CommonProvider> _common;
    std::unique_ptr<FinishProvider> _finish;

private:
    using GeneralState = decltype(std::declval<const Meta&>().GeneralStateEnum());
    using MetaList = std::remove_cvref_t<decltype(std::declval<CommonProvider&>().Data.CachedEvents)>;

    static MetaPtr FindIn(const MetaList& list, std::uint32_t eventId) {
        const auto found =
            std::ranges::find_if(list, [eventId](const auto& meta) { return meta->EventId == eventId; });
        return found == list.end() ? nullptr : *found;
    }
    // Moves the event's record from `from` to the end of `to`; false when absent.
    static bool MoveBack(MetaList& from, MetaList& to, std::uint32_t eventId) {
        const auto found =
            std::ranges::find_if(from, [eventId](const auto& meta) { return meta->EventId == eventId; });
        if (found == from.end()) {
            return false;
        }
        auto meta = *found;
        from.erase(found);
        meta->TransformToActual();
        to.push_back(std::move(meta));
        return true;
    }
    static void MarkRemoved(Meta& meta) {
        Module::StateRemoved(meta);
        meta.TransformToFinished(true);
    }
};

} // namespace Corvane::Tallyrun::Events::Core
