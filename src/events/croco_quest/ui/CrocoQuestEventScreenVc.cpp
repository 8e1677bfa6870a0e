/*
 * Shows the race and plays its latest step once. Open stores the settings; ShowLogic then fills
 * the texts, draws the race, starts the countdown, and schedules the first tutorial and the step.
 * A step runs through Step, Jump, OnMoveCompleted and OnAnimationsDone, and the play and info
 * buttons stay off from its scheduling to its end. Delays are coroutines on this object, while the
 * movements are tweens that hold handles, as the objects they move may be destroyed first.
 */
#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"

#include "base/Result.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/race/CrocoQuestRaceRules.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Just the template's parts are listed. The settings, the drawn group and the fallers belong to
// one showing and are set by Open and DrawRace.
void CrocoQuestEventScreenVc::DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenVc>& d) {
    using T = CrocoQuestEventScreenVc;
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&T::_canvas)
        .Reference(&T::_title)
        .Reference(&T::_progress)
        .Reference(&T::_timer)
        .Reference(&T::_play)
        .Reference(&T::_playLabel)
        .Reference(&T::_back)
        .Reference(&T::_info)
        .Reference(&T::_race);
}

// Has to come before the show, which draws nothing without settings. The screen keeps its own
// copy, so DrawRace can clear the step in it without touching the caller's.
void CrocoQuestEventScreenVc::Open(const CrocoQuestEventScreenSettings& settings) {
    _settings = settings;
    Core::CommonPopupSteps::ApplySorting(_canvas.Get(), settings.IsOverrideSorting, settings.SortingIndex);
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(106, settings.EventId, "um_croco_timer_d", "um_croco_timer_h", "um_croco_timer_m",
                          "um_croco_timer_s", std::make_shared<Core::TimerFormatter>(settings.Texts));
    }
}

namespace {

// The parameters are taken by value on purpose: a coroutine goes on after its caller has returned,
// and a reference to the caller's function would dangle by then.
Engine::Routine Delayed(float seconds, std::function<void()> then) {
    co_yield Engine::WaitForSeconds{seconds};
    then();
}

Engine::Routine AfterFrames(int frames, std::function<void()> then) {
    co_yield Engine::WaitForFrames{frames};
    then();
}

// Reads the flag through the pointer each time the condition is tested, so the flag must live as
// long as the routine; here it is a member of the screen that runs it.
Engine::Routine WhenTrue(const bool* flag, std::function<void()> then) {
    co_yield Engine::WaitUntil{[flag] { return *flag; }};
    then();
}

void SetText(const Engine::Handle<Engine::TextComponent>& field, const std::string& text) {
    if (Engine::TextComponent* shown = field.Get()) {
        shown->SetText(text);
    }
}

} // namespace

void CrocoQuestEventScreenVc::After(float seconds, std::function<void()> then) {
    // On an inactive object nothing is started and `then` is dropped, not called later.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(Delayed(seconds, std::move(then)));
    }
}

void CrocoQuestEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    // The base gets an empty callback because onComplete is called at the end of this method, with
    // or without settings. It does not wait for the tutorial or the step, which are still pending
    // then.
    Core::CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        if (_settings->OnShown) {
            _settings->OnShown();
        }
        SetText(_title, _settings->Title);
        SetText(_progress, _settings->Progress);
        SetText(_playLabel, _settings->PlayText);
        const std::optional<Engine::Vector2> step = DrawRace();
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            if (_settings->Finish) {
                timer->StartTimer(*_settings->Finish, false);
            } else {
                timer->StopTimer(true);
            }
        }
        // Must come before ScheduleStep, which looks at _waitingForTutorial to decide whether to
        // wait for the tutorial or for a plain delay.
        ScheduleFirstTutorial();
        if (step) {
            ScheduleStep(*step);
        }
    }
    if (onComplete) {
        onComplete();
    }
}

