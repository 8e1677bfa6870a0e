// The event screen's taps and what follows a pour: the moves offer, the
// level-complete animation with the swap to the next level, the reward
// popup after the last one and the delayed first tutorial.
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/game/WaterSortLevelGameplayController.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Action = WaterSortAnalytics::ScreenAction;

// Sends nothing when ev is null or the event has no analytics source, so callers can pass Event()
// unchecked.
void Report(IWaterSortEvent* ev, Action action) {
    if (const WaterSortAnalyticsSource* reports = ev ? ev->Reports() : nullptr) {
        WaterSortAnalytics::OnScreenAction(*reports, WaterSortAnalytics::ScreenType::g_event_screen, action);
    }
}

// The last level's pauses around its progress animation.
constexpr float LastLevelPause = 1.5f;
// Runs after LastLevelPause, so the final win holds for 1.5 + 1.0 = 2.5 seconds before
// OnLevelCompleteDone.
constexpr float LastLevelEndPause = 1.0f;
constexpr float TutorialDelay = 0.5f;
constexpr int TurnFrames = 3;

} // namespace

// The first flag also covers the wait for the last pour, not just the can's animation, because
// OnLevelComplete sets it before that wait starts.
bool WaterSortEventScreenController::IsAnyAnimationPlayed() const {
    return _levelCompleteRunning || _rewardFlying || (_game && _game->IsAnySequenceActive());
}

// Needs both the flag the screen was opened with and the module's enabled state, which is asked
// anew on each call.
bool WaterSortEventScreenController::UseRewardedModule() const {
    return _data && _data->UseRewardedModule && _data->Ui && _data->Ui->Controller().Rewarded().IsEnabled();
}

// The condition is tested before the first yield, so `then` runs without a frame's delay when
// nothing is playing.
Engine::Routine WaterSortEventScreenController::WhenNoAnimation(std::function<void()> then) {
    while (IsAnyAnimationPlayed()) {
        co_yield Engine::WaitForEndOfFrame{};
    }
    then();
}

Engine::Routine WaterSortEventScreenController::DelayedTutorial() {
    co_yield Engine::WaitForSeconds{TutorialDelay};
    // The wait is over, so the handle is dropped before anything below can subscribe or open a
    // window.
    _tutorialRoutine = {};
    SubControllerCommonData& common = _data->Ui->Controller().CommonData();
    // The flag is saved before the popup is tried, so it stays set even if the tutorial does not
    // open.
    common.SetFlag(WaterSortCommonFlags::TutorialShown);
    common.SaveCommon();
    IWaterSortEvent* ev = Event();
    // OpenTutorial reports whether it opened. If it did not, or the event is gone, the screen runs
    // its own subscribe step instead.
    if (!ev || !_data->Ui->OpenTutorial(*ev, 0, {}, true)) {
        OnSubscribe();
    }
}

void WaterSortEventScreenController::OpenTutorial() {
    if (IWaterSortEvent* ev = Event()) {
        _data->Ui->OpenTutorial(*ev, 0, {}, true);
    }
}

void WaterSortEventScreenController::OnInfoClick() {
    if (IsAnyAnimationPlayed() || !_data) {
        return;
    }
    _data->Ui->PlayClick();
    // Reported before the finished check, so a tap that leads to the start screen counts as a
    // tutorial action too.
    Report(Event(), Action::tutorial);
    if (IsFinished()) {
        _data->Ui->OpenStartScreen();
        return;
    }
    OpenTutorial();
}

void WaterSortEventScreenController::OnFieldClick() {
    if (IsAnyAnimationPlayed() || !_data) {
        return;
    }
    if (IsFinished()) {
        _data->Ui->PlayClick();
        _data->Ui->OpenStartScreen();
        return;
    }
    // The click sounds only if a flask was really deselected; a tap on the empty field with
    // nothing selected stays silent.
    if (_game && _game->DeselectFlask()) {
        _data->Ui->PlayClick();
    }
}

// Unlike the other taps, one on a running event is passed to the game even while an animation
// plays. Only a finished event drops it here, so level completion has to unbind the flasks itself.
void WaterSortEventScreenController::OnFlaskClick(int flask) {
    if (!_data || (IsFinished() && IsAnyAnimationPlayed())) {
        return;
    }
    if (IsFinished()) {
        _data->Ui->OpenStartScreen();
        return;
    }
    if (_game) {
        _game->OnFlaskClick(flask);
    }
}

// Works only as a shortcut to the rewarded advert: with moves left, or without the rewarded
// module, the tap does nothing.
void WaterSortEventScreenController::OnCurrencyClick() {
    IWaterSortEvent* ev = Event();
    if (!ev || IsFinished() || IsAnyAnimationPlayed() || !UseRewardedModule() ||
        (ev->Progress() && ev->Progress()->Currency() > 0)) {
        return;
    }
    _data->Ui->PlayClick();
    OpenEndOfMovesPopup(false);
}

