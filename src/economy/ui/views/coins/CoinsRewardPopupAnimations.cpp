/*
 * Builds the popup's tween sequences and the count values that go with the coin flight. Start,
 * Coins and CrossFade insert their parts at time 0 so that they overlap, whereas Particle appends
 * its steps one after another. The builders return the sequence without holding on to it, and
 * Coins reports landings by the same zero-based index that orders the values of
 * IntermediateValues.
 */
#include "economy/ui/views/coins/CoinsRewardPopupAnimations.h"

#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsPopupAnimatedObject.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Corvane::Tallyrun::Coins::CoinsRewardPopupAnimations {

namespace {

using Engine::RotateMode;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens::LocalRotationZ;
using Engine::Tweens::LocalScale;

// One step of a decoration row: a pause, a scale, a turn (degrees from the
// start angle), or a turn with a scale.
struct Step {
    // The kind decides how A and B are read: A is seconds for Wait, a size for Scale and degrees
    // for Turn and TurnScale, and B is the size in the two kinds that also scale. The TurnBack
    // kinds ignore A and return to the start angle.
    enum class Kind { Wait, Scale, Turn, TurnScale, TurnBack, TurnBackScale, TurnBackFull } What;
    float A = 0;
    float B = 0;
};

using K = Step::Kind;
// Rows by decoration: rings, circles, crosses, the play mark, points.
const std::vector<Step> Rows[ParticleRows] = {
    {{K::Wait, 0.2f}, {K::Scale, 0.6f}, {K::Wait, 0.2f}, {K::Scale, 1}, {K::Wait, 1.4f}},
    {{K::Scale, 0.454f}, {K::Wait, 0.6f}, {K::Scale, 1}, {K::Wait, 1.2f}},
    {{K::Scale, 0.666f}, {K::Wait, 0.8f}, {K::Scale, 1}, {K::Wait, 1.0f}},
    {{K::Wait, 0.2f}, {K::Scale, 0.5f}, {K::Wait, 0.2f}, {K::Scale, 1}, {K::Wait, 1.4f}},
    {{K::Wait, 0.2f}, {K::TurnScale, -135, 1.6f}, {K::Wait, 0.2f}, {K::TurnBackScale, 0, 1}, {K::Wait, 1.4f}},
    {{K::Wait, 0.4f},
     {K::Turn, -50},
     {K::Wait, 0.2f},
     {K::TurnScale, 50, 1.8f},
     {K::Wait, 0.2f},
     {K::TurnBackScale, 0, 1},
     {K::Wait, 0.4f}},
    {{K::Turn, -90}, {K::Wait, 0.8f}, {K::Turn, 120}, {K::Wait, 0.2f}, {K::TurnBackFull}, {K::Wait, 0.2f}},
    {{K::Wait, 0.4f},
     {K::Scale, 2},
     {K::Wait, 0.4f},
     {K::Scale, 3},
     {K::Wait, 0.2f},
     {K::Scale, 1},
     {K::Wait, 0.2f}},
    {{K::Scale, 3}, {K::Wait, 0.6f}, {K::Scale, 2.5f}, {K::Wait, 0.2f}, {K::Scale, 1}, {K::Wait, 0.4f}},
};

// A world-position flight, read from where the part is when it starts.
Tween MoveTo(Engine::Transform* part, Engine::Transform* target, float duration) {
    // Shared by both callbacks, because the start point is not known until the tween starts:
    // OnStart fills it and the updates blend from it. The target's position is read at each
    // update, so a moving target is still met. Only the part is linked to the tween; the target
    // has to outlive it.
    auto from = std::make_shared<Engine::Vector3>();
    Tween move = Engine::Tweens::Value(0, 1, duration, [part, target, from](float t) {
        part->SetPosition(Engine::Vector3::LerpUnclamped(*from, target->position(), t));
    });
    move.OnStart([part, from] { *from = part->position(); });
    move.SetLink(part->gameObject());
    return move;
}

} // namespace

std::vector<std::int32_t> IntermediateValues(const CoinTransactionData& t, int coins) {
    std::vector<std::int32_t> values;
    if (coins <= 0) {
        return values;
    }
    // With From 10, To 20 and 4 coins the step is 2.5, and the sums 12.5, 15, 17.5 and 20 give 12,
    // 15, 18 and 20. A loss makes the gain 0, so each value is From.
    const std::int32_t delta = std::max(0, t.To - t.From);
    const float step = static_cast<float>(delta) / static_cast<float>(coins);
    float value = static_cast<float>(t.From);
    for (int i = 0; i < coins; ++i) {
        value += step;
        values.push_back(AnimatedCoinsValueProvider::StepValue(value));
    }
    // Taken from the integers, since the float sum may drift and a float cannot hold every whole
    // number above 16777216.
    values.back() = t.From + delta;
    return values;
}