void CrocoQuestEventScreenVc::ScheduleFirstTutorial() {
    if (!_settings->TutorialDue || !_settings->OpenTutorial) {
        return;
    }
    // Stays set until the tutorial has been opened; OnSubscribe does nothing in the meantime, so
    // the screen's buttons and the escape key are not connected yet.
    _waitingForTutorial = true;
    _tutorialClosed = false;
    After(TutorialDelaySeconds, [this] {
        // Marked as shown before it is opened, so it counts as shown even if opening fails.
        if (_settings->MarkTutorialShown) {
            _settings->MarkTutorialShown();
        }
        const bool opened = _settings->OpenTutorial([this] { _tutorialClosed = true; });
        _waitingForTutorial = false;
        // Nothing would close it: a step waiting for it starts at once.
        if (!opened) {
            // No closing tutorial will bring the screen back on top, so the clicks are connected
            // here, now that the waiting flag is cleared.
            _tutorialClosed = true;
            OnSubscribe();
        }
    });
}

void CrocoQuestEventScreenVc::ScheduleStep(Engine::Vector2 by) {
    // Switched on again in OnAnimationsDone. The back button is not affected, so the player can
    // leave during the animation.
    SetButtonsOn(false);
    if (_waitingForTutorial) {
        if (gameObject()->activeInHierarchy()) {
            // The step follows the closing of the tutorial directly, without StepDelaySeconds.
            StartCoroutine(WhenTrue(&_tutorialClosed, [this, by] { Step(by); }));
        }
        return;
    }
    After(StepDelaySeconds, [this, by] { Step(by); });
}

bool CrocoQuestEventScreenVc::AreButtonsOn() const {
    const Engine::Button* play = _play.Get();
    // A screen without a play button counts as having its buttons on.
    return !play || play->interactable();
}

void CrocoQuestEventScreenVc::SetButtonsOn(bool on) {
    for (const auto* button : {&_play, &_info}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(on);
        }
    }
}

// Draws the standing and returns how far the group has to move, or nothing if it stands still. For
// a step it also puts the group back at the start, adds the fallers and remembers where they may
// leap to.
std::optional<Engine::Vector2> CrocoQuestEventScreenVc::DrawRace() {
    Engine::RectTransform* area = _race.Get();
    if (!area) {
        return std::nullopt;
    }
    // An earlier jump would go on moving the group and then report its end, so it is stopped
    // before the race is drawn anew.
    _jump.Kill();
    _fallers.clear();
    const CrocoQuestCrocodilesSettings& layout = _settings->Layout;
    const CrocoQuestRacePicture::Standing& standing = _settings->Standing;
    const VaneUI::IWindowsManager* windows = Manager();
    const CrocoQuestRacePicture::Device device{windows && windows->IsTablet(),
                                               windows && windows->Orientation() ==
                                                              VaneUI::VaneScreenOrientation::Landscape};
    Engine::RectTransform* group = CrocoQuestRacePicture::Draw(*area, standing, layout, device);
    _group = group;
    // Starting from 2 with 3 completed is a win, drawn from point 2 to point 3. Starting from 2
    // with 2 completed and the player failed is a loss, if the total is above 2: the group still
    // moves on to point 3, without the player.
    const bool won = _settings->StepFrom && *_settings->StepFrom < standing.Completed;
    const bool lost = _settings->StepFrom && _settings->UserFailed && standing.Completed < standing.Total;
    if (!won && !lost) {
        CrocoQuestRacePicture::ScrollToGroup(*area, group->anchoredPosition().y);
        return std::nullopt;
    }
    // On a loss the chain is laid out one crocodile further, so that the point the group jumps to
    // exists. Completed is below Total in that case, so the extra one stays within the race.
    const auto chain =
        CrocoQuestPictureLayout::LayOutChain(layout, area->rect().width, CrocoQuestRacePicture::CrocodileSize,
                                             standing.Total, standing.Completed + (lost ? 1 : 0));
    const Engine::Vector2 from = CrocoQuestRacePicture::GroupPoint(chain, layout, *_settings->StepFrom);
    // On a win the group was just drawn at its final place, so that place has to be read before
    // the group is moved back to the start.
    const Engine::Vector2 to = lost ? CrocoQuestRacePicture::GroupPoint(chain, layout, standing.Completed + 1)
                                    : group->anchoredPosition();
    group->SetAnchoredPosition(from);
    // The opening scroll brings the step's start into view.
    CrocoQuestRacePicture::ScrollToGroup(*area, from.y);
    // However many fell, no more than MostFallersDrawn are shown. Without a random source they are
    // added with an empty list of letters.
    const std::uint32_t drawn = std::min(_settings->Fallen, CrocoQuestRacePicture::MostFallersDrawn);
    std::vector<std::string> letters;
    if (_settings->Random) {
        letters = CrocoQuestEnemiesUtils::GenerateNames(*_settings->Random, drawn);
    }
    for (Engine::Image* faller : CrocoQuestRacePicture::AddFallers(*group, from, letters, drawn)) {
        _fallers.emplace_back(faller);
    }
    // Needs StepFrom, which is cleared just below.
    _fallFromStart = *_settings->StepFrom == 0;
    _fallTo = to;
    // Shown once: a reopened screen stands still.
    _settings->StepFrom.reset();
    return to - from;
}

