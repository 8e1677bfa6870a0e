#pragma once

#include "core/api/GameStartPlacement.h"
#include "core/runtime/DateTime.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "daily_challenge/api/IBoardDataProvider.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "session/api/GameType.h"
#include "session/api/daily_challenge/DcGameData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}
namespace Corvane::Tallyrun {
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Data {
class IGameModelManager;
class IGameProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Gameplay {
class IGamePreparation;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeController;

// What the sender starts a day with. The screens (the sheet, the error
// popup, the interstitial and the scene load) are the shell's, handed in as
// functions. Every member is required: construction names the first one
// missing.
struct DailyChallengeAppStateSenderServices {
    std::shared_ptr<Gameplay::IGamePreparation> GameManager;
    std::shared_ptr<Data::IGameModelManager> GameModelManager;
    std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
    std::shared_ptr<IGlobalParametersController> GlobalParametersController;
    std::shared_ptr<IBoardDataProvider<Core::DateTime>> BoardDataProvider;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    // The remote "dclo_type" switch, asked at every start.
    std::function<bool()> IsDcLoTypeNew;
    std::function<int()> SessionNumber;
    // Counts the attempt, shows "game_restart" (restart) or "game_start",
    // then prepares the game and loads the game scene.
    std::function<void(Gameplay::GameType, GameStartPlacement, std::shared_ptr<Gameplay::IGameData>,
                       bool hasProgress, bool restart)>
        StartGameWithInterstitial;
    // The continue-or-restart sheet, anchored to the calendar's play button
    // when the calendar is on top.
    std::function<void(std::function<void()> restart, std::function<void()> resume)> OpenActionSheet;
    // The something-went-wrong popup; the shell shows it in the menu scene only.
    std::function<void()> ShowSomethingWrongPopup;
    // The events framework's lost level.
    std::function<void(bool)> AnyLevelLose;
};

// The game's side of the module's level bridge: turns a calendar day into
// a started game (continue, restart or the sheet first) and relays the
// session's level reports to the module root. Main thread.
class DailyChallengeAppStateSender final : public ITallyrunDailyChallengeAppStateSender,
                                           public std::enable_shared_from_this<DailyChallengeAppStateSender> {
public:
    // Throws ArgumentException naming the first missing service ("_gameManager", ...).
    DailyChallengeAppStateSender(std::shared_ptr<DailyChallengeController> root,
                                 DailyChallengeAppStateSenderServices services);

    inline static const std::string OperationId = "DailyChallengeAppStateSender";

    Core::DateTime CurrentDate() const { return _currentDate; }
    float CurrentProgress() const { return _currentProgress; }
    PlayClickSource GetPlayClickSource() const { return _playClickSource; }

    // A loss is reported twice: the failure, then the day's progress back to 0.
    void OnLevelFailed(Core::DateTime date, float progress) override;

    int SessionNumber() const override;
    std::string UserLevel() const override { return ""; }
    std::string LevelId() const override { return _levelId.value_or(""); }
    // A newer request cancels one still waiting for its board; isLocal is ignored.
    void RequestLevelStart(const Core::DateTime& date, float progress, PlayClickSource source,
                           bool isLocal) override;
    void OnMonthProgressChanged(const Core::DateTime&, int) override {}
    void OnCompletedMonth(const Core::DateTime&) override {}

    static GameStartPlacement PlacementOf(PlayClickSource source);

private:
    Core::Tasks::Task<> StartRoutine(Core::Tasks::CancellationToken token);
    void Decide(const std::shared_ptr<DcGameData>& gameData, bool hasSavedGame);
    void Start(const std::shared_ptr<DcGameData>& gameData, bool hasSavedGame, bool restart);
    void Restart(const std::shared_ptr<DcGameData>& gameData);
    void OpenActionSheet(const std::shared_ptr<DcGameData>& gameData, bool hasSavedGame);
    bool PreparedGameWasPlayed(const std::shared_ptr<DcGameData>& gameData);

    // Weak: the root holds this sender, and a shared pointer back kept both
    // (and all they hold) alive past the runtime's end.
    std::weak_ptr<DailyChallengeController> _root;
    DailyChallengeAppStateSenderServices _services;
    std::optional<std::string> _levelId;
    Core::DateTime _currentDate = Core::DateTime::MinValue();
    float _currentProgress = 0;
    PlayClickSource _playClickSource = PlayClickSource::calendar;
    PlayClickSource _requestSource = PlayClickSource::calendar;
};

} // namespace Corvane::Tallyrun::DailyChallenge
