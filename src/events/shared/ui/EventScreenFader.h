#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>

namespace Corvane::Engine {
class GameObject;
class Graphic;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Shared {

// A full-screen cover an event screen fades out of as it opens and into as
// it closes, each on the cubic-bezier curve of its four numbers. At most one
// fade runs: a new one kills it without completing it. Main thread.
class EventScreenFader final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventScreenFader>& d);

    Engine::Handle<Engine::GameObject> _fade;
    Engine::Handle<Engine::Graphic> _graphic;
    float _hideFadeDuration = 0.2F;
    std::array<float, 4> _hideFadeEase{0.25F, 0.1F, 0.25F, 1};
    float _showFadeDuration = 0.1F;
    std::array<float, 4> _showFadeEase{0.25F, 0.1F, 0.25F, 1};

    // Used: the cover shows, opaque; else it hides.
    void PrepareToHide(bool useFader);
    // From opaque to clear, then the cover hides and `onDone` runs.
    void LaunchHide(std::function<void()> onDone);
    // From clear to opaque, then `onDone` runs.
    void LaunchShow(std::function<void()> onDone);

protected:
    void OnDestroy() override { _running.Kill(); }

private:
    void Fade(float to, float duration, const std::array<float, 4>& ease, std::function<void()> onDone);

    Engine::Tween _running;
};

} // namespace Corvane::Tallyrun::Events::Shared
