/*
 * Tweens and sequences live in slots, one index into the parallel arrays _hot and _cold, and a
 * generation number tells a slot's present tenant from earlier ones. Advance hands each running
 * root its time step; AdvanceRoot turns that into a loop and a time in it, and Goto applies the
 * position, reading start values through Startup on first use and setting the target through
 * Write. A sequence passes its position on to its children, which Advance itself skips. Callbacks
 * may make, kill or complete tweens at almost any step, so killing only marks slots Dead and
 * queues them, and the queue is emptied when the outermost Reentry guard ends.
 */
#include "engine/tween/TweenRunner.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace Corvane::Engine {

namespace {

float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0;
} // also turns NaN into 0

// Only odd yoyo loops run backwards: loop 0 goes forward, loop 1 back, loop 2 forward again.
bool Forward(LoopType type, std::int32_t loop) {
    return type != LoopType::Yoyo || (loop & 1) == 0;
}

} // namespace

// Only the outermost guard frees slots. Code further up the stack can therefore still read a slot
// by its index after a callback has killed the tween in it.
TweenRunner::Reentry::~Reentry() {
    if (--runner._depth == 0) {
        runner.FlushReleases();
    }
}

TweenRunner::TweenRunner(ErrorReport report) : _report(std::move(report)) {}

TweenRunner::~TweenRunner() {
    // The host is closing: no callback runs any more.
    _watches.clear();
}

// ---- slots ----

bool TweenRunner::IsLive(std::uint32_t index, std::uint32_t generation) const {
    // The bound is tested before the slot is read. A handle to a reused slot fails on the
    // generation, and a killed tween counts as gone even while its slot still waits to be
    // released.
    return index < _hot.size() && _hot[index].generation == generation && _hot[index].kind != Kind::Free &&
           (_hot[index].flags & Dead) == 0;
}

std::uint32_t TweenRunner::Root(std::uint32_t i) const {
    while (_hot[i].parent != NoSlot) {
        i = _hot[i].parent;
    }
    return i;
}

// Takes the slot freed last, or grows both arrays together so that one index serves both. Growing
// can move them, so a reference to a Hot or Cold must not be used after code that may make a
// tween.
std::uint32_t TweenRunner::NewSlot(Kind kind, void* target, float duration, Object* watched) {
    std::uint32_t i;
    if (!_free.empty()) {
        i = _free.back();
        _free.pop_back();
    } else {
        i = static_cast<std::uint32_t>(_hot.size());
        _hot.emplace_back();
        _cold.emplace_back();
    }
    Hot& h = _hot[i];
    // The generation has to outlive the reset, or handles to the slot's former tenant would match
    // the new one.
    const std::uint32_t generation = h.generation;
    h = Hot{};
    h.generation = generation;
    h.kind = kind;
    h.target = target;
    h.duration = NonNegative(duration);
    // A reused slot can lie ahead of the running walk in Advance. The pass number stamped here
    // makes the walk skip it until the next pass.
    h.bornInPass = _inPass ? _pass : 0;
    h.ease = kind == Kind::Sequence ? Ease::Linear : Eases::Default;
    h.easeParameter = Eases::DefaultParameter(h.ease);
    if (watched) {
        WatchObject(i, 0, watched);
        if (watched->IsDestroyed()) {
            // Nothing to animate: the handle comes back inactive.
            _hot[i].flags |= Dead;
            _releases.push_back(i);
            if (_depth == 0) {
                FlushReleases();
            }
        }
    }
    return i;
}

// The handle holds the runner weakly, so it does not keep it alive. The runner itself must be
// owned by a shared_ptr for weak_from_this to give anything.
Tween TweenRunner::MakeTween(std::uint32_t slot) {
    return Tween(weak_from_this(), slot, _hot[slot].generation);
}

// All slots that name one object share one watch and one subscription. live counts the references,
// so a slot that has the object as both target and link counts twice.
void TweenRunner::WatchObject(std::uint32_t slot, int which, Object* obj) {
    auto [it, inserted] = _watches.try_emplace(obj);
    Watcher& w = it->second;
    if (inserted) {
        // The serial tells this watch from a later one for another object at the same address; the
        // slot and the subscription both keep it for that check.
        w.serial = ++_lastWatchSerial;
        const std::uint64_t serial = w.serial;
        w.subscription =
            obj->destroying().Subscribe([this, obj, serial] { OnWatchedDestroyed(obj, serial); });
    }
    w.slots.push_back({slot, _hot[slot].generation});
    ++w.live;
    Cold& c = _cold[slot];
    c.watched[which] = obj;
    c.watchSerial[which] = w.serial;
}

void TweenRunner::UnwatchObject(std::uint32_t slot, int which) {
    Cold& c = _cold[slot];
    // The slot's fields are cleared first, so a second call for the same place finds null and does
    // nothing.
    const Object* obj = std::exchange(c.watched[which], nullptr);
    const std::uint64_t serial = std::exchange(c.watchSerial[which], 0);
    if (!obj) {
        return;
    }
    auto it = _watches.find(obj);
    if (it == _watches.end() || it->second.serial != serial) {
        return; // the object went first and its watch with it
    }
    Watcher& w = it->second;
    // With the last reference the remembered turn angle goes too, so a MultiTurn angle is kept
    // only as long as some slot watches the object.
    if (--w.live <= 0) {
        _watches.erase(it);
        _turns.erase(obj);
        return;
    }
    // Dropped references stay in the list until they outnumber the live ones clearly, which spares
    // a search on every release. With 3 live references the sweep runs once the list holds 15
    // entries.
    if (w.slots.size() > 2 * static_cast<std::size_t>(w.live) + 8) {
        std::erase_if(w.slots, [this, obj](const SlotRef& r) {
            const Hot& h = _hot[r.slot];
            // An entry stays only if the same tenant still names the object. Release marks its
            // slot Free before it unwatches, so its own entries fall out here as well.
            return h.generation != r.generation || h.kind == Kind::Free ||
                   (_cold[r.slot].watched[0] != obj && _cold[r.slot].watched[1] != obj);
        });
    }
}

