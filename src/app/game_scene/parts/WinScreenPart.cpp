/*
 * Prepares the result screen for the game scene and turns a request to show it into window
 * settings. The part adds the window's template, then binds one services object that joins the
 * game's records, the shell's adverts and prompts, and the events. After a game the request
 * becomes settings whose functions run only when called: they ask which cards were chosen and turn
 * them into entries, building the reusable cards on first need. Functions that reach the board,
 * the bet or the advert gate hold weak pointers and do nothing once those are gone.
 */
#include "app/game_scene/EventsWinScreen.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "avatars/ui/AvatarsWidget.h"
#include "avatars/ui/game/WinScreenAvatars.h"
#include "base/NullObject.h"
#include "core/di/ContextBase.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/views/coins/CoinsBoxTemplates.h"
#include "economy/ui/views/coins/CoinsBoxWidget.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/core/ScreenUtils.h"
#include "events/framework/ui/widgets/EventWinScreenWidgetBase.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/WinScreenController.h"
#include "game_ui/window/win/WinScreenServices.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "game_ui/window/win/WinScreenView.h"
#include "game_ui/window/win/cards/HighScoresWidget.h"
#include "game_ui/window/win/services/WinScreenGame.h"
#include "game_ui/window/win/services/WinScreenShell.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/rateus/RateUsController.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/WinScreenInterstitialController.h"
#include "platform/ui/rateus/RateUsTemplates.h"
#include "platform/ui/rateus/RateUsUiAdapter.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "tournaments/ui/widget/TournamentsWinScreenCard.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddWinScreenWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    WinScreenViewTemplate::Register(s.Trophy, s.Sounds);
    // The win screen's toast page makes its card from this.
    UI::ToastCardTemplate::Register(UI::ToastCardTemplate::LoadSprites(s.Assets));
    windows.Phone().AddWindow(Engine::TemplateReference::ByName(std::string(WinScreenView::TemplateName)));
}

// The game's side of the win screen: the records and the coin bet's popups.
WinScreenGame::Parts WinGame(const GameSceneServices& s) {
    WinScreenGame::Parts game;
    game.GameModel = s.Models;
    game.GameProfile = s.GameProfile;
    game.UserProfile = s.UserProfile;
    game.Games = s.Games;
    game.HighScores = s.HighScores;
    game.GameMode = s.GameMode;
    game.GlobalParameters = s.GlobalParameters;
    game.Improvements = s.Improvements;
    game.Tutorial = s.Tutorials;
    // The two functions are set only when there is a bet controller. They hold it weakly: once it
    // is gone both answer false, the same as when no popup is waiting.
    if (const auto bet = s.Bet) {
        game.HasPendingBetPopup = [weak = std::weak_ptr(bet)] {
            const auto controller = weak.lock();
            return controller && controller->HasPendingPopup();
        };
        game.TryToShowBetCompletePopup = [weak = std::weak_ptr(bet)] {
            const auto controller = weak.lock();
            return controller && controller->TryToShowCompletePopup();
        };
    }
    return game;
}

// Whether the rate-us prompt will show now, which the "game_win"
// interstitial gives way to. Without the rate-us module it is never due.
std::function<bool()> RateUsWillShowNow(std::shared_ptr<Platform::RateUsController> rateUs) {
    return [rateUs = std::move(rateUs)] { return rateUs && rateUs->NeedShowRateUs(); };
}

// The shell's side: adverts, the screen's analytics, the rate-us prompt and
// the "game_win" interstitial's gate.
std::shared_ptr<WinScreenShell> WinShell(GameSceneServices& s) {
    // The default goes into a local copy, so the scene's own pointer stays as it was. The lambda
    // below can then send through it without a null test.
    std::shared_ptr<Platform::IGameAnalyticsSender> analytics = s.Analytics;
    Base::DefaultTo<Platform::NoGameAnalytics>(analytics);
    // The controller is kept in the scene's services, and the shell's gate below holds it weakly,
    // so this assignment is what keeps it alive. It must come before the gate is set.
    s.WinAd = std::make_shared<Platform::WinScreenInterstitialController>(
        s.GameAds, RateUsWillShowNow(s.RateUs), [] { return SceneHelper::IsGameScene(); });
    auto shell = std::make_shared<WinScreenShell>(
        s.Adverts,
        [analytics](std::string_view placement, std::string_view action,
                    const std::vector<std::string>& seen) {
            analytics->SendGScreenAction(placement, action, seen, {}, {}, {}, {});
        },
        [] { return SceneHelper::IsGameScene(); });
    if (const auto rateUs = s.RateUs) {
        shell->SetRateUs(
            {[rateUs](std::string_view placement) {
                 // A placement that names no enumerator falls back to core, so an unknown string
                 // still leads to the dialog instead of being dropped.
                 rateUs->ShowRateDialog(
                     Base::ParseEnum<Platform::RateUsAnalytics::Placement>(placement).value_or(
                         Platform::RateUsAnalytics::Placement::core));
             },
             [](const VaneUI::IWindowController& shown) { return Platform::IsRateUsWindow(shown); }});
    }
    // The win screen's board animation passes through the scene's gate.
    shell->SetWinAdGate([winAd = std::weak_ptr(s.WinAd)](std::function<void()> onFinish) {
        // Once the controller is gone the gate does nothing at all: onFinish is not called either.
        if (const auto gate = winAd.lock()) {
            gate->ShowAdIfNeeded(std::move(onFinish), false);
        }
    });
    return shell;
}

