#include "engine/Window.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/AcceleratedTarget.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"
#include "engine/SdlInput.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace Corvane::Engine {

namespace {
// A window's point stands for a phone's density-independent pixel (one at
// 160 dpi): its size, not the monitor's density, says which device it is (a
// 375 x 667 window is a phone on any monitor). A pixel-doubled window has
// twice the density.
float WindowDpi(SDL_Window* w, int pixelWidth) {
    constexpr float PointDpi = 160;
    int points = 0;
    SDL_GetWindowSize(w, &points, nullptr);
    return points > 0 ? PointDpi * static_cast<float>(pixelWidth) / static_cast<float>(points) : PointDpi;
}

// TALLYRUN_RENDERER: "software" draws with the software renderer; "auto",
// "accelerated" or nothing with the accelerated one where one can be made.
bool SoftwareAsked() {
    const char* value = std::getenv("TALLYRUN_RENDERER");
    if (value == nullptr || *value == 0 || std::strcmp(value, "auto") == 0 ||
        std::strcmp(value, "accelerated") == 0) {
        return false;
    }
    if (std::strcmp(value, "software") == 0) {
        return true;
    }
    Log::Write(Log::LogType::Warning, std::string("[engine] TALLYRUN_RENDERER=") + value +
                                          " is not auto, accelerated or software: drawing as without it");
    return false;
}
} // namespace

Window::Window(SDL_Window* window, bool softwareAsked) : _window(window), _softwareAsked(softwareAsked) {
    if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) {
        _wakeEvent = type;
    }
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    const bool softwareAsked = SoftwareAsked();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Base::InvalidOperationException(std::string("Cannot open a display: ") + SDL_GetError());
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Made for OpenGL from the start, so the renderer need not make the
    // window again; a display without it still gets a window.
    SDL_Window* w = softwareAsked
                        ? nullptr
                        : SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           width, height, flags | SDL_WINDOW_OPENGL);
    if (!w) {
        w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags);
    }
    if (!w) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Base::InvalidOperationException("Cannot open a window: " + reason);
    }
    return std::unique_ptr<Window>(new Window(w, softwareAsked));
}

Window::~Window() {
    if (_wakeEvent != 0) {
        Core::GamehostMainThreadDispatcher::SetWakeHook({});
    }
    _target.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(0) == 0) {
        SDL_Quit(); // ends SDL's own threads before the process does
    }
}

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(_window, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(_window, nullptr, &h);
    return h;
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

void Window::RecreateTarget(Gamehost& host) {
    host.SetRenderTarget(nullptr);
    // A resize keeps the renderer and its images.
    if (!_accelerated || !_accelerated->MatchOutput()) {
        MakeTarget();
    }
    host.ApplyDeviceProfile(
        DeviceProfile::ForWindow(_target->width(), _target->height(), WindowDpi(_window, _target->width())));
    host.SetRenderTarget(_target.get());
}

void Window::MakeTarget() {
    _accelerated = nullptr;
    _target.reset();
    std::string why = "TALLYRUN_RENDERER=software";
    if (!_softwareAsked) {
        auto made = AcceleratedTarget::ForWindow(_window);
        if (made) {
            _accelerated = made->get();
            _target = std::move(made).Value();
            Say("[engine] drawing with the accelerated renderer (" + _accelerated->rendererName() + ")");
            return;
        }
        why = made.Error().message;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        throw Base::InvalidOperationException(std::string("The window has no surface: ") + SDL_GetError());
    }
    _target = RenderTarget::ForSurface(surface);
    Say("[engine] drawing with the software renderer (" + why + ")");
}

void Window::Say(const std::string& choice) {
    if (choice != _said) {
        _said = choice;
        Log::Write(Log::LogType::Log, choice);
    }
}

void Window::Recover(Gamehost& host, bool deviceLost) {
    host.SetRenderTarget(nullptr);
    // Textures drawn into are lost: made again in place. A lost device:
    // a new renderer, or the software one when none can be made.
    if (deviceLost || !_accelerated || !_accelerated->Recover()) {
        MakeTarget();
    }
    host.ApplyDeviceProfile(
        DeviceProfile::ForWindow(_target->width(), _target->height(), WindowDpi(_window, _target->width())));
    host.SetRenderTarget(_target.get());
}

bool Window::accelerated() const {
    return _accelerated != nullptr;
}

void Window::Attach(Gamehost& host) {
    RecreateTarget(host);
    _urlOpenRequested = host.applicationHooks().urlOpenRequested().Subscribe([](const std::string& url) {
        // Links come from settings and servers: only web pages are opened,
        // never a file or another program's scheme.
        if (url.starts_with("https://") || url.starts_with("http://")) {
            SDL_OpenURL(url.c_str());
        }
    });
    _backgroundRequested =
        host.applicationHooks().backgroundRequested().Subscribe([this] { SDL_MinimizeWindow(_window); });
    if (_wakeEvent != 0) {
        // Work queued by another thread ends the loop's sleep at once.
        Core::GamehostMainThreadDispatcher::SetWakeHook([type = _wakeEvent, asleep = _asleep] {
            if (asleep->load()) {
                SDL_Event wake{};
                wake.type = type;
                SDL_PushEvent(&wake);
            }
        });
    }
}

bool Window::PumpEvents(Gamehost& host) {
    return Pump(host).open;
}

Window::Pumped Window::Pump(Gamehost& host) {
    Pumped pumped;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            pumped.open = false;
            ++pumped.handled;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                RecreateTarget(host);
                ++pumped.handled;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                host.applicationHooks().windowMinimised().Invoke();
                ++pumped.handled;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                host.SetPaused(false); // back from the background
                host.applicationHooks().windowRestored().Invoke();
                ++pumped.handled;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                host.SetFocus(true);
                ++pumped.handled;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                host.SetFocus(false);
                ++pumped.handled;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                pumped.exposed = true;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (_accelerated) {
                Recover(host, e.type == SDL_RENDER_DEVICE_RESET);
                ++pumped.handled;
            }
            break;
        default:
            if (e.type == _wakeEvent || SdlInput::Queue(e, host)) {
                ++pumped.handled;
            }
            break;
        }
    }
    return pumped;
}

