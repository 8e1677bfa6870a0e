#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenSettings.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class ScrollRect;
class Sprite;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class SafeAreaContent;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;
class SnakesAndLaddersScreenBackgroundCover;
class SnakesAndLaddersEvent;
class SnakesAndLaddersScreenFader;
class SnakesAndLaddersScreenGetRollsAnimation;
class SnakesAndLaddersScreenLeaderboard;
class SnakesAndLaddersScreenRollButtonDice;
class SnakesAndLaddersScreenScroller;
class SnakesAndLaddersScreenTimer;
class SnakesAndLaddersScreenPlayersController;
class SubControllerUi;

// The event's screen: its title, the board with the player's piece, the
// roll button with the dice count, the tutorial button and back (also the
// back key). A roll the player has no die for asks for rewarded dice when
// the event offers them (the dice granted fly to the counter), else opens
// the no-dice popup; a roll onto a reward opens the rewards popup. The
// module's first opening shows the tutorial 0.3 s after the screen, and
// the screen takes no input before. The event is looked up by id at each
// use; one let go while the screen shows leaves every button doing nothing.
// Main thread.
class SnakesAndLaddersEventScreenVc final : public VaneUI::AbstractWindowViewController,
                                            public VaneUI::IOpen<SnakesAndLaddersEventScreenSettings> {
public:
    static constexpr const char* TemplateName = "events_snl.event_screen";

    SnakesAndLaddersEventScreenVc();
    ~SnakesAndLaddersEventScreenVc() override;
    static constexpr const char* ScreenID = "snakes_and_ladders";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventScreenVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::RectTransform> _board;
    Engine::Handle<Engine::RectTransform> _userPiece;
    Engine::Handle<Engine::Button> _rollButton;
    Engine::Handle<Engine::TextComponent> _rollText;
    Engine::Handle<Engine::TextComponent> _dices;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Button> _tutorialButton;
    Engine::Handle<SnakesAndLaddersScreenGetRollsAnimation> _getRollsAnimation;
    Engine::Handle<SnakesAndLaddersScreenLeaderboard> _leaderboard;
    Engine::Handle<SnakesAndLaddersScreenTimer> _timer;
    Engine::Handle<SnakesAndLaddersScreenRollButtonDice> _dice;
    Engine::Handle<Engine::Button> _diceButton;
    // The board's scroll view: its viewport and content (the board inside).
    Engine::Handle<Engine::ScrollRect> _scroll;
    // Opaque over the screen as it opens, fading out.
    Engine::Handle<SnakesAndLaddersScreenFader> _fader;
    // The screen's safe area, and the covers sized to its margins.
    Engine::Handle<VaneUI::SafeAreaContent> _safeContent;
    Engine::Handle<SnakesAndLaddersScreenBackgroundCover> _backgroundCover;
    bool _isTablet = false;
    // The game's drawing of a piece, for the pieces and the leaderboard's
    // icons; null: plain blocks.
    std::shared_ptr<Engine::Sprite> _piecePicture;
    // The game's drawings of the board's gift, cup, torches, snakes and
    // ladders; each null one: plain blocks.
    SnakesAndLaddersBoardView::Drawings _drawings;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const SnakesAndLaddersEventScreenSettings& settings) override;
    const SnakesAndLaddersEventScreenSettings& Settings() const { return _settings; }
    // The board's pieces; null before the screen shows its board.
    SnakesAndLaddersScreenPlayersController* Pieces() const { return _pieces.get(); }

    // The roll button's tap (`isDice`: on its die): the onboarding's and
    // analytics' notes, the click, then the roll.
    void OnRollClick(bool isDice = false);
    void OnBackClick();
    void OnTutorialClick();

protected:
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;

