#include "engine/Window.h"

#include <SDL2/SDL.h>

#include "base/Exceptions.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"
#include "engine/SdlInput.h"

namespace Corvane::Engine {

namespace {
// A window's point stands for a phone's density-independent pixel (one at
// 160 dpi): its size, not the monitor's density, says which device it is (a
// 375 x 667 window is a phone on any monitor). A pixel-doubled window has
// twice the density.
float WindowDpi(SDL_Window* w, const SDL_Surface& surface) {
    constexpr float PointDpi = 160;
    int points = 0;
    SDL_GetWindowSize(w, &points, nullptr);
    return points > 0 ? PointDpi * static_cast<float>(surface.w) / static_cast<float>(points) : PointDpi;
}
} // namespace

Window::Window(SDL_Window* window) : _window(window) {}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Base::InvalidOperationException(std::string("Cannot open a display: ") + SDL_GetError());
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Base::InvalidOperationException("Cannot open a window: " + reason);
    }
    return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() {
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

void Window::Resize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

void Window::RecreateTarget(Gamehost& host) {
    host.SetRenderTarget(nullptr);
    _target.reset();
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        throw Base::InvalidOperationException(std::string("The window has no surface: ") + SDL_GetError());
    }
    _target = RenderTarget::ForSurface(surface);
    host.ApplyDeviceProfile(DeviceProfile::ForWindow(surface->w, surface->h, WindowDpi(_window, *surface)));
    host.SetRenderTarget(_target.get());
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
}

bool Window::PumpEvents(Gamehost& host) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                RecreateTarget(host);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                host.SetPaused(false); // back from the background
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                host.SetFocus(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                host.SetFocus(false);
            }
            break;
        default:
            SdlInput::Queue(e, host);
            break;
        }
    }
    return open;
}

void Window::Present() { SDL_UpdateWindowSurface(_window); }

void Window::RunLoop(Gamehost& host, int maxFrames, const std::function<bool()>& counts) {
    if (!_target) {
        Attach(host);
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames;) {
        if (!counts || counts()) {
            ++frame;
        }
        if (!PumpEvents(host)) {
            host.Quit();
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        host.Step(static_cast<float>(static_cast<double>(now - last) / freq));
        last = now;
        Present();
        if (host.QuitRequested()) {
            break;
        }
        const int fps = host.targetFrameRate() > 0 ? host.targetFrameRate() : 60;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        const double wait = 1.0 / fps - spent;
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
}

} // namespace Corvane::Engine