Sequence Particle(int index, Engine::Transform* part) {
    Sequence sequence = Engine::Tweens::NewSequence();
    if (index < 0 || index >= ParticleRows || !part) {
        return sequence;
    }
    // Read while the sequence is built, not when it plays, and the turns are counted from it: a
    // part at 30 degrees turned by -135 goes to -105. A row built while the part is still turned
    // would take that angle as its start.
    const float start = part->localEulerAngles().z;
    const float d = ParticleAnimationDuration;
    // Each row adds up to 3 s, the value of ParticleRowDuration, which keeps looping decorations
    // in step: row 0 is 0.2 + 0.6 + 0.2 + 0.6 + 1.4. A pause that is changed has to be made up
    // within its row.
    for (const Step& step : Rows[index]) {
        switch (step.What) {
        case K::Wait:
            sequence.AppendInterval(step.A);
            break;
        case K::Scale:
            sequence.Append(LocalScale(part, step.A, d));
            break;
        case K::Turn:
            sequence.Append(LocalRotationZ(part, start + step.A, d, RotateMode::Shortest));
            break;
        case K::TurnScale:
            sequence.Append(LocalRotationZ(part, start + step.A, d, RotateMode::Shortest));
            // Joined to the turn just appended, so both together take 0.6 s and not 1.2.
            sequence.Join(LocalScale(part, step.B, d));
            break;
        case K::TurnBack:
            sequence.Append(LocalRotationZ(part, start, d, RotateMode::Shortest));
            break;
        case K::TurnBackScale:
            sequence.Append(LocalRotationZ(part, start, d, RotateMode::Shortest));
            sequence.Join(LocalScale(part, step.B, d));
            break;
        case K::TurnBackFull:
            sequence.Append(LocalRotationZ(part, start, d, RotateMode::MultiTurn));
            break;
        }
    }
    return sequence;
}

Sequence Start(const std::vector<CoinsPopupAnimatedObject*>& particles, CoinsPopupAnimatedObject* circle,
               CoinsPopupAnimatedObject* cover, std::function<void()> onCoverOpen,
               std::function<void()> onDone) {
    Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(0);
    for (CoinsPopupAnimatedObject* particle : particles) {
        Engine::RectTransform* target = particle ? particle->Target() : nullptr;
        if (!target)
            continue;
        Engine::RectTransform* rect = particle->gameObject()->rectTransform();
        // The marker's numbers are copied now, so moving it later has no effect, and they fit only
        // if part and marker share the same anchors and parent space. The lid below goes by world
        // position instead.
        sequence.Insert(0, Engine::Tweens::AnchoredPosition(rect, target->anchoredPosition(), 0.5f));
        sequence.Insert(0, LocalScale(rect, target->localScale(), 0.5f));
    }
    if (Engine::RectTransform* target = circle ? circle->Target() : nullptr) {
        Engine::RectTransform* rect = circle->gameObject()->rectTransform();
        sequence.Insert(0, Engine::Tweens::AnchoredPosition(rect, target->anchoredPosition(), 0.3f));
        sequence.Insert(0, LocalScale(rect, target->localScale(), 0.3f));
    }
    if (Engine::RectTransform* target = cover ? cover->Target() : nullptr) {
        Engine::Transform* lid = cover->transform();
        Sequence open = Engine::Tweens::NewSequence();
        // First in the lid's own sequence, so it fires as the lid starts to move, not once it is
        // open. Without a lid or its marker it is not called.
        open.AppendCallback([onCoverOpen] {
            if (onCoverOpen)
                onCoverOpen();
        });
        open.Append(MoveTo(lid, target, 0.5f));
        open.Join(LocalRotationZ(lid, target->localEulerAngles().z, 0.5f));
        sequence.Insert(0, open);
    }
    // With decorations or a lid this comes at 0.5 s, the longest of the moves; the glow is done at
    // 0.3 s.
    sequence.OnComplete([onDone] {
        if (onDone)
            onDone();
    });
    return sequence;
}

Sequence Coins(const std::vector<Engine::RectTransform*>& coins, Engine::RectTransform* icon,
               std::function<void(int)> onArrive) {
    Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(0);
    // Without an icon there is nowhere to land: the coins stay as they are and onArrive is not
    // called.
    if (!icon) {
        return sequence;
    }
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        Engine::RectTransform* coin = coins[i];
        if (!coin)
            continue;
        Sequence flight = Engine::Tweens::NewSequence();
        flight.AppendInterval(0.04f);
        flight.Append(MoveTo(coin, icon, 0.3f));
        flight.Join(LocalScale(coin, icon->localScale(), 0.3f));
        // A null coin is skipped above and its index is never reported, so a caller cannot count
        // on hearing of every i. The coin is switched off after onArrive, which still finds it
        // active.
        flight.AppendCallback([coin, i, onArrive] {
            if (onArrive)
                onArrive(i);
            coin->gameObject()->SetActive(false);
        });
        // Inserted at 0 like the others, so the coins fly together and land at 0.04 + 0.3 = 0.34 s
        // rather than in a row.
        sequence.Insert(0, flight);
    }
    return sequence;
}

Sequence CrossFade(Engine::CanvasGroup* a, Engine::CanvasGroup* b) {
    Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(0);
    if (a)
        sequence.Insert(0, Engine::Tweens::Alpha(a, 0, 0.5f));
    if (b)
        sequence.Insert(0, Engine::Tweens::Alpha(b, 1, 0.5f));
    // With both groups missing a plain pause keeps the length at 0.5 s, so what follows the fade
    // keeps its timing.
    if (!a && !b)
        sequence.AppendInterval(0.5f);
    return sequence;
}

} // namespace Corvane::Tallyrun::Coins::CoinsRewardPopupAnimations