private:
    SnakesAndLaddersEvent* Event() const;
    void BuildBoard(SnakesAndLaddersEvent& ev);
    // The board's measures, colours and pictures from the screen settings.
    SnakesAndLaddersBoardView::Settings BoardLook(const SnakesAndLaddersEvent& ev) const;
    SnakesAndLaddersRacerLooks RacerLooks(const SnakesAndLaddersEvent& ev, bool leaderboard) const;
    Engine::TemplateTarget LooksTarget() const;
    // One line naming the settings' templates that are not registered (the
    // drawn looks stand in); nothing when there are none.
    void ReportUnknownLooks(const SnakesAndLaddersEvent& ev,
                            const SnakesAndLaddersBoardView::Templates& board) const;
    // The pieces where the race stands now, moving as the opponents throw.
    void BuildPieces(SnakesAndLaddersEvent& ev);
    // The countdown to the event's end.
    void StartTimer(SnakesAndLaddersEvent& ev);
    // The counter on the dice left.
    void Refresh();
    void SetCellSelection(std::uint32_t cell, bool selected, bool animated);
    // The board's content as tall as the board and its margins; scrollable
    // when taller than the view.
    void ConfigureScroll();
    // The board's margins and scroll for a new size, its running focus
    // resumed.
    void RelayoutScroll();
    // The player's drags move the board only while enabled.
    void SetScrollInput(bool enabled);
    // The board brings `cell`'s floor into view; `onDone` may be empty.
    void FocusOnCell(std::uint32_t cell, float duration, float delay, Engine::Ease ease,
                     std::function<void()> onDone);
    // From the board's top on the event's first visit, else from just below
    // the user's cell, to the user's cell; then the tutorial or the input.
    void StartOpeningScroll(SnakesAndLaddersEvent& ev);
    void OnOpeningScrollEnded();
    // The roll button starts lower (200 on the event's first visit, else 10
    // and clear) and rises into place, locked until the opening ends.
    void RaiseRollButton(bool first);
    // A roll, or the start screen for a finished event, or more dice asked
    // for when none is left: with the offer popup from the button, straight
    // to the advert from its die.
    void OnRollClickLogic(bool isDice);
    // The roll button and its die take taps or not.
    void SetRollInteractable(bool interactable);
    // The die tumbles to `value`'s face.
    void ShowDiceAnimated(std::uint8_t value);
    // The die shows the roll's face: the user's piece walks.
    void OnShowDiceCompleted();
    // The die's faces at rest on 3, at the screen settings' rate.
    void ConfigureDice();
    // The user's piece is about to land: the cup, the gift or the next roll.
    void OnUserMovePreCompleted(std::uint32_t finalCell);
    void GetRewardedDices(SnakesAndLaddersEvent& ev, bool showPopup);
    void ShowGotDices(std::uint32_t reward);
    // The gift of `cell` taking off, then the rewards popup of the move.
    void ShowGiftAcceptThenRewards(std::uint32_t cell);
    // The gift of `cell` takes off and is gone, then `onDone` (at once
    // without a gift; may be empty).
    void ShowGiftAccept(std::uint32_t cell, std::function<void()> onDone);
    // An opponent's throws: the gifts it passed go, its piece walks, and as it
    // lands the strip follows (with the cup at the finish, its gift taken on a
    // plain cell).
    void OnEnemyMoved(std::uint8_t enemyId, std::uint32_t start, std::uint32_t middle, std::uint32_t final,
                      const std::vector<std::uint32_t>& visited);
    // The last cell's cup, then the finish popup.
    void ShowCupThenFinish(SnakesAndLaddersEvent& ev);
    // The module's first tutorial, once per install: later, after a pause.
    void StartOnboarding();
    void OpenFirstTutorial();
    bool UseRewardedModule(SnakesAndLaddersEvent& ev) const;

    SnakesAndLaddersEventScreenSettings _settings;
    SnakesAndLaddersBoardLayout _layout;
    std::uint32_t _builtFor = 0;
    std::unique_ptr<SnakesAndLaddersScreenPlayersController> _pieces;
    Base::Subscription _enemyMoved;
    std::vector<std::shared_ptr<Engine::Sprite>> _diceFaces;
    std::vector<std::shared_ptr<Engine::Sprite>> _diceSheet;
    Base::Subscription _rollClick;
    Base::Subscription _diceClick;
    Base::Subscription _backClick;
    Base::Subscription _dicesChanged;
    Base::Subscription _tutorialClick;
    // While set the screen takes no input: its first tutorial is due.
    bool _isWaitTutorial = false;
    // While the opening scroll runs the screen takes no input either.
    bool _isOpening = false;
    bool _isScrollable = false;
    float _boardMargin = 0;
    std::unique_ptr<SnakesAndLaddersScreenScroller> _scroller;
    Engine::Sequence _rollRise;
    // An opening that rolls by itself, two frames after it ends.
    Engine::Tween _autoRoll;
    Engine::Tween _relayout;
    // The covers follow a rotation once the safe area has applied anew.
    Engine::Coroutine _coverRelayout;
    // The cell the board last brought into view.
    std::uint32_t _focusCell = 1;
    std::optional<float> _rollRestY;
    bool _isCountingDices = false;
    Engine::Tween _tutorialDelay;
    // Outlives neither the window nor its unload: a granted advert after
    // that finds it reset.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
