#pragma once

#include "base/Subscription.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace Corvane::Engine {

class AcceleratedTarget;
class Gamehost;
class RenderTarget;

// A resizable desktop window that the host draws into. A tall window is a
// phone in portrait, a wide one a tablet in landscape: a resize becomes a
// new device profile for the host.
class Window {
public:
    // Throws InvalidOperationException when no display can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the window's events to the host (resize, keys, pointer, focus).
    // Answers false once the window was asked to close.
    bool PumpEvents(Gamehost& host);
    // True while the run loop waits for events; any thread may ask.
    bool IsAsleep() const { return _asleep->load(); }
    // Makes the host draw into this window, and carries out the program's
    // requests to open a web link (http and https only, in the browser) and
    // to go to the background (the window minimises).
    void Attach(Gamehost& host);
    // Shows the last frame drawn.
    void Present();
    void Resize(int width, int height);
    // Whether the window draws on the GPU: through SDL's accelerated
    // renderer unless TALLYRUN_RENDERER=software asks for the software one
    // or none can be made (then, and after a lost device that cannot be
    // made again, it draws into its own surface as offscreen targets do).
    // The choice is said once in the log; an unknown value of the variable
    // is warned of and drawn as without it.
    bool accelerated() const;
    int width() const;
    int height() const;

    // Runs frames at the host's target frame rate (60 when unset) until the
    // window closes, the host quits, or `maxFrames` frames ran (0: no limit).
    // With `counts`, a frame counts towards `maxFrames` only when it answers
    // true just before the frame (a program counts from the end of its
    // start-up).
    void RunLoop(Gamehost& host, int maxFrames = 0, const std::function<bool()>& counts = {});

private:
    Window(SDL_Window* window, bool softwareAsked);
    struct Pumped {
        bool open = true;
        int handled = 0;      // events that the next frame must see
        bool exposed = false; // the window must show its picture again
    };
    Pumped Pump(Gamehost& host);
    void RecreateTarget(Gamehost& host);
    // The accelerated target where one can be made, else the surface's.
    void MakeTarget();
    // The renderer lost its textures (or, `deviceLost`, itself).
    void Recover(Gamehost& host, bool deviceLost);
    // Writes the renderer choice to the log when it changed.
    void Say(const std::string& choice);
    SDL_Window* _window;
    bool _softwareAsked;
    std::unique_ptr<RenderTarget> _target;
    AcceleratedTarget* _accelerated = nullptr; // _target when it is one
    std::string _said;
    Base::Subscription _urlOpenRequested;
    Base::Subscription _backgroundRequested;
    std::uint32_t _wakeEvent = 0; // pushed when work is queued for the main thread while the loop sleeps
    std::shared_ptr<std::atomic<bool>> _asleep = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Corvane::Engine
