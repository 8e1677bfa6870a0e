/*
 * Plays an opening of the holiday's screen in one of three ways, chosen by which class the
 * strategy made. The constructor takes a snapshot of the steps data and index, OnShow lays the
 * panel out from it, and OnSubscribe starts whatever moves, so the three must run in that order.
 * For newly won stages OnSubscribe builds one long sequence: its callbacks read
 * `_levelsPanelIndex` when they play, and the end of a stage moves that index on for the next one.
 * The sequence's callbacks capture `this`, which is why hiding and destruction both kill it.
 */
#include "events/holiday/ui/screen/EventPreparationScreenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/screen/EventPreparationGiftBoxAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/screen/EventPreparationScreenSettings.h"
#include "events/holiday/ui/screen/EventPreparationScreenStrategy.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"
#include "events/holiday/ui/steps/EventPreparationStepItem.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace Helper = EventPreparationScreenHelper;
namespace Tweens = Engine::Tweens;
using PackageType = Core::Records::EventPackageType;

namespace {
// A null panel, or one without a scroll component, is skipped, so callers pass the view's panel
// unchecked.
void SetManualScrolling(EventPreparationStepsPanel* panel, bool on) {
    if (Engine::ScrollRect* scroll = panel ? panel->ScrollRect.Get() : nullptr) {
        scroll->SetEnabled(on);
    }
}
} // namespace

void EventPreparationScreenAnimationBase::ConfigurePanel(bool updateProgress) {
    EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
    if (!panel) {
        return;
    }
    EventPreparationScreenController* screen = &_strategy.Screen();
    // The panel keeps the click callback, so it holds a handle and not the bare pointer: a click
    // after the screen is gone finds null and does nothing.
    const Engine::Handle<EventPreparationScreenController> held = screen;
    panel->Configure(
        _strategy.Settings().EventId, _levelsPanelData, updateProgress,
        [held](EventPreparationStepItem& item) {
            if (EventPreparationScreenController* alive = held.Get()) {
                alive->OnLevelsPanelItemClick(item);
            }
        },
        true);
}

EventPreparationScreenAnimationCompleted::EventPreparationScreenAnimationCompleted(
    EventPreparationScreenStrategyBase& strategy)
    : EventPreparationScreenAnimationBase(strategy) {
    // Without an event the data stays empty and the index 0; OnShow still configures the panel
    // with them.
    if (PreparationEvent* event = strategy.Event()) {
        std::tie(_levelsPanelData, _levelsPanelIndex) =
            Helper::GetDataForLevelsPanel(*event, event->EventProgress(), event->IsWin(), false);
    }
}

void EventPreparationScreenAnimationCompleted::OnShow() {
    ConfigurePanel(false);
    if (EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel()) {
        panel->ForceScrollToIndex(_levelsPanelIndex);
        panel->gameObject()->SetActive(false); // a completed screen shows no steps
    }
}

void EventPreparationScreenAnimationCompleted::OnSubscribe() {
    // At most one popup opens from here: the avatar reward is tried only when the finish-win popup
    // reports that it did not open.
    if (!_strategy.TryOpenFinishWinPopup()) {
        _strategy.TryOpenRewardAvatarPopup();
    }
}

EventPreparationScreenAnimationNoNewItems::EventPreparationScreenAnimationNoNewItems(
    EventPreparationScreenStrategyBase& strategy)
    : EventPreparationScreenAnimationBase(strategy) {
    if (PreparationEvent* event = strategy.Event()) {
        std::tie(_levelsPanelData, _levelsPanelIndex) =
            Helper::GetDataForLevelsPanel(*event, event->EventProgress(), event->IsWin(), false);
    }
}

void EventPreparationScreenAnimationNoNewItems::OnShow() {
    ConfigurePanel(false);
    EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
    if (panel) {
        // Starts one step short of the current one, so that RunStartAnimation has a step to
        // travel: for index 4 the panel opens at 3 and then moves to 4.
        panel->ForceScrollToIndex(_levelsPanelIndex - 1);
        SetManualScrolling(panel, false);
        if (!_strategy.Settings().ScorePointsStepsPanel) {
            // A frame later, once the panel's items are live.
            const Engine::Handle<EventPreparationStepsPanel> held = panel;
            Tweens::DelayedCall(0, [held] {
                if (EventPreparationStepsPanel* alive = held.Get()) {
                    alive->SetGiftScale(0);
                }
            }).SetLink(panel->gameObject());
        }
    }
    // Controls stay off until RunStartAnimation calls back; every path through OnSubscribe must
    // therefore lead to turning them on.
    _strategy.SetControlsInteractable(false, false);
}

