/*
 * Carries out the calls on tween and sequence handles by reading and writing the runner's records.
 * A handle holds only a weak reference, an index and a generation; Live turns these into a runner
 * pointer, or null, which makes the call do nothing. Simple settings go straight into the runner's
 * _hot and _cold entries at that index, while starting values, links, endings and timeline changes
 * are passed to the runner's own methods. Sequence calls check the item first, then hand over both
 * indexes.
 */
#include "engine/tween/Tween.h"

#include "base/Exceptions.h"
#include "engine/tween/TweenRunner.h"

namespace Corvane::Engine {

// The index counts only together with its generation. The pointer returned does not keep the
// runner alive, so use it within the current call and do not store it.
TweenRunner* Tween::Live() const {
    auto runner = _runner.lock();
    return runner && runner->IsLive(_index, _generation) ? runner.get() : nullptr;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenRunner* r = Live();
    // The flag is read from the root because Pause never sets it on a nested tween; a child is
    // paused when its outermost sequence is.
    return r && (r->_hot[r->Root(_index)].flags & TweenRunner::Paused) == 0;
}

float Tween::Duration() const {
    TweenRunner* r = Live();
    return r ? r->Length(_index) : 0;
}

void Tween::Pause() {
    if (TweenRunner* r = Live(); r && (r->_hot[_index].flags & TweenRunner::Nested) == 0) {
        r->_hot[_index].flags |= TweenRunner::Paused;
    }
}

void Tween::Play() {
    if (TweenRunner* r = Live(); r && (r->_hot[_index].flags & TweenRunner::Nested) == 0) {
        r->_hot[_index].flags &= ~TweenRunner::Paused;
    }
}

// Does nothing on a nested tween, whose end belongs to its outermost sequence, so the runner's two
// methods get only roots from here.
void Tween::Kill(bool complete) {
    if (TweenRunner* r = Live(); r && (r->_hot[_index].flags & TweenRunner::Nested) == 0) {
        complete ? r->CompleteRoot(_index) : r->KillRoot(_index);
    }
}

void Tween::Complete() {
    Kill(true);
}

Tween& Tween::SetEase(Ease ease) {
    // Passing both parameters resets what an earlier SetEase left, so an old overshoot or period
    // does not carry over.
    return SetEase(ease, Eases::DefaultParameter(ease), 0);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRunner* r = Live()) {
        auto& h = r->_hot[_index];
        h.ease = ease;
        h.easeParameter = overshootOrAmplitude;
        h.easePeriod = period;
        // The flag and the curve change together, so the last SetEase call wins, whether it gave
        // an ease or a curve.
        h.flags &= ~TweenRunner::HasCurve;
        r->_cold[_index].curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const EaseCurve& curve) {
    // The tween gets its own copy, so later changes to the caller's curve do not reach it. Use the
    // shared form to let many tweens share one curve.
    return SetEase(std::make_shared<const EaseCurve>(curve));
}

Tween& Tween::SetEase(std::shared_ptr<const EaseCurve> curve) {
    // Tested before Live, so a null curve throws even on an inactive handle.
    if (!curve) {
        throw Base::ArgumentNullException("curve");
    }
    if (TweenRunner* r = Live()) {
        r->_cold[_index].curve = std::move(curve);
        r->_hot[_index].flags |= TweenRunner::HasCurve;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRunner* r = Live()) {
        // Must come before the write, so that a refused change leaves the old delay in place.
        r->CheckTiming(_index);
        // The comparison is false for NaN too, which therefore counts as 0.
        r->_hot[_index].delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRunner* r = Live()) {
        r->CheckTiming(_index);
        auto& h = r->_hot[_index];
        // For example, -5 is stored as -1, 0 as 1 and 3 as 3.
        h.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        h.loopType =
            type == LoopType::Incremental && h.kind == TweenRunner::Kind::Sequence ? LoopType::Restart : type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRunner* r = Live()) {
        auto& h = r->_hot[_index];
        h.flags = relative ? (h.flags | TweenRunner::Relative) : (h.flags & ~TweenRunner::Relative);
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    // A nested tween is left alone, as its clock is that of its outermost sequence.
    if (TweenRunner* r = Live(); r && (r->_hot[_index].flags & TweenRunner::Nested) == 0) {
        auto& h = r->_hot[_index];
        h.flags = ignore ? (h.flags | TweenRunner::Unscaled) : (h.flags & ~TweenRunner::Unscaled);
    }
    return *this;
}

Tween& Tween::SetLink(Object* node) {
    if (TweenRunner* r = Live()) {
        r->SetLink(_index, node);
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (TweenRunner* r = Live()) {
        r->_cold[_index].id = std::move(id);
    }
    return *this;
}

Tween& Tween::From(float value) {
    if (TweenRunner* r = Live()) {
        // The count tells the runner how many components were given, which is how a lone float
        // differs from a vector or colour.
        r->SetFrom(_index, &value, 1);
    }
    return *this;
}

Tween& Tween::From(Vector2 value) {
    if (TweenRunner* r = Live()) {
        // The array lives only until this call returns.
        const float v[2] = {value.x, value.y};
        r->SetFrom(_index, v, 2);
    }
    return *this;
}

Tween& Tween::From(Vector3 value) {
    if (TweenRunner* r = Live()) {
        const float v[3] = {value.x, value.y, value.z};
        r->SetFrom(_index, v, 3);
    }
    return *this;
}

Tween& Tween::From(Color value) {
    if (TweenRunner* r = Live()) {
        const float v[4] = {value.r, value.g, value.b, value.a};
        r->SetFrom(_index, v, 4);
    }
    return *this;
}

// Instantiated here only, for the four hooks of a tween's callbacks.
template <typename Member> Tween& Tween::SetHook(Member hook, std::function<void()> callback) {
    if (TweenRunner* r = Live()) {
        // The member pointer picks the field. There is one callback per hook: a second call
        // replaces the first, and an empty function clears it.
        r->_cold[_index].*hook = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return SetHook(&TweenRunner::Cold::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return SetHook(&TweenRunner::Cold::onUpdate, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetHook(&TweenRunner::Cold::onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return SetHook(&TweenRunner::Cold::onKill, std::move(callback));
}

// ---- sequences ----

void Sequence::RequireItem(const Tween& item, const TweenRunner* runner) {
    // An index means something only within its own runner; without the comparison, an item of
    // another host would name an unrelated tween here.
    if (!item.IsActive() || item._runner.lock().get() != runner) {
        throw Base::ArgumentException("The item is not an active tween of this sequence's host.", "item");
    }
}

Sequence& Sequence::Append(const Tween& item) {
    if (TweenRunner* r = Live()) {
        // Runs only when the sequence itself is active; on an inactive sequence even a bad item is
        // ignored without an exception.
        RequireItem(item, r);
        // The sequence's present duration is the item's start: with 3 seconds already there, it is
        // placed at 3.
        r->Append(_index, item._index, r->_hot[_index].duration, false);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& item) {
    if (TweenRunner* r = Live()) {
        RequireItem(item, r);
        // The last argument asks for a join, so the 0 is not a place in the timeline.
        r->Append(_index, item._index, 0, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& item) {
    if (TweenRunner* r = Live()) {
        RequireItem(item, r);
        r->Append(_index, item._index, time > 0 ? time : 0, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* r = Live()) {
        r->AppendInterval(_index, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRunner* r = Live()) {
        // Here the last argument means at the end, unlike in the runner's Append, where it means
        // join; the 0 is again only a filler.
        r->InsertCallback(_index, 0, std::move(callback), true);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (TweenRunner* r = Live()) {
        // A negative or NaN time becomes 0, as in Insert.
        r->InsertCallback(_index, time > 0 ? time : 0, std::move(callback), false);
    }
    return *this;
}

} // namespace Corvane::Engine
