/*
 * Fills the holiday screen from the event and its settings. Configure switches the titles,
 * replaces the bottom area with a fresh copy of a template, applies sorting, then feeds the field,
 * the items and the countdown. The steps panel and action button live in that copy, so LevelsPanel
 * and ActionButton reach them through _bottomContent and answer null before a copy exists.
 * Subscribe and ShowPlayButtonTutorial thus act on the current copy, and the play handler has to
 * be subscribed again after another Configure. OnDestroy stops the countdown and releases the
 * handlers.
 */
#include "events/holiday/ui/screen/EventPreparationScreenView.h"

#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/screen/ButtonWithThemedSelectionStates.h"
#include "events/holiday/ui/screen/EventPreparationScreenBottomContent.h"
#include "events/holiday/ui/screen/EventPreparationScreenSettings.h"
#include "events/holiday/ui/screen/EventPreparationTutorialHand.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"

namespace Corvane::Tallyrun::Events::Preparation {

using View = EventPreparationScreenView;

void EventPreparationScreenBottomContent::DescribeCopy(
    Engine::CopyDescription<EventPreparationScreenBottomContent>& d) {
    using B = EventPreparationScreenBottomContent;
    d.Base<Engine::Behaviour>()
        .Reference(&B::_levelsPanel)
        .Reference(&B::_actionButton)
        .Reference(&B::_actionButtonText)
        .Reference(&B::_commonEventsThemedColorList)
        .Reference(&B::_commonEventsLocalizedTextTextList);
}

// Runs once on each new copy, from View::Configure. Every part is optional: a template without a
// panel, button or label still gets the rest configured.
void EventPreparationScreenBottomContent::Configure(Core::SubControllerLocalization* texts,
                                                    const std::weak_ptr<Core::SubControllerThemes>& themes,
                                                    std::uint32_t eventId, const std::string& buttonText) {
    if (Engine::Button* button = _actionButton.Get()) {
        button->gameObject()->SetActive(true);
    }
    if (EventPreparationStepsPanel* panel = _levelsPanel.Get()) {
        panel->gameObject()->SetActive(true);
        // The panel gets only a weak reference, so it does not keep the themes alive.
        panel->_themes = themes;
    }
    if (Core::CommonEventsThemedColorList* looks = _commonEventsThemedColorList.Get()) {
        looks->Initialize(themes, PreparationEvent::EventTypeId, eventId);
    }
    for (const auto& text : _commonEventsLocalizedTextTextList) {
        if (Core::CommonEventsLocalizedTextText* t = text.Get()) {
            t->Initialize(texts, PreparationEvent::EventTypeId, eventId);
        }
    }
    if (Engine::TextComponent* label = _actionButtonText.Get()) {
        label->SetText(buttonText);
    }
    // A plain button fails the cast and keeps the look its template gave it. The animation flag is
    // cleared first, so it is already off when Configure runs.
    if (auto* themed = dynamic_cast<ButtonWithThemedSelectionStates*>(_actionButton.Get())) {
        themed->ChangeStateWithAnimation = false;
        themed->Configure(themes, PreparationEvent::EventTypeId, eventId);
    }
}

// Lists what the template sets: handles as references, plain values and the shared material as
// fields. The runtime state (_bottomContent, _texts, _avatarBadge, the subscriptions) is left out,
// since a view gets its own through Configure, CreateAvatarBadge and Subscribe.
void View::DescribeCopy(Engine::CopyDescription<View>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&View::_windowCanvas)
        .Reference(&View::_field)
        .Reference(&View::_itemsContainer)
        .Reference(&View::_particleSystemsContainer)
        .Reference(&View::_title)
        .Reference(&View::_titleCompleted)
        .Reference(&View::_timer)
        .Reference(&View::_backButton)
        .Reference(&View::_helpButton)
        .Reference(&View::_tutorialHand)
        .Reference(&View::_bottomContentTemplate)
        .Reference(&View::_bottomContentTemplateScorePoints)
        .Reference(&View::_bottomContentParent)
        .Field(&View::_selectedItemMaterial)
        .Reference(&View::_commonEventsThemedColorList)
        .Reference(&View::_commonEventsLocalizedTextTextList)
        .Field(&View::_avatarBadgePosition);
}

void View::Init() {
    if (EventPreparationParticleSystemsContainer* effects = _particleSystemsContainer.Get()) {
        effects->Init(nullptr);
    }
}

