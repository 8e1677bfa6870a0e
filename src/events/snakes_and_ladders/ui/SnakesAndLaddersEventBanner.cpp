#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersEventBanner::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventBanner>& d) {
    d.Base<Core::EventBannerBase>()
        .Reference(&SnakesAndLaddersEventBanner::_rt)
        .Field(&SnakesAndLaddersEventBanner::_bannerType)
        .Reference(&SnakesAndLaddersEventBanner::_colorList)
        .Reference(&SnakesAndLaddersEventBanner::_stateList)
        .Reference(&SnakesAndLaddersEventBanner::_dices)
        .Reference(&SnakesAndLaddersEventBanner::_place)
        .Reference(&SnakesAndLaddersEventBanner::_timer)
        .Reference(&SnakesAndLaddersEventBanner::_localizedHeader)
        .Reference(&SnakesAndLaddersEventBanner::_localizedTitle)
        .Reference(&SnakesAndLaddersEventBanner::_localizedButton)
        .Reference(&SnakesAndLaddersEventBanner::_button)
        .Field(&SnakesAndLaddersEventBanner::_events);
}

std::shared_ptr<ISnakesAndLaddersBannerEvent> SnakesAndLaddersEventBanner::Event() const {
    return _events ? _events(EventId()) : nullptr;
}

void SnakesAndLaddersEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, 0});
    }
    const auto ev = _events ? _events(eventId) : nullptr;
    if (ev) {
        ev->BannerConfigured(_bannerType);
    }
    Core::EventBannerBase::Configure(holder, eventId);
    if (Core::CommonEventsThemedColorList* colors = _colorList.Get()) {
        colors->Initialize(Constants::Common::EventTypeId, eventId);
    }
    if (Core::CommonEventsThemedStateList* states = _stateList.Get()) {
        states->Initialize(Constants::Common::EventTypeId, eventId);
    }
    Core::SubControllerLocalization* texts = ev ? ev->Texts() : nullptr;
    for (const auto& text : {_localizedHeader, _localizedTitle, _localizedButton}) {
        if (Core::CommonEventsLocalizedTextText* field = text.Get()) {
            field->Initialize(texts, Constants::Common::EventTypeId, eventId);
        }
    }
    _countdown.Initialize(_timer, eventId, texts);
    if (SnakesAndLaddersBannerPlace* place = _place.Get(); place && ev) {
        place->Initialize(*ev);
    }
}

void SnakesAndLaddersEventBanner::OnFocusChanged(bool isFocus) {
    if (const auto ev = Event()) {
        ev->BannerFocusChanged(isFocus);
    }
}

void SnakesAndLaddersEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    if (!_isInternalSubscribed) {
        _isInternalSubscribed = true;
        _stateChanged = ev->StateChanged().Subscribe([this] { OnEventStateChanged(); });
    }
    ConfigureTimers(*ev);
    ConfigureDices(*ev);
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->IsActive());
    }
    if (IEventBannerHolder* holder = Holder()) {
        holder->DoAnimationShow(!ev->WasBannerShown(), std::move(onDone));
    }
    ev->BannerShown(_bannerType);
}

void SnakesAndLaddersEventBanner::ConfigureTimers(ISnakesAndLaddersBannerEvent& ev) {
    if (ev.IsFinished()) {
        _countdown.Stop(true);
        _isTimerHidden = true;
        return;
    }
    // An end reached while the timer is set up hides it from inside Start.
    _isTimerHidden = false;
    if (!_countdown.Start(this, ev.FinishDate(), ev.Timers(), [this] { TimerElapsed(); })) {
        _isTimerHidden = true;
    }
}

void SnakesAndLaddersEventBanner::ConfigureDices(ISnakesAndLaddersBannerEvent& ev) {
    SnakesAndLaddersBannerDicesCounter* dices = _dices.Get();
    if (!dices) {
        return;
    }
    if (_isTimerHidden) {
        dices->Hide();
    } else {
        dices->Show(ev.Dices());
    }
}

void SnakesAndLaddersEventBanner::TimerElapsed() {
    _isTimerHidden = true;
    if (const auto ev = Event()) {
        ConfigureDices(*ev);
    } else if (SnakesAndLaddersBannerDicesCounter* dices = _dices.Get()) {
        dices->Hide();
    }
}

void SnakesAndLaddersEventBanner::OnEventStateChanged() {
    const auto ev = Event();
    Engine::Button* button = _button.Get();
    if (button && ev && ev->IsFinished()) {
        button->SetInteractable(false);
    }
}

void SnakesAndLaddersEventBanner::Hide(std::function<void()> onDone) {
    const auto ev = Event();
    if (ev) {
        ev->BannerHidden();
    }
    _stateChanged.Reset();
    _isInternalSubscribed = false;
    _countdown.Stop(false);
    if (ev && ev->IsPastTermination()) {
        _countdown.StopText(true);
        if (onDone) {
            onDone();
        }
        return;
    }
    Engine::Handle<SnakesAndLaddersEventBanner> self = this;
    Core::EventBannerBase::Hide([self, onDone = std::move(onDone)] {
        if (self) {
            self->_countdown.StopText(true);
        }
        if (onDone) {
            onDone();
        }
    });
}

void SnakesAndLaddersEventBanner::OnSubscribe() {
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void SnakesAndLaddersEventBanner::OnUnsubscribe() {
    _click.Reset();
}

void SnakesAndLaddersEventBanner::OnClick() {
    if (const auto ev = Event()) {
        ev->BannerClicked(_bannerType);
    }
}

void SnakesAndLaddersEventBanner::OnDestroy() {
    _stateChanged.Reset();
    _click.Reset();
    _countdown.StopLogical();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
