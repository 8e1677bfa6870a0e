/*
 * Shows one race event's standing and, when a result is still to be shown, plays the step from the
 * old standing to the next point. Open stores a copy of the settings, and ShowLogic fills the
 * texts, lays out and draws the race and schedules the tutorial and the step. The step is a chain
 * in which each part starts the next through a callback or a delay: Step, the falls and the group
 * jump, OnMoveCompleted, then OnAnimationsDone. The chain shares _settings, _group, _position and
 * _target, which DrawRace sets, so no step may run before a draw. Hiding or redrawing kills the
 * running jump, which ends the chain.
 */
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"

#include "base/Result.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/RoutineDelays.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/race/CrocoQuestRaceRules.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/anim/CrocoQuestAnimationRunner.h"
#include "events/croco_quest/ui/anim/CrocoQuestGamehostEventsInvoker.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenElementWidthConfigurator.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/shared/ui/EventScreenFader.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Handles to the screen's objects are described as references and the drawings as plain fields.
// What a showing builds up, such as _settings, _position and the subscriptions, is not described.
void CrocoQuestEventScreenVc::DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenVc>& d) {
    using T = CrocoQuestEventScreenVc;
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&T::_canvas)
        .Reference(&T::_title)
        .Reference(&T::_progress)
        .Reference(&T::_levelsLabel)
        .Reference(&T::_players)
        .Reference(&T::_playersLabel)
        .Reference(&T::_timer)
        .Reference(&T::_play)
        .Reference(&T::_playLabel)
        .Reference(&T::_back)
        .Reference(&T::_info)
        .Reference(&T::_race)
        .Reference(&T::_fader)
        .Reference(&T::_backdrop)
        .Field(&T::_racer)
        .Field(&T::_crocodile)
        .Field(&T::_river)
        .Reference(&T::_hiddenOnPreWin)
        .Reference(&T::_progressWidth)
        .Reference(&T::_playWidth);
}

void CrocoQuestEventScreenVc::Open(const CrocoQuestEventScreenSettings& settings) {
    // A copy, so the step and the callbacks outlast the caller's struct. Random and Texts inside
    // it stay borrowed pointers.
    _settings = settings;
    Core::CommonPopupSteps::ApplySorting(_canvas.Get(), settings.IsOverrideSorting, settings.SortingIndex);
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::Module::EventTypeId, settings.EventId, "um_croco_timer_d",
                          "um_croco_timer_h", "um_croco_timer_m", "um_croco_timer_s",
                          std::make_shared<Core::TimerFormatter>(settings.Texts));
    }
    // Unseen under the cover until the show fades it away.
    Shared::EventScreenFader* fader = _fader.Get();
    if (fader && settings.WithFade) {
        fader->PrepareToHide(true);
    }
    // The cover is the close: the popup's hide would end the window as soon
    // as its shrink is over, before the cover had run.
    _hideAnimation = fader && settings.WithFade ? nullptr : _popupHide;
    if (Engine::GameObject* backdrop = _backdrop.Get()) {
        backdrop->SetActive(!settings.OverScreen);
    }
    // The window may be shown again for an ordinary opening.
    for (const auto& hidden : _hiddenOnPreWin) {
        if (Engine::GameObject* object = hidden.Get()) {
            object->SetActive(!settings.IsPreWinScreen);
        }
    }
}

// The race's lower edge is derived from the button: with a button 100 high, a phone gives 24 + 100
// + 6 = 130 and a tablet 52 + 100 + 6 = 158. Without a play button the race keeps the edge it had.
void CrocoQuestEventScreenVc::LayOut() {
    const VaneUI::IWindowsManager* windows = Manager();
    Engine::Button* play = _play.Get();
    if (play) {
        Engine::RectTransform* button = play->rectTransform();
        const float y = windows && windows->IsTablet() ? PlayTabletY : PlayPhoneY;
        button->SetAnchoredPosition({button->anchoredPosition().x, y});
        if (Engine::RectTransform* race = _race.Get()) {
            race->SetOffsetMin({race->offsetMin().x, y + button->sizeDelta().y + RaceAbovePlay});
        }
    }
    for (const auto* row : {&_progressWidth, &_playWidth}) {
        if (CrocoQuestEventScreenElementWidthConfigurator* configurator = row->Get()) {
            configurator->Configure();
        }
    }
}

