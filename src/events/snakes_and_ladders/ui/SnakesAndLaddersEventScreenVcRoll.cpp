// The event screen's roll and what follows it: the die, the reward cell's
// gift, the cup at the finish, rewarded dice and back.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLast.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockReward.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonDice.h"
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"
#include "ui/windows/IWindowsManager.h"

#include <cmath>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// A tap is recorded and then passed to OnRollClickLogic, which takes the roll from the event's
// progress before anything moves. The rest is a chain of callbacks: the board focuses on the
// piece, the die tumbles, OnShowDiceCompleted walks the piece, and OnUserMovePreCompleted ends the
// move with the cup, the gift or nothing more. Later stages read the result back through
// GetLastMove instead of carrying it along, and look the event up again because it may go while an
// animation plays. The roll button and its die are locked at the start of the chain and released
// at the landing.
bool SnakesAndLaddersEventScreenVc::UseRewardedModule(SnakesAndLaddersEvent& ev) const {
    const SnakesAndLaddersEventData* data = ev.EventData();
    return _settings.Controller->Rewarded().IsEnabled() && data && data->Progress &&
           data->Progress->RewardedMode == SnakesAndLaddersRewardedMode::Enabled;
}

// The notes are made before the outcome is known, so a tap with no die left, or on a finished
// event, still counts as "play". An opening that rolls by itself skips this method and enters at
// OnRollClickLogic.
void SnakesAndLaddersEventScreenVc::OnRollClick(bool isDice) {
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    ev->Onboarding().Roll();
    SnakesAndLaddersAnalytics::OnScreenAction(*ev, SnakesAndLaddersAnalytics::ScreenType::ge_screen, "play");
    _settings.Controller->Sounds().SoundClick();
    OnRollClickLogic(isDice);
}

void SnakesAndLaddersEventScreenVc::OnRollClickLogic(bool isDice) {
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    // Tested before TryRoll, so a finished event leads to the start screen without a roll being
    // attempted.
    if (ev->GeneralState() == SnakesAndLaddersGeneralState::Finished) {
        _settings.Ui->OpenStartScreen();
        return;
    }
    SnakesAndLaddersEventProgressController* progress = ev->Progress();
    if (!progress) {
        return;
    }
    const std::optional<std::uint8_t> rolled = progress->TryRoll();
    // An empty result means that no roll was made: nothing has been locked yet, so this branch can
    // leave without releasing anything.
    if (!rolled) {
        if (UseRewardedModule(*ev)) {
            // The flag is turned round here: a tap on the button (isDice false) passes showPopup
            // true, a tap on the die passes false.
            GetRewardedDices(*ev, !isDice);
        } else {
            _settings.Ui->OpenNoDicePopup(*ev);
        }
        return;
    }
    _settings.Controller->Sounds().SoundDice(ev->EventId());
    // The die rolls, then the piece walks; the button waits for its landing.
    SetRollInteractable(false);
    SetScrollInput(false);
    // The board comes back to the piece first.
    const std::uint32_t from = _pieces && _pieces->User() ? _pieces->User()->Position : 0;
    const std::uint8_t value = *rolled;
    const Engine::Handle<SnakesAndLaddersEventScreenVc> self(this);
    // The piece's own position wins; 0 stands for no piece, and the event's cell is used instead.
    // With the piece on 12 the board goes to 12 in 0.2 s and then the die starts. Without a
    // scroller or pieces FocusOnCell calls back at once, so the roll goes on. The handle, not a
    // bare this, is captured because the focus may end after the screen has gone.
    FocusOnCell(from != 0 ? from : ev->CellPosition(), 0.2f, 0, Engine::Ease::Linear, [self, value] {
        if (SnakesAndLaddersEventScreenVc* screen = self.Get()) {
            screen->ShowDiceAnimated(value);
        }
    });
}