// Replaces an earlier link; null only removes it. A root linked to a node that is destroyed
// already is killed at once.
void TweenRunner::SetLink(std::uint32_t slot, Object* node) {
    UnwatchObject(slot, 1);
    if (!node) {
        return;
    }
    WatchObject(slot, 1, node);
    if (node->IsDestroyed() && (_hot[slot].flags & Nested) == 0) {
        KillRoot(slot);
    }
}

// The object's end kills root tweens outright, but a nested tween is only marked TargetLost, so
// that the rest of its sequence plays on with the timing unchanged.
void TweenRunner::OnWatchedDestroyed(const Object* obj, std::uint64_t serial) {
    auto it = _watches.find(obj);
    if (it == _watches.end() || it->second.serial != serial) {
        return;
    }
    Reentry guard(*this);
    const std::vector<SlotRef> refs = std::move(it->second.slots);
    // Forget the object now: a new object may take its address at once.
    it->second.subscription.Detach();
    _watches.erase(it);
    _turns.erase(obj);
    for (const SlotRef& r : refs) {
        // Tested for each entry anew, because the onKill callbacks of earlier ones may have killed
        // later ones.
        if (!IsLive(r.slot, r.generation)) {
            continue;
        }
        Cold& c = _cold[r.slot];
        for (int k = 0; k < 2; ++k) {
            // Both places may hold the object. Clearing them leaves nothing for Release to unwatch
            // later.
            if (c.watched[k] == obj) {
                c.watched[k] = nullptr;
                c.watchSerial[k] = 0;
            }
        }
        Hot& h = _hot[r.slot];
        if (h.flags & Nested) {
            h.flags |= TargetLost;
        } else {
            KillRoot(r.slot);
        }
    }
}

void TweenRunner::Release(std::uint32_t i) {
    // A slot that is free already is left alone, so its generation does not move twice and it does
    // not enter _free twice.
    if (_hot[i].kind == Kind::Free) {
        return;
    }
    if (_hot[i].kind == Kind::Sequence) {
        // Children first; the list is not touched by them.
        for (std::size_t k = 0; k < _cold[i].children.size(); ++k) {
            Release(_cold[i].children[k].slot);
        }
    }
    Hot& h = _hot[i];
    // From here on old handles stop matching. When the number wraps it goes to 1, so this step
    // never yields 0.
    h.generation = h.generation + 1 == 0 ? 1 : h.generation + 1;
    h.kind = Kind::Free;
    h.flags = 0;
    h.target = nullptr;
    h.parent = NoSlot;
    UnwatchObject(i, 0);
    UnwatchObject(i, 1);
    // Outside code may run in the destructors of the callbacks: let the slot
    // be clean before they go.
    Cold old = std::move(_cold[i]);
    _cold[i] = Cold{};
    // `old` is destroyed only after this line, at the end of the function. A tween made by one of
    // those destructors may thus take this very slot, which is already reset.
    _free.push_back(i);
}

// Raising _depth keeps guards that end inside a release from flushing again. Releases queued
// meanwhile go to the emptied _releases and are picked up by the next round of the loop.
void TweenRunner::FlushReleases() {
    if (_flushing) {
        return;
    }
    _flushing = true;
    ++_depth;
    while (!_releases.empty()) {
        std::vector<std::uint32_t> batch;
        batch.swap(_releases);
        for (std::uint32_t i : batch) {
            Release(i);
        }
    }
    --_depth;
    _flushing = false;
}

// ---- callbacks ----

void TweenRunner::Report(const char* where) {
    // Must run inside a catch block, since std::current_exception is where the error comes from.
    // Without a report function the error goes to the log.
    if (_report) {
        _report(std::current_exception(), where);
    } else {
        Log::Write(Log::LogType::Exception,
                   std::string("[engine] ") + where + ": " +
                       Base::ExceptionMessage(std::current_exception(), "unknown error"));
    }
}

void TweenRunner::Call(std::uint32_t i, Callback which) {
    // The callback runs from a local: it may replace itself, kill its tween
    // or make tweens that move the arrays.
    std::function<void()> fn = std::move(_cold[i].*which);
    // While the callback runs its place is empty, so a nested Call for the same callback does
    // nothing instead of recursing.
    _cold[i].*which = nullptr;
    if (!fn) {
        return;
    }
    const std::uint32_t generation = _hot[i].generation;
    try {
        fn();
    } catch (...) {
        Report("tween callback");
    }
    // Put back only if the slot still has the same tenant and the callback did not set a
    // successor. This also happens after an exception, so a callback that threw is called again
    // next time.
    if (_hot[i].generation == generation && !(_cold[i].*which)) {
        _cold[i].*which = std::move(fn);
    }
}

// Works as Call does, with a value to pass: the setter runs from a local and returns to its place
// unless it was replaced or the slot changed hands.
void TweenRunner::CallSetter(std::uint32_t i, float value) {
    std::function<void(float)> fn = std::move(_cold[i].setter);
    _cold[i].setter = nullptr;
    if (!fn) {
        return;
    }
    const std::uint32_t generation = _hot[i].generation;
    try {
        fn(value);
    } catch (...) {
        Report("tween setter");
    }
    if (_hot[i].generation == generation && !_cold[i].setter) {
        _cold[i].setter = std::move(fn);
    }
}

