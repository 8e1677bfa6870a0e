/*
 * Builds the result screen of a finished daily game and wires its buttons. Open gathers the
 * caller's cards and the game's progress into one settings object, adds the calendar and retry
 * callbacks, then opens the win or the lose screen with it. The callbacks run later, from the
 * screen, so they look services up when pressed. Without the daily challenge controller AddTo adds
 * no templates and Open returns false.
 */
#include "app/game_scene/DailyResultScreens.h"

#include "app/context/ProjectServices.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "records/game/GameProfileManager.h"
#include "session/api/IGameData.h"
#include "session/api/daily_challenge/DcGameData.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <array>
#include <optional>

namespace Corvane::Tallyrun::GameUi::DailyResultScreens {

namespace DC = DailyChallenge;

void AddTo(VaneUI::UiSceneSettings& windows) {
    if (IsAvailable()) {
        DC::DailyChallengeResultScreenTemplate::Register();
        DC::DailyChallengeResultScreenTemplate::AddTo(windows);
    }
}

bool IsAvailable() {
    return FindService<DC::DailyChallengeController>() != nullptr;
}

void LeaveToCalendar(const std::shared_ptr<Data::GameProfileManager>& profile) {
    if (profile) {
        profile->SetMainWindowArgs(
            std::make_shared<Data::MainWindowArgs>(Gameplay::GameType::Daily, false, nullptr));
    }
    SceneHelper::LoadScene(ProjectScenes::Menu);
}

bool Open(VaneUI::IWindowsManager& windows, bool isWin,
          const std::shared_ptr<Data::GameProfileManager>& profile, Cards cards) {
    if (!IsAvailable())
        return false;
    DC::DailyChallengeResultScreenSettings settings;
    // With no profile or no current game, Progress keeps the settings' own default.
    if (profile) {
        if (const auto game = profile->CurrentGameData())
            settings.Progress = game->LevelProgress();
    }
    // A won day celebrates and fades out before the calendar; a lost one
    // goes at once.
    settings.NeedParticles = isWin;
    settings.NeedHideAnimation = isWin;
    settings.Widgets = std::move(cards.Widgets);
    settings.WidgetsLegacy = std::move(cards.WidgetsLegacy);
    settings.Game = std::move(cards.Game);
    settings.ForegroundFadeColor = cards.ForegroundFadeColor;
    settings.BoardPreview = std::move(cards.Board);
    settings.BoardPreviewGrid = cards.BoardGrid;
    // Runs after Progress was read from the game, so a lost day without a score shows 0 even if
    // the game reported 40; a won day keeps its value.
    if (cards.ScoreLess && !isWin) {
        settings.Progress = 0;
        settings.TitleOverrideKey = "um_awards_retry";
    }
    // A strong capture would let the open screen keep the profile alive. If it is gone by the
    // press, LeaveToCalendar gets null and loads the menu without setting its arguments.
    const std::weak_ptr<Data::GameProfileManager> weakProfile = profile;
    settings.OpenDailyChallengeCalendar = [weakProfile](std::array<Engine::Vector2, 2> corners) {
        // The two corners are flattened as x, y, x, y: (1, 2) and (3, 4) become {1, 2, 3, 4}.
        if (const auto module = FindService<DC::DailyChallengeWrapper>())
            module->Corners = std::array<float, 4>{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        LeaveToCalendar(weakProfile.lock());
    };
    // The lost day's stored progress went back to 0, so the day starts
    // afresh. The day is the one played: a day started from the command
    // line or the developer menu was never requested through the calendar.
    std::optional<Core::DateTime> day;
    // A missing profile or a game of another kind makes the cast null; the day then stays empty
    // and Month is left alone.
    if (const auto daily =
            std::dynamic_pointer_cast<DC::DcGameData>(profile ? profile->CurrentGameData() : nullptr)) {
        day = daily->DateTime();
        settings.Month = *day;
    }
    settings.OnRetry = [day] {
        const auto root = FindService<DC::DailyChallengeController>();
        if (!root)
            return;
        // Set before the restart, so the controller already holds the played day when it runs; an
        // empty day leaves the earlier request in place.
        if (day)
            root->LastRequestedLevelDate = *day;
        root->RestartLevelFromLoseScreen();
    };
    if (isWin)
        return windows.Open<DC::DailyChallengeWinScreenTallyrun>(settings, false) != nullptr;
    return windows.Open<DC::DailyChallengeLoseScreenTallyrun>(settings, false) != nullptr;
}

} // namespace Corvane::Tallyrun::GameUi::DailyResultScreens
