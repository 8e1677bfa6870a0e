/*
 * Stands in for the game with fixed answers to the module's questions and keeps what the module
 * sends back. Each of the three notifications appends to its own public vector in call order, so a
 * test drives the module and then reads the vectors. Nothing here clears them, so entries build up
 * over the sender's lifetime.
 */
#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

// The game's side of the module, noting the day starts and month reports.
class RecordingSender final : public ITallyrunDailyChallengeAppStateSender {
public:
    int SessionNumber() const override { return 3; }
    std::string UserLevel() const override { return ""; }
    std::string LevelId() const override { return "dc_2024.3.7"; }
    void RequestLevelStart(const Core::DateTime& date, float progress, PlayClickSource source,
                           bool isLocal) override {
        Starts.push_back({date, progress, source, isLocal});
    }
    void OnMonthProgressChanged(const Core::DateTime& date, int completedDays) override {
        MonthProgress.emplace_back(date, completedDays);
    }
    void OnCompletedMonth(const Core::DateTime& monthDate) override { CompletedMonths.push_back(monthDate); }

    // RequestLevelStart fills this by position, so the field order must match its braces.
    struct Start {
        Core::DateTime Date;
        float Progress;
        PlayClickSource Source;
        bool IsLocal;
    };
    std::vector<Start> Starts;
    std::vector<std::pair<Core::DateTime, int>> MonthProgress;
    std::vector<Core::DateTime> CompletedMonths;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
