/*
 * Runs a window switch as one sequence on a single window's blackout: cover, swap the content at
 * the midpoint, uncover. Which window is used and whether its content appears or disappears follow
 * from the transition type. The completion callback runs at the end, or at once when there is
 * nothing to fade.
 */
#include "avatars/ui/AvatarsWindowTransitionWithBlackout.h"

#include "avatars/ui/AvatarsWindowBlackout.h"
#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Corvane::Avatars {

// Each fade gets half of the total, so a duration of 0.6 gives 0.3 s to cover and 0.3 s to
// uncover.
AvatarsWindowTransitionWithBlackout::AvatarsWindowTransitionWithBlackout(UiElements::VaneTransitionType type,
                                                                         Engine::Color blackoutColor,
                                                                         float duration)
    : _type(type), _blackoutColor(blackoutColor), _halfDuration(duration / 2) {}

void AvatarsWindowTransitionWithBlackout::Transition(Engine::GameObject* oldWindow,
                                                     Engine::GameObject* newWindow,
                                                     std::function<void()> onComplete) {
    _sequence.Kill(true);
    bool forward = false;
    Engine::GameObject* window = nullptr;
    switch (_type) {
    case UiElements::VaneTransitionType::Forward:
        forward = true;
        window = newWindow;
        break;
    case UiElements::VaneTransitionType::Back:
        window = oldWindow;
        break;
    default:
        throw Base::ArgumentOutOfRangeException("type");
    }
    // A null window takes the same immediate path as one without the component.
    AvatarsWindowBlackout* blackout =
        window != nullptr ? window->GetComponent<AvatarsWindowBlackout>() : nullptr;
    if (blackout == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    blackout->SetBlackoutColor(_blackoutColor);
    // Sets the content's state for the first half: absent until covered when going forward, still
    // visible when going back.
    if (forward) {
        blackout->HideContent();
    } else {
        blackout->ShowContent();
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(blackout->GetShowBlackoutTween(_halfDuration));
    // Runs between the two fades, when the cover is opaque, so the swap itself is not seen.
    sequence.AppendCallback([blackout, forward] {
        if (forward) {
            blackout->ShowContent();
        } else {
            blackout->HideContent();
        }
    });
    sequence.Append(blackout->GetHideBlackoutTween(_halfDuration));
    sequence.OnComplete([blackout, forward, onComplete = std::move(onComplete)] {
        blackout->HideBlackout();
        if (forward) {
            blackout->ShowContent();
        } else {
            blackout->HideContent();
        }
        if (onComplete) {
            onComplete();
        }
    });
    sequence.SetLink(window);
    _sequence = sequence;
}

} // namespace Corvane::Avatars