// ---- the pass ----

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    const float scaled = NonNegative(deltaTime);
    const float unscaled = NonNegative(unscaledDeltaTime);
    // Holds back all releases during the walk, so a slot killed on the way keeps its index and is
    // skipped by its Dead flag.
    Reentry guard(*this);
    _inPass = true;
    // Slots added during the pass lie past `count` or carry this pass's
    // number; either way they wait for the next pass.
    const std::size_t count = _hot.size();
    for (std::size_t n = 0; n < count; ++n) {
        const Hot& h = _hot[n];
        if (h.kind == Kind::Free || (h.flags & (Dead | Paused | Nested)) != 0 || h.bornInPass == _pass) {
            continue;
        }
        AdvanceRoot(static_cast<std::uint32_t>(n), (h.flags & Unscaled) ? unscaled : scaled);
    }
    // Both lines come before the guard's destructor runs. Tweens made while the dead slots are
    // flushed therefore count as born outside the pass and run in the next one.
    _inPass = false;
    ++_pass;
}

// Gives the real seconds until some root needs a full Advance: 0 if one is past its delay, nothing
// if none will come due. At a time scale of 0.5 a scaled delay of 3 counts as 6 seconds, so an
// unscaled delay of 4 wins.
std::optional<double> TweenRunner::SecondsUntilDue(float timeScale) const {
    std::optional<double> due;
    for (const Hot& h : _hot) {
        if (h.kind == Kind::Free || (h.flags & (Dead | Paused | Nested)) != 0) {
            continue;
        }
        if (h.delay <= 0) {
            return 0.0;
        }
        const bool unscaled = (h.flags & Unscaled) != 0;
        // At a time scale of 0 a scaled delay never runs out, so it has no say here; this also
        // avoids dividing by zero.
        if (unscaled || timeScale > 0) {
            const double seconds = unscaled ? h.delay : h.delay / timeScale;
            due = std::min(due.value_or(seconds), seconds);
        }
    }
    return due;
}

// Counts down delays and nothing else: no tween starts, no callback runs and EverAdvanced is not
// set. A delay that reaches 0 here makes SecondsUntilDue answer 0.
void TweenRunner::AdvanceIdle(float deltaTime, float unscaledDeltaTime) {
    const float scaled = NonNegative(deltaTime);
    const float unscaled = NonNegative(unscaledDeltaTime);
    for (Hot& h : _hot) {
        if (h.kind == Kind::Free || (h.flags & (Dead | Paused | Nested)) != 0 || h.delay <= 0) {
            continue;
        }
        // Not below zero: what is left over belongs to the frame that starts it.
        h.delay = std::max(0.0f, h.delay - ((h.flags & Unscaled) ? unscaled : scaled));
    }
}

void TweenRunner::AdvanceRoot(std::uint32_t i, float dt) {
    Hot& h = _hot[i];
    // Busy makes a CompleteRoot call from a callback wait until this update is over. EverAdvanced
    // is set even during the delay, so the timing is fixed from the first step on.
    h.flags |= Busy | EverAdvanced;
    if (h.delay > 0) {
        h.delay -= dt;
        if (h.delay > 0) {
            h.flags &= ~Busy;
            return;
        }
        // What the delay did not use is played in the same step: a delay of 0.1 and a step of 0.3
        // leave 0.2.
        dt = -h.delay;
        h.delay = 0;
    }
    std::int32_t loop = h.loop;
    float t = h.loopTime + dt;
    bool finished = false;
    if (h.duration <= 0) {
        // Nothing to wait for, also when looping for ever.
        loop = h.loops > 0 ? h.loops - 1 : h.loop;
        t = 0;
        finished = true;
    } else if (t >= h.duration) {
        // A long step may pass several loops. With duration 2, 3 loops, loop 0 at 1.5 and a step
        // of 3, t is 4.5 and whole is 2, which gives loop 2 at 0.5. A step of 5 gives whole 3,
        // more than the 2 remaining, so the tween finishes at loop 2 with time 2.
        const double whole = std::floor(static_cast<double>(t) / h.duration);
        if (h.loops < 0) {
            // The cap keeps the conversion to a 32-bit integer in range after a huge step or with
            // a tiny duration.
            const auto n = static_cast<std::int32_t>(std::min(whole, 1e9));
            loop = loop + n < 0 ? n & 1 : loop + n; // keep the parity when the count wraps
            t = std::max(0.0f, static_cast<float>(t - whole * h.duration));
            if (t >= h.duration) {
                t = 0;
            }
        } else {
            const std::int32_t remaining = h.loops - 1 - loop;
            if (whole > remaining) {
                loop = h.loops - 1;
                t = h.duration;
                finished = true;
            } else {
                loop += static_cast<std::int32_t>(whole);
                t = std::max(0.0f, static_cast<float>(t - whole * h.duration));
                // Rounding can leave a full duration over. That is the end if this is the last
                // loop, otherwise the start of the next.
                if (t >= h.duration) {
                    t = h.duration;
                    finished = loop == h.loops - 1;
                    if (!finished) {
                        ++loop;
                        t = 0;
                    }
                }
            }
        }
    }
    Goto(i, loop, t, finished, i);
    // Fetched again because callbacks in Goto may have made tweens and moved the array, which
    // leaves h dangling.
    Hot& after = _hot[i];
    after.flags &= ~Busy;
    if (after.flags & Dead) {
        return;
    }
    // A finished tween has already run onComplete in Goto, so a completion asked for meanwhile
    // needs no step of its own.
    if (finished) {
        KillRoot(i);
    } else if (after.flags & CompleteAsked) {
        after.flags &= ~CompleteAsked;
        CompleteRoot(i);
    }
}