// Open may set _hideAnimation to null for a fading screen, so what the base left there is
// remembered here. This has to run before Open, which restores the value from _popupHide when
// there is no fade.
void CrocoQuestEventScreenVc::InitShowHideAnimations() {
    Core::CommonEventCorePopupVcBase::InitShowHideAnimations();
    _popupHide = _hideAnimation;
}

namespace {

void SetText(const Engine::Handle<Engine::TextComponent>& field, const std::string& text) {
    if (Engine::TextComponent* shown = field.Get()) {
        shown->SetText(text);
    }
}

} // namespace

// On an inactive object `then` is dropped, not kept for later, so whatever part of the step it
// would have started does not follow.
void CrocoQuestEventScreenVc::After(float seconds, std::function<void()> then) {
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(Engine::RoutineDelays::AfterSeconds(seconds, std::move(then)));
    }
}

// The base gets an empty callback because `onComplete` is called at the end, once the texts and
// the race are in place. It does not wait for the cover to fade or for the step to play.
void CrocoQuestEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    const bool withFade = _settings && _settings->WithFade;
    if (Shared::EventScreenFader* fader = _fader.Get()) {
        fader->PrepareToHide(withFade);
    }
    Core::CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        if (_settings->OnShown) {
            _settings->OnShown();
        }
        SetText(_title, _settings->Title);
        SetText(_progress, _settings->Progress);
        SetText(_levelsLabel, _settings->LevelsLabel);
        SetText(_players, _settings->Players);
        SetText(_playersLabel, _settings->PlayersLabel);
        SetText(_playLabel, _settings->PlayText);
        // A pre-win screen leaves the button as Open left it. Setting it from OffersPlay here
        // could bring back an object that _hiddenOnPreWin switched off.
        if (Engine::Button* play = _play.Get(); play && !_settings->IsPreWinScreen) {
            play->gameObject()->SetActive(_settings->OffersPlay);
        }
        // Before DrawRace, which measures the race area and scrolls it to the group: this call
        // moves that area's lower edge.
        LayOut();
        const bool step = DrawRace();
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            if (_settings->Finish) {
                timer->StartTimer(*_settings->Finish, false);
            } else {
                timer->StopTimer(true);
            }
        }
        // The cover starts to lift after the texts and the race are drawn, so an unfinished
        // picture is not seen.
        if (Shared::EventScreenFader* fader = _fader.Get(); fader && withFade) {
            fader->LaunchHide({});
        }
        // Before ScheduleStep, which reads the _waitingForTutorial set here. The other way round
        // the step would start 0.7 s after the show, under a tutorial opened at 0.5 s.
        ScheduleFirstTutorial();
        if (step) {
            ScheduleStep();
        }
    }
    if (onComplete) {
        onComplete();
    }
}

void CrocoQuestEventScreenVc::ScheduleFirstTutorial() {
    if (_settings->IsPreWinScreen || !_settings->TutorialDue || !_settings->OpenTutorial) {
        return;
    }
    // While this is set OnSubscribe connects nothing, so a press in the half second before the
    // tutorial has no effect.
    _waitingForTutorial = true;
    // The screen can be shown more than once; a true left from an earlier showing would let the
    // waiting step start at once.
    _tutorialClosed = false;
    After(TutorialDelaySeconds, [this] {
        // Marked before the opening and whatever its answer, so a tutorial that does not open
        // still counts as shown.
        if (_settings->MarkTutorialShown) {
            _settings->MarkTutorialShown();
        }
        // The flag drops after OpenTutorial returns, so an OnSubscribe that runs during the
        // opening is still held back, while the one at the tutorial's close goes through.
        const bool opened = _settings->OpenTutorial([this] { _tutorialClosed = true; });
        _waitingForTutorial = false;
        // Nothing would close it: a step waiting for it starts at once.
        if (!opened) {
            _tutorialClosed = true;
            // The earlier OnSubscribe returned without connecting the buttons, and with no
            // tutorial to close none would follow, so it is called by hand.
            OnSubscribe();
        }
    });
}

