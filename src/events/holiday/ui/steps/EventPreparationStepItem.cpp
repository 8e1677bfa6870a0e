/*
 * Draws one step from its data by switching and fading the graphics listed for each state.
 * Configure only stores the data; drawing waits until Start has set up the ring, and then
 * UpdateView switches at once while UpdateViewWithAnimation fades. _lastData is the data last
 * drawn, and comparing it with _data decides whether there is work to do. _sequence holds the
 * running state animation and is emptied when that ends, which lets UpdateView draw again.
 */
#include "events/holiday/ui/steps/EventPreparationStepItem.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "events/holiday/ui/steps/EventPreparationStepItemTransition.h"
#include "ui/elements/KitButtonAnimations.h"
#include "ui/windows/utils/EmptyGraphic.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;

namespace {
constexpr float FadeIn = 0.4f;
constexpr float FadeOut = 0.2f;

using UiElements::KitButtonAnimations::SetAlpha;
} // namespace

void EventPreparationStepItem::DescribeCopy(Engine::CopyDescription<EventPreparationStepItem>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationStepItem::_number)
        .Reference(&EventPreparationStepItem::_radialProgressBar)
        .Reference(&EventPreparationStepItem::_giftBoxAnimation)
        .Reference(&EventPreparationStepItem::_checkmarkAnimation)
        .Mapped(&EventPreparationStepItem::_statesData,
                [](std::vector<EventPreparationStepItemStateData>& states, const Engine::CloneMap& map) {
                    // The graphics sit inside nested vectors, so each handle is mapped by hand;
                    // otherwise a copied item would switch the graphics of its source.
                    for (auto& state : states) {
                        for (auto& g : state.GraphicsData) {
                            g.Graphic = Engine::Handle<Engine::Graphic>(map.Map(g.Graphic.Get()));
                        }
                    }
                })
        .Reference(&EventPreparationStepItem::_additionalTransition)
        .Reference(&EventPreparationStepItem::_commonEventsThemedColorList)
        .Reference(&EventPreparationStepItem::_commonEventsLocalizedTextTextList);
}

void EventPreparationStepItem::Initialize() {
    // Awake calls this too, so an owner may call it earlier without a second setup.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // The whole item is tappable through an invisible graphic.
    auto* target = gameObject()->GetComponent<Engine::Graphic>();
    if (!target) {
        target = gameObject()->AddComponent<VaneUI::EmptyGraphic>();
    }
    _button = gameObject()->GetComponent<Engine::Button>();
    if (!_button) {
        _button = gameObject()->AddComponent<Engine::Button>();
    }
    _button->SetTargetGraphic(target);
}

void EventPreparationStepItem::Start() {
    if (_radialProgressBar) {
        // The ring needs its start angle before any progress is set.
        _radialProgressBar->Setup();
    }
    // Set before the call below, which does nothing on an item that has not started.
    _isStarted = true;
    UpdateView();
}

void EventPreparationStepItem::Configure(std::uint32_t eventId, StepDataPtr data,
                                         Core::SubControllerLocalization* texts,
                                         const std::weak_ptr<Core::SubControllerThemes>& themes) {
    // Nothing is redrawn here; the caller follows up with one of the update methods.
    _data = std::move(data);
    if (Core::CommonEventsThemedColorList* looks = _commonEventsThemedColorList.Get()) {
        looks->SetEnabled(true);
        looks->Initialize(themes, PreparationEvent::EventTypeId, eventId);
    }
    for (const auto& text : _commonEventsLocalizedTextTextList) {
        if (text && texts) {
            text->Initialize(texts, PreparationEvent::EventTypeId, eventId);
        }
    }
}

void EventPreparationStepItem::Subscribe(std::function<void(EventPreparationStepItem&)> onClick) {
    // Initialize creates the button, so a subscription made before it is silently dropped.
    if (!_button) {
        return;
    }
    _click = _button->onClick().Subscribe([this, onClick = std::move(onClick)] {
        if (onClick) {
            onClick(*this);
        }
    });
}

Engine::RectTransform* EventPreparationStepItem::Rect() const {
    return rectTransform();
}

bool EventPreparationStepItem::IsAnimating() const {
    return _sequence && _sequence->IsActive();
}

void EventPreparationStepItem::UpdateView() {
    // A call during an animation is not queued. Data that arrived meanwhile still differs from
    // _lastData, so a call after the end draws it.
    if (_isStarted && _data && _data != _lastData && !IsAnimating()) {
        UpdateViewForce();
    }
}

void EventPreparationStepItem::SetText() {
    if (_number && _data) {
        _number->SetText(_data->Text);
    }
}

// Draws even if the data is unchanged or an animation runs. PopIn relies on this to put the new
// state in place as it begins.
void EventPreparationStepItem::UpdateViewForce() {
    if (!_isStarted || !_data) {
        return;
    }
    _lastData = _data;
    SetText();
    const EventPreparationStepItemStateData* match = nullptr;
    // Hiding comes first and showing second, since a graphic may belong to several states: one
    // listed for both Locked and Current is switched off by one entry and must end up on.
    for (const auto& entry : _statesData) {
        if (entry.State != _data->State) {
            for (const auto& g : entry.GraphicsData) {
                if (g.Graphic) {
                    g.Graphic->gameObject()->SetActive(false);
                }
            }
        } else {
            match = &entry;
        }
    }
    if (match) {
        for (const auto& g : match->GraphicsData) {
            if (g.Graphic) {
                g.Graphic->gameObject()->SetActive(true);
                SetAlpha(g.Graphic.Get(), g.Alpha);
            }
        }
    }
}

