/*
 * Gives the daily result screen its callbacks into the rest of the game: rating, event popups, the
 * avatar reward, analytics, animation, status bar and sound. PopupsOf sets a callback only when
 * the service behind it is there, so an unset one means the feature is absent. The callbacks
 * capture their services by value and run later, when the result screen calls them. Two of them
 * take an onClosed function, through which the screen learns that a popup has gone.
 */
#include "app/context/ProjectServices.h"
#include "app/game_scene/DailyResultScreens.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "base/Subscription.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/window/win/IWinScreenEvents.h"
#include "platform/rateus/RateUsController.h"
#include "platform/ui/rateus/RateUsFilteredWindowController.h"
#include "platform/ui/rateus/RateUsWindowController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/IVaneUtils.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi::DailyResultScreens {

DailyChallenge::DailyChallengeResultScreenGame PopupsOf(const GameSceneServices& s) {
    DailyChallenge::DailyChallengeResultScreenGame game;
    // May be null, so the callbacks that use it either test it or are not set without it.
    VaneUI::IWindowsManager* windows = s.Windows;
    if (const auto rateUs = s.RateUs) {
        game.ShowRateDialog = [rateUs] { rateUs->ShowRateDialog(Platform::RateUsAnalytics::Placement::dc); };
        // The rating dialog has two window types, and either one open counts. Without a window
        // manager the answer is false.
        game.IsRateUsOpen = [windows] {
            return windows && (windows->IsOpened<Platform::RateUsWindowController>() ||
                               windows->IsOpened<Platform::RateUsFilteredWindowController>());
        };
    }
    if (const auto events = s.WinScreenEvents) {
        game.TryShowEventPopup = [events](std::function<void()> onClosed) {
            return events->TryShowPopupOnWinScreen(std::move(onClosed));
        };
    }
    // The window manager is required too, since the closing of the reward screen is learnt from
    // its WindowClosed signal.
    if (const auto avatars = s.Avatars; avatars && avatars->IsEnabled() && windows) {
        game.TryOpenAvatarReward = [avatars, windows](std::function<void()> onClosed) {
            // On false nothing was subscribed and onClosed will not be called, so the caller has
            // to go on by itself.
            if (!avatars->TryOpenRewardScreen("win_screen", std::nullopt, false, true, 5))
                return false;
            // Watches the closed windows until the reward screen is one.
            auto watch = std::make_shared<Base::Subscription>();
            *watch = windows->WindowClosed().Subscribe(
                [watch, onClosed = std::move(onClosed)](const VaneUI::WindowControllerPtr& closed) {
                    // The signal reports the other windows as well; their closing must not end the
                    // wait.
                    if (!std::dynamic_pointer_cast<Corvane::Avatars::AvatarsRewardScreenVc>(closed))
                        return;
                    // Ends the subscription before onClosed runs, so a later reward screen can't
                    // call it a second time. It also undoes the cycle in which the callback holds
                    // the subscription that holds it.
                    watch->Reset();
                    onClosed();
                });
            // Tells the caller to wait: onClosed comes when the reward screen closes.
            return true;
        };
    }
    if (const auto analytics = s.Analytics) {
        game.SendScreenAction = [analytics](std::string_view action, const std::vector<std::string>& seen) {
            analytics->SendGScreenAction("winsreen", action, seen, {}, {}, {}, {});
        };
    }
    if (const auto improvements = s.Improvements)
        game.UseNewEndGameAnimation = [improvements] { return improvements->UseNewEndGameAnimation(); };
    // Looked up among the project's services, unlike the others, which come from the scene's.
    if (const auto utils = FindService<Platform::IVaneUtils>())
        game.SetLightStatusBar = [utils] { utils->SetStatusBar(Core::StatusBarStyle::Light); };
    if (const auto sounds = s.Sounds)
        game.PlaySound = [sounds](const std::string& sound) { sounds->PlaySound(sound, 0); };
    return game;
}

} // namespace Corvane::Tallyrun::GameUi::DailyResultScreens