// The buttons go off at once, not when the group starts to move, so play cannot be pressed during
// the wait. Back is not among them and keeps working through the step.
void CrocoQuestEventScreenVc::ScheduleStep() {
    SetButtonsOn(false);
    if (_waitingForTutorial) {
        if (gameObject()->activeInHierarchy()) {
            // The routine watches the member itself, which the tutorial's close callback sets. The
            // step then starts without the 0.7 s delay of the ordinary path.
            StartCoroutine(Engine::RoutineDelays::WhenTrue(&_tutorialClosed, [this] { Step(); }));
        }
        return;
    }
    After(StepDelaySeconds, [this] { Step(); });
}

// Play stands for both buttons, since SetButtonsOn sets the two alike. A screen without a play
// button counts as on.
bool CrocoQuestEventScreenVc::AreButtonsOn() const {
    const Engine::Button* play = _play.Get();
    return !play || play->interactable();
}

void CrocoQuestEventScreenVc::SetButtonsOn(bool on) {
    for (const auto* button : {&_play, &_info}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(on);
        }
    }
}

bool CrocoQuestEventScreenVc::DrawRace() {
    Engine::RectTransform* area = _race.Get();
    if (!area) {
        return false;
    }
    // A jump still running would go on moving the old group, and its landing would run
    // OnMoveCompleted against the new settings.
    _jump.Kill();
    const CrocoQuestCrocodilesSettings& layout = _settings->Layout;
    const CrocoQuestRacePicture::Standing& standing = _settings->Standing;
    const VaneUI::IWindowsManager* windows = Manager();
    const CrocoQuestRacePicture::Device device{windows && windows->IsTablet(),
                                               windows && windows->Orientation() ==
                                                              VaneUI::VaneScreenOrientation::Landscape};
    CrocoQuestRacePicture::Markers markers = _settings->Markers;
    if (!markers.Racer) {
        markers.Racer = _racer;
    }
    if (!markers.Crocodile) {
        markers.Crocodile = _crocodile;
    }
    using River = CrocoQuestRacePicture::RiverDrawings;
    // Pointers to members let one loop check each drawing by itself, so settings that bring some
    // of them keep those and get the rest from the screen.
    for (auto drawing :
         {&River::Start, &River::Island, &River::Finish, &River::Chest, &River::ChestLid, &River::Strip}) {
        if (!(markers.River.*drawing)) {
            markers.River.*drawing = _river.*drawing;
        }
    }
    Engine::RectTransform* group = CrocoQuestRacePicture::Draw(*area, standing, layout, device, markers);
    _group = group;
    CrocoQuestRacePicture::ScrollToGroup(*area, group->anchoredPosition().y);
    // Laid out from the same settings, area and standing as the drawn picture, so that _target
    // meets the point the picture shows. The layout also tells how many crocodiles there are,
    // which JumpGroup's landing uses to recognise the finish.
    const auto chain = CrocoQuestPictureLayout::LayOutChain(
        layout, area->rect().width, CrocoQuestRacePicture::CrocodileSize, standing.Total, standing.Completed);
    _crocodiles = static_cast<std::uint32_t>(chain.Crocodiles.size());
    _position = standing.Completed;
    // With Completed equal to Total there is no next point, so a step in the settings is ignored.
    // With Total 5 and Completed 4 a step is still due, and it leads to point 5.
    if (!_settings->Step || standing.Completed >= standing.Total) {
        return false;
    }
    _target = CrocoQuestRacePicture::GroupPoint(chain, layout, _position + 1);
    return true;
}

// Runs after a delay or the tutorial, so the picture and the settings are checked again before
// use.
void CrocoQuestEventScreenVc::Step() {
    Engine::RectTransform* group = _group.Get();
    Engine::RectTransform* area = _race.Get();
    if (!group || !area || !_settings || !_settings->Step) {
        return;
    }
    // Before _position moves on: GatherFalling and Fall both read it as the place the group is
    // leaving.
    Fall(GatherFalling(*group));
    ++_position;
    // The crocodile left behind is done, the one landed on active.
    if (_position >= 2) {
        // Point k is the crocodile with index k - 1. Going from point 1 to point 2, _position is
        // now 2, so index 0 turns Done and index 1 Active. Leaving the start point gives _position
        // 1, with no crocodile behind.
        if (Engine::RectTransform* left = CrocoQuestRacePicture::Crocodile(*area, _position - 2)) {
            CrocoQuestRacePicture::SetCrocodileState(*left, CrocoQuestScreenCrocodileState::Done);
        }
    }
    if (Engine::RectTransform* next = CrocoQuestRacePicture::Crocodile(*area, _position - 1)) {
        CrocoQuestRacePicture::SetCrocodileState(*next, CrocoQuestScreenCrocodileState::Active);
    }
    JumpGroup(*group);
}

