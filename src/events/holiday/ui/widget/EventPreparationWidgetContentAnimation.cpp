// The card's progress animation, in a unit of its own for compile time.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/effects/BezierCurveHelper.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContent.h"
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/KitButtonAnimations.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

namespace Tweens = Engine::Tweens;

// Plays a card's progress step as one tween sequence: the bar and counter move first, and with new
// awards a copy of the gift then flies to the target while the card turns to its next stage or its
// completed look. LaunchAnimation makes the sequence and passes it to AppendFlight and
// AppendStageEnd, which insert their steps at absolute times, so the times given, not the order of
// the calls, line the parts up. With awards the last tweens end at 1.55 seconds on a win and at
// 1.3 otherwise. A closing callback then sets the resting looks and destroys the copy.
std::shared_ptr<const Engine::EaseCurve> Curve() {
    return std::make_shared<const Engine::EaseCurve>(
        UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
}

using UiElements::KitButtonAnimations::SetAlpha;

} // namespace

// The copy must already have its parent and place, because its start is read here, while the
// sequence is being built, and not when the flight begins at 0.5.
void EventPreparationWidgetContent::AppendFlight(Engine::Sequence& s, Engine::RectTransform* copy) {
    Engine::Transform* parent = copy->parent();
    Engine::RectTransform* target = _data->AnimationTarget.Get();
    if (target && parent) {
        const Engine::Vector3 start = copy->localPosition();
        const Engine::Vector3 end = parent->InverseTransformPoint(target->position());
        // Start and end are both in the parent's local space, so the offset is too. An offset of
        // 300 by 400 gives a distance of 500, and the helper gets 444.
        const float dx = end.x - start.x, dy = end.y - start.y;
        if (const auto arc = BezierCurveHelper::TryGetBezierPointsForCurveOnCircle(
                start, end, 0.888f * std::sqrt(dx * dx + dy * dy), false)) {
            // The path tween moves in world space; the parent stays still meanwhile.
            std::vector<Engine::Vector3> points;
            for (const Engine::Vector3& p : arc->BezierPoints) {
                points.push_back(parent->TransformPoint(p));
            }
            s.Insert(0.5f, Tweens::PathPosition(copy, std::move(points), 0.55f, 10).SetEase(Curve()));
        }
    }
    // This stands outside the target check, so a copy with no target or no arc still shrinks and
    // fades where it is. The fade ends at 0.95, a little before the flight and the shrinking end
    // at 1.05.
    s.Insert(0.5f, Tweens::LocalScale(copy, 0.25f, 0.55f).SetEase(Curve()));
    if (auto* image = copy->gameObject()->GetComponent<Engine::Image>()) {
        s.Insert(0.75f, Tweens::Alpha(image, 0, 0.2f).SetEase(Curve()));
    }
    // The button pulses about its centre, keeping its mirror in Arabic.
    if (Engine::RectTransform* button = _data->ButtonRectTransform.Get()) {
        // The pivot is read before the callback at 0.5 moves it to the centre, and the pulse's
        // completion puts this value back. Two yoyo loops of 0.25 seconds from 0.55 bring the
        // button back to its size at 1.05, just as the badge appears.
        const Engine::Vector2 oldPivot = button->pivot();
        const float x = IsArabic() ? -1.15f : 1.15f;
        s.InsertCallback(0.5f, [button] { RectTransformExt::SetPivot(*button, {0.5f, 0.5f}); });
        Engine::Tween pulse = Tweens::LocalScale(button, Engine::Vector3{x, 1.15f, 1}, 0.25f);
        pulse.SetEase(Engine::Ease::InOutQuad).SetLoops(2, Engine::LoopType::Yoyo);
        pulse.OnComplete([button, oldPivot] { RectTransformExt::SetPivot(*button, oldPivot); });
        s.Insert(0.55f, pulse);
    }
    s.InsertCallback(1.05f, [badge = _data->ButtonBadge] {
        if (badge) {
            badge->SetActive(true);
        }
    });
}