// The time over all loops, without the delay. A loop count of 0 counts as 1, and an endless tween
// has infinite length.
float TweenRunner::Length(std::uint32_t i) const {
    const Hot& h = _hot[i];
    if (h.loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return h.duration * static_cast<float>(std::max(h.loops, 1));
}

// Turns a time in a loop into the eased share. The turn for yoyo comes before the easing: in loop
// 1, time 0.5 of 2 gives 0.25, turned to 0.75, and that is eased. Without a duration the share
// starts from 1, and the eased result is not clamped.
float TweenRunner::Share(std::uint32_t i, std::int32_t loop, float loopTime) const {
    const Hot& h = _hot[i];
    float u = h.duration > 0 ? std::clamp(loopTime / h.duration, 0.0f, 1.0f) : 1.0f;
    if (!Forward(h.loopType, loop)) {
        u = 1 - u;
    }
    if (h.flags & HasCurve) {
        const EaseCurve& curve = *_cold[i].curve;
        // The share is stretched over the curve's own time range, so the curve's end time falls on
        // the end of the loop.
        return curve.Evaluate(u * curve.EndTime());
    }
    return Eases::Evaluate(h.ease, u, h.easeParameter, h.easePeriod);
}

// Splits a time counted from an item's own start. With duration 2 and 3 loops, 5 gives loop 2 at
// 1, and 6 gives loop 2 at 2 and finished. An item without duration is finished even at 0, which
// is how a callback in a sequence fires as soon as it is reached. The callers pass no negative
// time.
void TweenRunner::LoopAndTime(std::uint32_t i, float local, std::int32_t& loop, float& loopTime,
                              bool& finished) const {
    const Hot& h = _hot[i];
    const std::int32_t last = std::max(h.loops, 1) - 1;
    finished = local >= Length(i);
    if (h.duration <= 0 || finished) {
        loop = last;
        loopTime = h.duration;
        finished = true;
        return;
    }
    loop = std::min(static_cast<std::int32_t>(std::floor(local / h.duration)), last);
    loopTime = std::clamp(local - static_cast<float>(loop) * h.duration, 0.0f, h.duration);
}

// Moves one tween to a position and runs its callbacks in the order onStart, onUpdate, onComplete.
// A nested tween dies with its tree, so root is the slot to test for death after outside code has
// run.
void TweenRunner::Goto(std::uint32_t i, std::int32_t loop, float loopTime, bool finished,
                       std::uint32_t root) {
    // Without its target the tween only keeps its place in time; nothing is written and no
    // callback runs.
    if (_hot[i].flags & TargetLost) {
        _hot[i].loop = loop;
        _hot[i].loopTime = loopTime;
        return;
    }
    // Start values are read when the tween first plays, not when it is made, so it picks up from
    // wherever earlier tweens left the target. They are read before onStart, which therefore can't
    // change them through the target.
    if ((_hot[i].flags & Started) == 0) {
        Startup(i);
        _hot[i].flags |= Started;
        Call(i, &Cold::onStart);
        if (IsDead(root) || (_hot[i].flags & TargetLost)) {
            return;
        }
    }
    switch (_hot[i].kind) {
    case Kind::Sequence: {
        const LoopType type = _hot[i].loopType;
        // Only the loop under way is played out. A step from loop 0 straight to loop 3 finishes
        // the items of loop 0 and does not play loops 1 and 2.
        if (loop != _hot[i].loop) {
            // A later loop: play out the one under way, then start afresh
            // (or turn round, for yoyo loops).
            const bool forward = Forward(type, _hot[i].loop);
            PlaceChildren(i, forward ? _hot[i].duration : 0, forward, root);
            if (IsDead(root)) {
                return;
            }
            // A yoyo loop carries on from the values it ended on, so only the marks are cleared.
            // Other loops begin at the start again and have the values written back too.
            if (type == LoopType::Yoyo) {
                ResetState(i);
            } else {
                Rewind(i);
            }
            _hot[i].loop = loop;
        }
        _hot[i].loopTime = loopTime;
        // At the end every item is played out, whatever the timeline's ease
        // ends on.
        const bool forward = Forward(type, loop);
        const float position =
            finished ? (forward ? _hot[i].duration : 0) : Share(i, loop, loopTime) * _hot[i].duration;
        PlaceChildren(i, position, forward, root);
        if (IsDead(root)) {
            return;
        }
        break;
    }
    case Kind::Callback:
        _hot[i].loop = loop;
        _hot[i].loopTime = loopTime;
        if (finished) {
            Call(i, &Cold::action);
            if (IsDead(root)) {
                return;
            }
        }
        break;
    default:
        _hot[i].loop = loop;
        _hot[i].loopTime = loopTime;
        Write(i, Share(i, loop, loopTime), loop);
        break;
    }
    Call(i, &Cold::onUpdate);
    // onUpdate may have killed the tree or destroyed the target, so both are tested again before
    // onComplete.
    if (finished && !IsDead(root) && (_hot[i].flags & TargetLost) == 0) {
        Call(i, &Cold::onComplete);
    }
}

void TweenRunner::GotoLocal(std::uint32_t i, float local, std::uint32_t root) {
    std::int32_t loop;
    float loopTime;
    bool finished;
    LoopAndTime(i, local, loop, loopTime, finished);
    // Set before any callback runs. Done keeps PlaceChildren from playing the item again in this
    // loop; Reached lets it move an item back to its start.
    _hot[i].flags |= finished ? Reached | Done : Reached;
    Goto(i, loop, loopTime, finished, root);
}

// Forward, items run in the order of their start, which Startup has sorted out, with all their
// callbacks. The list is read by index and each Child is copied, since callbacks may move the
// arrays.
void TweenRunner::PlaceChildren(std::uint32_t seq, float position, bool forward, std::uint32_t root) {
    const std::size_t count = _cold[seq].children.size();
    if (forward) {
        // At the end every item plays to its own end: an item's start plus its
        // length can round above the sequence's duration, and one a rounding
        // short of its end would never complete.
        const bool atEnd = position >= _hot[seq].duration;
        for (std::size_t k = 0; k < count; ++k) {
            const Child child = _cold[seq].children[k];
            const Hot& h = _hot[child.slot];
            if (h.flags & Done) {
                continue;
            }
            float local = position - child.start;
            // The sequence's ease may swing back. An item starting at 1 that was reached at 1.2
            // gets local -0.2 when the position falls to 0.8, and is set to its own start.
            if (local < 0) {
                if ((h.flags & Reached) == 0) {
                    continue; // not reached yet in this loop
                }
                local = 0;
            }
            GotoLocal(child.slot, atEnd ? child.length : std::min(local, child.length), root);
            if (IsDead(root)) {
                return;
            }
        }
        return;
    }
    // Backwards, in a yoyo loop: values only, latest items first.
    for (std::size_t k = count; k-- > 0;) {
        const Child child = _cold[seq].children[k];
        Pose(child.slot, std::clamp(position - child.start, 0.0f, child.length), true);
    }
}

// Sets values for a position without onStart, onUpdate or onComplete and without touching flags or
// the stored loop. Items that never started are passed over, as they have no start values yet;
// nested sequences pass the position on to their own items.
void TweenRunner::Pose(std::uint32_t i, float local, bool reverseOrder) {
    const Hot& h = _hot[i];
    if ((h.flags & Started) == 0 || (h.flags & TargetLost) || h.kind == Kind::Callback) {
        return;
    }
    std::int32_t loop;
    float loopTime;
    bool finished;
    LoopAndTime(i, local, loop, loopTime, finished);
    if (h.kind != Kind::Sequence) {
        Write(i, Share(i, loop, loopTime), loop);
        return;
    }
    const float position = Share(i, loop, loopTime) * h.duration;
    const std::size_t count = _cold[i].children.size();
    for (std::size_t n = 0; n < count; ++n) {
        const Child child = _cold[i].children[reverseOrder ? count - 1 - n : n];
        Pose(child.slot, std::clamp(position - child.start, 0.0f, child.length), reverseOrder);
    }
}

void TweenRunner::Rewind(std::uint32_t seq) {
    // Latest items first, so that the earliest item's start value is the one
    // a shared target shows.
    const std::size_t count = _cold[seq].children.size();
    for (std::size_t k = count; k-- > 0;) {
        const std::uint32_t c = _cold[seq].children[k].slot;
        if (_hot[c].kind == Kind::Sequence) {
            Rewind(c);
        } else if ((_hot[c].flags & Started) && (_hot[c].flags & TargetLost) == 0 &&
                   _hot[c].kind != Kind::Callback) {
            Write(c, Share(c, 0, 0), 0);
        }
    }
    ResetState(seq);
}

// Started stays set, so later loops reuse the start values of the first one and onStart does not
// run again.
void TweenRunner::ResetState(std::uint32_t seq) {
    for (const Child& child : _cold[seq].children) {
        Hot& h = _hot[child.slot];
        h.flags &= ~(Done | Reached);
        h.loop = 0;
        h.loopTime = 0;
        if (h.kind == Kind::Sequence) {
            ResetState(child.slot);
        }
    }
}

// ---- values ----

void TweenRunner::Startup(std::uint32_t i) {
    Hot& h = _hot[i];
    Cold& c = _cold[i];
    float current[4] = {0, 0, 0, 0};
    switch (h.kind) {
    case Kind::Sequence: {
        // Items in time order, those at one time in the order they were added.
        auto& children = c.children;
        // An insertion sort that swaps only on a strictly later start, which keeps equal items in
        // order. Sorting can wait until now because CheckOpen refuses new items once the sequence
        // has started.
        for (std::size_t k = 1; k < children.size(); ++k) {
            for (std::size_t j = k; j > 0 && children[j - 1].start > children[j].start; --j) {
                std::swap(children[j - 1], children[j]);
            }
        }
        return;
    }
    case Kind::Callback:
    case Kind::Free:
        return;
    case Kind::AnchoredPosition:
    case Kind::AnchoredPositionX:
    case Kind::AnchoredPositionY: {
        const Vector2 p = static_cast<RectTransform*>(h.target)->anchoredPosition();
        // The Y tween keeps its one value in component 0, where Write looks for it.
        current[0] = h.kind == Kind::AnchoredPositionY ? p.y : p.x;
        current[1] = p.y;
        break;
    }
    case Kind::SizeDelta: {
        const Vector2 s = static_cast<RectTransform*>(h.target)->sizeDelta();
        current[0] = s.x;
        current[1] = s.y;
        break;
    }
    case Kind::LocalScale: {
        const Vector3 s = static_cast<Transform*>(h.target)->localScale();
        current[0] = s.x;
        current[1] = s.y;
        current[2] = s.z;
        break;
    }
    case Kind::RotationZ: {
        auto* t = static_cast<Transform*>(h.target);
        const Vector3 e = t->localEulerAngles();
        // Write builds the whole rotation from three angles, so x and y are kept as they were at
        // the start.
        c.angles[0] = e.x;
        c.angles[1] = e.y;
        current[0] = e.z;
        // A rotation can't tell 450 degrees from 90. The memo knows the full angle, but it is used
        // only if the rotation is still exactly what a tween wrote last; otherwise something else
        // has turned the object.
        if (h.flags & MultiTurn) {
            auto memo = _turns.find(t);
            if (memo != _turns.end() && memo->second.written == t->localRotation()) {
                current[0] = memo->second.angle;
            }
        }
        break;
    }
    case Kind::Path: {
        auto* t = static_cast<Transform*>(h.target);
        // The path begins where the object is now. Start and end values play no part in it, so the
        // steps after the switch are left out.
        c.path = std::make_unique<BezierPath>(t->position(), c.pathPoints, c.pathResolution);
        return;
    }
    case Kind::GroupAlpha:
        current[0] = static_cast<CanvasGroup*>(h.target)->alpha();
        break;
    case Kind::GraphicColor: {
        const Color col = static_cast<Graphic*>(h.target)->color();
        current[0] = col.r;
        current[1] = col.g;
        current[2] = col.b;
        current[3] = col.a;
        break;
    }
    case Kind::GraphicAlpha:
        current[0] = static_cast<Graphic*>(h.target)->color().a;
        break;
    case Kind::Value:
        // The getter is used once and then dropped. If it throws, the start value stays 0 and the
        // tween goes on.
        if ((h.flags & HasFrom) == 0 && c.getter) {
            // From a local, as callbacks are: the getter may make tweens.
            const std::function<float()> getter = std::move(c.getter);
            c.getter = nullptr;
            try {
                current[0] = getter();
            } catch (...) {
                Report("tween getter");
            }
        }
        break;
    }
    // Taken anew from the array, since the getter may have made tweens and left h pointing at old
    // storage.
    Hot& s = _hot[i];
    if ((s.flags & HasFrom) == 0) {
        std::copy(std::begin(current), std::end(current), std::begin(s.start));
    }
    // The end value was an offset until now: start 30 and end 10 become 30 to 40. This must happen
    // only once, which the Started flag in Goto ensures.
    if (s.flags & Relative) {
        for (int k = 0; k < 4; ++k) {
            s.end[k] += s.start[k];
        }
    } else if (s.kind == Kind::RotationZ && (s.flags & MultiTurn) == 0) {
        // Goes the short way round: from 350 to 10 the end becomes 370, a turn of 20 degrees
        // instead of 340 back.
        s.end[0] = s.start[0] + Mathf::DeltaAngle(s.start[0], s.end[0]);
    }
}

void TweenRunner::Write(std::uint32_t i, float eased, std::int32_t loop) {
    const Hot& h = _hot[i];
    // Each incremental loop goes on where the last one ended. From 0 to 10, loop 2 at half way
    // gives k 2.5 and the value 25. The path below takes the plain share and does not build up.
    const float k = h.loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
    const auto at = [&h, k](int c) { return h.start[c] + (h.end[c] - h.start[c]) * k; };
    switch (h.kind) {
    case Kind::AnchoredPosition:
        static_cast<RectTransform*>(h.target)->SetAnchoredPosition({at(0), at(1)});
        break;
    case Kind::AnchoredPositionX: {
        auto* rt = static_cast<RectTransform*>(h.target);
        // The other axis is read at each write, so an X and a Y tween can run on one target
        // without undoing each other.
        rt->SetAnchoredPosition({at(0), rt->anchoredPosition().y});
        break;
    }
    case Kind::AnchoredPositionY: {
        auto* rt = static_cast<RectTransform*>(h.target);
        rt->SetAnchoredPosition({rt->anchoredPosition().x, at(0)});
        break;
    }
    case Kind::SizeDelta:
        static_cast<RectTransform*>(h.target)->SetSizeDelta({at(0), at(1)});
        break;
    case Kind::LocalScale:
        static_cast<Transform*>(h.target)->SetLocalScale({at(0), at(1), at(2)});
        break;
    case Kind::RotationZ: {
        auto* t = static_cast<Transform*>(h.target);
        const float z = at(0);
        const Cold& c = _cold[i];
        const Quaternion q = Quaternion::Euler(c.angles[0], c.angles[1], z);
        t->SetLocalRotation(q);
        // Remembers the full angle next to the rotation it produced, for a later MultiTurn tween
        // to start from.
        _turns[t] = TurnMemo{q, z};
        break;
    }
    case Kind::Path:
        static_cast<Transform*>(h.target)->SetPosition(_cold[i].path->PointAt(eased));
        break;
    case Kind::GroupAlpha:
        static_cast<CanvasGroup*>(h.target)->SetAlpha(at(0));
        break;
    case Kind::GraphicColor:
        static_cast<Graphic*>(h.target)->SetColor({at(0), at(1), at(2), at(3)});
        break;
    case Kind::GraphicAlpha: {
        auto* g = static_cast<Graphic*>(h.target);
        // Read afresh each time so that only alpha changes and a colour tween on the same graphic
        // keeps its effect.
        Color col = g->color();
        col.a = at(0);
        g->SetColor(col);
        break;
    }
    case Kind::Value:
        CallSetter(i, at(0));
        break;
    case Kind::Free:
    case Kind::Callback:
    case Kind::Sequence:
        break;
    }
}

// ---- ends ----

void TweenRunner::CompleteRoot(std::uint32_t i) {
    if (_hot[i].flags & Busy) {
        // Asked from inside its own update: finish that first.
        _hot[i].flags |= CompleteAsked;
        return;
    }
    Reentry guard(*this);
    Hot& h = _hot[i];
    // No delay is waited for, and calls to complete from the callbacks below are only noted, then
    // cleared, as the tween is completing already.
    h.flags |= Busy | EverAdvanced;
    h.delay = 0;
    // An endless tween ends with the loop it is in. The final value follows the loop type: two
    // yoyo loops end on the start value.
    const std::int32_t last = h.loops > 0 ? h.loops - 1 : h.loop;
    Goto(i, last, h.duration, true, i);
    _hot[i].flags &= ~(Busy | CompleteAsked);
    if (!IsDead(i)) {
        KillRoot(i);
    }
}

// Ends the tween where it stands, without onComplete. The guard makes sure the slot is released
// only after the onKill callbacks of the whole tree; a second call returns at the flag.
void TweenRunner::KillRoot(std::uint32_t i) {
    if (_hot[i].flags & Dead) {
        return;
    }
    Reentry guard(*this);
    _releases.push_back(i);
    KillTree(i);
}

// Dead is set before onKill, so a kill from within that callback does nothing. The parent hears of
// it before its children, and children that never started are told too.
void TweenRunner::KillTree(std::uint32_t i) {
    _hot[i].flags |= Dead;
    Call(i, &Cold::onKill);
    if (_hot[i].kind != Kind::Sequence) {
        return;
    }
    for (std::size_t k = 0; k < _cold[i].children.size(); ++k) {
        KillTree(_cold[i].children[k].slot);
    }
}

int TweenRunner::KillTarget(const Object* target, bool complete) {
    auto it = _watches.find(target);
    if (it == _watches.end()) {
        return 0;
    }
    Reentry guard(*this);
    // A copy, because callbacks may add to the list or remove the watch while the loop runs.
    const std::vector<SlotRef> refs = it->second.slots;
    int killed = 0;
    for (const SlotRef& r : refs) {
        // Only roots that animate the object count. Tweens merely linked to it, and items inside a
        // sequence, are left to run.
        if (IsLive(r.slot, r.generation) && (_hot[r.slot].flags & Nested) == 0 &&
            _cold[r.slot].watched[0] == target) {
            ++killed;
            complete ? CompleteRoot(r.slot) : KillRoot(r.slot);
        }
    }
    return killed;
}

int TweenRunner::KillId(const TweenId& id, bool complete) {
    if (id.IsNone()) {
        return 0;
    }
    Reentry guard(*this);
    // Slots are gathered before any callback runs, so tweens made by the callbacks are spared. The
    // result counts those found, including any that a callback killed before its turn came.
    std::vector<SlotRef> refs;
    for (std::uint32_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].kind != Kind::Free && (_hot[i].flags & (Dead | Nested)) == 0 && _cold[i].id == id) {
            refs.push_back({i, _hot[i].generation});
        }
    }
    for (const SlotRef& r : refs) {
        if (IsLive(r.slot, r.generation)) {
            complete ? CompleteRoot(r.slot) : KillRoot(r.slot);
        }
    }
    return static_cast<int>(refs.size());
}