void WaterSortEventScreenController::OnEndOfMoves() {
    if (!IsAnyAnimationPlayed()) {
        OpenEndOfMovesPopup(true);
        return;
    }
    // One wait at a time: further calls while it is pending add no second offer.
    if (!_movesOfferWait) {
        _movesOfferWait = StartCoroutine(WhenNoAnimation([this] {
            // Cleared before the popup opens, so a later end of moves can start a new wait.
            _movesOfferWait = {};
            OpenEndOfMovesPopup(true);
        }));
    }
}

void WaterSortEventScreenController::OpenEndOfMovesPopup(bool showRewardedPopup) {
    IWaterSortEvent* ev = Event();
    if (!ev) {
        return;
    }
    SubControllerUi* ui = _data->Ui;
    if (UseRewardedModule()) {
        const std::uint32_t id = _data->EventId;
        // The advert may finish after the screen has gone, so the callbacks hold a handle and look
        // the screen up again. They also hold ui and the event id by value for the fallback below.
        const Engine::Handle<WaterSortEventScreenController> self(this);
        ui->Controller().Rewarded().GetReward(
            *ev, showRewardedPopup,
            [self](std::uint32_t moves) {
                if (WaterSortEventScreenController* screen = self.Get(); screen && screen->_data) {
                    screen->OnRewardedAdsComplete(moves);
                }
            },
            [self, ui, id](std::uint32_t moves) {
                // A live screen without _data also falls through to the event lookup, since
                // OnRewardGot needs the data. Just one of the two branches handles the reward.
                if (WaterSortEventScreenController* screen = self.Get(); screen && screen->_data) {
                    screen->OnRewardGot(moves);
                } else if (IWaterSortEvent* found = ui->FindEvent(id); found && found->Progress()) {
                    // The screen has gone: the moves are the event's all the same.
                    found->Progress()->AddCurrency(moves, "rewarded", std::nullopt, true);
                }
            });
        return;
    }
    // OnCurrencyClick plays its own click but gets here only with the rewarded module on, which
    // returns above, so the sound is not doubled.
    ui->PlayClick();
    Report(ev, Action::g_event_get_more_moves);
    ui->OpenGetMoreMovesPopup(*ev);
}

void WaterSortEventScreenController::OnLevelComplete(bool stageCompleted, bool eventCompleted) {
    if (!IsAnyAnimationPlayed()) {
        LevelComplete(stageCompleted, eventCompleted);
        return;
    }
    // Set before the wait so that the info, field and counter taps stay blocked between the last
    // pour and the can's animation.
    _levelCompleteRunning = true;
    _levelCompleteWait = StartCoroutine(WhenNoAnimationOfTheGame(stageCompleted, eventCompleted));
}

Engine::Routine WaterSortEventScreenController::WhenNoAnimationOfTheGame(bool stageCompleted,
                                                                         bool eventCompleted) {
    // Asks the game alone. IsAnyAnimationPlayed would already be true through
    // _levelCompleteRunning, and this loop would never end.
    while (_game && _game->IsAnySequenceActive()) {
        co_yield Engine::WaitForEndOfFrame{};
    }
    _levelCompleteWait = {};
    LevelComplete(stageCompleted, eventCompleted);
}

void WaterSortEventScreenController::LevelComplete(bool stageCompleted, bool eventCompleted) {
    IWaterSortEvent* ev = Event();
    if (!ev || !_flasks) {
        _levelCompleteRunning = false;
        return;
    }
    // The next level is fetched before the animation, but the flask views receive it only in
    // SwapLevel. After the last level there is nothing to fetch and _data->Level stays the one
    // just won.
    if (!eventCompleted) {
        auto level = ev->GetActualLevelSave(&_data->ScriptableData.FlaskColors);
        if (!level) {
            // Without this reset the screen would count as animating for good, as no sequence
            // follows to clear it.
            _levelCompleteRunning = false;
            ShowNoLevelAlert(*ev);
            return;
        }
        _data->Level = std::move(level);
        if (_game) {
            _game->Initialize();
        }
    }
    _levelCompleteRunning = true;
    // Needed because OnFlaskClick does not check for animations on a running event.
    // OnLevelCompleteDone or a turn binds the taps again.
    _flasks->Unsubscribe();
    PlayLevelComplete(stageCompleted, eventCompleted);
}

// Kept in _levelCompleteWait while it runs, so a turn can stop it and do the remaining work
// itself.
Engine::Routine WaterSortEventScreenController::LastLevelPauses() {
    co_yield Engine::WaitForSeconds{LastLevelPause};
    co_yield Engine::WaitForSeconds{LastLevelEndPause};
    _levelCompleteWait = {};
    OnLevelCompleteDone();
}