void EventPreparationWidgetContent::AppendStageEnd(Engine::Sequence& s, PreparationEvent& event) {
    Engine::Image* gift = _giftBox.Get();
    EventPreparationWidgetProgressBar* bar = _progress.Get();
    if (event.Data().IsWin()) {
        // This is saved while the sequence is being built, before a tween has run, so an animation
        // cut short still leaves the event marked as completed.
        event.Data().SetIsWidgetCompleted(true);
        event.Data().Save();
        Engine::CanvasGroup* completed = _completed.Get();
        Engine::CanvasGroup* checkbox = _checkbox.Get();
        // Both are made active while still invisible, a quarter of a second before their fades
        // begin, so neither flashes up at full strength first.
        s.InsertCallback(1.0f, [completed, checkbox] {
            for (Engine::CanvasGroup* g : {completed, checkbox}) {
                if (g) {
                    g->gameObject()->SetActive(true);
                    g->SetAlpha(0);
                }
            }
            if (checkbox) {
                checkbox->transform()->SetLocalScale({0, 0, 0});
            }
        });
        if (bar && bar->CanvasGroup()) {
            s.Insert(1.0f, Tweens::Alpha(bar->CanvasGroup(), 0, 0.25f).SetEase(Engine::Ease::OutBack));
        }
        // The bar's fade ends at this moment, so it can be switched off without a jump. The casts
        // give the two pointers one common type, which the braced list needs.
        s.InsertCallback(1.25f, [this, bar, gift] {
            ShowCompletedTexts(true);
            for (Engine::Component* part :
                 {static_cast<Engine::Component*>(bar), static_cast<Engine::Component*>(gift)}) {
                if (part) {
                    part->gameObject()->SetActive(false);
                }
            }
        });
        if (completed) {
            s.Insert(1.25f, Tweens::Alpha(completed, 1, 0.3f).SetEase(Engine::Ease::OutBack));
        }
        if (checkbox) {
            s.Insert(1.25f,
                     Tweens::LocalScale(checkbox->transform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutBack));
            s.Insert(1.25f, Tweens::Alpha(checkbox, 1, 0.3f).SetEase(Engine::Ease::OutBack));
        }
        // A won event has no next stage, so the counter and bar must not be reset below.
        return;
    }
    const std::int32_t stages =
        static_cast<std::int32_t>(event.Segment() ? event.Segment()->RewardsInfo.size() : 0);
    // From here the counter starts at 0 of the next target. In score points mode, an _itemsCount
    // of 2 with 5 rewards asks for the text of 3 out of 5.
    s.InsertCallback(1.0f, [this, stages] {
        SetCounter(GetProgressText(0, _itemTargetNext));
        if (_levelsMode == LevelsMode::ScorePoints && _text) {
            _text->SetText(GetItemsText(_itemsCount + 1, stages));
        }
    });
    if (bar) {
        // Zero points give a width of 0 whatever target the bar holds, so it can empty before it
        // is told the next target.
        s.Insert(1.0f, bar->GetProgressSequence(0, 0.3f));
    }
    // The gift grows back from the zero scale and alpha that LaunchAnimation gave it when the copy
    // took its place.
    if (gift) {
        s.Insert(1.0f, Tweens::LocalScale(gift->transform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutBack));
        s.Insert(1.0f, Tweens::Alpha(gift, 1, 0.3f).SetEase(Engine::Ease::OutBack));
    }
}

void EventPreparationWidgetContent::LaunchAnimation(std::function<void()> onComplete) {
    PreparationEvent* event = Event();
    if (!_hasAnimation || _isWidgetCompleted || !event) {
        // The kit chains the cards on this: a card with nothing to play
        // must not hold up the ones after it.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The earlier run is ended before the new one is built, so that two sequences don't drive the
    // same bar and counter.
    _sequence.Kill(true);
    Engine::Sequence s = Tweens::NewSequence();
    if (_progress) {
        s.Insert(0, _progress->GetProgressSequence(_itemProgressNext, 0.5f));
    }
    // The target is copied, so the count up keeps the current stage's goal. Going from 3 to 5 of
    // 10, a value of 3.6 shows as 4.
    const std::int32_t target = _itemTarget;
    s.Insert(0,
             Tweens::Value(static_cast<float>(_itemProgress), static_cast<float>(_itemProgressNext), 0.5f,
                           [this, target](float v) {
                               SetCounter(GetProgressText(static_cast<std::int32_t>(std::lround(v)), target));
                           }));
    Engine::GameObject* copy = nullptr;
    if (_isNewAwards && _giftBox) {
        Engine::Image* gift = _giftBox.Get();
        // The copy shares the gift's parent, so the local position carries over as it is. It has
        // to be made before the gift is hidden below, or it would start out invisible and at zero
        // scale.
        copy = Engine::Object::Instantiate(gift->gameObject(), gift->transform()->parent());
        Engine::RectTransform* flying = copy->rectTransform();
        flying->SetLocalPosition(gift->rectTransform()->localPosition());
        RectTransformExt::SetPivot(*flying, {0.5f, 0.5f});
        SetAlpha(gift, 0);
        gift->transform()->SetLocalScale({0, 0, 0});
        AppendFlight(s, flying);
        AppendStageEnd(s, *event);
    }
    // The caller's callback runs last, once the looks are settled and the copy is gone. The copy
    // is null when no awards were due, and then only the looks are set.
    s.OnComplete([this, copy, onComplete = std::move(onComplete)] {
        SetAlpha(_giftBox.Get(), 1);
        if (_giftBox) {
            _giftBox->transform()->SetLocalScale({1, 1, 1});
        }
        if (_progress && _progress->CanvasGroup()) {
            _progress->CanvasGroup()->SetAlpha(1);
        }
        for (Engine::CanvasGroup* g : {_completed.Get(), _checkbox.Get()}) {
            if (g) {
                g->SetAlpha(1);
            }
        }
        if (_checkbox) {
            _checkbox->transform()->SetLocalScale({1, 1, 1});
        }
        if (copy) {
            Engine::Object::Destroy(copy);
        }
        if (onComplete) {
            onComplete();
        }
    });
    // The callbacks above use this, so the sequence is linked to the card's own object.
    s.SetLink(gameObject());
    _sequence = s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