int TweenRunner::KillAll(bool complete) {
    Reentry guard(*this);
    // Gathers first and acts afterwards, as KillId does; a tween made by one of the callbacks
    // lives on.
    std::vector<SlotRef> refs;
    for (std::uint32_t i = 0; i < _hot.size(); ++i) {
        if (_hot[i].kind != Kind::Free && (_hot[i].flags & (Dead | Nested)) == 0) {
            refs.push_back({i, _hot[i].generation});
        }
    }
    for (const SlotRef& r : refs) {
        if (IsLive(r.slot, r.generation)) {
            complete ? CompleteRoot(r.slot) : KillRoot(r.slot);
        }
    }
    return static_cast<int>(refs.size());
}

int TweenRunner::ActiveCount() const {
    int count = 0;
    for (const Hot& h : _hot) {
        // Paused and delayed roots count as well; a sequence counts once, whatever it holds.
        if (h.kind != Kind::Free && (h.flags & (Dead | Nested)) == 0) {
            ++count;
        }
    }
    return count;
}

// ---- building ----

void TweenRunner::CheckOpen(std::uint32_t seq) const {
    if (_hot[seq].flags & (Started | Nested | EverAdvanced)) {
        throw Base::InvalidOperationException(
            "A sequence can't change once it has started or joined another sequence.");
    }
}

