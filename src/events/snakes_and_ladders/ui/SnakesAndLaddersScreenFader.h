#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class GameObject;
class Graphic;
} // namespace Corvane::Engine

// A full-screen graphic faded over 0.1 s around the event screen's opening
// (out, then hidden) and closing (in, and kept shown). A new fade kills the
// running one without its end.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenFader final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenFader>& d);

    Engine::Handle<Engine::GameObject> _fadeObj;
    Engine::Handle<Engine::Graphic> _fadeGraphic;

    // Opaque and shown with `useFader`, else hidden.
    void PrepareToHide(bool useFader);
    void LaunchHide(std::function<void()> onDone);
    void LaunchShow(std::function<void()> onDone);

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    void SetAlpha(float alpha);
    void Fade(float to, bool hideAtEnd, std::function<void()> onDone);

    Engine::Tween _tween;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
