/*
 * Moves event records between the cached, pre-removed and finished lists, matching them by event
 * id alone. The first two lists share the common data and the third sits in the finish data, so
 * filing an event, or bringing it back from there, touches both files. Initialize has to run
 * first, since the other public operations reach through the two providers it creates. A record
 * appended by GetMetaData reaches the file with the next SaveCommon.
 */
#include "events/snakes_and_ladders/module/SubControllerCommonData.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using MetaList = List<SnakesAndLaddersEventMetaData>;
constexpr std::uint64_t RemovedFlag =
    static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::RemovedFromConfig);
// The oldest module version whose cached configuration this one still reads.
constexpr std::string_view MinCompatibleVersion = "1.3.0";

// Dotted numbers; anything else is empty and counts as below every version.
std::optional<std::vector<std::uint32_t>> ParseVersion(std::string_view text) {
    std::vector<std::uint32_t> parts;
    while (true) {
        std::uint32_t part = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        // from_chars takes no sign or space and reports a number over 32 bits as an error. A
        // trailing dot ends here too: in "1.3." nothing follows the last dot, so no digit is
        // found.
        if (error != std::errc{} || end == text.data()) {
            return std::nullopt;
        }
        parts.push_back(part);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (text.empty()) {
            return parts;
        }
        if (text.front() != '.') {
            return std::nullopt;
        }
        text.remove_prefix(1);
    }
}

MetaList::iterator Find(MetaList& list, std::uint32_t eventId) {
    return std::ranges::find(list, eventId, &SnakesAndLaddersEventMetaData::EventId);
}

bool Contains(const MetaList& list, std::uint32_t eventId) {
    return std::ranges::find(list, eventId, &SnakesAndLaddersEventMetaData::EventId) != list.end();
}

bool Remove(MetaList& list, std::uint32_t eventId) {
    return std::erase_if(list, [eventId](const auto& m) { return m.EventId == eventId; }) > 0;
}

// A configuration without meta maps to id 0, so all such configurations compare as the same event.
std::uint32_t IdOf(const Core::Records::MasterConfigEvent& config) {
    return config.Meta ? config.Meta->EventId : 0;
}

} // namespace

bool SubControllerCommonData::Initialize(Core::CommonEventBinaryFilesProvider& files) {
    _common = std::make_unique<SnakesAndLaddersCommonDataProvider>(files);
    _finish = std::make_unique<SnakesAndLaddersFinishDataProvider>(files);
    return ApplyVersionRule();
}

bool SubControllerCommonData::ApplyVersionRule() {
    bool needClearConfig = false;
    auto& version = _common->Data.Version;
    const std::string_view current = Constants::Common::Version;
    if (!_common->IsNew()) {
        // An empty stored version counts as "0.0.0", which is below 1.3.0, so the answer becomes
        // true.
        if (version.empty()) {
            version = "0.0.0";
            SaveCommon();
        }
        if (version == current) {
            return false;
        }
        const auto stored = ParseVersion(version);
        const auto minimum = ParseVersion(MinCompatibleVersion);
        // The parts compare as numbers from the left: 1.10.0 is above 1.3.0, though as text it
        // would sort below. A shorter version that matches so far is below, so 1.3 also clears.
        needClearConfig = !stored || !minimum || *stored < *minimum;
    }
    version = std::string(current);
    SaveCommon();
    return needClearConfig;
}

void SubControllerCommonData::SaveCommon() {
    _common->Save();
}
void SubControllerCommonData::SaveFinished() {
    _finish->Save();
}

// Looks in the cached list only, so a pre-removed event gives null here; FindRunningMetaData
// covers both lists.
SnakesAndLaddersEventMetaData*
SubControllerCommonData::TryGetMetaData(const Core::Records::MasterConfigEvent& config) {
    auto& cached = _common->Data.CachedEvents;
    const auto found = Find(cached, IdOf(config));
    return found == cached.end() ? nullptr : &*found;
}

