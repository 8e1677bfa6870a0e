#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {
class Canvas;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class SafeAreaContent;
}

namespace Corvane::Tallyrun::Events::BookStory {

// Lays the book screen out for the device: the book (a node of fixed size,
// both pages) is moved and scaled so that it fits between the countdown and
// the main button, one page of it across a phone, and the page buttons go
// beside its pages. Measures the screen, asks `BookScreenModel::GetBookLayout`
// and applies the answer. Raises `Resized` when the engine reports that the
// screen's rectangle changed size. Main thread.
class EventsBookStoryBookContentConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryBookContentConfigurator>& d);

    Engine::Handle<Engine::RectTransform> _leftPageTransform;
    Engine::Handle<Engine::RectTransform> _rightPageTransform;
    Engine::Handle<Engine::RectTransform> _timerTransform;
    Engine::Handle<Engine::RectTransform> _bookContent;
    // Drawn round the book, a little larger; follows it.
    Engine::Handle<Engine::RectTransform> _coverTransform;
    Engine::Handle<Engine::RectTransform> _pageContent;
    Engine::Handle<VaneUI::SafeAreaContent> _safeAreaContent;
    Engine::Handle<Engine::RectTransform> _mainButtonTransform;
    Engine::Handle<Engine::RectTransform> _prevButtonTransform;
    Engine::Handle<Engine::RectTransform> _nextButtonTransform;

    Base::Event<> Resized;

    void UpdateLayout();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    // A point of `rt`'s rectangle (0..1 each way) in the screen's own space.
    Engine::Vector2 At(const Engine::RectTransform& rt, Engine::Vector2 normalized) const;
    void LayOutPageButtons(bool tablet);
};

} // namespace Corvane::Tallyrun::Events::BookStory