// Plays the roll in three steps given as callbacks: the counter hides, it returns with the new
// count, and then the piece walks. With no die to show, the count is refreshed and the walk starts
// at once, so a missing die does not hold up the move.
void SnakesAndLaddersEventScreenVc::ShowDiceAnimated(std::uint8_t value) {
    SnakesAndLaddersScreenRollButtonDice* dice = _dice.Get();
    Engine::TextComponent* dices = _dices.Get();
    // The text's parent is what gets hidden, so whatever sits beside the number under that parent
    // goes with it.
    Engine::GameObject* counter = dices ? dices->transform()->parent()->gameObject() : nullptr;
    if (!dice) {
        Refresh();
        OnShowDiceCompleted();
        return;
    }
    dice->ShowAnimation(
        value,
        [counter = Engine::Handle<Engine::GameObject>(counter)] {
            if (Engine::GameObject* shown = counter.Get()) {
                shown->SetActive(false);
            }
        },
        [this, counter = Engine::Handle<Engine::GameObject>(counter)] {
            if (Engine::GameObject* shown = counter.Get()) {
                shown->SetActive(true);
            }
            Refresh();
        },
        [this] { OnShowDiceCompleted(); });
}

void SnakesAndLaddersEventScreenVc::OnShowDiceCompleted() {
    SnakesAndLaddersEvent* ev = Event();
    SnakesAndLaddersEventProgressController* progress = ev ? ev->Progress() : nullptr;
    if (!progress) {
        return;
    }
    // The two cells are equal when the piece stays where the throw put it, and differ when the
    // move carries it on from middle to final.
    const auto [middle, final] = progress->GetLastMove();
    // With no pieces to walk, the landing is reported straight away; that step is what unlocks the
    // button.
    if (!_pieces) {
        OnUserMovePreCompleted(final);
        return;
    }
    _pieces->MoveUser(middle, final, [this, cell = final] { OnUserMovePreCompleted(cell); });
}

// Ends the user's move. The button, die and scroll are released before the progress is checked, so
// they come back even if the event went during the walk. The finish is tested before the rewards:
// a last move that also has visible rewards plays the cup, not the gift.
void SnakesAndLaddersEventScreenVc::OnUserMovePreCompleted(std::uint32_t finalCell) {
    SnakesAndLaddersEvent* ev = Event();
    SnakesAndLaddersEventProgressController* progress = ev ? ev->Progress() : nullptr;
    // The cup and the gift lock the button again while they play.
    SetRollInteractable(true);
    if (SnakesAndLaddersScreenRollButtonDice* dice = _dice.Get()) {
        dice->UnlockDice();
    }
    // A board that fits in the view keeps the drags off here too.
    SetScrollInput(_isScrollable);
    if (!progress) {
        return;
    }
    if (SnakesAndLaddersScreenLeaderboard* strip = _leaderboard.Get()) {
        strip->ShowUserMove(finalCell);
    }
    if (progress->IsComplete()) {
        _settings.Controller->Sounds().SoundFinish(ev->EventId());
        ShowCupThenFinish(*ev);
    } else if (progress->HasVisibleRewardsOnLastMove()) {
        _settings.Controller->Sounds().SoundReward(ev->EventId());
        ShowGiftAcceptThenRewards(finalCell);
    }
}

// If the cell has no gift on the board, ShowGiftAccept calls back at once, so the lock is lifted
// and the rewards popup opens without a pause. The rewards are read when the gift has gone, from
// the event as it is then.
void SnakesAndLaddersEventScreenVc::ShowGiftAcceptThenRewards(std::uint32_t cell) {
    SetRollInteractable(false);
    ShowGiftAccept(cell, [this] {
        SetRollInteractable(true);
        if (SnakesAndLaddersEvent* ev = Event(); ev && ev->Progress()) {
            _settings.Ui->OpenRewardsPopup(*ev, ev->Progress()->GetLastMoveRewardsForView(), true);
        }
    });
}