void Window::Present() {
    if (_accelerated) {
        _accelerated->Present();
    } else {
        SDL_UpdateWindowSurface(_window);
    }
}

namespace {
double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}
// An idle loop still looks round this often, though every source of work
// wakes it: cheap insurance for a wake that never came.
constexpr double LongestSleep = 0.5;
} // namespace

void Window::RunLoop(Gamehost& host, int maxFrames, const std::function<bool()>& counts) {
    if (!_target) {
        Attach(host);
    }
    // A run of a given number of frames is a check that counts them: every
    // one runs. An open-ended run sleeps while nothing changes.
    const bool mayIdle = maxFrames <= 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool slept = false;
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames;) {
        const int fps = host.targetFrameRate() > 0 ? host.targetFrameRate() : 60;
        const double interval = 1.0 / fps;
        const Pumped pumped = Pump(host);
        if (!pumped.open) {
            host.Quit();
        }
        if (pumped.exposed) {
            Present(); // what it showed, shown again
        }
        if (mayIdle && pumped.handled == 0) {
            // Asleep from before the question, so that work queued after the
            // answer still wakes the loop.
            _asleep->store(true);
            // The host's clocks stand at the start of the last frame: its
            // next timer comes that long after it.
            const std::optional<double> due = host.SecondsUntilNextFrame();
            const double sleep = due ? *due - Seconds(last, SDL_GetPerformanceCounter()) : LongestSleep;
            if (sleep > 0) {
                SDL_WaitEventTimeout(nullptr,
                                     static_cast<int>(std::ceil(std::min(sleep, LongestSleep) * 1000)));
                _asleep->store(false);
                slept = true;
                continue;
            }
            _asleep->store(false);
        }
        if (slept) {
            // The time asleep, all but the next frame's own delta, passed in
            // no frame; what the host did not let pass (a timer came first,
            // the machine slept) is the frame's, as a long frame.
            slept = false;
            if (const double idle = Seconds(last, SDL_GetPerformanceCounter()) - interval; idle > 0) {
                last += static_cast<Uint64>(host.Idle(idle) * frequency);
            }
        }
        if (!counts || counts()) {
            ++frame;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const std::uint64_t drawnBefore = _target->generation();
        host.Step(static_cast<float>(Seconds(last, now)));
        last = now;
        // A frame that drew nothing leaves the window as it was.
        if (_target->generation() != drawnBefore) {
            Present();
        }
        if (host.QuitRequested()) {
            break;
        }
        const double wait = interval - Seconds(now, SDL_GetPerformanceCounter());
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
}

} // namespace Corvane::Engine