// WinShell runs first because it also stores the interstitial controller in the scene's services.
// The finished bundle is bound last, with its optional members already filled in.
void BindWinScreen(GameSceneServices& s) {
    auto shell = WinShell(s);
    // Without an events binding this stays null, and both the scene and the window's services
    // receive that null.
    std::shared_ptr<IWinScreenEvents> events;
    if (s.EventsBinding) {
        events = std::make_shared<EventsWinScreen>(s.EventsBinding);
    }
    // The scene takes its share before the pointer is moved into the services below; after that
    // move the local one is empty.
    s.WinScreenEvents = events;
    auto services = std::make_shared<WinScreenServices>(std::make_shared<WinScreenGame>(WinGame(s)),
                                                        std::move(shell), std::move(events));
    services->Localization = s.Localization;
    // The avatars take the window manager by dereference, so it is tested along with the module.
    // Whether they are enabled is read once, here: a change after binding neither adds nor removes
    // them.
    if (s.Avatars && s.Avatars->IsEnabled() && s.Windows != nullptr) {
        services->Avatars =
            std::make_shared<ModulesImplementation::Avatars::WinScreenAvatars>(s.Avatars, *s.Windows);
    }
    services->Crashlytics = s.Crashlytics;
    s.Context->Bind<WinScreenServices>(services);
}

} // namespace

// The window manager starts between the two steps, so the template has to be added in the first
// one, while the services can wait for the second.
const GameScenePart WinScreenPart{AddWinScreenWindows, BindWinScreen};

// The cards the scene chose, as the result window's entries; the
// tournaments' card only while a tournament runs.
std::vector<WidgetsForWinScreenLegacyDto> GameScene::LegacyCards(const std::vector<WinScreenCard>& cards) {
    const GameSceneServices& s = Services;
    std::vector<WidgetsForWinScreenLegacyDto> entries;
    // Entries come out in the order of the chosen cards, with each card's Order passed along. A
    // card whose data or source is absent is left out without a word: high scores, a coins box
    // without progress and avatars give two entries, not three.
    for (const WinScreenCard& card : cards) {
        if (card.Card == WinScreenCard::Kind::HighScores) {
            // Built at the first request and used again for later games, so the facade is set just
            // that once.
            if (!_highScoresCard) {
                _highScoresCard = HighScoresWidgetTemplate::Build(s.Tree.Canvas->transform());
                _highScoresCard->SetHighScoresFacade(s.HighScores);
                // The card hangs under the scene's own canvas, so it is switched off to keep it
                // from showing there.
                _highScoresCard->gameObject()->SetActive(false);
            }
            entries.emplace_back(_highScoresCard, std::any{}, card.Order);
        } else if (card.Card == WinScreenCard::Kind::CoinsBox && card.CoinsProgress &&
                   // A box of no games never fills: no card.
                   (!s.Params || s.Params->GetCoinsBoxGamesCount() >= 1)) {
            // Without parameters there is no count to test and the card is let through. With them,
            // a count of 0 gives no card and a count of 1 is the smallest that does.
            if (!_coinsBoxCard) {
                _coinsBoxCard = Coins::CoinsBoxTemplates::BuildCard(s.Tree.Canvas->transform(),
                                                                    {s.CoinsBoxCoin, s.CoinsBoxPanel});
                // What stays the same from game to game is set once, with the build. The progress,
                // which changes, travels in the entry's data instead.
                _coinsBoxCard->SetCoinsFacade(s.Coins);
                _coinsBoxCard->_windowsManager = s.Windows;
                _coinsBoxCard->Localization = s.Localization;
            }
            // The progress is copied into an object of its own, because the list of chosen cards
            // is a temporary that ends before the window is done with the entry.
            entries.emplace_back(_coinsBoxCard,
                                 std::any(Coins::BoxWidgetData{
                                     std::make_shared<Coins::FinishedGamesBoxProgress>(*card.CoinsProgress)}),
                                 card.Order);
        } else if (card.Card == WinScreenCard::Kind::Avatars) {
            if (!_avatarsCard) {
                _avatarsCard = Corvane::Avatars::AvatarsTemplates::BuildWidget(
                    s.Tree.Canvas->transform(),
                    Corvane::Avatars::AvatarsTemplates::LoadPictureSprites(s.Assets));
                // Without the avatars module the card is still built, with a null root and no
                // default picture. The test also guards the read of the settings, which needs a
                // root.
                const auto& root = s.Avatars;
                _avatarsCard->SetRoot(root.get(), root
                                                      ? Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(
                                                            s.Assets, root->Settings().DefaultAvatarPath)
                                                      : nullptr);
                _avatarsCard->SetReachability(
                    [] { return Corvane::Utils::ApplicationUtils::IsInternetConnection(); });
            }
            entries.emplace_back(_avatarsCard, std::any{}, card.Order);
        } else if (card.Card == WinScreenCard::Kind::Tournaments && s.TournamentsCard) {
            // This card is not kept in a member here: its prototype is asked for at each request,
            // and a null answer adds no entry.
            if (auto* widget = s.TournamentsCard->Prototype(s.Tree.Canvas->transform(), s.Windows)) {
                entries.emplace_back(widget, std::any{}, card.Order);
            }
        } else if (card.Card == WinScreenCard::Kind::EventWidget && card.EventWidget) {
            // The template's prototype is the card the window copies; a
            // template that is not an event card shows nothing.
            Engine::GameObject* prototype = card.EventWidget->WidgetTemplate.Prototype(
                Engine::TemplateTarget{Corvane::Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet
                                                                               : Engine::DeviceKind::Phone});
            if (auto* widget =
                    prototype ? prototype->GetComponent<Events::Core::EventWinScreenWidgetBase>() : nullptr) {
                entries.emplace_back(widget, card.EventWidget->Data, card.Order);
            }
        }
    }
    return entries;
}

