/*
 * Turns score gains into the comma-joined period names that the analytics events carry, and keeps
 * one set of gains in the data provider. The two static methods differ in the test they hand to
 * Names and read no stored data, so a caller that compares with game entry must load the saved
 * gains and pass them in.
 */
#include "records/scores/HighScoresAnalyticsRepository.h"

#include "records/save/RecordValues.h"

#include <vector>

namespace Corvane::Tallyrun::Data {

namespace {

using HighScores::HighScoresValuesData;

// `passed` is a plain function pointer, so the lambdas given here can capture nothing; what they
// compare has to come in through `initial` and `deltas`.
std::string Names(const HighScoresValuesData& deltas, Gameplay::GameType gameType,
                  bool (*passed)(std::int32_t initial, std::int32_t current),
                  const HighScoresValuesData& initial) {
    std::vector<const char*> names;
    if (gameType == Gameplay::GameType::Default) {
        if (passed(initial.AllTime, deltas.AllTime)) {
            names.push_back("all_time");
        }
        if (passed(initial.Monthly, deltas.Monthly)) {
            names.push_back("this_month");
        }
        if (passed(initial.Weekly, deltas.Weekly)) {
            names.push_back("this_week");
        }
        if (passed(initial.Daily, deltas.Daily)) {
            names.push_back("today");
        }
    }
    if (names.empty()) {
        return HighScoresAnalyticsRepository::AnalyticsValueNull;
    }
    std::string joined;
    for (const char* name : names) {
        // The comma goes in front of every name but the first, as `joined` is empty only then.
        joined += (joined.empty() ? "" : ",") + std::string(name);
    }
    return joined;
}

} // namespace

HighScoresAnalyticsRepository::HighScoresAnalyticsRepository(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {}

void HighScoresAnalyticsRepository::SetAnalyticsData(const HighScoresValuesData& values) {
    _dataProvider->SetValue(GameQuitAnalyticsSaveKey, values);
}

bool HighScoresAnalyticsRepository::HasAnalyticsData() const {
    return _dataProvider->HasKey(GameQuitAnalyticsSaveKey);
}

HighScoresValuesData HighScoresAnalyticsRepository::GetAnalyticsData() const {
    return _dataProvider->GetValue<HighScoresValuesData>(GameQuitAnalyticsSaveKey, {});
}

std::string
HighScoresAnalyticsRepository::GetAnalyticsValues(const std::optional<HighScoresValuesData>& deltas,
                                                  Gameplay::GameType gameType) {
    // Missing gains count as zeros, which fail the test and give "null".
    return Names(deltas.value_or(HighScoresValuesData{}), gameType,
                 [](std::int32_t, std::int32_t current) { return current > 0; }, {});
}

std::string
HighScoresAnalyticsRepository::GetRelativeAnalyticsValues(const HighScoresValuesData& initialDeltas,
                                                          const HighScoresValuesData& deltas,
                                                          Gameplay::GameType gameType) {
    // With a best of 1000, entering at 900 and reaching 1050 gives -100 and 50, so the period is
    // named; entering at 1020 gives 20 at the start and leaves it out.
    return Names(
        deltas, gameType,
        [](std::int32_t initial, std::int32_t current) { return initial < 1 && current > 0; }, initialDeltas);
}

} // namespace Corvane::Tallyrun::Data
