#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"
#include "session/api/daily_challenge/IDailyChallengeAppStateSender.h"
#include "session/api/daily_challenge/PlayClickSource.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// The game's level bridge as the module sees it: the session's reports come
// back as events the module root listens to, and the module asks the game to
// start a day and hears of its months' progress.
class ITallyrunDailyChallengeAppStateSender : public IDailyChallengeAppStateSender {
public:
    Base::Event<const Core::DateTime&, float, PlayClickSource>& LevelStarted() { return _levelStarted; }
    Base::Event<const Core::DateTime&, float>& LevelProgressChanged() { return _levelProgressChanged; }
    Base::Event<const Core::DateTime&, float>& LevelComplete() { return _levelComplete; }
    Base::Event<const Core::DateTime&, float>& LevelFailed() { return _levelFailed; }

    void OnLevelStarted(Core::DateTime date, float progress, PlayClickSource source) override {
        _levelStarted(date, progress, source);
    }
    void OnLevelProgressChanged(Core::DateTime date, float progress) override {
        _levelProgressChanged(date, progress);
    }
    void OnLevelCompleted(Core::DateTime date, float progress) override { _levelComplete(date, progress); }
    void OnLevelFailed(Core::DateTime date, float progress) override { _levelFailed(date, progress); }

    virtual int SessionNumber() const = 0;
    virtual std::string UserLevel() const = 0;
    virtual std::string LevelId() const = 0;
    virtual void RequestLevelStart(const Core::DateTime& date, float progress, PlayClickSource source,
                                   bool isLocal) = 0;
    virtual void OnMonthProgressChanged(const Core::DateTime& date, int completedDays) = 0;
    virtual void OnCompletedMonth(const Core::DateTime& monthDate) = 0;

private:
    Base::Event<const Core::DateTime&, float, PlayClickSource> _levelStarted;
    Base::Event<const Core::DateTime&, float> _levelProgressChanged;
    Base::Event<const Core::DateTime&, float> _levelComplete;
    Base::Event<const Core::DateTime&, float> _levelFailed;
};

} // namespace Corvane::Tallyrun::DailyChallenge
