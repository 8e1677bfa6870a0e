#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::BookStory {

// The hand that shows a first visitor the book's main button: it comes to
// the button, taps it three times (down and to the right, then back), fades
// out and waits, over and over until stopped. Main thread.
class EventsBookStoryTutorialHand final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryTutorialHand>& d);

    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::Image> _image;

    // Nothing while it runs. `target` must live while the hand does.
    void StartAnimation(Engine::RectTransform* target, float delay);
    // The hand is put back on its target, clear, and hidden.
    void StopAnimation();
    bool IsAnimating() const { return _sequence.IsActive(); }
    // The button moved with the screen: a running hand starts again on it,
    // without delay, a frame later (once the layout has settled).
    void OnOrientationChanged();
    // Where the hand taps, in its parent's anchored coordinates.
    Engine::Vector2 TapPosition() const { return _tap; }

protected:
    void OnDestroy() override {
        _sequence.Kill(false);
        _restart.Kill(false);
    }

private:
    Engine::Sequence _sequence;
    Engine::Tween _restart;
    Engine::Handle<Engine::RectTransform> _target;
    Engine::Vector2 _tap{0, 0};
};

} // namespace Corvane::Tallyrun::Events::BookStory