// Takes an offset, not a target, and adds it to where the group is now: from (10, 40) by (30, 60)
// leads to (40, 100).
void CrocoQuestEventScreenVc::Step(Engine::Vector2 by) {
    Engine::RectTransform* group = _group.Get();
    if (!group || !_settings) {
        return;
    }
    const Engine::Vector2 from = group->anchoredPosition();
    // The player is a child of the group and has to be taken out before the jump, or he would be
    // carried along with it.
    if (_settings->UserFailed) {
        FallPlayer();
    }
    Fall();
    Jump(from, from + by);
}

namespace {

// Moves `rect` from `from` to `to` with an arc of `height` on top over
// `seconds`, linked to the rect's object.
Engine::Tween Arc(Engine::RectTransform* rect, Engine::Vector2 from, Engine::Vector2 to, float height,
                  float seconds) {
    // The tween runs on after this call, so it holds a handle and checks it at each update instead
    // of keeping a raw pointer. `rect` itself must not be null here.
    Engine::Handle<Engine::RectTransform> target = rect;
    return Engine::Tweens::Value(
               0, 1, seconds,
               [target, from, to, height](float t) {
                   if (Engine::RectTransform* moved = target.Get()) {
                       const Engine::Vector2 at = from + (to - from) * t;
                       moved->SetAnchoredPosition({at.x, at.y + CrocoQuestPictureStep::ArcHeight(height, t)});
                   }
               })
        .SetEase(Engine::Ease::OutQuad)
        .SetLink(rect->gameObject());
}

} // namespace

// A rise of 120 gives an arc of 40; a rise of 30 would give 10 and is lifted to the minimum of 24.
// The tween is kept in _jump so that a redraw or a hide can stop it.
void CrocoQuestEventScreenVc::Jump(Engine::Vector2 from, Engine::Vector2 to) {
    // A straight move with an arc on top, its height a third of the rise.
    const float height = std::max(24.0f, (to.y - from.y) / 3);
    _jump = Arc(_group.Get(), from, to, height, JumpSeconds).OnComplete([this] { OnMoveCompleted(); });
}

