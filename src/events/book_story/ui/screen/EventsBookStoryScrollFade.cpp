/*
 * Polls the story's scroll position each frame and switches the fade image and its optional sign
 * fully on or off. Nothing is remembered between frames: the image's alpha and the sign's active
 * flag are themselves the state compared against.
 */
#include "events/book_story/ui/screen/EventsBookStoryScrollFade.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::BookStory {

void EventsBookStoryScrollFade::DescribeCopy(Engine::CopyDescription<EventsBookStoryScrollFade>& d) {
    using F = EventsBookStoryScrollFade;
    d.Base<Engine::Behaviour>()
        .Reference(&F::_image)
        .Reference(&F::_scrollRect)
        .Reference(&F::_more)
        .Field(&F::_scrollPositionForHide);
}

void EventsBookStoryScrollFade::Update() {
    Engine::Image* image = _image.Get();
    const Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!image || !scroll) {
        return;
    }
    // Clamped so that a pull past the end still counts as the end: -0.05 becomes 0. With a hide
    // position of 0, 0.005 hides the fade and 0.02 shows it.
    const float position = std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f);
    const float alpha = std::abs(position - _scrollPositionForHide) <= 0.01f ? 0.0f : 1.0f;
    if (image->color().a != alpha) {
        Engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
    if (Engine::GameObject* more = _more.Get(); more && more->activeSelf() != (alpha > 0)) {
        more->SetActive(alpha > 0);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