void SnakesAndLaddersEventScreenVc::ShowGiftAccept(std::uint32_t cell, std::function<void()> onDone) {
    Engine::RectTransform* board = _board.Get();
    // Holders are numbered from 0 and gifts from 1: cell 7 is looked for as "Gift7" inside
    // "holder-cell-6". Whatever builds the board must keep both names, or the gift is not found
    // and its animation is skipped.
    Engine::Transform* holder = board ? board->Find("holder-cell-" + std::to_string(cell - 1)) : nullptr;
    Engine::Transform* gift = holder ? holder->Find("Gift" + std::to_string(cell)) : nullptr;
    auto* reward = gift ? gift->GetComponent<SnakesAndLaddersScreenBlockReward>() : nullptr;
    if (!reward) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // Taken once: a second pickup of the cell finds no gift.
    holder->gameObject()->SetName("holder-cell-taken");
    // The whole holder is destroyed, not just the gift, and this is asked for before onDone runs.
    // The handle covers a board torn down while the gift is still flying.
    reward->ShowHideAnimation(
        [onDone = std::move(onDone), taken = Engine::Handle<Engine::GameObject>(holder->gameObject())] {
            if (Engine::GameObject* gone = taken.Get()) {
                Engine::Object::Destroy(gone);
            }
            if (onDone) {
                onDone();
            }
        });
}

// Picks what happens as the opponent's piece lands. The last cell is tested first, so it gets the
// cup even when middle equals final. Otherwise equal cells mean the piece stayed where it was
// thrown, and the gift there is taken; a piece carried on to another cell only updates the strip.
void SnakesAndLaddersEventScreenVc::OnEnemyMoved(std::uint8_t enemyId, std::uint32_t start,
                                                 std::uint32_t middle, std::uint32_t final,
                                                 const std::vector<std::uint32_t>& visited) {
    if (!_pieces) {
        return;
    }
    const auto showOnStrip = [this, enemyId, final] {
        if (SnakesAndLaddersScreenLeaderboard* strip = _leaderboard.Get()) {
            strip->ShowEnemyMove(enemyId, final);
        }
    };
    std::function<void()> onPreDone = showOnStrip;
    if (final == _layout.BlocksCount) {
        onPreDone = [this, showOnStrip] {
            Engine::RectTransform* board = _board.Get();
            Engine::Transform* last =
                board ? board->Find("Cell" + std::to_string(_layout.BlocksCount)) : nullptr;
            if (auto* cup = last ? last->GetComponent<SnakesAndLaddersScreenBlockLast>() : nullptr) {
                // The strip's update is handed to the cup, so it belongs to the cup's animation;
                // without a cup it is made directly.
                cup->ShowCupAccept(board, showOnStrip, {});
            } else {
                showOnStrip();
            }
        };
    } else if (middle == final) {
        onPreDone = [this, showOnStrip, final] {
            showOnStrip();
            ShowGiftAccept(final, {});
        };
    }
    // The gifts of throws made while the screen looked elsewhere go first.
    for (const std::uint32_t cell : visited) {
        // A cell listed here that is also the final one does no harm: this call renames its
        // holder, so the later pickup finds nothing.
        ShowGiftAccept(cell, {});
    }
    _pieces->MoveEnemy(enemyId, start, middle, final, std::move(onPreDone));
}

void SnakesAndLaddersEventScreenVc::ShowCupThenFinish(SnakesAndLaddersEvent& ev) {
    Engine::RectTransform* board = _board.Get();
    Engine::Transform* last = board ? board->Find("Cell" + std::to_string(_layout.BlocksCount)) : nullptr;
    auto* cup = last ? last->GetComponent<SnakesAndLaddersScreenBlockLast>() : nullptr;
    // Without a cup the same two steps, hiding the timer and opening the finish popup, are taken
    // at once and the button is never locked.
    if (!cup) {
        if (SnakesAndLaddersScreenTimer* timer = _timer.Get()) {
            timer->ManualHide();
        }
        _settings.Ui->ShowFinishPopupFromEventScreen(ev);
        return;
    }
    SetRollInteractable(false);
    // The event is looked up again: it may have gone during the cup.
    cup->ShowCupAccept(board, {}, [this] {
        SetRollInteractable(true);
        if (SnakesAndLaddersScreenTimer* timer = _timer.Get()) {
            timer->ManualHide();
        }
        if (SnakesAndLaddersEvent* found = Event()) {
            _settings.Ui->ShowFinishPopupFromEventScreen(*found);
        }
    });
}