void TweenRunner::CheckTiming(std::uint32_t i) const {
    // A sequence copies an item's start and length when it takes it in, so a later change would
    // leave those copies wrong.
    if (_hot[i].flags & (Started | Nested | EverAdvanced)) {
        throw Base::InvalidOperationException(
            "A tween's timing can't change once it has started or joined a sequence.");
    }
}

void TweenRunner::Append(std::uint32_t seq, std::uint32_t item, float at, bool join) {
    CheckOpen(seq);
    // CheckOpen has refused a nested seq, so item can't be a sequence that already holds seq. With
    // this test no circle can form.
    if (item == seq) {
        throw Base::ArgumentException("A sequence can't contain itself.", "item");
    }
    Hot& h = _hot[item];
    if (h.flags & Nested) {
        throw Base::ArgumentException("The tween is in a sequence already.", "item");
    }
    if (h.flags & (Started | EverAdvanced)) {
        throw Base::ArgumentException("The tween has started already.", "item");
    }
    // The item's own delay becomes part of its place: at 2 with a delay of 0.5 it starts at 2.5.
    // join starts from the place of the last item that is not a callback.
    const float place = (join ? _cold[seq].lastPlaced : std::max(0.0f, at)) + h.delay;
    h.delay = 0;
    // The sequence's clock drives the item from now on, so its own pause and time scale settings
    // are dropped.
    h.flags = static_cast<std::uint16_t>((h.flags | Nested) & ~(Paused | Unscaled));
    h.parent = seq;
    // An endless item would make the sequence infinitely long, so it plays once.
    if (h.loops < 0) {
        h.loops = 1;
    }
    const float length = Length(item);
    Cold& s = _cold[seq];
    s.children.push_back({item, place, length});
    if (_hot[item].kind != Kind::Callback) {
        s.lastPlaced = place;
    }
    // The duration only grows: an item at 2.5 of length 1.5 takes a sequence of 3 to 4, but leaves
    // one of 5 as it is.
    _hot[seq].duration = std::max(_hot[seq].duration, place + length);
}

