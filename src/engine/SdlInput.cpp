/*
 * Turns one SDL event at a time into queued input: keys, pointers and scrolls go to the host
 * itself, text and touches to its input object. Positions are flipped from SDL's y-down to y-up
 * with the host's screen height, read afresh for each event. The result depends on the event's
 * type alone, so it is true even for a key, button or wheel event that queues nothing.
 */
#include "engine/SdlInput.h"

#include "engine/Gamehost.h"

#include <SDL2/SDL.h>

namespace Corvane::Engine::SdlInput {

namespace {
KeyCode MapKey(SDL_Keycode k) {
    // SDL's letter and digit codes are consecutive, so an offset finds the key: SDLK_c - SDLK_a is
    // 2, giving A + 2. This needs KeyCode's letters, and its digits from Alpha0, to run in the
    // same order without gaps.
    if (k >= SDLK_a && k <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    }
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}
} // namespace

bool Queue(const SDL_Event& e, Gamehost& host) {
    const float w = static_cast<float>(host.screenWidth());
    const float h = static_cast<float>(host.screenHeight());
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends further key-down events marked as repeats; dropping them leaves one
        // down per press.
        if (!e.key.repeat) {
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                host.QueueKey(k, e.type == SDL_KEYDOWN);
            }
        }
        return true;
    case SDL_TEXTINPUT:
        host.input().QueueText(e.text.text);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            // With a screen height of 600, a click at y 100 is queued at 500.
            host.QueuePointer(
                {e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Phase::Down : PointerInput::Phase::Up,
                 0,
                 {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)}});
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            host.QueuePointer({PointerInput::Phase::Move,
                               0,
                               {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)}});
        }
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
            host.QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, y down.
        const Vector2 at{e.tfinger.x * w, h - e.tfinger.y * h};
        // Moved needs no test of its own: the case labels leave only motion.
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        host.input().QueueTouch(static_cast<std::int64_t>(e.tfinger.fingerId), phase, at);
        return true;
    }
    default:
        return false;
    }
}

} // namespace Corvane::Engine::SdlInput