// Both buttons start the same roll, so they are locked and released together; either may be
// absent.
void SnakesAndLaddersEventScreenVc::SetRollInteractable(bool interactable) {
    if (Engine::Button* roll = _rollButton.Get()) {
        roll->SetInteractable(interactable);
    }
    if (Engine::Button* dice = _diceButton.Get()) {
        dice->SetInteractable(interactable);
    }
}

void SnakesAndLaddersEventScreenVc::GetRewardedDices(SnakesAndLaddersEvent& ev, bool showPopup) {
    // The advert may end after the screen or its event has gone: both are
    // looked up again then.
    SnakesAndLaddersController* controller = _settings.Controller;
    const std::uint32_t eventId = ev.EventId();
    // The progress is found by event id when it is asked for, through a controller pointer copied
    // out of the screen, so the grant does not depend on the screen. Only the flying dice do: they
    // need the flag both to exist and to be true.
    controller->Rewarded().GetReward(
        [controller, eventId]() -> SnakesAndLaddersEventProgressController* {
            const auto found = controller->Processor().GetEvent(eventId);
            return found ? found->Progress() : nullptr;
        },
        showPopup,
        [this, alive = std::weak_ptr<bool>(_alive)](std::uint32_t reward) {
            if (const auto shown = alive.lock(); shown && *shown) {
                ShowGotDices(reward);
            }
        });
}

void SnakesAndLaddersEventScreenVc::ShowGotDices(std::uint32_t reward) {
    SnakesAndLaddersEvent* ev = Event();
    SnakesAndLaddersScreenGetRollsAnimation* getRolls = _getRollsAnimation.Get();
    Engine::Button* roll = _rollButton.Get();
    if (!ev || !getRolls || !roll) {
        Refresh();
        return;
    }
    // The counter climbs with each die landing, from the dice before the
    // advert; the button waits for the last one.
    auto shown = std::make_shared<float>(static_cast<float>(ev->Dices()) - static_cast<float>(reward));
    SetRollInteractable(false);
    _isCountingDices = true;
    if (Engine::TextComponent* dices = _dices.Get()) {
        dices->SetText(std::to_string(static_cast<long>(std::nearbyint(*shown))));
    }
    getRolls->RunAnimation(
        reward, {},
        [this, shown](float step) {
            *shown += step;
            // Steps are added as fractions and rounded only for display, so rounding errors do not
            // build up in the running value.
            if (Engine::TextComponent* dices = _dices.Get()) {
                dices->SetText(std::to_string(static_cast<long>(std::nearbyint(*shown))));
            }
        },
        [this] {
            // The flag is lowered before Refresh, which then sets the counter from the event,
            // whatever the steps added up to.
            _isCountingDices = false;
            SetRollInteractable(true);
            Refresh();
        });
}

void SnakesAndLaddersEventScreenVc::OnTutorialClick() {
    if (SnakesAndLaddersEvent* ev = Event()) {
        SnakesAndLaddersAnalytics::OnScreenAction(*ev, SnakesAndLaddersAnalytics::ScreenType::ge_screen,
                                                  Core::Analytics::ScreenActionType::tutorial);
        _settings.Controller->Sounds().SoundClick();
        _settings.Ui->OpenTutorial(*ev, 0, true);
    }
}

// Leaving does not need the event: without one only the analytics and the click are skipped, and
// the way out still depends on where the screen was opened from.
void SnakesAndLaddersEventScreenVc::OnBackClick() {
    if (SnakesAndLaddersEvent* ev = Event()) {
        SnakesAndLaddersAnalytics::OnScreenAction(*ev, SnakesAndLaddersAnalytics::ScreenType::ge_screen,
                                                  "back");
        _settings.Controller->Sounds().SoundClick();
    }
    if (!_settings.Ui) {
        return;
    }
    if (_settings.IsFromWinScreen) {
        _settings.Ui->ReturnToWinScreen();
    } else {
        _settings.Ui->OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