namespace {

// Sinks `image` by `depth` while it fades over `seconds`, then destroys it.
void Sink(Engine::Image* image, float depth, float seconds) {
    Engine::RectTransform* rect = image->rectTransform();
    Engine::Tweens::AnchoredPositionY(rect, rect->anchoredPosition().y - depth, seconds)
        .SetLink(image->gameObject());
    // The move and the fade take equally long, and the fade's end removes the object. The handle
    // covers the case that the object has already gone by then.
    Engine::Handle<Engine::GameObject> node = image->gameObject();
    Engine::Tweens::Alpha(image, 0, seconds).SetLink(image->gameObject()).OnComplete([node] {
        if (Engine::GameObject* gone = node.Get()) {
            Engine::Object::Destroy(gone);
        }
    });
}

} // namespace

// In a step from the start the fallers first leap towards the group's target and sink where they
// land. In later steps they sink where they are.
void CrocoQuestEventScreenVc::Fall() {
    for (const Engine::Handle<Engine::Image>& faller : _fallers) {
        Engine::Image* image = faller.Get();
        if (!image) {
            continue;
        }
        if (!_fallFromStart) {
            Sink(image, FallDepth, FallSeconds);
            continue;
        }
        // Without a random source they all land at one spot, 50 below the target: (100, 300) gives
        // (100, 250).
        const CrocoQuestPictureStep::Landing landing =
            _settings->Random
                ? CrocoQuestPictureStep::StartPointLanding(_fallTo.x, _fallTo.y, *_settings->Random)
                : CrocoQuestPictureStep::Landing{_fallTo.x, _fallTo.y - 50};
        Engine::RectTransform* rect = image->rectTransform();
        // The callback copies the handle, because the list it comes from is emptied at the end of
        // this method, long before the leap is over.
        Arc(rect, rect->anchoredPosition(), {landing.X, landing.Y}, FailJumpHeight, FailJumpSeconds)
            .OnComplete([faller] {
                if (Engine::Image* landed = faller.Get()) {
                    Sink(landed, FallDepth, FallSeconds);
                }
            });
    }
    _fallers.clear();
}

void CrocoQuestEventScreenVc::FallPlayer() {
    Engine::RectTransform* group = _group.Get();
    Engine::Transform* player = group ? group->Find("Player") : nullptr;
    auto* image = player ? player->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image) {
        return;
    }
    // Left behind in the water where the group stood.
    const Engine::Vector2 at =
        group->anchoredPosition() + player->gameObject()->rectTransform()->anchoredPosition();
    // An anchored position counts from the parent, so it is set again after the change of parent.
    // With the group at (100, 200) and the player at (0, 10) inside it, he is placed at (100,
    // 210).
    player->SetParent(group->parent(), false);
    player->gameObject()->rectTransform()->SetAnchoredPosition(at);
    Sink(image, FallDepth, FallSeconds);
}

// The step ends in one of three ways: a failure plays its sound, a step in mid-race ends quietly,
// and the last step plays the finish sound, pulses the chest and offers the rewards. Each leads to
// OnAnimationsDone after a delay.
void CrocoQuestEventScreenVc::OnMoveCompleted() {
    if (!_settings) {
        return;
    }
    // The text changes on landing; until then the screen shows the progress from before the step.
    SetText(_progress, _settings->ProgressAfter);
    const auto play = [this](const char* sound) {
        if (_settings->PlaySound) {
            _settings->PlaySound(sound);
        }
    };
    if (_settings->UserFailed) {
        play("croco_user_fail");
        After(AfterStepSeconds, [this] { OnAnimationsDone(); });
        return;
    }
    if (_settings->Standing.Completed < _settings->Standing.Total) {
        After(AfterStepSeconds, [this] { OnAnimationsDone(); });
        return;
    }
    play("croco_finish");
    PulseFinish([this] {
        const auto later = [this] { After(AfterStepSeconds, [this] { OnAnimationsDone(); }); };
        // If the rewards are shown, they are given `later` to call when they are done. If there
        // are none, or the call returns false, the screen goes on by itself; otherwise the buttons
        // would stay off.
        if (!_settings->ShowRewards || !_settings->ShowRewards(later)) {
            later();
        }
    });
}