std::vector<Engine::RectTransform*> CrocoQuestEventScreenVc::GatherFalling(Engine::RectTransform& group) {
    const CrocoQuestScreenStep& step = *_settings->Step;
    const std::vector<Engine::RectTransform*> markers = CrocoQuestRacePicture::GroupMarkers(group);
    std::vector<std::uint32_t> shownKeys;
    // Shown rivals are matched by object name, "Rival" and the key. A key with no marker in the
    // group is left out before the falls are planned.
    for (const auto& [key, letter] : _settings->Standing.Shown) {
        if (group.Find("Rival" + std::to_string(key))) {
            shownKeys.push_back(key);
        }
    }
    const CrocoQuestPictureStep::Falls falls = CrocoQuestPictureStep::PlanFalls(
        step.UserFailed, step.FailedKeys, shownKeys, step.RealFailed, _settings->MinimalFailedCountPerMove);
    std::vector<Engine::RectTransform*> falling;
    if (Engine::Transform* player = falls.User ? group.Find("Player") : nullptr) {
        falling.push_back(player->gameObject()->rectTransform());
    }
    for (const std::uint32_t key : falls.Keys) {
        // PlanFalls has to answer with keys out of shownKeys, as the marker is used here without
        // another check.
        falling.push_back(group.Find("Rival" + std::to_string(key))->gameObject()->rectTransform());
    }
    const auto left = static_cast<std::uint32_t>(markers.size() - falling.size());
    const std::vector<std::string> names =
        _settings->Random ? CrocoQuestEnemiesUtils::GenerateNames(*_settings->Random, falls.Extra)
                          : std::vector<std::string>{};
    const std::vector<Engine::Color>& colors = _settings->Markers.Colors();
    for (std::uint32_t i = 0; i < falls.Extra; ++i) {
        const auto soFar = static_cast<std::uint32_t>(falling.size());
        const std::string name =
            i < names.size() ? names[i] : std::string(1, static_cast<char>('A' + i % 26));
        // The lower bound of 0 keeps a negative draw from becoming a huge index in the cast.
        // Without Random the colours go in order, and the remainder below wraps them, which needs
        // at least one colour.
        const auto color = _settings->Random
                               ? static_cast<std::size_t>(std::max(
                                     0, _settings->Random->Below(static_cast<std::int32_t>(colors.size()))))
                               : i;
        Engine::Image* standIn = CrocoQuestRacePicture::AddRival(
            group, "StandIn", name, colors[color % colors.size()],
            _settings->Markers.Formation(left + soFar, left + falls.Extra + soFar),
            _settings->Markers.Racer ? _settings->Markers.Racer : _racer);
        falling.push_back(standIn->rectTransform());
    }
    // Out of the group, keeping their places: into the water beside the
    // start point, or onto the crocodile the group leaves.
    Engine::RectTransform* area = _race.Get();
    Engine::RectTransform* crocodile =
        _position > 0 && area ? CrocoQuestRacePicture::Crocodile(*area, _position - 1) : nullptr;
    Engine::Transform* parent = crocodile ? static_cast<Engine::Transform*>(crocodile) : group.parent();
    int fallen = 0;
    for (Engine::RectTransform* marker : falling) {
        // The fallen get names of their own, so a search for a rival's key no longer meets them.
        // The player's marker keeps its name but leaves the group, and OnMoveCompleted relies on
        // that when it looks for "Player" there.
        if (marker->gameObject()->name() != "Player") {
            marker->gameObject()->SetName("Fall" + std::to_string(++fallen));
        }
        // Before JumpGroup, or the fallen would be carried along and take places in the new
        // formation.
        marker->SetParent(parent, true);
    }
    return falling;
}

