#include "engine/core/GamehostEngineColorExt.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/GamehostEngineSpriteExt.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Corvane::Extensions {

namespace {

Engine::Routine DelayedRoutine(std::function<void()> action, float delay, bool realtime,
                               bool nearZeroEndOfFrame) {
    if (std::fabs(delay) < 0.001f) {
        if (nearZeroEndOfFrame) {
            co_yield Engine::WaitForEndOfFrame{};
        } else {
            co_yield nullptr;
        }
    } else if (delay > 0) {
        if (realtime) {
            co_yield Engine::WaitForSecondsRealtime{delay};
        } else {
            co_yield Engine::WaitForSeconds{delay};
        }
    }
    if (action) {
        action();
    }
}

Engine::Routine FramesRoutine(std::function<void()> action, int frames) {
    for (int counter = 0; counter < frames; ++counter) {
        co_yield Engine::WaitForEndOfFrame{};
    }
    if (action) {
        action();
    }
}

Engine::Routine DownloadRoutine(std::string url, int timeOut, std::function<void(float)> onProgress,
                                std::function<void(const std::string&)> onError,
                                std::function<void(Engine::WebRequest&)> onComplete) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(std::move(url));
    request->SetRequestHeader("keep-alive", "timeout=5, max=1000");
    request->SetTimeout(timeOut);
    request->SendWebRequest();
    while (true) {
        if (request->isDone()) {
            const bool failed =
                request->result() != Engine::WebRequest::Result::Success || !request->error().empty();
            if (failed) {
                if (onError) {
                    onError(request->error());
                }
            } else if (onComplete) {
                onComplete(*request);
            }
            co_yield nullptr;
            // Released once the callbacks had their frame with it.
            request->Dispose();
            request.reset();
            co_return;
        }
        if (onProgress) {
            onProgress(request->downloadProgress());
        }
        co_yield nullptr;
    }
}

std::string Hex(float channel) {
    const double scaled = static_cast<double>(channel * 255.0f);
    const auto value = static_cast<std::int32_t>(std::nearbyint(scaled));
    return fmt::format("{:02X}", static_cast<std::uint32_t>(value));
}

bool Near(Engine::Vector2 d, Engine::Vector2 unit) {
    return (d - unit).sqrMagnitude() < 9.99999944e-11f;
}

} // namespace

Engine::Coroutine GamehostEngineComponentExt::InvokeAction(Engine::Behaviour* behaviour,
                                                           std::function<void()> action, float delay,
                                                           bool isRealTime) {
    return behaviour->StartCoroutine(DelayedRoutine(std::move(action), delay, isRealTime, false));
}

Engine::Coroutine GamehostEngineComponentExt::Delayed(Engine::Behaviour* behaviour,
                                                      std::function<void()> action, float delay,
                                                      bool realtime) {
    return behaviour->StartCoroutine(DelayedRoutine(std::move(action), delay, realtime, true));
}

Engine::Coroutine GamehostEngineComponentExt::DelayFrames(Engine::Behaviour* behaviour,
                                                          std::function<void()> action, int frames) {
    return behaviour->StartCoroutine(FramesRoutine(std::move(action), frames));
}

void GamehostEngineComponentExt::Download(Engine::Behaviour* behaviour, const std::string& url, int timeOut,
                                          std::function<void(float)> onProgress,
                                          std::function<void(const std::string&)> onError,
                                          std::function<void(Engine::WebRequest&)> onComplete) {
    behaviour->StartCoroutine(
        DownloadRoutine(url, timeOut, std::move(onProgress), std::move(onError), std::move(onComplete)));
}

bool GamehostEngineComponentExt::ContainsXY(const Engine::Bounds& b, Engine::Vector3 p) {
    const Engine::Vector3 lo = b.min();
    const Engine::Vector3 hi = b.max();
    return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y;
}

bool GamehostEngineComponentExt::IntersectsXY(const Engine::Bounds& b1, const Engine::Bounds& b2) {
    return b1.min().x <= b2.max().x && b1.min().y <= b2.max().y && b1.max().x >= b2.min().x &&
           b1.max().y >= b2.min().y;
}

bool GamehostEngineComponentExt::IntersectsXY(const Engine::Bounds& b1, const Engine::Bounds& b2,
                                              Engine::Vector3 add) {
    Engine::Bounds moved = b2;
    moved.center = {b2.center.x + add.x, b2.center.y + add.y, b2.center.z};
    return IntersectsXY(b1, moved);
}

Engine::Vector3 GamehostEngineComponentExt::AllowableDistanceXY(const Engine::Bounds& b1,
                                                                const Engine::Bounds& b2, Engine::Vector3 add,
                                                                Engine::Vector2 d) {
    constexpr float Gap = 0.0085f;
    if (Near(d, Engine::Vector2::right()) && b1.min().x <= b2.max().x + add.x) {
        return {b1.min().x - Gap - b2.max().x, 0, 0};
    }
    if (Near(d, Engine::Vector2::left()) && b1.max().x >= b2.min().x + add.x) {
        return {b1.max().x + Gap - b2.min().x, 0, 0};
    }
    if (Near(d, Engine::Vector2::up()) && b1.min().y <= b2.max().y + add.y) {
        return {0, b1.min().y - Gap - b2.max().y, 0};
    }
    if (Near(d, Engine::Vector2::down()) && b1.max().y >= b2.min().y + add.y) {
        return {0, b1.max().y + Gap - b2.min().y, 0};
    }
    return {};
}

void GamehostEngineComponentExt::DestroyWithObject(Engine::Component* component) {
    if (component && !component->IsDestroyed() && component->gameObject()) {
        Engine::Object::Destroy(component->gameObject());
    }
}

void GamehostEngineComponentExt::Destroy(Engine::Component* component) {
    Engine::Object::Destroy(component);
}

std::string GamehostEngineColorExt::ToStringHexRGBA(Engine::Color c) {
    return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b) + Hex(c.a);
}
std::string GamehostEngineColorExt::ToStringHexRGB(Engine::Color c) {
    return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b);
}

void GamehostEngineSpriteExt::DestroyWithTexture(Engine::Sprite* sprite) {
    if (!sprite || sprite->IsDestroyed()) {
        return;
    }
    if (Engine::Texture2D* texture = sprite->texture()) {
        Engine::Object::Destroy(texture);
    }
    Engine::Object::Destroy(sprite);
}

} // namespace Corvane::Extensions
