/*
 * Runs work once no board is moving, and holds autorotation off while one is. WhenNotAnimating is
 * the core: it keeps one pending callback, guarded by _waitGeneration and the subscriptions in
 * _animationWaits, and ProceedTournamentFinished chains two such waits around a last scroll to the
 * player. Popups take another path: the tutorial or the promotion is checked at once and again a
 * frame later before it shows, and the promotion popup's callback starts the gifts' flight.
 */
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"

// The leaderboards screen's waits on its boards' moves: the pinned
// orientation, a finished tournament's last scroll, the tutorial and the
// avatar prize's promotion with its gifts' flight.

#include "engine/core/GamehostEngineComponentExt.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "ui/elements/SegmentedControlsV2.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
using Screen = TournamentsLeaderboardsScreenController;
using Ext = ::Corvane::Extensions::GamehostEngineComponentExt;
} // namespace

// Handles whose page is gone are skipped, so a screen without pages counts as still.
bool Screen::AnyPageAnimating() const {
    for (const auto& held : _pages) {
        if (const LeaderboardView* page = held.Get(); page && page->Animating()) {
            return true;
        }
    }
    return false;
}

// Acts only on a change, with _orientationPinned as the memory, so repeated calls don't disable or
// enable twice in a row. A hidden screen counts as still, so a call after hiding releases the pin.
// Without a UI controller the flag stays as it was, and a later call can still make the switch.
void Screen::PinOrientationWhileAnimating() {
    const bool animating = IsShown() && AnyPageAnimating();
    TournamentsUiController* ui = Ui();
    if (animating == _orientationPinned || !ui) {
        return;
    }
    _orientationPinned = animating;
    if (animating) {
        ui->DisableAutorotation();
    } else {
        ui->EnableAutorotation();
    }
}

// Runs `then` before returning if the boards are still; otherwise keeps it until a page's state
// change finds them all still. Starting a wait drops the one before, whose callback then never
// runs.
void Screen::WhenNotAnimating(std::function<void()> then) {
    const int generation = ++_waitGeneration;
    // One wait at a time: a new one replaces the last.
    _animationWaits.clear();
    if (!AnyPageAnimating()) {
        then();
        return;
    }
    // Checked again at every change of a board's animating state.
    auto shared = std::make_shared<std::function<void()>>(std::move(then));
    for (const auto& held : _pages) {
        if (LeaderboardView* page = held.Get()) {
            _animationWaits.push_back(page->OnAnimatingStateChanged.Subscribe([this, generation, shared] {
                // One page may stop while its neighbour still moves, so all are asked again. The
                // generation turns away a callback left from a replaced wait, and an empty
                // function means another page's subscription has already run it.
                if (generation != _waitGeneration || AnyPageAnimating() || !*shared) {
                    return;
                }
                // Taken out before the call, so the work runs once and, as a local, outlives this
                // subscription if it starts a new wait, which clears _animationWaits.
                auto run = std::move(*shared);
                *shared = {};
                run();
            }));
        }
    }
}

void Screen::ProceedTournamentFinished(std::function<void()> onDone) {
    _action = ActionAfterRequest::None;
    LeaderboardView* page = OpenPage();
    if (!page) {
        // An empty screen has nothing to play out: the popups come at once.
        if (onDone) {
            onDone();
        }
        return;
    }
    _buttonsLive = false;
    _clicks.clear();
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Unsubscribe();
    }
    // Copied now, so the rank asked for later belongs to this tab even if _lastTab changes during
    // the wait.
    const int tab = _lastTab;
    WhenNotAnimating([this, tab, onDone = std::move(onDone)] {
        // Looked up again, as the page or the tournament may have gone during the wait; the scroll
        // is then left out.
        LeaderboardView* open = OpenPage();
        if (!open || !_tournament) {
            if (onDone) {
                onDone();
            }
            return;
        }
        open->ScrollToPlayer(LeaderboardsOpenData(-1, _tournament->GetPlayerRank(tab)), true);
        WhenNotAnimating(onDone);
    });
}

void Screen::TryShowTutorialOrPromotion() {
    if (!TryShowTutorial()) {
        TryShowPromotionPopup();
    }
}

// True means the popup was scheduled, not that it appeared: the state is checked again a frame
// later. A modal sheet gets false, so the caller goes on to the promotion.
bool Screen::TryShowTutorial() {
    TournamentsUiController* ui = Ui();
    if (IsModal() || !ui || ui->IsTutorialPopUpShown()) {
        return false;
    }
    Ext::DelayFrames(
        this,
        [this] {
            if (TournamentsUiController* shown = Ui();
                shown && !shown->IsTutorialPopUpShown() && IsSubscribed()) {
                shown->ShowTutorialPopUp();
            }
        },
        1);
    return true;
}

std::optional<Events::TournamentsAvatarInfo> Screen::PromotionFor(LeaderboardType type) const {
    TournamentsController* root = Root();
    TournamentsUiController* ui = Ui();
    if (type == LeaderboardType::None || !ui || !root || !root->AvatarController() ||
        !root->AvatarController()->HasAvatars() || !ui->CanShowPromotionPopup(type)) {
        return std::nullopt;
    }
    return root->AvatarController()->GetAvatarInfoForLeaderboard(type);
}

std::optional<std::pair<LeaderboardType, Events::TournamentsAvatarInfo>>
Screen::CanShowPromotionPopup() const {
    // With three boards, tabs 0 to 2 pass, while -1 and 3 give nothing. The negative test comes
    // before the cast, which would turn -1 into a huge index.
    if (!_tournament || _lastTab < 0 ||
        static_cast<std::size_t>(_lastTab) >= _tournament->Leaderboards.size()) {
        return std::nullopt;
    }
    const LeaderboardType type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
    if (auto prize = PromotionFor(type)) {
        return std::pair{type, *prize};
    }
    return std::nullopt;
}

void Screen::TryShowPromotionPopup() {
    if (!CanShowPromotionPopup()) {
        return;
    }
    Ext::DelayFrames(
        this,
        [this] {
            // The tab or the prize may have changed in the frame between, so the promotion is
            // worked out anew and not carried over.
            const auto promotion = IsSubscribed() ? CanShowPromotionPopup() : std::nullopt;
            TournamentsUiController* ui = Ui();
            if (!promotion || !ui) {
                return;
            }
            // The popup may close after the screen is gone, so its callback holds a handle and not
            // `this`.
            Engine::Handle<Screen> self = this;
            ui->ShowPromotionPopup(promotion->first, promotion->second, [self] {
                if (Screen* screen = self.Get()) {
                    screen->PlayFlyGiftAnimation();
                }
            });
        },
        1);
}

void Screen::PlayFlyGiftAnimation() {
    LeaderboardView* page = OpenPage();
    TournamentsController* root = Root();
    if (!page || !_tournament || !root) {
        return;
    }
    if (!page->CanPlayFlyGiftAnimation()) {
        // Without every prize picture there is nothing to fly: the gifts
        // that waited for the flight show where they are.
        page->RevealGifts();
        return;
    }
    const LeaderboardType type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
    std::optional<Events::TournamentsAvatarInfo> prize;
    if (const TournamentsAvatarController* avatars = root->AvatarController()) {
        prize = avatars->GetAvatarInfoForLeaderboard(type);
    }
    // Without settings the order is -1, and without an avatar prize the place limit passed on is
    // 0.
    const std::int32_t order = root->Settings() ? root->Settings()->PopUpSortingOrder : -1;
    page->PlayFlyGiftAnimation(order, prize ? prize->MaxPlace : 0);
}

} // namespace Corvane::Tallyrun::Tournaments