// From a crocodile the markers sink where they are; from the start point they first jump off and
// sink when they touch the water. In that case GatherFalling has made them siblings of the group,
// so _target, a point for the group, fits them too.
void CrocoQuestEventScreenVc::Fall(const std::vector<Engine::RectTransform*>& falling) {
    const bool fromStart = _position == 0;
    for (Engine::RectTransform* marker : falling) {
        auto* image = marker->gameObject()->GetComponent<Engine::Image>();
        if (!image) {
            continue;
        }
        if (!fromStart) {
            CrocoQuestRaceJumps::Sink(*image, FallDepth, FallSeconds);
            continue;
        }
        // _target is the point the group is about to jump to. Without Random each fallen marker
        // lands 50 below it: a target of (100, 300) gives (100, 250).
        const CrocoQuestPictureStep::Landing landing =
            _settings->Random
                ? CrocoQuestPictureStep::StartPointLanding(_target.x, _target.y, *_settings->Random)
                : CrocoQuestPictureStep::Landing{_target.x, _target.y - 50};
        // The marker may be gone before its jump ends, so the callback holds a handle and checks
        // it.
        Engine::Handle<Engine::Image> held = image;
        CrocoQuestRaceJumps::JumpOff(
            *marker, {landing.X, landing.Y}, _settings->Jumps, [this] { PlaySound("croco_players_jump"); },
            [held] {
                if (Engine::Image* touched = held.Get()) {
                    CrocoQuestRaceJumps::Sink(*touched, FallDepth, FallSeconds);
                }
            });
    }
}

// The group's own jump and the markers' moves inside it run together. Taking off starts the
// markers towards their new places, and landing presses the crocodile down and carries the step
// on.
void CrocoQuestEventScreenVc::JumpGroup(Engine::RectTransform& group) {
    Engine::Handle<Engine::RectTransform> held = &group;
    const float formationSeconds = _settings->Jumps.JumpDuration;
    const auto onTakeOff = [this, held, formationSeconds] {
        PlaySound("croco_players_jump");
        Engine::RectTransform* shown = held.Get();
        if (!shown) {
            return;
        }
        // The markers left close up into their formation.
        const std::vector<Engine::RectTransform*> markers = CrocoQuestRacePicture::GroupMarkers(*shown);
        const auto amount = static_cast<std::uint32_t>(markers.size());
        // The formation is asked for the number left, so the gaps of the fallen close. A marker 60
        // high is placed 30 above its formation point, and the move takes as long as the jump.
        for (std::uint32_t i = 0; i < amount; ++i) {
            const float half = markers[i]->sizeDelta().y / 2;
            Engine::Tweens::AnchoredPosition(
                markers[i], _settings->Markers.Formation(i, amount) + Engine::Vector2{0, half},
                formationSeconds)
                .SetLink(markers[i]->gameObject());
        }
    };
    const auto onLanded = [this] {
        // The finish has no crocodile to take the group's weight.
        Engine::RectTransform* area = _race.Get();
        // With 4 crocodiles, point 4 has index 3 and passes, while point 5 has index 4 and is the
        // finish. The first test keeps the unsigned subtraction from wrapping at 0.
        if (area && _position >= 1 && _position - 1 < _crocodiles) {
            if (Engine::RectTransform* crocodile = CrocoQuestRacePicture::Crocodile(*area, _position - 1)) {
                CrocoQuestRacePicture::PlayersDown(*crocodile);
            }
        }
        OnMoveCompleted();
    };
    // Kept so that DrawRace and OnHidden can stop it; a killed jump must not reach the landing on
    // a hidden screen.
    _jump = CrocoQuestRaceJumps::GroupJump(group, _target, _settings->Jumps, onTakeOff, onLanded);
}

void CrocoQuestEventScreenVc::PlaySound(const char* sound) const {
    if (_settings && _settings->PlaySound) {
        _settings->PlaySound(sound);
    }
}

