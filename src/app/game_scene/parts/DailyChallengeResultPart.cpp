#include "app/game_scene/DailyResultScreens.h"
#include "app/game_scene/EventsWinScreen.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "base/Subscription.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/WidgetsForWinScreenDto.h"
#include "l10n/api/IPlaybackController.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/ui/RateUsFilteredWindowController.h"
#include "platform/rateus/ui/RateUsWindowController.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

namespace DC = DailyChallenge;

// The popups the game shows around its daily result screens, its report and
// its sound, from the scene's services.
DC::DailyChallengeResultScreenGame PopupsOf(const GameSceneServices& s) {
    DC::DailyChallengeResultScreenGame game;
    VaneUI::IWindowsManager* windows = s.Windows;
    if (const auto rateUs = s.RateUs) {
        game.ShowRateDialog = [rateUs] { rateUs->ShowRateDialog(Platform::RateUsAnalytics::Placement::dc); };
        game.IsRateUsOpen = [windows] {
            return windows && (windows->IsOpened<Platform::RateUsWindowController>() ||
                               windows->IsOpened<Platform::RateUsFilteredWindowController>());
        };
    }
    if (s.EventsBinding) {
        game.TryShowEventPopup =
            [events = std::make_shared<EventsWinScreen>(s.EventsBinding)](std::function<void()> onClosed) {
                return events->TryShowPopupOnWinScreen(std::move(onClosed));
            };
    }
    if (const auto avatars = s.Avatars; avatars && avatars->IsEnabled() && windows) {
        game.TryOpenAvatarReward = [avatars, windows](std::function<void()> onClosed) {
            if (!avatars->TryOpenRewardScreen("win_screen", std::nullopt, false, true, 5))
                return false;
            // Watches the closed windows until the reward screen is one.
            auto watch = std::make_shared<Base::Subscription>();
            *watch = windows->WindowClosed().Subscribe(
                [watch, onClosed = std::move(onClosed)](const VaneUI::WindowControllerPtr& closed) {
                    if (!std::dynamic_pointer_cast<Corvane::Avatars::AvatarsRewardScreenVc>(closed))
                        return;
                    watch->Reset();
                    onClosed();
                });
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
    if (const auto sounds = s.Sounds)
        game.PlaySound = [sounds](const std::string& sound) { sounds->PlaySound(sound, 0); };
    return game;
}

void AddWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    DailyResultScreens::AddTo(windows);
}

} // namespace

const GameScenePart DailyChallengeResultPart{AddWindows, nullptr};

// The daily screens show the cards the game's win screen would: the same
// templates and data, handed to the module's adapters.
bool GameScene::OpenDailyResultScreen(WinScreenRequest request) {
    if (!Services.Windows)
        return false;
    DailyResultScreens::Cards cards;
    if (request.SelectCardsLegacy) {
        for (const WidgetsForWinScreenLegacyDto& entry : LegacyCards(request.SelectCardsLegacy()))
            cards.WidgetsLegacy.push_back({entry.Order, entry.Template, entry.Data});
    }
    if (request.SelectCards) {
        for (const WidgetsForWinScreenDto& entry : Cards(request.SelectCards())) {
            const auto* adapter = dynamic_cast<const AbstractWidgetControllerAdapter*>(entry.Entry.get());
            auto* card =
                adapter ? dynamic_cast<VaneUI::Widgets::AbstractWidgetController*>(adapter->WidgetInstance())
                        : nullptr;
            if (card)
                cards.Widgets.push_back({entry.Order, card, adapter->Data()});
        }
    }
    cards.Game = PopupsOf(Services);
    return DailyResultScreens::Open(*Services.Windows, request.IsWin, Services.GameProfile, std::move(cards));
}

} // namespace Corvane::Tallyrun::GameUi
