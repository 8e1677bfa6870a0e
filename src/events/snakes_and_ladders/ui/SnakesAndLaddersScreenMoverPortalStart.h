#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class Graphic;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// A portal's entrance: its column of three arrows slides down one step while
// the first two brighten and the third fades out, restarting without end on
// the frame clock for as long as the portal lives.
class SnakesAndLaddersScreenMoverPortalStart final : public Engine::Behaviour {
public:
    // The arrow loop's values, as the event's screen settings give them.
    struct ArrowSettings {
        float AlphaMax = 0.9f;
        float AlphaMid = 0.6f;
        float MoveDistance = 12;
        float MoveDuration = 1;
        float FadeDelay1 = 0.4f;
        float FadeDuration1 = 0.6f;
        float FadeDelay2 = 0;
        float FadeDuration2 = 1;
        float FadeDelay3 = 0;
        float FadeDuration3 = 0.6f;
    };

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenMoverPortalStart>& d);

    // Top to bottom: arrow 1 appears, arrow 3 goes.
    Engine::Handle<Engine::Graphic> _arrow1;
    Engine::Handle<Engine::Graphic> _arrow2;
    Engine::Handle<Engine::Graphic> _arrow3;

    // Takes the arrows' colour from arrow 1 and their places as they stand;
    // a second start replaces the running loop.
    void StartAnimationArrows(const ArrowSettings& settings);

protected:
    void OnDestroy() override { _sequenceArrows.Kill(); }

private:
    Engine::Sequence _sequenceArrows;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
