/*
 * Implements the wrappers that do more than load and store a record: the list of cached resource
 * ids, the capped list of pending results, and the event progress that may start from an older
 * save. The cap is applied both after reading and before encoding, so a long file and newly added
 * results are each cut to the limit.
 */
#include "tournaments/data/TournamentsDataWrappers.h"

#include "base/Format.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsReports.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

void CachedResourcesDataWrapper::Add(const std::string& resourceId) {
    auto& list = Data()->CachedResources;
    if (std::ranges::find(list, resourceId) == list.end()) {
        list.push_back(resourceId);
    }
}

void CachedResourcesDataWrapper::Remove(const std::string& resourceId) {
    if (resourceId.empty()) {
        return;
    }
    auto& list = Data()->CachedResources;
    // Erasing one entry is enough, since Add does not list an id twice.
    if (const auto found = std::ranges::find(list, resourceId); found != list.end()) {
        list.erase(found);
    }
}

namespace {

// Drops the oldest results past the limit; true when any were dropped.
bool TrimOldest(TournamentsSavedGameResultsData& data) {
    auto& results = data.GameResults;
    if (results.size() <= Constants::MaxSavedGameResults) {
        return false;
    }
    // The oldest results stand at the front. With 3 results over the limit, the first 3 go and the
    // newest stay in order.
    const std::size_t dropped = results.size() - Constants::MaxSavedGameResults;
    results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The list is already shortened, so the earlier total is rebuilt as dropped plus the limit.
    TournamentsReports::SendGameHandledException(
        TournamentsPaths::FileNames::SavedGameResults, "too_many_results",
        Base::Format("dropped the {0} oldest of {1} pending results", dropped,
                     dropped + Constants::MaxSavedGameResults));
    return true;
}

} // namespace

std::vector<std::uint8_t>
TournamentsSavedGameResultsDataWrapper::Serialize(const TournamentsSavedGameResultsData& data) {
    if (data.GameResults.size() <= Constants::MaxSavedGameResults) {
        return TournamentsDataWrapper::Serialize(data);
    }
    // The kept record is trimmed in place, so the drop is reported once.
    if (_data.get() == &data) {
        TrimOldest(*_data);
        return TournamentsDataWrapper::Serialize(*_data);
    }
    // A record other than the kept one stays untouched; only its copy is trimmed.
    TournamentsSavedGameResultsData trimmed = data;
    TrimOldest(trimmed);
    return TournamentsDataWrapper::Serialize(trimmed);
}

void TournamentsSavedGameResultsDataWrapper::ValidateDataAfterRead(
    std::shared_ptr<TournamentsSavedGameResultsData>& data) {
    TrimOldest(*data);
}

// Both values are read only when a default record is made, so a record that already exists does
// not change.
std::shared_ptr<TournamentsEventProgressDataWrapper>
TournamentsEventProgressDataWrapper::Create(TournamentsPaths& paths, std::optional<std::string> waitedUuid,
                                            GetEventProgressData legacy) {
    auto wrapper = paths.Wrapper<TournamentsEventProgressDataWrapper>();
    wrapper->_waitedUuid = std::move(waitedUuid);
    wrapper->_legacy = std::move(legacy);
    return wrapper;
}

// Needs both an id and a getter; a null answer falls through to an empty record, so the result is
// not null.
std::shared_ptr<TournamentsEventProgressData> TournamentsEventProgressDataWrapper::Create() {
    if (_waitedUuid && _legacy) {
        if (auto legacy = _legacy(*_waitedUuid)) {
            return legacy;
        }
    }
    return std::make_shared<TournamentsEventProgressData>();
}

// Assigns into the existing record, so pointers already taken to it see the new values.
void TournamentsEventProgressDataWrapper::Set(TournamentsEventProgressData dataToSet) {
    *Data() = std::move(dataToSet);
}

} // namespace Corvane::Tallyrun::Tournaments