void CrocoQuestEventScreenVc::OnMoveCompleted() {
    if (!_settings || !_settings->Step) {
        return;
    }
    const CrocoQuestScreenStep& step = *_settings->Step;
    // Until now the texts showed the standing before the step; the new values wait for the landing
    // so they do not give the result away.
    SetText(_progress, step.ProgressAfter);
    SetText(_players, step.PlayersAfter);
    if (Engine::RectTransform* group = _group.Get()) {
        const auto shown = static_cast<std::uint32_t>(CrocoQuestRacePicture::GroupMarkers(*group).size());
        // The player's marker is not a rival.
        const std::uint32_t rivals = shown > 0 && group->Find("Player") ? shown - 1 : shown;
        // The count covers rivals without a marker. With 12 rivals left and 5 markers including
        // the player's, 4 rivals are visible and the count is 8. Fewer rivals than markers gives
        // 0, where an unsigned subtraction would wrap.
        CrocoQuestRacePicture::SetRivalsCount(*group,
                                              step.RivalsAfter > rivals ? step.RivalsAfter - rivals : 0);
    }
    // Asked before the finish, so a lost last level gets neither the pulse nor the rewards, even
    // though the rivals land there.
    if (step.UserFailed) {
        PlaySound("croco_user_fail");
        After(AfterStepSeconds, [this] { OnAnimationsDone(); });
        return;
    }
    // Standing is the one before the step, hence the + 1. With Total 5, Completed 3 makes 4 and
    // the race goes on; Completed 4 makes 5 and the finish follows.
    if (_settings->Standing.Completed + 1 < _settings->Standing.Total) {
        After(AfterStepSeconds, [this] { OnAnimationsDone(); });
        return;
    }
    PlaySound("croco_finish");
    PulseFinish([this] {
        // Handed to the popup as its close callback, or called here when no popup opened, so the
        // buttons return by the same path in both cases.
        const auto later = [this] { After(AfterStepSeconds, [this] { OnAnimationsDone(); }); };
        if (!_settings->ShowRewards || !_settings->ShowRewards(later)) {
            later();
        }
    });
}

void CrocoQuestEventScreenVc::OnAnimationsDone() {
    SetButtonsOn(true);
    if (_settings && _settings->IsPreWinScreen) {
        // Set before Close, as the hide may reach OnHidden during that call and EndPreWin does
        // nothing without the flag. The return below also means that a loss on a pre-win screen
        // opens no start screen.
        _waitingAsPreWin = true;
        if (Manager()) {
            Manager()->Close<CrocoQuestEventScreenVc>(false);
        }
        return;
    }
    if (_settings && _settings->Step && _settings->Step->UserFailed && _settings->OpenStartScreen) {
        // A copy: opening the start screen closes this one.
        const auto open = _settings->OpenStartScreen;
        open();
    }
}

void CrocoQuestEventScreenVc::PulseFinish(std::function<void()> onDone) {
    Engine::RectTransform* area = _race.Get();
    Engine::Transform* picture = area ? area->Find("Picture") : nullptr;
    Engine::Transform* finish = picture ? picture->Find("Finish") : nullptr;
    Engine::Transform* chest = finish ? finish->Find("Chest") : nullptr;
    auto* runner = chest ? chest->gameObject()->GetComponent<CrocoQuestAnimationRunner>() : nullptr;
    Engine::KeyframeAnimator* animator = runner ? runner->_animation.Get() : nullptr;
    // Any missing link, from the race area down to the animator, ends here. The pulse is skipped
    // but onDone still runs, so the rewards and the buttons do not hang on the drawing.
    if (!animator) {
        onDone();
        return;
    }
    const Engine::Handle<CrocoQuestGamehostEventsInvoker> invoker(
        chest->gameObject()->GetComponent<CrocoQuestGamehostEventsInvoker>());
    // Once, at the pulse's end, with the chest open.
    _chestPulsed = animator->complete().Subscribe([this, invoker, onDone = std::move(onDone)](int) {
        _chestPulsed.Reset();
        if (const CrocoQuestGamehostEventsInvoker* calls = invoker.Get()) {
            calls->InvokeEventByKey(CrocoQuestRacePicture::ChestOpenKey);
        }
        onDone();
    });
    // Started after the subscription, so the end of even a very short clip is heard.
    runner->PlayByClipName(std::string(CrocoQuestRacePicture::ChestPulseClip));
}

namespace {
// The error kind that Capture needs for a throw; what is reported is the message.
enum class HideFailure { Threw };
} // namespace

void CrocoQuestEventScreenVc::HideLogic(std::function<void()> onComplete) {
    const auto hidden = Base::Capture(HideFailure::Threw, [this] {
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            timer->StopTimer(false);
        }
        if (_settings && _settings->OnHide) {
            _settings->OnHide();
        }
    });
    if (!hidden) {
        CrocoQuestAnalytics::ScreenHideException(hidden.Error().message);
    }
    Shared::EventScreenFader* fader = _fader.Get();
    // Without a cover the popup's own hide does the work; Open left _hideAnimation in place for
    // this case.
    if (!fader || !_settings || !_settings->WithFade) {
        Core::CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
        return;
    }
    // The window hides once the cover is opaque.
    const Engine::Handle<CrocoQuestEventScreenVc> self(this);
    // The handle covers a screen destroyed while the cover runs; `onComplete` is then not called.
    // The lambda is mutable so that `onComplete` can be moved out of it, which suits a single run.
    fader->LaunchShow([self, onComplete = std::move(onComplete)]() mutable {
        if (CrocoQuestEventScreenVc* screen = self.Get()) {
            // Named with its class to reach the base directly. A plain HideLogic would come back
            // to this override and launch the cover again.
            screen->Core::CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
        }
    });
}