void EventPreparationStepItem::UpdateViewWithAnimation() {
    if (!_isStarted || !_data || _data == _lastData) {
        return;
    }
    SetText();
    if (_lastData && _lastData->State == _data->State) {
        return; // the text was all; a later UpdateView draws the rest at once
    }
    // The old animation has to end before a new one is stored, because its completion callback
    // empties _sequence and would otherwise drop the new one.
    StopAnimation();
    // Read before the transition is asked for, as its updateView callback overwrites _lastData. On
    // a first draw both states are equal, so no transition applies and the graphics cross-fade.
    const EventPreparationStepState last = _lastData ? _lastData->State : _data->State;
    if (_additionalTransition) {
        _sequence = _additionalTransition->GetSequence(
            last, _data->State, [this] { UpdateViewForce(); }, [this] { _sequence.reset(); });
    }
    _lastData = _data;
    if (_sequence) {
        return;
    }
    std::vector<EventPreparationStepItemGraphicData> show;
    for (const auto& entry : _statesData) {
        if (entry.State == _data->State) {
            show.insert(show.end(), entry.GraphicsData.begin(), entry.GraphicsData.end());
        }
    }
    const auto shown = [&show](const Engine::Graphic* g) {
        return std::any_of(show.begin(), show.end(), [g](const auto& s) { return s.Graphic.Get() == g; });
    };
    std::vector<Engine::Graphic*> hide;
    for (const auto& entry : _statesData) {
        if (entry.State == _data->State) {
            continue;
        }
        for (const auto& g : entry.GraphicsData) {
            // A graphic that the new state also uses must not fade out, and one listed by several
            // old states is taken once, so it gets a single fade.
            if (g.Graphic && !shown(g.Graphic.Get()) &&
                std::find(hide.begin(), hide.end(), g.Graphic.Get()) == hide.end()) {
                hide.push_back(g.Graphic.Get());
            }
        }
    }
    Engine::Sequence s = Tweens::NewSequence();
    for (const auto& g : show) {
        // Only hidden graphics fade in. One that is already visible keeps its alpha during the
        // fade and takes the new state's alpha at the end.
        if (g.Graphic && !g.Graphic->gameObject()->activeSelf()) {
            SetAlpha(g.Graphic.Get(), 0);
            g.Graphic->gameObject()->SetActive(true);
            s.Join(Tweens::Alpha(g.Graphic.Get(), g.Alpha, FadeIn));
        }
    }
    for (Engine::Graphic* g : hide) {
        if (g->gameObject()->activeSelf()) {
            s.Join(Tweens::Alpha(g, 0, FadeOut));
        }
    }
    // Sets the final look outright, so an animation ended early by StopAnimation arrives at the
    // same result as one that ran through.
    s.OnComplete([this, show, hide] {
        for (const auto& g : show) {
            if (g.Graphic) {
                SetAlpha(g.Graphic.Get(), g.Alpha);
                g.Graphic->gameObject()->SetActive(true);
            }
        }
        for (Engine::Graphic* g : hide) {
            SetAlpha(g, 0);
            g->gameObject()->SetActive(false);
        }
        _sequence.reset();
    });
    s.SetLink(gameObject());
    _sequence = s;
}

void EventPreparationStepItem::UpdateProgress() {
    if (_radialProgressBar && _data) {
        _radialProgressBar->SetProgress(_data->Progress);
    }
}

void EventPreparationStepItem::UpdateGiftScale(float scale) {
    if (_giftBoxAnimation) {
        _giftBoxAnimation->SetLocalScale({scale, scale, scale});
    }
}

// Gives nothing for progress up to 0.01 or without a ring. The start value is the fill at the time
// of this call, not when the tween plays: from a fill of 0.2 to a progress of 0.5 the ring takes
// 0.4 s.
std::optional<Engine::Tween> EventPreparationStepItem::GetChangeProgressSequence() {
    if (!_data || _data->Progress <= 0.01f || !_radialProgressBar) {
        return std::nullopt;
    }
    EventPreparationRadialProgressBar* ring = _radialProgressBar.Get();
    const float target = _data->Progress;
    Engine::Tween t =
        Tweens::Value(ring->FillAmount(), target, FadeIn, [ring](float v) { ring->SetProgress(v); });
    t.OnComplete([ring, target] { ring->SetProgress(target); });
    t.SetLink(ring);
    return t;
}

Engine::Tween EventPreparationStepItem::GetShowGiftSequence() {
    Engine::Transform* gift = _giftBoxAnimation.Get();
    if (!gift) {
        // Without a gift the caller still gets a tween of the same length, so the timing of what
        // it is combined with does not change.
        return Tweens::Value(0, 1, 0.3f, [](float) {});
    }
    // Grows from the scale the gift has at that time, such as one set through UpdateGiftScale.
    Engine::Tween t = Tweens::LocalScale(gift, 1.0f, 0.3f);
    // OutBack overshoots the target before settling on it.
    t.SetEase(Engine::Ease::OutBack);
    t.OnComplete([gift] { gift->SetLocalScale({1, 1, 1}); });
    return t;
}

void EventPreparationStepItem::StopAnimation() {
    if (_sequence) {
        // _sequence is emptied before the kill and a local copy keeps the tween alive, because the
        // completion callback resets _sequence while the kill is still running.
        auto running = *_sequence;
        _sequence.reset();
        running.Kill(true);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
