/*
 * Runs the page holding the two scroll buttons: clicks are passed to the callbacks received in
 * `OnInit`, and each button is shown or hidden at once or by a fade. `OnInit` must come before
 * clicks can have an effect, and `OnSubscribe` and `OnUnsubscribe` bracket the time they are
 * heard. Both buttons share one fade routine, which keeps the direction of a running fade per
 * button so that it can be continued or reversed.
 */
#include "game_ui/board/scroll/BoardScrollButtonsContent.h"

#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace Corvane::Tallyrun::GameUi {

// Only the two button references are described. The fade groups are looked up again on first use.
void BoardScrollButtonsContent::DescribeCopy(Engine::CopyDescription<BoardScrollButtonsContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BoardScrollButtonsContent::ButtonUp)
        .Reference(&BoardScrollButtonsContent::ButtonDown);
}

void BoardScrollButtonsContent::OnInit(const std::any& data) {
    // The pointer form of `any_cast` gives null for an empty value or any other type instead of
    // throwing `std::bad_any_cast`, which lets the argument be named in the error.
    const Data* given = std::any_cast<Data>(&data);
    if (!given) {
        throw Base::ArgumentException("Content data must be BoardScrollButtonsContent::Data", "data");
    }
    _data = *given;
    FollowBoardWidth();
}

void BoardScrollButtonsContent::FollowBoardWidth() {
    if (!_data.BoardTransform) {
        return;
    }
    // Through the screen: the board may stand on a canvas of other units.
    Engine::RectTransform* page = gameObject()->rectTransform();
    const Engine::Transform* parent = page->parent();
    const auto corners = _data.BoardTransform->GetWorldCorners();
    // Corners 0 and 3 are the two ends of the bottom edge. Seen from a parent scaled by 0.5, world
    // x values of 100 and 460 give a width of 720.
    const float width =
        parent ? parent->InverseTransformPoint(corners[3]).x - parent->InverseTransformPoint(corners[0]).x
               : _data.BoardTransform->rect().width;
    page->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

void BoardScrollButtonsContent::OnSubscribe() {
    _upClick = ButtonUp->onClick().Subscribe([this] {
        // Calling an empty `std::function` throws, so a missing callback makes the click do
        // nothing.
        if (_data.ScrollUp) {
            _data.ScrollUp();
        }
    });
    _downClick = ButtonDown->onClick().Subscribe([this] {
        if (_data.ScrollDown) {
            _data.ScrollDown();
        }
    });
}

void BoardScrollButtonsContent::OnUnsubscribe() {
    _upClick.Reset();
    _downClick.Reset();
}

void BoardScrollButtonsContent::SetUpButtonVisible(bool visible, bool animated) {
    FollowBoardWidth();
    SetButtonVisible(ButtonUp, _buttonUpCanvasGroup, visible, animated, 0);
}

void BoardScrollButtonsContent::SetDownButtonVisible(bool visible, bool animated) {
    FollowBoardWidth();
    SetButtonVisible(ButtonDown, _buttonDownCanvasGroup, visible, animated, 1);
}

// Reuses a group already on the button and adds one otherwise; the caller caches the result.
Engine::CanvasGroup* BoardScrollButtonsContent::FadeGroupOf(Engine::Button* button) {
    Engine::GameObject* object = button->gameObject();
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    return group ? group : object->AddComponent<Engine::CanvasGroup>();
}

void BoardScrollButtonsContent::SetButtonVisible(Engine::Button* button, Engine::CanvasGroup*& group,
                                                 bool visible, bool animated, int index) {
    std::optional<bool>& running = _isButtonAnimatedShow[static_cast<std::size_t>(index)];
    if (!group) {
        group = FadeGroupOf(button);
    }
    Engine::GameObject* object = button->gameObject();
    if (!animated) {
        if (running) {
            // Left running, the old fade would go on changing the alpha and could deactivate the
            // button after it was shown.
            Engine::Tweens::KillTarget(group);
            running.reset();
        }
        object->SetActive(visible);
        return;
    }
    // An empty optional equals neither true nor false, so this returns only when a fade towards
    // the same state is running.
    if (running == visible) {
        return;
    }
    const float target = visible ? 1.0f : 0.0f;
    // Reversing a fade at alpha 0.4 towards 0 takes 0.4 * 0.3 = 0.12 s, which keeps the speed the
    // same.
    const float duration =
        running ? std::fabs(target - group->alpha()) * AnimationDuration : AnimationDuration;
    Engine::Tweens::KillTarget(group);
    object->SetActive(true);
    group->SetEnabled(true);
    running = visible;
    Engine::Tweens::Alpha(group, target, duration)
        .SetEase(visible ? Engine::Ease::InSine : Engine::Ease::OutSine)
        .OnComplete([this, object, group, visible, index] {
            if (!visible) {
                object->SetActive(false);
            }
            group->SetEnabled(false);
            _isButtonAnimatedShow[static_cast<std::size_t>(index)].reset();
        });
}

} // namespace Corvane::Tallyrun::GameUi