// The newer kit's cards the scene chose: the wallet and the event widgets.
std::vector<WidgetsForWinScreenDto> GameScene::Cards(const std::vector<WinScreenCard>& cards) {
    std::vector<WidgetsForWinScreenDto> entries;
    // Kinds that belong to the older kit fall through without an entry. An event widget can carry
    // data for either kit: EventWidget is read by LegacyCards and EventWidgetData here, so a card
    // with both set appears in both lists.
    for (const WinScreenCard& card : cards) {
        if (card.Card == WinScreenCard::Kind::Wallet && card.WalletData) {
            if (!_walletCard) {
                _walletCard = VaneUI::Wallet::WalletTemplates::Card(Services.Tree.Canvas->transform());
                _walletCard->gameObject()->SetActive(false);
            }
            // The wallet card is shared between games, while a new adapter pairs it with the data
            // of this one.
            entries.emplace_back(
                std::make_shared<AbstractWidgetControllerAdapter>(_walletCard, card.WalletData), card.Order);
        } else if (card.Card == WinScreenCard::Kind::EventWidget && card.EventWidgetData &&
                   card.EventWidgetData->WidgetTemplate) {
            entries.emplace_back(std::make_shared<AbstractWidgetControllerAdapter>(
                                     card.EventWidgetData->WidgetTemplate, card.EventWidgetData->Data),
                                 card.Order);
        }
    }
    return entries;
}

// Serves both the win screen and the tutorial window. No card is chosen yet: the functions keep
// copies of the request's selectors and ask them when called. Those two capture the scene itself,
// so they must not be called after it is destroyed.
WinScreenSettings GameScene::MakeWinScreenSettings(const WinScreenRequest& request) {
    const auto style = Services.Styles->GetBoardStyleProvider();
    WinScreenSettings settings(
        request.IsWin, request.GameType,
        [controller = std::weak_ptr(Services.Controller)] {
            // The board can be gone or without a root by the time this is called; then there is
            // nothing to hide.
            if (const auto board = controller.lock(); board && board->Root()) {
                board->Root()->SetActive(false);
            }
        },
        [this, select = request.SelectCardsLegacy] {
            // A request without a selector gives an empty list, since calling an empty function
            // would throw.
            return select ? LegacyCards(select()) : std::vector<WidgetsForWinScreenLegacyDto>{};
        },
        [this, select = request.SelectCards] {
            return select ? Cards(select()) : std::vector<WidgetsForWinScreenDto>{};
        },
        request.BoardSprite, request.UserScore, style ? style->Base() : nullptr,
        EndGameAnimation::GetColor(Services.Improvements.get(), request.GameType));
    // The rays have a function of their own, apart from the one that hides the board's root, so
    // the two can be hidden at different moments.
    settings.HideWinRays = [controller = std::weak_ptr(Services.Controller)] {
        if (const auto board = controller.lock(); board && board->WinRays()) {
            board->WinRays()->gameObject()->SetActive(false);
        }
    };
    return settings;
}

// The window manager must be set by now: it is used without a test.
void GameScene::OpenWinScreen(WinScreenRequest request) {
    Services.Windows->Open<WinScreenController>(MakeWinScreenSettings(request), false);
}

} // namespace Corvane::Tallyrun::GameUi