// May be called repeatedly; each call replaces the bottom area. The order matters in places:
// _texts is stored before ConfigureTimer reads it, and the canvas gets its sorting order before
// the tutorial hand copies it.
void View::Configure(Core::SubControllerLocalization* texts,
                     const std::weak_ptr<Core::SubControllerThemes>& themes,
                     const EventPreparationScreenSettings& settings, PreparationEvent& event,
                     std::span<const std::uint32_t> itemsIds, const std::string& actionButtonText,
                     bool isCompleted) {
    const std::uint32_t eventId = event.EventId();
    // Kept as a bare pointer for ConfigureTimer, which can also be called later on its own; the
    // caller has to keep the object alive until then.
    _texts = texts;
    if (Engine::GameObject* title = _title.Get()) {
        title->SetActive(!isCompleted);
    }
    if (Engine::GameObject* title = _titleCompleted.Get()) {
        title->SetActive(isCompleted);
    }
    // The hand may still point at the action button of the bottom area that is destroyed below, so
    // it is stopped first.
    HideTutorialHand();
    if (Engine::Button* help = _helpButton.Get()) {
        help->gameObject()->SetActive(true);
        if (auto* themed = dynamic_cast<ButtonWithThemedSelectionStates*>(help)) {
            themed->ChangeStateWithAnimation = false;
            themed->Configure(themes, PreparationEvent::EventTypeId, eventId);
        }
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->gameObject()->SetActive(true);
    }
    if (EventPreparationScreenBottomContent* previous = _bottomContent.Get()) {
        Engine::Object::Destroy(previous->gameObject());
    }
    EventPreparationScreenBottomContent* made = nullptr;
    const auto& chosen =
        settings.ScorePointsStepsPanel ? _bottomContentTemplateScorePoints : _bottomContentTemplate;
    // With no template set, `made` stays null and _bottomContent is cleared with it: the screen
    // then has no steps panel and no action button.
    if (EventPreparationScreenBottomContent* source = chosen.Get()) {
        Engine::Transform* parent = _bottomContentParent.Get() ? _bottomContentParent.Get() : transform();
        Engine::GameObject* copy = Engine::Object::Instantiate(source->gameObject(), parent);
        copy->SetName("BottomContent");
        // Activated explicitly, so the template itself may be kept inactive.
        copy->SetActive(true);
        made = copy->GetComponent<EventPreparationScreenBottomContent>();
        made->Configure(texts, themes, eventId, actionButtonText);
    }
    // Assigned even when null, so the handle never goes on naming the previous area.
    _bottomContent = made;
    Engine::Canvas* canvas = _windowCanvas.Get();
    if (settings.IsOverrideSortingOrder && canvas) {
        // A negative order means no override. With 5 the canvas overrides sorting at 5; with -1
        // the override is switched off and the canvas's own order value is left untouched.
        canvas->SetOverrideSorting(settings.SortingOrder >= 0);
        if (settings.SortingOrder >= 0) {
            canvas->SetSortingOrder(settings.SortingOrder);
        }
        if (EventPreparationParticleSystemsContainer* effects = _particleSystemsContainer.Get()) {
            effects->ConfigureSortingOrder(settings.SortingOrder);
        }
    }
    // Reads the order back from the canvas instead of the settings, so the hand also follows it
    // when the settings override nothing. This must stay below the override above, or the hand
    // would get the old order.
    if (EventPreparationTutorialHand* hand = _tutorialHand.Get(); hand && canvas) {
        hand->ConfigureSortingOrder(canvas->sortingOrder());
    }
    if (settings.IsOverrideParticlesSortingLayer) {
        if (EventPreparationParticleSystemsContainer* effects = _particleSystemsContainer.Get()) {
            effects->ConfigureSortingLayer(settings.ParticlesSortingLayer);
        }
    }
    if (EventPreparationField* field = _field.Get()) {
        const FieldVector2 landscape = settings.FieldSettings.landscapeSize;
        // Tablet side pictures are passed only when the settings declare them; otherwise the field
        // receives null for both.
        field->Init(settings.Background, settings.HasTabletSettings ? settings.TabletLeft : nullptr,
                    settings.HasTabletSettings ? settings.TabletRight : nullptr, {landscape.x, landscape.y});
    }
    if (EventPreparationItemsContainer* items = _itemsContainer.Get()) {
        std::vector<EventPreparationItemSettings> list;
        std::vector<EventPreparationLightingSettings> lightings;
        if (const auto& all = settings.FieldSettings.items) {
            // An unset list counts as empty, and null entries are dropped. Positions in `list` can
            // therefore differ from those in the settings: {a, null, b} becomes {a, b}.
            for (const auto& item : all->items.value_or(ItemsList{})) {
                if (item) {
                    list.push_back(*item);
                }
            }
            for (const auto& lighting : all->lighting.value_or(LightingList{})) {
                if (lighting) {
                    lightings.push_back(*lighting);
                }
            }
        }
        // Holds one entry or none, depending on whether the settings carry a sprite.
        std::vector<EventPreparationItemSprites> sprites;
        if (settings.ItemSprite) {
            sprites.push_back(settings.ItemSprite);
        }
        items->Configure(std::move(list), std::move(lightings), std::move(sprites), itemsIds);
    }
    ConfigureTimer(event);
    if (Core::CommonEventsThemedColorList* looks = _commonEventsThemedColorList.Get()) {
        looks->Initialize(themes, PreparationEvent::EventTypeId, eventId);
    }
    for (const auto& text : _commonEventsLocalizedTextTextList) {
        if (Core::CommonEventsLocalizedTextText* t = text.Get()) {
            t->Initialize(texts, PreparationEvent::EventTypeId, eventId);
        }
    }
}

