/*
 * Runs the event's main window from opening to unload. Open stores the settings, ShowLogic then
 * fills the texts, board, pieces, timer and dice from the event those settings name, and HideLogic
 * and OnUnload take the running parts down. The event is not kept as a member: methods look it up
 * through Event() and skip their work when it is gone. The board has to be built before the
 * pieces, because they are placed by the layout it leaves in _layout. Two flags, _isOpening and
 * _isWaitTutorial, make OnSubscribe attach nothing, so the opening scroll and the wait for the
 * first tutorial take no clicks.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"

#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBackgroundCover.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockRegular.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenFader.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersDiceFaces.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonDice.h"
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScreenScroller.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
// Bit in the common data's flags. OpenFirstTutorial sets and saves it, StartOnboarding tests it,
// so the tutorial does not open by itself again on later showings.
constexpr auto TutorialShown = static_cast<std::uint64_t>(SnakesAndLaddersCommonFlags::TutorialShown);
// From the end of the opening to the first tutorial.
constexpr float AutoTutorialDelay = 0.3f;
} // namespace

// Names the members that a copy of the screen takes over: handles to objects through Reference,
// plain values such as the tablet flag through Field. State of a showing, such as _settings,
// _layout, _pieces and the subscriptions, is left out because Open and ShowLogic set it up. A new
// member that is filled in on the template needs an entry here to be carried over.
void SnakesAndLaddersEventScreenVc::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&SnakesAndLaddersEventScreenVc::_title)
        .Reference(&SnakesAndLaddersEventScreenVc::_board)
        .Reference(&SnakesAndLaddersEventScreenVc::_userPiece)
        .Field(&SnakesAndLaddersEventScreenVc::_piecePicture)
        .Field(&SnakesAndLaddersEventScreenVc::_drawings)
        .Reference(&SnakesAndLaddersEventScreenVc::_rollButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_rollText)
        .Reference(&SnakesAndLaddersEventScreenVc::_dices)
        .Reference(&SnakesAndLaddersEventScreenVc::_backButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_tutorialButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_getRollsAnimation)
        .Reference(&SnakesAndLaddersEventScreenVc::_leaderboard)
        .Reference(&SnakesAndLaddersEventScreenVc::_timer)
        .Reference(&SnakesAndLaddersEventScreenVc::_dice)
        .Reference(&SnakesAndLaddersEventScreenVc::_diceButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_scroll)
        .Reference(&SnakesAndLaddersEventScreenVc::_fader)
        .Reference(&SnakesAndLaddersEventScreenVc::_safeContent)
        .Reference(&SnakesAndLaddersEventScreenVc::_backgroundCover)
        .Field(&SnakesAndLaddersEventScreenVc::_isTablet);
}

// Defaulted in the source file, where the pieces controller's full type is included: a unique_ptr
// can only destroy a type that is complete at that point.
SnakesAndLaddersEventScreenVc::SnakesAndLaddersEventScreenVc() = default;
SnakesAndLaddersEventScreenVc::~SnakesAndLaddersEventScreenVc() = default;

// Null before Open has stored a controller and a Ui, when the id finds no event, and when the
// event found is of another type. A non-null result therefore also tells the caller that
// _settings.Controller and _settings.Ui can be used. The pointer is a bare one, so fetch it again
// at each use instead of storing it.
SnakesAndLaddersEvent* SnakesAndLaddersEventScreenVc::Event() const {
    if (!_settings.Controller || !_settings.Ui) {
        return nullptr;
    }
    return dynamic_cast<SnakesAndLaddersEvent*>(
        _settings.Controller->Processor().GetEvent(_settings.EventId).get());
}

// Has to come before ShowLogic, which reads the settings kept here. They are stored first because
// Event() looks the event up through them, and they stay stored even when no event is found.
void SnakesAndLaddersEventScreenVc::Open(const SnakesAndLaddersEventScreenSettings& settings) {
    _settings = settings;
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    // Launched at opening, ahead of BuildPieces, which reads the opponents' positions while the
    // screen shows.
    if (SnakesAndLaddersEventProgressController* progress = ev->Progress()) {
        progress->TryLaunchEnemies();
    }
}

// Without an event the texts, board, pieces, timer and dice are skipped, but the fader is still
// handled and the base's show still runs, so onComplete is passed on either way. It is moved into
// that last call and must not be used after it.
void SnakesAndLaddersEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (SnakesAndLaddersScreenFader* fader = _fader.Get()) {
        if (_settings.WithFade) {
            fader->LaunchHide({});
        } else {
            fader->PrepareToHide(false);
        }
    }
    if (SnakesAndLaddersEvent* ev = Event()) {
        ev->Onboarding().OpenEventScreen();
        SnakesAndLaddersAnalytics::OnScreenShow(*ev, SnakesAndLaddersAnalytics::ScreenType::ge_screen,
                                                _settings.Placement);
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_settings.Ui->Text(ev->EventId(), "um_snl_title"));
        }
        if (Engine::TextComponent* roll = _rollText.Get()) {
            roll->SetText(_settings.Ui->Text(ev->EventId(), "um_snl_roll"));
        }
        // Applied before the cover is shown, since the cover is handed this same content.
        if (VaneUI::SafeAreaContent* safe = _safeContent.Get()) {
            safe->ApplyForce();
        }
        if (SnakesAndLaddersScreenBackgroundCover* cover = _backgroundCover.Get()) {
            cover->Show(_safeContent.Get());
        }
        // The order counts. Building a board for a new event destroys all the board's children, so
        // pieces made earlier would go with them, and BuildPieces gives up while the layout has no
        // blocks.
        BuildBoard(*ev);
        ConfigureScroll();
        BuildPieces(*ev);
        StartTimer(*ev);
        ConfigureDice();
        // Dropped even when there is no progress to subscribe to, so that no subscription of an
        // earlier showing stays. The new handler ignores the count it is passed, as Refresh reads
        // the event itself.
        _dicesChanged.Reset();
        if (SnakesAndLaddersEventProgressController* progress = ev->Progress()) {
            _dicesChanged = progress->DicesCountChanged.Subscribe([this](std::uint32_t) { Refresh(); });
        }
    }
    Refresh();
    if (SnakesAndLaddersScreenGetRollsAnimation* getRolls = _getRollsAnimation.Get()) {
        getRolls->Reset();
    }
    // Before the base's show: the window subscribes the screen when it has
    // shown, and a screen scrolling to its player, then waiting for its
    // tutorial, takes no input.
    _tutorialDelay.Kill();
    // A wait left over from an earlier showing would make OnSubscribe return before it attaches a
    // single handler.
    _isWaitTutorial = false;
    if (SnakesAndLaddersEvent* ev = Event()) {
        StartOpeningScroll(*ev);
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// Starts the wait for the first tutorial, or does nothing when the event is gone or the tutorial
// has been shown. Killing the old delay first means a second call restarts the wait instead of
// opening the tutorial twice. Event() is tested first because the controller is dereferenced right
// after it.
void SnakesAndLaddersEventScreenVc::StartOnboarding() {
    _tutorialDelay.Kill();
    if (!Event() || _settings.Controller->CommonData().HasFlag(TutorialShown)) {
        return;
    }
    _isWaitTutorial = true;
    _tutorialDelay = Engine::Tweens::DelayedCall(AutoTutorialDelay, [this] { OpenFirstTutorial(); });
    // The callback holds a bare this, so the delay is tied to the screen's object and ends with
    // it.
    _tutorialDelay.SetLink(gameObject());
}

// Runs as the callback of _tutorialDelay, so the handle is just dropped, not killed. The wait flag
// is cleared before anything else, because OnSubscribe returns at once while it is set.
void SnakesAndLaddersEventScreenVc::OpenFirstTutorial() {
    _isWaitTutorial = false;
    _tutorialDelay = {};
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    SubControllerCommonData& common = _settings.Controller->CommonData();
    // Marked and saved before the tutorial is asked to open, so one that fails to open is not
    // tried again at the next showing.
    common.Common().Flags |= TutorialShown;
    common.SaveCommon();
    // The tutorial's close subscribes the screen again; without a tutorial
    // the screen takes its input now, or it would never take any.
    if (!_settings.Ui->OpenTutorial(*ev, 0, true) && IsSubscribed()) {
        // The window counts the screen as subscribed, yet its own call came during the wait and
        // attached nothing, so the handlers are attached by hand here.
        OnSubscribe();
    }
}

// First stops whatever could call back into the screen: delays, scroller, subscriptions and timer.
// The board and its layout stay, so the next showing of the same event can reuse them. Without a
// fade, or without a fader, the base hides at once; otherwise it hides when the fade has ended.
void SnakesAndLaddersEventScreenVc::HideLogic(std::function<void()> onComplete) {
    _tutorialDelay.Kill();
    _isWaitTutorial = false;
    _isOpening = false;
    _autoRoll.Kill();
    _relayout.Kill();
    _scroller.reset();
    _dicesChanged.Reset();
    _enemyMoved.Reset();
    if (SnakesAndLaddersScreenTimer* timer = _timer.Get()) {
        timer->OnHide();
    }
    SnakesAndLaddersScreenFader* fader = _settings.WithFade ? _fader.Get() : nullptr;
    if (!fader) {
        AbstractWindowViewController::HideLogic(std::move(onComplete));
        return;
    }
    // The screen goes under the fader, then away; gone first, it takes the
    // fade with it.
    fader->LaunchShow([self = Engine::Handle<SnakesAndLaddersEventScreenVc>(this),
                       onComplete = std::move(onComplete)]() mutable {
        // The screen may be destroyed while the fade runs. The handle is then null and the base's
        // hide, which onComplete is passed to, is not run.
        if (SnakesAndLaddersEventScreenVc* screen = self.Get()) {
            screen->AbstractWindowViewController::HideLogic(std::move(onComplete));
        }
    });
}

// Builds once per event, not per showing: if the board was built for event 7 and event 7 shows
// again, the method returns and keeps both the objects and _layout. OnUnload sets _builtFor back
// to 0 to force a new build.
void SnakesAndLaddersEventScreenVc::BuildBoard(SnakesAndLaddersEvent& ev) {
    Engine::RectTransform* board = _board.Get();
    const SnakesAndLaddersEventData* data = ev.EventData();
    if (!board || !data || !data->Board || _builtFor == ev.EventId()) {
        return;
    }
    _builtFor = ev.EventId();
    // The racers stand on this board, so their controller goes before the board's children are
    // destroyed.
    _pieces.reset();
    // Counts down so that a removed child cannot shift the index of those still to be visited.
    for (int i = board->childCount() - 1; i >= 0; --i) {
        Engine::Object::Destroy(board->GetChild(i)->gameObject());
    }
    // A phone's board spans the screen less its indents, a tablet's has its
    // fixed width.
    const auto& scroll = _settings.Scriptable.ScrollSettings;
    // For example, a phone screen 1000 wide with indents of 40 gives 1000 - 2 * 40 = 920; a tablet
    // ignores the screen's width.
    const float width =
        _isTablet ? scroll.TabletWidth : rectTransform()->rect().width - 2 * scroll.PhoneWidthIndents;
    // A screen that has no size yet would give 0 - 2 * 40 = -80. The board then keeps the width it
    // had; its height is kept in either case.
    if (width > 0) {
        board->SetSizeDelta({width, board->sizeDelta().y});
    }
    const SnakesAndLaddersBoardView::Settings look = BoardLook(ev);
    ReportUnknownLooks(ev, look.Looks);
    _layout = SnakesAndLaddersBoardView::Build(board, *data->Board, look);
}

// The device comes from the template's flag, the orientation from the screen's own rectangle: 1200
// by 800 is landscape, 800 by 1200 portrait, and a square counts as portrait. LandscapeLeft stands
// for landscape of either side.
Engine::TemplateTarget SnakesAndLaddersEventScreenVc::LooksTarget() const {
    const Engine::Rect rect = rectTransform()->rect();
    return {_isTablet ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone,
            rect.width > rect.height ? Engine::ScreenOrientation::LandscapeLeft
                                     : Engine::ScreenOrientation::Portrait};
}

// Serves the board's pieces (leaderboard false) and the leaderboard strip (true). Only the two
// template names differ; the player's picture and the opponents' variants are shared, so a racer
// can look alike in both places.
SnakesAndLaddersRacerLooks SnakesAndLaddersEventScreenVc::RacerLooks(const SnakesAndLaddersEvent& ev,
                                                                     bool leaderboard) const {
    const auto& players = _settings.Scriptable.ScrollSettings.PlayersSettings;
    SnakesAndLaddersRacerLooks looks;
    looks.User = leaderboard ? players.TemplateLeaderboardUser : players.TemplateUser;
    looks.Enemy = leaderboard ? players.TemplateLeaderboardEnemy : players.TemplateEnemy;
    looks.Target = LooksTarget();
    looks.Piece = _piecePicture;
    // Each picture is added as it comes, without a null check, so the index of a variant stays
    // that of its name in the settings.
    for (const std::string& name : players.EnemyAdditionalVariants) {
        looks.EnemyVariants.push_back(_settings.Ui->Picture(ev, name));
    }
    return looks;
}

// Collects the template names of the board and the racers and logs those the look code does not
// know, in a single line. BuildBoard calls it only when it really builds, so repeated showings of
// one event do not repeat the line.
void SnakesAndLaddersEventScreenVc::ReportUnknownLooks(
    const SnakesAndLaddersEvent& ev, const SnakesAndLaddersBoardView::Templates& board) const {
    const auto& players = _settings.Scriptable.ScrollSettings.PlayersSettings;
    std::vector<std::string> names = board.Names();
    names.insert(names.end(), {players.TemplateUser, players.TemplateEnemy, players.TemplateLeaderboardUser,
                               players.TemplateLeaderboardEnemy});
    const std::vector<std::string> unknown = SnakesAndLaddersScreenTemplateLook::Unknown(names);
    if (unknown.empty()) {
        return;
    }
    std::string line = "snakes and ladders: event " + std::to_string(ev.EventId()) +
                       " draws its own looks for the templates";
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        // Two unknown names A and B end the line with "A", "B"; only the first goes without a
        // comma.
        line += (i == 0 ? " \"" : ", \"") + unknown[i] + "\"";
    }
    Log::Write(Log::LogType::Log, line);
}

// Starts from the default look and lays the event's settings over it. It uses the Ui and the
// controller unchecked, which holds because BuildBoard gets here only with an event that Event()
// has found.
SnakesAndLaddersBoardView::Settings
SnakesAndLaddersEventScreenVc::BoardLook(const SnakesAndLaddersEvent& ev) const {
    SnakesAndLaddersBoardView::Settings look = SnakesAndLaddersBoardView::DefaultSettings();
    const auto& scroll = _settings.Scriptable.ScrollSettings;
    const auto& blocks = scroll.BlocksSettings;
    look.Blocks = {blocks.DefaultBlockSize, blocks.DefaultBlockTopSize, blocks.DefaultBlockStepY};
    const auto& movers = scroll.MoversSettings;
    // Filled by position, so the order must stay that of the fields of Templates. All entries are
    // names, and two swapped ones would still compile. Note that the rope's middle comes after its
    // finish.
    look.Looks = {blocks.TemplateFirst,
                  blocks.TemplateLast,
                  blocks.TemplateRegular,
                  blocks.TemplateRegularStub,
                  blocks.TemplateTop,
                  blocks.TemplateReward,
                  movers.PortalSettings.TemplateStart,
                  movers.PortalSettings.TemplateFinish,
                  movers.RopeSettings.TemplateStart,
                  movers.RopeSettings.TemplateFinish,
                  movers.RopeSettings.TemplateMiddle};
    look.Target = LooksTarget();
    look.NumberColor = blocks.TextColor;
    look.NumberSizeDelta = _isTablet ? blocks.TextSizeDeltaTablet : blocks.TextSizeDeltaPhone;
    const auto picture = [&](const std::string& name) { return _settings.Ui->Picture(ev, name); };
    look.Sprites = {picture(blocks.SpriteRegularLight),
                    picture(blocks.SpriteRegularDark),
                    picture(blocks.SpriteRegularSelected),
                    picture(blocks.SpriteRegularStubLight),
                    picture(blocks.SpriteRegularStubDark),
                    picture(blocks.SpriteTopLight),
                    picture(blocks.SpriteTopDark),
                    {},
                    _drawings};
    // Added in palette order, with no entry skipped, so a picture's index equals the place of its
    // name in the palette.
    for (const std::string& digit : blocks.TextPalette) {
        look.Sprites.Digits.push_back(picture(digit));
    }
    const auto& rope = scroll.MoversSettings.RopeSettings;
    look.RopeColor = rope.RopeColor;
    look.TailColor = rope.TailColor;
    const auto& portal = scroll.MoversSettings.PortalSettings;
    // Configured colours replace the default pairs as a whole: two pairs in the settings leave
    // exactly two. An empty list keeps the defaults.
    if (!portal.Colors.empty()) {
        look.Portals.clear();
        for (const auto& pair : portal.Colors) {
            look.Portals.push_back({pair.Light, pair.Arrow});
        }
    }
    const Core::SubControllerLocalization* texts = _settings.Controller->Localization();
    look.IsArabic = texts && texts->IsArabic();
    look.Arrows = {portal.AnimationAlphaMax,        portal.AnimationAlphaMid,
                   portal.AnimationMoveDistance,    portal.AnimationMoveDuration,
                   portal.AnimationArrowFadeDelay1, portal.AnimationArrowFadeDuration1,
                   portal.AnimationArrowFadeDelay2, portal.AnimationArrowFadeDuration2,
                   portal.AnimationArrowFadeDelay3, portal.AnimationArrowFadeDuration3};
    return look;
}

// Unlike the board, the pieces are made anew at each showing. The subscription to opponents' moves
// goes first, so no move reaches a controller that is being replaced. When something needed is
// absent, the screen is left with no pieces.
void SnakesAndLaddersEventScreenVc::BuildPieces(SnakesAndLaddersEvent& ev) {
    Engine::RectTransform* board = _board.Get();
    const SnakesAndLaddersEventData* data = ev.EventData();
    SnakesAndLaddersEventProgressController* progress = ev.Progress();
    _enemyMoved.Reset();
    // Pieces of an earlier showing go: the opponents may have moved since.
    _pieces.reset();
    if (!board || !data || !data->Board || !progress || _layout.BlocksCount == 0) {
        return;
    }
    std::vector<SnakesAndLaddersScreenPlayersController::Mover> movers;
    for (const SnakesAndLaddersEventBoardMover& mover : data->Board->Movers) {
        movers.push_back({mover.From, mover.To, mover.MoverType});
    }
    // Copied out because the sound callbacks live as long as the pieces, while the event behind ev
    // may go earlier.
    const std::uint32_t eventId = ev.EventId();
    // What the pieces need from the screen, given as callbacks. They hold a bare this, which works
    // because the screen owns the controller they are moved into.
    SnakesAndLaddersPiecesServices services;
    services.Select = [this](std::uint32_t cell, bool selected, bool animated) {
        SetCellSelection(cell, selected, animated);
    };
    services.Focus = [this](const SnakesAndLaddersFocusPlan& focus) {
        const Engine::Ease ease = focus.Ease == SnakesAndLaddersFocusEase::OutSine  ? Engine::Ease::OutSine
                                  : focus.Ease == SnakesAndLaddersFocusEase::InSine ? Engine::Ease::InSine
                                                                                    : Engine::Ease::Linear;
        // Blocks are counted from 0 and cells from 1, so block 0 is focused as cell 1. An ease
        // other than the two sine ones becomes linear.
        FocusOnCell(focus.BlockIndex + 1, focus.Duration, 0, ease, {});
    };
    services.SoundStep = [this, eventId] { _settings.Controller->Sounds().SoundStep(eventId); };
    services.SoundMover = [this, eventId](SnakesAndLaddersMoverType type, int part) {
        _settings.Controller->Sounds().SoundMover(type, static_cast<std::uint32_t>(part), eventId);
    };
    _pieces = std::make_unique<SnakesAndLaddersScreenPlayersController>(_layout, board, movers,
                                                                        std::move(services));
    std::vector<SnakesAndLaddersScreenPlayersController::EnemyPosition> enemies;
    // Without positions the list stays empty, and the board and the strip are built with the
    // player alone.
    if (const auto positions = progress->Enemies().GetPositions()) {
        for (const auto& [id, cell] : *positions) {
            enemies.emplace_back(id, cell);
        }
    }
    const auto& players = _settings.Scriptable.ScrollSettings.PlayersSettings;
    // Size and looks are handed over ahead of Build, so that they are in place when it makes the
    // pieces.
    _pieces->SetOriginalSize(players.OriginalSize);
    _pieces->SetLooks(RacerLooks(ev, false));
    _pieces->Build(ev.CellPosition(), enemies);
    // The strip gets the same cell and the same list of opponents as the board, so both start from
    // one state.
    if (SnakesAndLaddersScreenLeaderboard* strip = _leaderboard.Get()) {
        strip->_scaleStep = players.ScaleStep;
        strip->_looks = RacerLooks(ev, true);
        strip->Show(_layout.BlocksCount, ev.CellPosition(), enemies, rectTransform()->rect().width,
                    _isTablet);
    }
    // Opponents' throws never lock the screen.
    _enemyMoved = progress->Enemies().EnemyPositionChanged.Subscribe(
        [this](std::uint8_t id, std::uint32_t start, std::uint32_t middle, std::uint32_t final,
               const std::vector<std::uint32_t>& visited) {
            OnEnemyMoved(id, start, middle, final, visited);
        });
}

// Gives the timer callbacks in place of values, so it can ask for the finish date and state again
// while it runs. Initialize comes before OnShow, and HideLogic makes the matching OnHide call.
void SnakesAndLaddersEventScreenVc::StartTimer(SnakesAndLaddersEvent& ev) {
    SnakesAndLaddersScreenTimer* timer = _timer.Get();
    if (!timer) {
        return;
    }
    // The event is looked up at each use: it may go while the screen shows.
    SnakesAndLaddersScreenTimerSource source;
    source.EventId = ev.EventId();
    source.FinishDate = [this] {
        const SnakesAndLaddersEvent* found = Event();
        return found ? found->FinishDate() : 0u;
    };
    // An event that is gone counts as timed out, as does one finished for any reason other than
    // Complete. An event the player completed does not.
    source.IsTimedOut = [this] {
        const SnakesAndLaddersEvent* found = Event();
        return !found || (found->GeneralState() == SnakesAndLaddersGeneralState::Finished &&
                          found->MetaData().FinishReason != SnakesAndLaddersFinishReason::Complete);
    };
    source.StateChanged = &ev.EventStateChanged();
    source.Timers = _settings.Controller->Timers();
    source.Texts = _settings.Controller->Localization();
    timer->Initialize(std::move(source));
    timer->OnShow();
}

// Faces and rolling frames are gathered the first time and kept in members; later showings find
// _diceFaces filled and only configure the dice again.
void SnakesAndLaddersEventScreenVc::ConfigureDice() {
    SnakesAndLaddersScreenRollButtonDice* dice = _dice.Get();
    if (!dice) {
        return;
    }
    // The bundle's faces and rolling frames when it has all six faces, else
    // the drawn ones.
    const auto& roll = _settings.Scriptable.RollButtonSettings;
    std::vector<std::shared_ptr<Engine::Sprite>> sheet;
    if (_diceFaces.empty()) {
        if (const SnakesAndLaddersEvent* ev = Event(); ev && roll.DiceSides.size() >= 6) {
            for (const std::string& name : roll.DiceSides) {
                _diceFaces.push_back(_settings.Ui->Picture(*ev, name));
            }
            for (const std::string& name : roll.AnimationSheet) {
                // A missing frame is left out and the roll just has fewer frames. A missing face
                // is kept as null above, so that the check below can see it.
                if (auto frame = _settings.Ui->Picture(*ev, name)) {
                    _diceSheet.push_back(std::move(frame));
                }
            }
            // Only the first six faces decide. If five are found and the sixth is null, both lists
            // are emptied, so frames from the bundle are not mixed with drawn faces.
            if (!std::all_of(_diceFaces.begin(), _diceFaces.begin() + 6,
                             [](const auto& f) { return f != nullptr; })) {
                _diceFaces.clear();
                _diceSheet.clear();
            }
        }
        if (_diceFaces.empty()) {
            _diceFaces = SnakesAndLaddersDiceFaces::Faces(64);
        }
        // Made from whichever faces were chosen, so bundle faces without rolling frames still roll
        // with their own pictures.
        if (_diceSheet.empty()) {
            _diceSheet = SnakesAndLaddersDiceFaces::Sheet(_diceFaces);
        }
    }
    // Configured first, since Show needs the faces to pick from.
    dice->Configure(_diceSheet, _diceFaces, roll.AnimationRate);
    dice->Show(3);
    dice->UnlockDice();
}

// Reads the count from the event at each call, so the showing and the change handler can both use
// it. Without an event the old text stays.
void SnakesAndLaddersEventScreenVc::Refresh() {
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    // While granted dice fly the counter climbs with them.
    if (Engine::TextComponent* dices = _dices.Get(); dices && !_isCountingDices) {
        dices->SetText(std::to_string(ev->Dices()));
    }
}

// Finds the block by its object name, so cell 12 is looked up as "Cell12" and the board's builder
// has to name its cells that way. A cell that is missing, or has no regular block on it, is passed
// over silently.
void SnakesAndLaddersEventScreenVc::SetCellSelection(std::uint32_t cell, bool selected, bool animated) {
    Engine::RectTransform* board = _board.Get();
    Engine::Transform* found = board ? board->Find("Cell" + std::to_string(cell)) : nullptr;
    if (auto* block = found ? found->GetComponent<SnakesAndLaddersScreenBlockRegular>() : nullptr) {
        block->SetSelectionState(selected, animated);
    }
}

// Called by the window and, after a wait with no tutorial, by OpenFirstTutorial. While either flag
// is set nothing is attached, Escape included, so whoever ends the wait must see to it that this
// runs again.
void SnakesAndLaddersEventScreenVc::OnSubscribe() {
    if (_isWaitTutorial || _isOpening) {
        return;
    }
    if (Engine::Button* tutorial = _tutorialButton.Get()) {
        _tutorialClick = tutorial->onClick().Subscribe([this] { OnTutorialClick(); });
    }
    if (Engine::Button* roll = _rollButton.Get()) {
        _rollClick = roll->onClick().Subscribe([this] { OnRollClick(false); });
    }
    if (Engine::Button* dice = _diceButton.Get()) {
        // True tells a click on the dice from one on the roll button, which passes false.
        _diceClick = dice->onClick().Subscribe([this] { OnRollClick(true); });
    }
    if (Engine::Button* back = _backButton.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBackClick(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // Escape does the same as the back button. The callback holds this and is kept by the
        // manager, outside the screen, so OnUnsubscribe has to take it back.
        manager->SetOnEscape([this] { OnBackClick(); });
    }
}

// Also works when OnSubscribe returned early, as the click handles are then simply empty. The
// empty function stops Escape from reaching a screen that no longer takes input.
void SnakesAndLaddersEventScreenVc::OnUnsubscribe() {
    _tutorialClick.Reset();
    _rollClick.Reset();
    _diceClick.Reset();
    _backClick.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

// Repeats much of HideLogic, so it does not depend on a hide having run before the unload. It also
// lets go of the pieces, which hiding keeps.
void SnakesAndLaddersEventScreenVc::OnUnload() {
    _isCountingDices = false;
    _tutorialDelay.Kill();
    _isWaitTutorial = false;
    _dicesChanged.Reset();
    _enemyMoved.Reset();
    _pieces.reset();
    _scroller.reset();
    _isOpening = false;
    *_alive = false;
    // Whoever still holds the old flag now reads false. A new flag is made instead of setting the
    // old one back to true, which would bring those holders back to life.
    _alive = std::make_shared<bool>(true);
    // Makes the next BuildBoard build again, even for the same event.
    _builtFor = 0;
    AbstractWindowViewController::OnUnload();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
