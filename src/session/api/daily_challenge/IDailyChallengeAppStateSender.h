#pragma once

#include "core/runtime/DateTime.h"
#include "session/api/daily_challenge/DcGameData.h"

namespace Corvane::Tallyrun::DailyChallenge {

// The daily challenge's reports of the day being played.
class IDailyChallengeAppStateSender {
public:
    virtual ~IDailyChallengeAppStateSender() = default;

    // Progress within this of 1 counts as a completed day.
    static constexpr double Epsilon = 1e-6;

    virtual void OnLevelStarted(Core::DateTime date, float progress, PlayClickSource source) = 0;
    virtual void OnLevelProgressChanged(Core::DateTime date, float progress) = 0;
    virtual void OnLevelCompleted(Core::DateTime date, float progress) = 0;
    virtual void OnLevelFailed(Core::DateTime date, float progress) = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge
