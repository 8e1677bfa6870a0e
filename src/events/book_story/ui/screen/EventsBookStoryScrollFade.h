#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class GameObject;
class Image;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::BookStory {

// The fade over the foot of a finished page's story: it tells that more
// text follows, and goes once the story is scrolled to
// `_scrollPositionForHide` (its end), with its sign `_more` (optional).
// A story that fits its view has no end to scroll to and shows none. Each
// frame. Main thread.
class EventsBookStoryScrollFade final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryScrollFade>& d);

    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<Engine::GameObject> _more;
    // The story view's vertical position (1 at the top) where the fade goes.
    float _scrollPositionForHide = 0;

    void Update() override;
};

} // namespace Corvane::Tallyrun::Events::BookStory
