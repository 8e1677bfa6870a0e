#pragma once

#include "base/Subscription.h"
#include "core/data/IDataProvider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Data {

class GameProfileManager;

// Sends the event "score<milestone>" the first time any game's score reaches
// each of twenty milestones, once per installation, and remembers the index
// of the highest one sent ("save/score_analytics", a JSON number in the text
// stack). Stops listening once the last one is sent.
class AnalyticsScoreSender {
public:
    static constexpr const char* StorageKey = "save/score_analytics";
    static constexpr std::array<std::int32_t, 20> Scores = {500,   700,   900,   1100,  1300,  1500, 1750,
                                                            2000,  2500,  3000,  4000,  5000,  6000, 8000,
                                                            10000, 14000, 20000, 25000, 30000, 50000};

    // Sends the milestone's event ("score" + the milestone).
    using SendEvent = std::function<void(std::int32_t milestone)>;

    // Reads the saved index; with none or an unreadable one, starts from the
    // index of the all-time best (`allTimeBest`), so bests already reached
    // send nothing. Neither
    // `dataProvider` nor `gameProfileManager` may be null.
    AnalyticsScoreSender(SendEvent sender, std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                         std::shared_ptr<GameProfileManager> gameProfileManager, std::int32_t allTimeBest);

    std::int32_t MaxScoreSentIdx() const { return _maxScoreSentIdx; }
    // Held within -1 .. 19, saved when it changes.
    void SetMaxScoreSentIdx(std::int32_t value);
    // The index of the largest milestone not above `score`; -1 below 500.
    static std::int32_t FindScoreSentIdx(std::int32_t score);
    bool IsListening() const { return _listening; }
    void Dispose() {
        _subscription.Reset();
        _listening = false;
    }

private:
    void OnPropertyChanged(std::string_view propertyName);

    const SendEvent _sender;
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    const std::shared_ptr<GameProfileManager> _gameProfileManager;
    std::int32_t _maxScoreSentIdx = 0;
    Base::Subscription _subscription;
    bool _listening = false;
};

} // namespace Corvane::Tallyrun::Data