// Uses _fieldSize as it stands, so UpdateFieldSize must come first after a turn. The check for
// possible moves follows once the views show the new level.
void WaterSortEventScreenController::SwapLevel() {
    if (_flasks && _data) {
        _flasks->Show(_data->Level, _fieldSize);
    }
    if (_game) {
        _game->CheckLevelOnMovesPossibility();
    }
}

void WaterSortEventScreenController::OnLevelCompleteDone() {
    // Cleared first, so the taps bound next and the popup find the screen idle.
    _levelCompleteRunning = false;
    if (_flasks && _isSubscribed) {
        _flasks->Subscribe([this](int flask) { OnFlaskClick(flask); });
    }
    // The exchange clears the request as it reads it, so one request shows one popup.
    if (std::exchange(_requestRewardPopup, false)) {
        ShowRewardPopup();
    }
}

void WaterSortEventScreenController::ShowNoLevelAlert(IWaterSortEvent& ev) {
    // A placement that does not parse is reported as ge_screen.
    const auto where = Base::ParseEnum<Core::Analytics::OpenPlacement>(_data->Placement);
    _data->Ui->ShowAlertPopupInternal(
        ev, Core::Analytics::EventsAlertPopupType::SomethingWrong, [this] { OnPopupClosedToStartScreen(); },
        [this] { OnPopupClosedToStartScreen(); }, where.value_or(Core::Analytics::OpenPlacement::ge_screen),
        true);
}

Engine::Routine WaterSortEventScreenController::RelayoutAfterTurn() {
    for (int frame = 0; frame < TurnFrames; ++frame) {
        co_yield Engine::WaitForEndOfFrame{};
        if (WaterSortWateringCanSkeletalBehaviour* can = _garden.Can) {
            can->OnDeviceOrientationChanged();
        }
        LayoutScreen();
    }
    _turnRoutine = {};
}

void WaterSortEventScreenController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // A second turn within the three frames starts the count afresh rather than running two
    // relayouts side by side.
    if (_turnRoutine) {
        StopCoroutine(_turnRoutine);
    }
    _turnRoutine = StartCoroutine(RelayoutAfterTurn());
    if (!_data || !_flasks) {
        return;
    }
    // The pours are finished before the level is fetched again below, so the views are not rebuilt
    // under a moving flask.
    if (_game) {
        _game->OnOrientationChanged();
    }
    // The refresh would have called SwapLevel and then OnLevelCompleteDone; the rest of this
    // method does the work of both.
    _flasks->CancelFieldRefresh();
    // Must precede LayoutScreen and SwapLevel, which both read _fieldSize.
    UpdateFieldSize();
    LayoutScreen();
    IWaterSortEvent* ev = Event();
    if (ev && !IsFinished()) {
        auto level = ev->GetActualLevelSave(&_data->ScriptableData.FlaskColors);
        if (!level) {
            ShowNoLevelAlert(*ev);
            return;
        }
        _data->Level = std::move(level);
        if (_game) {
            _game->Initialize();
        }
        SwapLevel();
    }
    // The can's running sequence ends at rest, still asking for its advert.
    _levelSequence.Kill();
    if (WaterSortWateringCanSkeletalBehaviour* can = _garden.Can) {
        can->OnDeviceOrientationChanged();
    }
    if (_levelCompleteRunning) {
        UpdateWaterCanProgressBar();
        if (WaterSortFlowerSkeletalBehaviour* flower = _garden.Flower) {
            flower->OnOrientationChanged();
        }
        // A wait left running would call LevelComplete or OnLevelCompleteDone again after the
        // state has been settled here.
        if (_levelCompleteWait) {
            StopCoroutine(_levelCompleteWait);
            _levelCompleteWait = {};
        }
        _levelCompleteRunning = false;
        if (_isSubscribed) {
            _flasks->Subscribe([this](int flask) { OnFlaskClick(flask); });
        }
    }
    if (std::exchange(_requestRewardPopup, false)) {
        ShowRewardPopup();
    }
}

void WaterSortEventScreenController::ShowRewardPopupRequested() {
    // The request is kept until OnLevelCompleteDone or OnOrientationChanged picks it up.
    if (IsAnyAnimationPlayed()) {
        _requestRewardPopup = true;
        return;
    }
    ShowRewardPopup();
}

void WaterSortEventScreenController::ShowRewardPopup() {
    if (IWaterSortEvent* ev = Event()) {
        const Engine::Handle<WaterSortEventScreenController> self(this);
        ev->ShowRewardsPopup([self] {
            if (WaterSortEventScreenController* screen = self.Get()) {
                screen->OnPopupClosedToStartScreen();
            }
        });
    }
}

void WaterSortEventScreenController::OnPopupClosedToStartScreen() {
    if (_isSubscribed && _data && _data->Ui) {
        _data->Ui->OpenStartScreen();
        return;
    }
    _requestOpenStartScreen = true;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
