/*
 * Plays the cup's accept animation on the last block: particles start, the cup rises after a
 * delay, comes back down, and a wait for the particles ends it. The caller's two callbacks mark
 * the top of the rise and the end of the sequence. They are kept in members, so a run that is cut
 * short by a new one still delivers them, pre-done before done.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLast.h"

#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLastParticles.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
namespace Cup = Constants::Animations::Cup;
} // namespace

void SnakesAndLaddersScreenBlockLast::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenBlockLast>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenBlockLast::_cup)
        .Reference(&SnakesAndLaddersScreenBlockLast::_particles)
        .Field(&SnakesAndLaddersScreenBlockLast::_coefficient);
}

// Meant to run once per block: the cup's current scale is multiplied, so 0.5 applied twice would
// leave a quarter of the size.
void SnakesAndLaddersScreenBlockLast::Initialize(float coefficient) {
    _coefficient = coefficient;
    if (Engine::RectTransform* cup = _cup.Get()) {
        cup->SetLocalScale(cup->localScale() * coefficient);
    }
}

void SnakesAndLaddersScreenBlockLast::RunPreDone() {
    // The member is emptied before the call, so the callback runs at most once and may itself
    // start a new animation without its callbacks being wiped.
    if (auto preDone = std::exchange(_onSequencePreDone, nullptr)) {
        preDone();
    }
}

void SnakesAndLaddersScreenBlockLast::RunDone() {
    if (auto done = std::exchange(_onSequenceDone, nullptr)) {
        done();
    }
}

void SnakesAndLaddersScreenBlockLast::ShowCupAccept(Engine::RectTransform* holder,
                                                    std::function<void()> onPreDone,
                                                    std::function<void()> onDone) {
    // The earlier run is finished off before the new callbacks are stored. Any callback the kill
    // has already run is empty by now, so the two calls below deliver only what is still waiting.
    _sequence.Kill(true);
    RunPreDone();
    RunDone();
    _onSequencePreDone = std::move(onPreDone);
    _onSequenceDone = std::move(onDone);
    Engine::RectTransform* cup = _cup.Get();
    // With no cup to move, both callbacks run at once, so a caller waiting for them is not left
    // hanging.
    if (!cup) {
        RunPreDone();
        RunDone();
        return;
    }
    // An interrupted run may have left the cup raised; each run starts from y 0.
    cup->SetAnchoredPosition({cup->anchoredPosition().x, 0});
    SnakesAndLaddersScreenBlockLastParticles* particles = _particles.Get();
    if (particles) {
        particles->Prepare(holder, _coefficient * Cup::MoveValueY);
    }
    const auto curve = AnimationCurveExt::CreateCurve(Cup::AcceptEase.X1, Cup::AcceptEase.Y1,
                                                      Cup::AcceptEase.X2, Cup::AcceptEase.Y2);
    _sequence = Engine::Tweens::NewSequence();
    // The callbacks below hold `this`, so the sequence is tied to the block's game object.
    _sequence.SetLink(gameObject());
    _sequence.AppendCallback(
        [particles = Engine::Handle<SnakesAndLaddersScreenBlockLastParticles>(particles)] {
            // Looked up again through the handle, as the particles may be gone when the callback
            // runs.
            if (SnakesAndLaddersScreenBlockLastParticles* shown = particles.Get()) {
                shown->Show();
            }
        });
    _sequence.AppendInterval(Cup::StartDelay);
    _sequence.Append(
        Engine::Tweens::AnchoredPositionY(cup, Cup::MoveValueY * _coefficient, Cup::MoveUpDuration)
            .SetEase(curve));
    _sequence.AppendCallback([this] { RunPreDone(); });
    _sequence.Append(Engine::Tweens::AnchoredPositionY(cup, 0, Cup::MoveDownDuration).SetEase(curve));
    _sequence.AppendInterval(Cup::WaitParticles);
    _sequence.AppendCallback([this] {
        // Cleared before the done callback, which may start the next run; clearing afterwards
        // would drop that new sequence.
        _sequence = {};
        RunDone();
    });
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