void EventPreparationScreenAnimationNoNewItems::OnSubscribe() {
    EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
    if (!panel) {
        // With no panel there is no animation to call back, so the controls OnShow turned off are
        // returned here.
        OnStartAnimationCompleted();
        return;
    }
    const Engine::Handle<EventPreparationStepsPanel> held = panel;
    EventPreparationScreenStrategyBase* strategy = &_strategy;
    panel->RunStartAnimation(_levelsPanelIndex, [held, strategy] {
        if (held.Get()) {
            strategy->SetControlsInteractable(true, true);
        }
    });
}

void EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted() {
    _strategy.SetControlsInteractable(true, true);
}

EventPreparationScreenAnimationNewItems::EventPreparationScreenAnimationNewItems(
    EventPreparationScreenStrategyBase& strategy, std::vector<Info> awarded)
    : EventPreparationScreenAnimationBase(strategy), _awardedLevelsInfoList(std::move(awarded)),
      _shader(Engine::Material::MultiplyThenOverlayShader) {
    if (PreparationEvent* event = strategy.Event()) {
        // The panel opens on the first stage not yet awarded, not on the event's present one. With
        // a stored cursor of 2 and a progress of 4, it is built for step 3 and, as 3 < 4, with
        // full progress. With a progress of 3 the flag is false unless the event is won.
        const std::int32_t last = event->Data().GetLastAwardedEventProgress(event->Segment());
        const bool needFullProgress = last + 1 < event->EventProgress() || event->IsWin();
        std::tie(_levelsPanelData, _levelsPanelIndex) =
            Helper::GetDataForLevelsPanel(*event, last + 1, false, needFullProgress);
    }
}

EventPreparationScreenAnimationNewItems::~EventPreparationScreenAnimationNewItems() {
    // The callbacks use `this`; none may run once the object is gone.
    _animation.Kill();
}

void EventPreparationScreenAnimationNewItems::OnShow() {
    ConfigurePanel(true);
    EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
    if (panel) {
        panel->ForceScrollToIndex(_levelsPanelIndex);
        SetManualScrolling(panel, false);
    }
    _strategy.SetControlsInteractable(false, false);
}

void EventPreparationScreenAnimationNewItems::OnHide() {
    _animation.Kill();
}

// A sound the event's resources lack is skipped silently.
void EventPreparationScreenAnimationNewItems::PlaySound(const char* id) const {
    const std::uint32_t eventId = _strategy.Settings().EventId;
    EventPreparationController& controller = _strategy.Controller();
    if (controller.HasSound(eventId, PackageType::Resources, id)) {
        controller.PlaySound(eventId, PackageType::Resources, id);
    }
}

// Runs in two phases. The loop stores the cursors and builds all stages at once; gifts, sounds and
// panel moves happen later, in callbacks. Whatever a stage changes while playing must be read
// inside a callback, not while building.
void EventPreparationScreenAnimationNewItems::OnSubscribe() {
    PreparationEvent* event = _strategy.Event();
    EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
    // The flying copy is made once and reused by all stages, and by a later subscribe; Reset puts
    // it over the gift whose turn it is.
    if (!_giftBoxAnimation.Get()) {
        EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
        Engine::Transform* giftBox = item ? item->_giftBoxAnimation.Get() : nullptr;
        if (!event || !giftBox || !giftBox->GetComponent<EventPreparationGiftBoxAnimation>()) {
            // Nothing to fly: control goes back now and the stages wait for
            // the next opening (the cursor stays where it was).
            OnAnimationComplete();
            return;
        }
        Engine::GameObject* copy = Engine::Object::Instantiate(giftBox->gameObject(), giftBox->parent());
        copy->SetName("GiftBoxFlight");
        // Inactive during the first StageWait, while the step's own gift is still in its place.
        copy->SetActive(false);
        _giftBoxAnimation = copy->GetComponent<EventPreparationGiftBoxAnimation>();
    }
    if (!event) {
        return;
    }
    _animation.Kill();
    Engine::Sequence s = Tweens::NewSequence();
    for (const Info& info : _awardedLevelsInfoList) {
        // Stored before anything plays: a screen closed mid-way never
        // replays these stages.
        event->Data().SetLastAwardedEventProgress(info.LevelIndex);
        event->Data().Save();
        // Parts are appended, so a stage starts where the one before it ended. The first flight
        // starts at 0.5 s and, lasting about 1.54 s, gives way to the decoration at about 2.04 s.
        s.AppendInterval(StageWait);
        AppendGift(s);
        AppendItemsAnimation(info.HideItemIds, info.ShowItemIds, info.FinalHideItemIds, s);
        AppendScrollOrHide(s, info);
    }
    s.OnComplete([this] {
        // The popup is tried first; the controls come back whether or not it opened.
        _strategy.TryOpenFinishWinPopup();
        OnAnimationComplete();
    });
    s.SetLink(_strategy.View().gameObject());
    _animation = s;
    // After the loop, since AppendItemsAnimation has by then called ShowItems for the stages that
    // add items.
    if (EventPreparationItemsContainer* items = _strategy.View().ItemsContainer()) {
        items->FixSortingOrder();
    }
}

