/*
 * Runs the alpha fades of images and canvas groups. Both fades check the type, set the starting
 * state and then pass their tween through Prepare. The completion callbacks keep a Handle instead
 * of the raw pointer, since the target can be gone by the time the tween ends.
 */
#include "ui/elements/TransitionTweens.h"

#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace Corvane::UiElements {

void RequireTransitionType(VaneTransitionType type) {
    if (type != VaneTransitionType::Forward && type != VaneTransitionType::Back) {
        throw Base::ArgumentOutOfRangeException("type");
    }
}

namespace TransitionTweens {

Engine::Tween& Prepare(Engine::Tween& tween, const Engine::EaseCurve& curve, Engine::GameObject* link) {
    // The curve is copied into a shared object, so the caller's curve need not outlive this call.
    tween.SetEase(std::make_shared<const Engine::EaseCurve>(curve)).SetIgnoreTimeScale(true);
    if (link) {
        tween.SetLink(link);
    }
    return tween;
}

void FadeImage(Engine::Image* image, VaneTransitionType type, float duration, const Engine::EaseCurve& curve,
               bool keepAfterForward) {
    // Checked before the null test, so a wrong type throws even when there is no image.
    RequireTransitionType(type);
    if (!image) {
        return;
    }
    Engine::GameObject* object = image->gameObject();
    // Read before anything changes it, because the image itself is the store of this value. With
    // 0.6, forward climbs from 0 to 0.6, and back falls from 0.6 to 0 and then writes 0.6 again.
    const float authored = image->color().a;
    object->SetActive(true);
    Engine::Handle<Engine::Image> alive(image);
    if (type == VaneTransitionType::Forward) {
        Engine::Color start = image->color();
        start.a = 0;
        image->SetColor(start);
        Engine::Tween tween = Engine::Tweens::Alpha(image, authored, duration);
        Prepare(tween, curve, object).OnComplete([alive, keepAfterForward] {
            if (Engine::Image* still = alive.Get(); still && !keepAfterForward) {
                still->gameObject()->SetActive(false);
            }
        });
        return;
    }
    Engine::Tween tween = Engine::Tweens::Alpha(image, 0, duration);
    Prepare(tween, curve, object).OnComplete([alive, authored] {
        if (Engine::Image* still = alive.Get()) {
            // The fade has ended at 0; without this step the next call would read 0 as its target.
            Engine::Color restored = still->color();
            restored.a = authored;
            still->SetColor(restored);
            still->gameObject()->SetActive(false);
        }
    });
}

void FadeGroup(Engine::CanvasGroup* group, VaneTransitionType type, float duration,
               const Engine::EaseCurve& curve, bool resetAfter) {
    RequireTransitionType(type);
    if (!group) {
        return;
    }
    const bool forward = type == VaneTransitionType::Forward;
    // The start value is forced, so the alpha the group had before the call plays no part.
    group->SetAlpha(forward ? 0.0f : 1.0f);
    Engine::Tween tween = Engine::Tweens::Alpha(group, forward ? 1.0f : 0.0f, duration);
    Engine::Handle<Engine::CanvasGroup> alive(group);
    Prepare(tween, curve, group->gameObject()).OnComplete([alive, resetAfter] {
        if (Engine::CanvasGroup* still = alive.Get(); still && resetAfter) {
            still->SetAlpha(0);
        }
    });
}

} // namespace TransitionTweens
} // namespace Corvane::UiElements