void TweenRunner::AppendInterval(std::uint32_t seq, float seconds) {
    CheckOpen(seq);
    // Only the end moves; lastPlaced stays, so a joined item still starts with the item before the
    // gap.
    _hot[seq].duration += NonNegative(seconds);
}

void TweenRunner::InsertCallback(std::uint32_t seq, float at, std::function<void()> callback, bool append) {
    // Tested before the slot is taken, since a throw from Append's own check would leave the new
    // slot in use.
    CheckOpen(seq);
    const std::uint32_t item = NewSlot(Kind::Callback, nullptr, 0, nullptr);
    _cold[item].action = std::move(callback);
    Append(seq, item, append ? _hot[seq].duration : at, false);
}

void TweenRunner::SetFrom(std::uint32_t i, const float* values, int count) {
    Hot& h = _hot[i];
    int expected = 1;
    switch (h.kind) {
    case Kind::AnchoredPosition:
    case Kind::SizeDelta:
        expected = 2;
        break;
    case Kind::LocalScale:
        // A single number is accepted as an even scale on all three axes.
        expected = count == 1 ? 1 : 3;
        break;
    case Kind::GraphicColor:
        expected = 4;
        break;
    case Kind::Path:
    case Kind::Sequence:
    case Kind::Callback:
    case Kind::Free:
        expected = 0;
        break;
    default:
        break;
    }
    if (count != expected) {
        throw Base::ArgumentException("The start value does not match the tween's value.", "value");
    }
    for (int k = 0; k < 4; ++k) {
        // A single value fills all components, and a shorter list repeats its last one: 3, 4
        // becomes 3, 4, 4, 4. Write does not read the surplus ones.
        h.start[k] = values[count == 1 ? 0 : std::min(k, count - 1)];
    }
    h.flags |= HasFrom;
}