void EventPreparationScreenAnimationNewItems::AppendGift(Engine::Sequence& s) {
    EventPreparationScreenView& view = _strategy.View();
    // The step's item is looked up when the callback plays, because AppendScrollOrHide changes
    // `_levelsPanelIndex` between stages. Looked up while building, it would be the first stage's
    // item for all of them.
    s.AppendCallback([this] {
        EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
        EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
        Engine::Transform* giftBox = item ? item->_giftBoxAnimation.Get() : nullptr;
        if (EventPreparationGiftBoxAnimation* flight = _giftBoxAnimation.Get(); flight && giftBox) {
            // The copy takes its place over the gift before the gift is hidden. Its parent is the
            // screen's view, so the panel's mask does not cut the flight off.
            flight->Reset(giftBox, _strategy.View().transform());
            giftBox->gameObject()->SetActive(false);
        }
    });
    EventPreparationGiftBoxAnimation* flight = _giftBoxAnimation.Get();
    EventPreparationField* field = view.Field();
    EventPreparationParticleSystemsContainer* effects = view.ParticleSystemsContainer();
    if (!flight) {
        return;
    }
    Engine::Sequence gift = flight->GetSequence(field ? field->RectTransform() : nullptr,
                                                effects ? effects->GetNewGiftBoxParticleSystem() : nullptr);
    // Times here count from the start of the flight, not of the stage: in the first stage the
    // checkmark shows at 0.5 + 0.45 = 0.95 s.
    gift.InsertCallback(CheckmarkAt, [this] {
        EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel();
        EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
        if (EventPreparationCheckmarkAnimation* mark = item ? item->_checkmarkAnimation.Get() : nullptr) {
            mark->ShowAnimation();
        }
    });
    // At about 0.467 s, just after the checkmark. An event with the first sound plays that one;
    // otherwise the box-opening sound is tried, and if that is missing too the box stays silent.
    gift.InsertCallback(BoxSoundAt, [this] {
        const std::uint32_t eventId = _strategy.Settings().EventId;
        EventPreparationController& controller = _strategy.Controller();
        if (controller.HasSound(eventId, PackageType::Resources, "um_ev_preparation_animation")) {
            controller.PlaySound(eventId, PackageType::Resources, "um_ev_preparation_animation");
        } else {
            PlaySound("um_ev_preparation_box_opening");
        }
    });
    s.Append(gift);
}

void EventPreparationScreenAnimationNewItems::AppendScrollOrHide(Engine::Sequence& s, const Info& info) {
    PreparationEvent* event = _strategy.Event();
    // The final stage of a won event has no next step to scroll to, so the panel hides. No
    // interval is added, so the sequence does not wait for the hide.
    if (event && event->IsWin() && info.IsLast) {
        s.AppendCallback([this] {
            if (EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel()) {
                panel->RunHideAnimation();
            }
        });
        return;
    }
    // Compared by address: `info` must be a reference to the list's own element. A copy would
    // never count as the last.
    const bool last = &info == &_awardedLevelsInfoList.back();
    const std::int32_t levelIndex = info.LevelIndex;
    s.AppendCallback([this, last, levelIndex] {
        PreparationEvent* shown = _strategy.Event();
        if (!shown) {
            return;
        }
        // After the last stage the panel takes the event's real progress; before that, the step
        // following the one just played. With stages 3 and 4 awarded, the end of 3 builds step 4
        // with full progress, and the end of 4 reads the event. The new index is what the next
        // stage's gift callbacks use.
        std::tie(_levelsPanelData, _levelsPanelIndex) =
            last ? Helper::GetDataForLevelsPanel(*shown, shown->EventProgress(), shown->IsWin(), false)
                 : Helper::GetDataForLevelsPanel(*shown, levelIndex + 1, false, true);
        if (EventPreparationStepsPanel* panel = _strategy.View().LevelsPanel()) {
            panel->RunScrollToAnimation(_levelsPanelIndex, ScrollDuration);
            panel->UpdateStepsDataWithAnimation(_levelsPanelData);
        }
    });
    // The callback itself takes no time; without this interval the next stage, or the return of
    // the controls, would begin in mid-scroll.
    s.AppendInterval(ScrollDuration);
}

// Also the way out when there is no gift to fly, so it must work without any sequence having been
// built.
void EventPreparationScreenAnimationNewItems::OnAnimationComplete() {
    SetManualScrolling(_strategy.View().LevelsPanel(), true);
    _strategy.SetControlsInteractable(true, true);
}

} // namespace Corvane::Tallyrun::Events::Preparation
