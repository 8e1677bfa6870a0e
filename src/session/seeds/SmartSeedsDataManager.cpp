/*
 * Reads and edits the player's smart-seed record, with loading and saving left to the base class.
 * The history runs from oldest to newest, and both the counting and the trimming depend on that
 * order.
 */
#include "session/seeds/SmartSeedsDataManager.h"

#include "core/json/JsonForm.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

SmartSeedsDataManager::SmartSeedsDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's DataKey.
    LoadData();
}

void SmartSeedsDataManager::SetSequenceIdx(std::int16_t value) {
    SetField(MutableData().SequenceIdx, value);
}

void SmartSeedsDataManager::SetLastBalanceId(const std::string& value) {
    SetField(MutableData().LastBalanceId, value);
}

int SmartSeedsDataManager::FirstStageCompleteHistoryLength() const {
    return static_cast<int>(Record().FirstStageCompleteHistory.size());
}

int SmartSeedsDataManager::GetFirstStageCompleteCount(int window) const {
    const auto& history = Record().FirstStageCompleteHistory;
    // The clamp keeps the iterator inside the history: a window of 5 over 3 entries takes 3, and a
    // negative one takes none.
    const auto take = static_cast<std::ptrdiff_t>(std::clamp(window, 0, static_cast<int>(history.size())));
    return static_cast<int>(std::count(history.end() - take, history.end(), true));
}

void SmartSeedsDataManager::AddFirstStageCompleteTrack(bool completed, int window) {
    auto& history = MutableData().FirstStageCompleteHistory;
    // Leaves room for the new entry: with window 3 and four entries, the last two stay and the new
    // one makes three. A window of 0 or less still leaves the new entry.
    const auto keep = static_cast<std::size_t>(std::max(window - 1, 0));
    if (history.size() > keep) {
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(keep));
    }
    history.push_back(completed);
    // The list was edited directly and not through SetField, so it has to be saved explicitly.
    SaveData();
}

std::string SmartSeedsDataManager::FirstStageCompleteStats() const {
    std::string text = "[";
    const auto& history = Record().FirstStageCompleteHistory;
    for (std::size_t i = 0; i < history.size(); ++i) {
        text += (i ? ", " : "");
        text += history[i] ? "win" : "lose";
    }
    return text + "]";
}

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