// ---- makers ----

std::uint32_t TweenRunner::TargetSlot(Kind kind, Object* watched, void* target, float duration,
                                      std::initializer_list<float> end) {
    // target must be passed with the very type that Startup and Write cast it back to, because a
    // void* remembers none. watched is the same object, for its lifetime.
    if (!target) {
        throw Base::ArgumentNullException("target");
    }
    const std::uint32_t i = NewSlot(kind, target, duration, watched);
    std::copy(end.begin(), end.end(), std::begin(_hot[i].end));
    return i;
}

Tween TweenRunner::AnchoredPosition(RectTransform* target, Vector2 end, float duration) {
    return MakeTween(TargetSlot(Kind::AnchoredPosition, target, target, duration, {end.x, end.y}));
}

Tween TweenRunner::AnchoredPositionX(RectTransform* target, float end, float duration) {
    return MakeTween(TargetSlot(Kind::AnchoredPositionX, target, target, duration, {end}));
}

Tween TweenRunner::AnchoredPositionY(RectTransform* target, float end, float duration) {
    return MakeTween(TargetSlot(Kind::AnchoredPositionY, target, target, duration, {end}));
}

Tween TweenRunner::SizeDelta(RectTransform* target, Vector2 end, float duration) {
    return MakeTween(TargetSlot(Kind::SizeDelta, target, target, duration, {end.x, end.y}));
}

Tween TweenRunner::LocalScale(Transform* target, Vector3 end, float duration) {
    return MakeTween(TargetSlot(Kind::LocalScale, target, target, duration, {end.x, end.y, end.z}));
}

Tween TweenRunner::LocalRotationZ(Transform* target, float endDegrees, float duration, RotateMode mode) {
    const std::uint32_t i = TargetSlot(Kind::RotationZ, target, target, duration, {endDegrees});
    // Without this flag Startup takes the short way round, so a tween from 0 to 720 would not turn
    // at all; with it the object turns twice.
    if (mode == RotateMode::MultiTurn) {
        _hot[i].flags |= MultiTurn;
    }
    return MakeTween(i);
}

Tween TweenRunner::PathPosition(Transform* target, std::vector<Vector3> points, float duration,
                                int resolution) {
    // Refuse a bad path now rather than when the tween starts.
    BezierPath check(Vector3{}, points, resolution);
    const std::uint32_t i = TargetSlot(Kind::Path, target, target, duration, {});
    _cold[i].pathPoints = std::move(points);
    _cold[i].pathResolution = resolution;
    return MakeTween(i);
}

Tween TweenRunner::Alpha(CanvasGroup* target, float end, float duration) {
    return MakeTween(TargetSlot(Kind::GroupAlpha, target, target, duration, {end}));
}

Tween TweenRunner::Alpha(Graphic* target, float end, float duration) {
    return MakeTween(TargetSlot(Kind::GraphicAlpha, target, target, duration, {end}));
}

Tween TweenRunner::GraphicColor(Graphic* target, Color end, float duration) {
    return MakeTween(TargetSlot(Kind::GraphicColor, target, target, duration, {end.r, end.g, end.b, end.a}));
}

Tween TweenRunner::Value(std::function<float()> getter, std::function<void(float)> setter, float end,
                         float duration) {
    if (!getter) {
        throw Base::ArgumentNullException("getter");
    }
    if (!setter) {
        throw Base::ArgumentNullException("setter");
    }
    // No object is watched here, so the tween does not end with anything its functions use unless
    // it is linked to an object.
    const std::uint32_t i = NewSlot(Kind::Value, nullptr, duration, nullptr);
    _hot[i].end[0] = end;
    _cold[i].getter = std::move(getter);
    _cold[i].setter = std::move(setter);
    return MakeTween(i);
}

Tween TweenRunner::Value(float from, float to, float duration, std::function<void(float)> setter) {
    if (!setter) {
        throw Base::ArgumentNullException("setter");
    }
    const std::uint32_t i = NewSlot(Kind::Value, nullptr, duration, nullptr);
    _hot[i].start[0] = from;
    _hot[i].end[0] = to;
    // Marks the start as given, so Startup neither looks for a getter nor overwrites it.
    _hot[i].flags |= HasFrom;
    _cold[i].setter = std::move(setter);
    return MakeTween(i);
}

Sequence TweenRunner::NewSequence() {
    const std::uint32_t i = NewSlot(Kind::Sequence, nullptr, 0, nullptr);
    return Sequence(weak_from_this(), i, _hot[i].generation);
}

Tween TweenRunner::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    if (!callback) {
        throw Base::ArgumentNullException("callback");
    }
    const std::uint32_t i = NewSlot(Kind::Callback, nullptr, 0, nullptr);
    // A callback slot has no duration, so it finishes, and calls the action, in the first Advance
    // that uses up the delay. With a delay of 0 that is the next pass that reaches it, never this
    // call itself.
    _hot[i].delay = NonNegative(delay);
    if (ignoreTimeScale) {
        _hot[i].flags |= Unscaled;
    }
    _cold[i].action = std::move(callback);
    return MakeTween(i);
}

} // namespace Corvane::Engine
