/*
 * Fills one event card and keeps it up to date. Configure binds the countdown, texts and themes,
 * then UpdateView redraws the card from the event's present state. Show subscribes UpdateView to
 * the event's changes, and those subscriptions last until the card finds its event missing or
 * terminated on a hide, or is destroyed. The event is looked up anew on each call and may be gone
 * by then, so these paths have a way out without it. Meanwhile a coroutine keeps the timer and
 * moves groups scaled to the top row's width.
 */
#include "events/water_sort/ui/WaterSortEventBanner.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"
#include "events/water_sort/ui/WaterSortBannerParts.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// The fit routine's step, in real seconds.
constexpr float FitStep = 0.1f;

// A missing sprite leaves the image as it is rather than clearing it, so partial banner data keeps
// the template's own picture.
void SetSprite(const Engine::Handle<Engine::Image>& image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* shown = image.Get(); shown && sprite) {
        shown->SetSprite(sprite);
    }
}

void SetActive(const Engine::Handle<Engine::GameObject>& group, bool active) {
    if (Engine::GameObject* object = group.Get()) {
        object->SetActive(active);
    }
}

} // namespace

// The state, the countdown and the fit coroutine are not listed: a copy gets its own through
// Configure, UpdateView and StartFit.
void WaterSortEventBanner::DescribeCopy(Engine::CopyDescription<WaterSortEventBanner>& d) {
    d.Base<Core::EventKitEventBanner<IWaterSortBannerEvent>>()
        .Reference(&WaterSortEventBanner::_topContentParentRect)
        .Reference(&WaterSortEventBanner::_timerParentRect)
        .Reference(&WaterSortEventBanner::_currencyParentRect)
        .Field(&WaterSortEventBanner::_minSpace)
        .Reference(&WaterSortEventBanner::_timer)
        .Reference(&WaterSortEventBanner::_backgroundGradient)
        .Reference(&WaterSortEventBanner::_playButtonConfigurator)
        .Reference(&WaterSortEventBanner::_bannerCurrency)
        .Reference(&WaterSortEventBanner::_completedContent)
        .Reference(&WaterSortEventBanner::_defaultContent)
        .Reference(&WaterSortEventBanner::_timerContent)
        .Reference(&WaterSortEventBanner::_currencyContent)
        .Reference(&WaterSortEventBanner::_themedColors)
        .Reference(&WaterSortEventBanner::_themedStates)
        .Reference(&WaterSortEventBanner::_localizedTexts)
        .Reference(&WaterSortEventBanner::_backgroundImage)
        .Reference(&WaterSortEventBanner::_playButtonImage)
        .Reference(&WaterSortEventBanner::_currencyCountContentImage)
        .Reference(&WaterSortEventBanner::_timerContentImage)
        .Reference(&WaterSortEventBanner::_backgroundShadowImage)
        .Reference(&WaterSortEventBanner::_backgroundBottomImage)
        .Reference(&WaterSortEventBanner::_currencyImage)
        .Reference(&WaterSortEventBanner::_timerImage)
        .Reference(&WaterSortEventBanner::_plantImage);
}

// A row 90 wide with groups of 60 and 56 and a minimum space of 4 needs 120, so both groups scale
// by 90 / 120 = 0.75. The test for a positive need keeps the division away from zero and gives 1
// instead.
float WaterSortEventBanner::FitScale(float width, float timerWidth, float movesWidth, float minSpace) {
    const float needed = timerWidth + movesWidth + minSpace;
    return width < needed && needed > 0 ? width / needed : 1.0f;
}

void WaterSortEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    // Bound before the event is looked up, because the way out without an event already stops the
    // countdown.
    _countdown.Bind(_timer);
    EventKitEventBanner::Configure(holder, eventId);
    const auto ev = Event();
    if (!ev) {
        HideWithoutEvent(nullptr);
        return;
    }
    InitializeTexts(ev->Texts(), WaterSortConstants::EventTypeId, eventId, _localizedTexts);
    if (Core::CommonEventsThemedColorList* colors = _themedColors.Get()) {
        colors->Initialize(ev->Themes(), WaterSortConstants::EventTypeId, eventId);
    }
    if (Core::CommonEventsThemedStateList* states = _themedStates.Get()) {
        states->Initialize(ev->Themes(), WaterSortConstants::EventTypeId, eventId);
    }
    UpdateView();
}

void WaterSortEventBanner::UpdateView() {
    const auto ev = Event();
    // A terminated event no longer changes the card, which keeps its last contents until it is
    // hidden.
    if (!ev || ev->IsTerminated()) {
        return;
    }
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->IsActive());
    }
    if (WaterSortEventGradient* gradient = _backgroundGradient.Get()) {
        // The gradient gets a function that holds the event weakly: it does not keep the event
        // alive, and once the event has gone it answers with no colour.
        std::weak_ptr<IWaterSortBannerEvent> held = ev;
        gradient->Configure([held](std::string_view key, bool fromBanner) -> std::optional<Engine::Color> {
            const auto live = held.lock();
            return live ? live->ThemeColor(key, fromBanner) : std::nullopt;
        });
    }
    ApplySprites(*ev);
    if (WaterSortEventBannerPlayButtonConfigurator* play = _playButtonConfigurator.Get()) {
        play->Configure();
    }
    if (WaterSortEventBannerCurrencyConfigurator* moves = _bannerCurrency.Get()) {
        moves->Configure(ev->FormattedMoves());
    }
    // Finished alone decides the contents, whatever the reason for the finish: the completed group
    // shows, or the default, timer and moves groups do.
    _state = ev->IsFinished() ? WaterSortEventBannerState::Completed : WaterSortEventBannerState::Default;
    const bool completed = _state == WaterSortEventBannerState::Completed;
    SetActive(_completedContent, completed);
    SetActive(_defaultContent, !completed);
    SetActive(_timerContent, !completed);
    SetActive(_currencyContent, !completed);
    // Set up after the timer group's switch and before UpdateTimers, which reads that switch and
    // may start the countdown.
    _countdown.Initialize(_timer, WaterSortConstants::EventTypeId, EventId(), "um_sort_timer", ev->Texts());
    UpdateTimers(*ev);
    StartFit();
}

void WaterSortEventBanner::ApplySprites(IWaterSortBannerEvent& ev) {
    const auto sprites = ev.BannerData();
    if (!sprites) {
        return;
    }
    // One circle sprite serves the background, the play button and both count frames.
    for (const auto* circled :
         {&_backgroundImage, &_playButtonImage, &_timerContentImage, &_currencyCountContentImage}) {
        SetSprite(*circled, sprites->CircleImage);
    }
    SetSprite(_backgroundShadowImage, sprites->BackgroundShadow);
    SetSprite(_backgroundBottomImage, sprites->BottomBackgroundImage);
    SetSprite(_plantImage, sprites->PlantIcon);
    SetSprite(_timerImage, sprites->TimerIcon);
    SetSprite(_currencyImage, sprites->CurrencyIcon);
}

// The countdown runs while the event is unfinished and the finish time has not passed, the finish
// moment itself included; otherwise it is stopped.
void WaterSortEventBanner::UpdateTimers(IWaterSortBannerEvent& ev) {
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    if (!ev.IsFinished() && Corvane::Core::CTime::Now() <= finish) {
        const Engine::GameObject* content = _timerContent.Get();
        // A timer group that is switched off leaves the countdown as it was, neither started nor
        // stopped. A card without that group still gets its countdown.
        if (content && !content->activeSelf()) {
            return;
        }
        _countdown.Start(this, ev.FinishDate(), ev.Timers(), {});
        return;
    }
    _countdown.Stop(true);
}

void WaterSortEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    // Without banner data there are no sprites to show, so the caller's callback runs at once.
    if (!ev || !ev->BannerData()) {
        HideWithoutEvent(std::move(onDone));
        return;
    }
    // The flag is read before BannerShown is reported below, so the first showing passes true and
    // later ones false.
    ShowThroughHolder(!ev->WasBannerShown(), std::move(onDone));
    // A card shown again without losing its event keeps its subscriptions; subscribing again would
    // run UpdateView twice for one change.
    if (!IsFollowingEvent()) {
        FollowEvent(ev->StateChanged().Subscribe([this] { UpdateView(); }));
        if (Base::Event<>* moves = ev->MovesChanged()) {
            FollowEvent(moves->Subscribe([this] { UpdateView(); }));
        }
    }
    ev->BannerShown(_bannerType);
    // An UpdateView that ran while the card was inactive could not start the fit, so it is tried
    // again after the showing.
    StartFit();
}

void WaterSortEventBanner::Hide(std::function<void()> onDone) {
    StopFit();
    const auto ev = Event();
    if (!ev) {
        HideWithoutEvent(std::move(onDone));
        return;
    }
    // A terminated event is let go at once: no hide through the base and no BannerHidden, but the
    // caller still gets its callback.
    if (ev->IsTerminated()) {
        StopFollowingEvent();
        if (onDone) {
            onDone();
        }
        return;
    }
    // The hide may end after the banner is destroyed. The handle then tests false and the event is
    // not told, yet the caller's callback runs in either case.
    Engine::Handle<WaterSortEventBanner> self = this;
    Core::EventBannerBase::Hide([self, onDone = std::move(onDone)] {
        if (self) {
            if (const auto live = self->Event()) {
                live->BannerHidden();
            }
        }
        if (onDone) {
            onDone();
        }
    });
}

// The callback comes last, when the fit, the countdown and the subscriptions have all ended.
void WaterSortEventBanner::HideWithoutEvent(std::function<void()> onDone) {
    StopFit();
    _countdown.Stop(true);
    StopFollowingEvent();
    if (onDone) {
        onDone();
    }
}

void WaterSortEventBanner::OnClick() {
    const auto ev = Event();
    // Checked again at the tap, since the button's own state dates from the last UpdateView.
    if (ev && ev->IsActive()) {
        ev->BannerClicked(_bannerType);
    }
}

void WaterSortEventBanner::OnDestroy() {
    StopFollowingEvent();
    OnUnsubscribe();
    _countdown.StopLogical();
    StopFit();
}

// Returns early while the row or the card is inactive, leaving a running routine alone. Otherwise
// it replaces the old routine, so two never scale the groups at once.
void WaterSortEventBanner::StartFit() {
    const Engine::RectTransform* top = _topContentParentRect.Get();
    if (!top || !top->gameObject()->activeInHierarchy() || !gameObject()->activeInHierarchy()) {
        return;
    }
    StopFit();
    _fit = StartCoroutine(FitTopContent());
}

void WaterSortEventBanner::StopFit() {
    if (_fit) {
        StopCoroutine(_fit);
        // Clearing the handle makes a second stop do nothing.
        _fit = {};
    }
}

// Runs until StopFit ends it, measuring first one step after the start and then every 0.1 s. The
// handles are read again after each wait because a part may have gone in between.
Engine::Routine WaterSortEventBanner::FitTopContent() {
    const Engine::WaitForSecondsRealtime step{FitStep};
    co_yield step;
    while (true) {
        Engine::RectTransform* top = _topContentParentRect.Get();
        Engine::RectTransform* timer = _timerParentRect.Get();
        Engine::RectTransform* moves = _currencyParentRect.Get();
        if (top && timer && moves) {
            // Worked out afresh each step, so the groups return to full size once the row has room
            // for both.
            const float scale =
                FitScale(top->rect().width, timer->rect().width, moves->rect().width, _minSpace);
            timer->SetLocalScale({scale, scale, 1});
            moves->SetLocalScale({scale, scale, 1});
        }
        co_yield step;
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