void CrocoQuestEventScreenVc::OnAnimationsDone() {
    // Comes before the start screen is opened, as that closes this one. After a win nothing more
    // happens here.
    SetButtonsOn(true);
    if (_settings && _settings->UserFailed && _settings->OpenStartScreen) {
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
    // With any part of the path to the chest missing the pulse is skipped but onDone still runs,
    // as the rest of the ending depends on it.
    if (!chest) {
        onDone();
        return;
    }
    Engine::Handle<Engine::GameObject> held = chest->gameObject();
    // Two yoyo loops of half the time each: the chest grows in the first and returns to its size
    // in the second, so the whole pulse takes PulseSeconds.
    Engine::Tweens::LocalScale(chest, {PulseScale, PulseScale, 1}, PulseSeconds / 2)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetLink(chest->gameObject())
        .OnComplete([held, onDone = std::move(onDone)] {
            // The pulse ends with the chest open.
            Engine::Transform* lid = held.Get() ? held.Get()->transform()->Find("Lid") : nullptr;
            if (lid) {
                lid->gameObject()->rectTransform()->SetAnchoredPosition(
                    {0, CrocoQuestRacePicture::ChestLidShutY + CrocoQuestRacePicture::ChestLidRise});
            }
            onDone();
        });
}

namespace {
// The one error value that HideLogic gives to Capture for anything thrown in its body.
enum class HideFailure { Threw };
} // namespace

void CrocoQuestEventScreenVc::HideLogic(std::function<void()> onComplete) {
    // OnHide is the caller's code and may throw. The failure is caught and reported, and the
    // base's HideLogic still runs, so the window closes and onComplete is passed on.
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
    Core::CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CrocoQuestEventScreenVc::OnHidden() {
    // A jump cut off by hiding must not go on moving the group or finish the step on a hidden
    // screen.
    _jump.Kill();
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
}

void CrocoQuestEventScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    Core::CommonEventCorePopupVcBase::OnOrientationChanged(orientation);
    // Drops a fit still waiting from an earlier turn, so two quick turns lead to one fit, for the
    // later orientation.
    StopCoroutine(_rotation);
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    // The fit waits three frames after the turn and looks the race area up again then.
    _rotation = StartCoroutine(AfterFrames(3, [this, orientation] {
        if (Engine::RectTransform* area = _race.Get()) {
            CrocoQuestRacePicture::Fit(*area, orientation == VaneUI::VaneScreenOrientation::Landscape);
        }
    }));
}

void CrocoQuestEventScreenVc::OnSubscribe() {
    // The tutorial's own close puts the screen back on top.
    if (_waitingForTutorial) {
        return;
    }
    if (Engine::Button* info = _info.Get()) {
        _infoClick = info->onClick().Subscribe([this] { OnInfo(); });
    }
    if (Engine::Button* play = _play.Get()) {
        _playClick = play->onClick().Subscribe([this] { OnPlay(); });
    }
    if (Engine::Button* back = _back.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBack(); });
    }
    // Escape does the same as the cross.
    if (Manager()) {
        Manager()->SetOnEscape([this] { OnBack(); });
    }
}

// Undoes all that OnSubscribe connects, including the escape handler, which captures this screen.
void CrocoQuestEventScreenVc::OnUnsubscribe() {
    _infoClick = {};
    _playClick = {};
    _backClick = {};
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

// Each callback is optional. The sound and the report come first, since the window may be gone
// once play has run.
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
        // The empty callback means that nothing waits for this tutorial to close, unlike the first
        // one, which may hold back a step.
        _settings->OpenTutorial({});
    }
}

void CrocoQuestEventScreenVc::OnBack() {
    if (!_settings) {
        return;
    }
    // Copied for the same reason as in OnPlay: going back may close the window while its callbacks
    // are still running.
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
        // The settings' own way back takes precedence; the window manager is asked only if there
        // is none.
        back();
    } else if (Manager()) {
        Manager()->Back();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
