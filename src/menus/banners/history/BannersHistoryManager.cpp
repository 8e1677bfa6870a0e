/*
 * Keeps the banners' show history in a saved record. Construction loads the map and prunes it
 * against the current time; from then on WasShown answers from memory, while SetShown adds an
 * entry and saves. Failures are passed to the error sender and do not leave the timeout check as
 * exceptions.
 */
#include "menus/banners/history/BannersHistoryManager.h"

#include "core/api/NoGameErrors.h"
#include "core/runtime/CTime.h"
#include "core/runtime/DateTime.h"
#include "records/save/RecordValues.h"

#include <exception>

namespace Corvane::Tallyrun::UI::Banners {

namespace {

void Report(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view message) {
    errors.SendGameHandledException("BannersHistoryManager", Platform::ExceptionReason::invalid_value, "Data",
                                    message);
}

} // namespace

BannersHistoryManager::BannersHistoryManager(
    std::shared_ptr<DataManagement::IDataProvider> binaryProvider,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : DataManagerBase(std::move(binaryProvider)), _errors(Platform::NoGameErrors::Or(std::move(errors))) {
    // The check works on the loaded map, so the load comes first.
    LoadData();
    CheckTimeout();
}

void BannersHistoryManager::CheckTimeout() {
    auto& history = MutableData().History;
    try {
        const Core::DateTime now = Core::CTime::Now();
        const Core::TimeSpan timeout = Timeout();
        // Survivors are gathered apart, so an exception halfway through leaves the history as it
        // was loaded.
        Serialization::Dictionary<std::int32_t, std::int64_t> kept;
        bool dropped = false;
        for (const auto& [hash, binary] : history) {
            // Negative for a past date, hence the two comparisons: an entry 31 days old gives -31
            // and is dropped through -age, one dated 31 days ahead through age. Exactly 30 days is
            // kept.
            const Core::TimeSpan age = Core::DateTime::FromBinary(binary) - now;
            if (age > timeout || -age > timeout) {
                dropped = true;
            } else {
                kept.Add(hash, binary);
            }
        }
        if (dropped) {
            history = std::move(kept);
            SaveData();
        }
    } catch (const std::exception& e) {
        Report(*_errors, e.what());
    }
}

bool BannersHistoryManager::WasShown(std::int32_t hash) const {
    if (hash == Everlasting) {
        return true;
    }
    return Data() && Data()->History.ContainsKey(hash);
}

void BannersHistoryManager::SetShown(std::int32_t hash) {
    if (hash == Everlasting) {
        return;
    }
    auto& history = MutableData().History;
    // A hash already present keeps its first date, so showing the banner again does not prolong
    // its 30 days.
    if (!history.ContainsKey(hash)) {
        if (history.Count() >= MaxEntries) {
            Report(*_errors,
                   "The banner history is full: banner " + std::to_string(hash) + " is not recorded.");
            return;
        }
        history.Add(hash, Core::CTime::Now().ToBinary());
    }
    SaveData();
}

} // namespace Corvane::Tallyrun::UI::Banners