void CrocoQuestEventScreenVc::OnHidden() {
    EndPreWin();
    _jump.Kill();
    _chestPulsed.Reset();
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
}

void CrocoQuestEventScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    Core::CommonEventCorePopupVcBase::OnOrientationChanged(orientation);
    // Two turns in quick succession leave one pending fit, for the later orientation.
    StopCoroutine(_rotation);
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    _rotation = StartCoroutine(Engine::RoutineDelays::AfterFrames(3, [this, orientation] {
        // Before Fit, which works on the area whose lower edge this moves. The picture is fitted
        // and not redrawn, because DrawRace would kill a running jump.
        LayOut();
        if (Engine::RectTransform* area = _race.Get()) {
            CrocoQuestRacePicture::Fit(*area, orientation == VaneUI::VaneScreenOrientation::Landscape);
        }
    }));
}

void CrocoQuestEventScreenVc::OnDestroy() {
    Core::CommonEventCorePopupVcBase::OnDestroy();
    // Covers a pre-win screen destroyed before it was hidden. After an ordinary OnHidden the flag
    // is already down and nothing runs twice.
    EndPreWin();
}

void CrocoQuestEventScreenVc::EndPreWin() {
    if (!_waitingAsPreWin || !_settings) {
        return;
    }
    // Lowered before the callback runs, so a hide or destroy that the callback causes finds
    // nothing left to do.
    _waitingAsPreWin = false;
    // Once: a copy, the settings may go with the callback's work.
    const auto callback = std::move(_settings->PreWinScreenCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _settings->PreWinScreenCallback = {};
    if (callback) {
        callback();
    }
}

void CrocoQuestEventScreenVc::OnSubscribe() {
    // The tutorial's own close puts the screen back on top.
    if (_waitingForTutorial) {
        return;
    }
    if (Engine::Button* info = _info.Get()) {
        // Assigning replaces an earlier subscription, so a second call, such as the one from
        // ScheduleFirstTutorial, does not make one press count twice.
        _infoClick = info->onClick().Subscribe([this] { OnInfo(); });
    }
    if (Engine::Button* play = _play.Get()) {
        _playClick = play->onClick().Subscribe([this] { OnPlay(); });
    }
    if (Engine::Button* back = _back.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBack(); });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] { OnBack(); });
    }
}

void CrocoQuestEventScreenVc::OnUnsubscribe() {
    _infoClick = {};
    _playClick = {};
    _backClick = {};
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

void CrocoQuestEventScreenVc::OnPlay() {
    if (!_settings) {
        return;
    }
    // Copies: starting the game may close this window and its settings.
    const auto click = _settings->SoundClick;
    const auto report = _settings->SendAction;
    const auto play = _settings->OnPlay;
    if (click) {
        click();
    }
    if (report) {
        report("play");
    }
    if (play) {
        // Comes last, and nothing after it touches the screen, which may be gone by then.
        play();
    }
}

void CrocoQuestEventScreenVc::OnInfo() {
    if (!_settings) {
        return;
    }
    if (_settings->SoundClick) {
        _settings->SoundClick();
    }
    if (_settings->SendAction) {
        _settings->SendAction("tutorial");
    }
    if (_settings->OpenTutorial) {
        // An empty close callback: a tutorial opened by hand has no step waiting for it.
        _settings->OpenTutorial({});
    }
}

// Serves both the back button and the back key. The callbacks are copied for the same reason as in
// OnPlay, and without an OnBack the windows manager goes back itself.
void CrocoQuestEventScreenVc::OnBack() {
    if (!_settings) {
        return;
    }
    const auto click = _settings->SoundClick;
    const auto report = _settings->SendAction;
    const auto back = _settings->OnBack;
    if (click) {
        click();
    }
    if (report) {
        report("back");
    }
    if (back) {
        back();
    } else if (Manager()) {
        Manager()->Back();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