// Needs an earlier Configure, which supplies the _texts used by the formatter. It decides afresh
// on each call whether the countdown runs, so it can be called again when the event's state or
// finish time changes.
void View::ConfigureTimer(PreparationEvent& event) {
    Core::CommonUiTimer* timer = _timer.Get();
    if (!timer) {
        return;
    }
    const Corvane::Core::DateTime finish =
        Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime());
    const PreparationEventState state = event.SavedState();
    // The finish moment itself counts as ended: with a finish of 1000, a call at 999 starts the
    // countdown and one at 1000 stops it. A completed event keeps counting down, as its time is
    // still running.
    if (Corvane::Core::CTime::Now() >= finish ||
        (state != PreparationEventState::Active && state != PreparationEventState::Completed)) {
        timer->StopTimer(true);
        return;
    }
    // Repeated here because this method can be called without Configure, which activates the timer
    // too.
    timer->gameObject()->SetActive(true);
    timer->Initialize(PreparationEvent::EventTypeId, event.EventId(), "um_holiday_timer_d",
                      "um_holiday_timer_h", "um_holiday_timer_m", "um_holiday_timer_s",
                      std::make_shared<Core::TimerFormatter>(_texts));
    timer->StartTimer(finish, false);
}

void View::StopTimer() {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(true);
    }
}

// Replaces all handlers at once; an empty one leaves its button without a handler. Call it after
// Configure, since the action button exists only then, and after CreateAvatarBadge, since the
// badge's handler is not kept when there is no badge.
void View::Subscribe(std::function<void()> onBack, std::function<void()> onInfo, std::function<void()> onPlay,
                     std::function<void()> onAvatarBadgeClick) {
    const auto on = [](Engine::Button* button, Base::Subscription& kept, std::function<void()> act) {
        // Dropped before the new subscription is made, so subscribing twice never leaves two
        // handlers on one button. It also happens when the button is null, which clears a handler
        // left from an earlier bottom area.
        kept.Reset();
        if (button && act) {
            kept = button->onClick().Subscribe(std::move(act));
        }
    };
    on(_backButton.Get(), _back, std::move(onBack));
    on(_helpButton.Get(), _info, std::move(onInfo));
    on(ActionButton(), _play, std::move(onPlay));
    SubscribeAvatarBadge(std::move(onAvatarBadgeClick));
}

// Can be called repeatedly or without a prior Subscribe. The empty function given to the badge
// means unsubscribe only.
void View::Unsubscribe() {
    _back.Reset();
    _info.Reset();
    _play.Reset();
    SubscribeAvatarBadge({});
}

// Does nothing until Configure has made an action button. The hand receives that button's rect,
// which is why Configure stops it before replacing the bottom area.
void View::ShowPlayButtonTutorial() {
    Engine::Button* action = ActionButton();
    if (EventPreparationTutorialHand* hand = _tutorialHand.Get(); hand && action) {
        hand->StartAnimation(action->rectTransform(), TutorialHandDelay);
    }
}

void View::HideTutorialHand() {
    if (EventPreparationTutorialHand* hand = _tutorialHand.Get()) {
        hand->StopAnimation();
    }
}

// The steps panel belongs to the bottom area, so it is skipped before the first Configure; the
// field and the items are part of the view's own template and are handled regardless.
void View::Relayout() {
    if (EventPreparationStepsPanel* panel = LevelsPanel()) {
        panel->OnOrientationChanged();
    }
    if (EventPreparationField* field = _field.Get()) {
        field->ConfigureFieldLayout();
    }
    if (EventPreparationItemsContainer* items = _itemsContainer.Get()) {
        items->OnOrientationChanged();
    }
}

EventPreparationStepsPanel* View::LevelsPanel() const {
    const EventPreparationScreenBottomContent* bottom = _bottomContent.Get();
    return bottom ? bottom->LevelsPanel() : nullptr;
}

Engine::Button* View::ActionButton() const {
    const EventPreparationScreenBottomContent* bottom = _bottomContent.Get();
    return bottom ? bottom->ActionButton() : nullptr;
}

// The badge loses its click handler in Unsubscribe before it is finalized.
void View::OnDestroy() {
    StopTimer();
    Unsubscribe();
    FinalizeAvatarBadge();
}

} // namespace Corvane::Tallyrun::Events::Preparation