SnakesAndLaddersEventMetaData* SubControllerCommonData::FindRunningMetaData(std::uint32_t eventId) {
    for (auto* list : {&_common->Data.CachedEvents, &_common->Data.PreRemovedEvents}) {
        if (const auto found = Find(*list, eventId); found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

std::pair<SnakesAndLaddersEventMetaData*, bool>
SubControllerCommonData::GetMetaData(const Core::Records::MasterConfigEvent& config) {
    if (auto* found = TryGetMetaData(config)) {
        return {found, false};
    }
    SnakesAndLaddersEventMetaData meta;
    meta.EventId = IdOf(config);
    meta.AnalyticsId = config.Meta ? config.Meta->AnalyticsId : std::string{};
    meta.PackagesData = std::make_shared<SnakesAndLaddersEventPackagesData>();
    meta.PackagesData->Current = config.Packages;
    meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
    auto& cached = _common->Data.CachedEvents;
    cached.push_back(std::move(meta));
    // The pointer is taken after the append, as adding a record may move the others.
    return {&cached.back(), true};
}

SubControllerCommonData::FinishState
SubControllerCommonData::IsFinished(const Core::Records::MasterConfigEvent& config) const {
    const auto id = IdOf(config);
    auto& data = _common->Data;
    const SnakesAndLaddersEventMetaData* found = nullptr;
    FinishState state;
    // The common data's lists win over the finish data: a record found here leaves Fully false,
    // even if the finished list has the same id.
    for (const MetaList* list : {&data.CachedEvents, &data.PreRemovedEvents}) {
        if (!found) {
            const auto it = std::ranges::find(*list, id, &SnakesAndLaddersEventMetaData::EventId);
            found = it == list->end() ? nullptr : &*it;
        }
    }
    if (!found) {
        const auto& finished = _finish->Data.FinishedEvents;
        const auto it = std::ranges::find(finished, id, &SnakesAndLaddersEventMetaData::EventId);
        if (it == finished.end()) {
            return state;
        }
        found = &*it;
        state.Fully = true;
    }
    state.ByRemove = (found->Flags & RemovedFlag) != 0;
    // Either cause is enough. A pre-removed record with the removed flag gives IsFinished and
    // ByRemove without Fully; a filed one in the Finished state without the flag gives IsFinished
    // and Fully without ByRemove.
    state.IsFinished = state.ByRemove || found->GeneralState == SnakesAndLaddersGeneralState::Finished;
    return state;
}

void SubControllerCommonData::LightFinishEvent(const SnakesAndLaddersEventMetaData& meta) {
    auto& data = _common->Data;
    // `meta` may be the very record that Remove erases, so everything after works on a copy.
    const auto copy = meta;
    Remove(data.CachedEvents, copy.EventId);
    if (!Contains(data.PreRemovedEvents, copy.EventId)) {
        data.PreRemovedEvents.push_back(copy);
    }
    SaveCommon();
}

SubControllerCommonData::StartUpResult SubControllerCommonData::TerminateOrRestartEvents(
    const std::function<bool(const SnakesAndLaddersEventMetaData&)>& needRestart) {
    StartUpResult result;
    auto& data = _common->Data;
    auto& pre = data.PreRemovedEvents;
    if (pre.empty()) {
        return result;
    }
    // Erasing moves the next record into slot i, so the index advances only past records that
    // stay. With A, B, C and a restart of B, C lands in slot 1 and is tested next.
    for (std::size_t i = 0; i < pre.size();) {
        auto& meta = pre[i];
        if (needRestart(meta)) {
            meta.GeneralState = SnakesAndLaddersGeneralState::IdleRestarted;
            result.RestartedEventsIds.push_back(meta.EventId);
            data.CachedEvents.push_back(std::move(meta));
            pre.erase(pre.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (meta.PackagesData) {
            std::ranges::copy(meta.PackagesData->Current, std::back_inserter(result.TrashPackages));
            std::ranges::copy(meta.PackagesData->Update, std::back_inserter(result.TrashUpdates));
        }
        ++i;
    }
    auto& finished = _finish->Data.FinishedEvents;
    std::ranges::move(pre, std::back_inserter(finished));
    pre.clear();
    // The finish data is saved first: if the program stops between the two writes, the filed
    // events are in both files rather than in neither.
    SaveFinished();
    SaveCommon();
    return result;
}

void SubControllerCommonData::TerminateEvent(const SnakesAndLaddersEventMetaData& meta) {
    const auto copy = meta;
    auto& data = _common->Data;
    // Both removals run before the test below, so a hit in the cached list does not skip the
    // pre-removed one. The finish data is written either way, the common data only if a record
    // left it.
    const bool fromCached = Remove(data.CachedEvents, copy.EventId);
    const bool fromPre = Remove(data.PreRemovedEvents, copy.EventId);
    _finish->Data.FinishedEvents.push_back(copy);
    SaveFinished();
    if (fromCached || fromPre) {
        SaveCommon();
    }
}

void SubControllerCommonData::MarkRemoved(SnakesAndLaddersEventMetaData& meta, std::uint32_t now) const {
    // The report goes out before the flag and date change, so it is given the record as it stood
    // until now.
    SnakesAndLaddersAnalytics::StateRemoved(meta);
    meta.Flags |= RemovedFlag;
    meta.MarkedFinishedDate = now;
}

void SubControllerCommonData::SetRemoved(const std::vector<Core::Records::MasterConfigEvent>* presented,
                                         std::uint32_t now) {
    // Null marks all cached events removed, and so does an empty list, where no id can be found.
    if (!presented) {
        SetRemovedAll(now);
        return;
    }
    auto& data = _common->Data;
    const auto listed = [presented](std::uint32_t id) {
        return std::ranges::any_of(*presented, [id](const auto& config) { return IdOf(config) == id; });
    };
    MetaList kept;
    bool changed = false;
    // Records are moved out one by one and the kept ones retain their order. The list must be
    // assigned back even when nothing changed, because its own records were moved from.
    for (auto& meta : data.CachedEvents) {
        if (listed(meta.EventId)) {
            kept.push_back(std::move(meta));
        } else {
            MarkRemoved(meta, now);
            data.PreRemovedEvents.push_back(std::move(meta));
            changed = true;
        }
    }
    data.CachedEvents = std::move(kept);
    if (changed) {
        SaveCommon();
    }
}

void SubControllerCommonData::SetRemovedAll(std::uint32_t now) {
    auto& data = _common->Data;
    if (data.CachedEvents.empty()) {
        return;
    }
    for (auto& meta : data.CachedEvents) {
        MarkRemoved(meta, now);
        data.PreRemovedEvents.push_back(std::move(meta));
    }
    data.CachedEvents.clear();
    SaveCommon();
}

void SubControllerCommonData::RestoreRemoved(const Core::Records::MasterConfigEvent& config) {
    const auto id = IdOf(config);
    auto& data = _common->Data;
    // Only the removal is undone. GeneralState stays, so an event that had reached Finished is
    // still reported as finished by IsFinished.
    const auto restore = [](SnakesAndLaddersEventMetaData& meta) {
        meta.Flags &= ~RemovedFlag;
        meta.MarkedFinishedDate = 0;
    };
    if (const auto cached = Find(data.CachedEvents, id); cached != data.CachedEvents.end()) {
        if ((cached->Flags & RemovedFlag) == 0) {
            return;
        }
        restore(*cached);
    } else if (const auto pre = Find(data.PreRemovedEvents, id); pre != data.PreRemovedEvents.end()) {
        auto meta = std::move(*pre);
        data.PreRemovedEvents.erase(pre);
        restore(meta);
        data.CachedEvents.push_back(std::move(meta));
    } else if (auto& finished = _finish->Data.FinishedEvents; Contains(finished, id)) {
        const auto done = Find(finished, id);
        auto meta = std::move(*done);
        finished.erase(done);
        restore(meta);
        data.CachedEvents.push_back(std::move(meta));
        SaveFinished();
    } else {
        return;
    }
    SaveCommon();
}

// Unlike RestoreRemoved, moves the record with its flag and date untouched and does not look in
// the finished list.
void SubControllerCommonData::RestorePreRemoved(const Core::Records::MasterConfigEvent& config) {
    auto& data = _common->Data;
    const auto pre = Find(data.PreRemovedEvents, IdOf(config));
    if (pre == data.PreRemovedEvents.end()) {
        return;
    }
    auto meta = std::move(*pre);
    data.PreRemovedEvents.erase(pre);
    data.CachedEvents.push_back(std::move(meta));
    SaveCommon();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
