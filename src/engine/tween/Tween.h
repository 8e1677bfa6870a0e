#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {

class EaseCurve;
class Object;
class TweenRunner;

// How a tween with several loops plays each loop after the first: again from
// the start, backwards and forwards in turn, or on from where the last ended.
// A sequence treats Incremental as Restart.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// A name a caller gives tweens so that it can kill them together later: an
// object (often the scene object they animate), a text or a number.
class TweenId {
public:
    TweenId() = default;
    TweenId(const void* object)
        : _kind(Kind::Object), _object(object) {}                 // NOLINT: ids are made from anything
    TweenId(const char* text) : _kind(Kind::Text), _text(text) {} // NOLINT
    TweenId(std::string text) : _kind(Kind::Text), _text(std::move(text)) {} // NOLINT
    TweenId(int number) : _kind(Kind::Number), _number(number) {}            // NOLINT
    bool IsNone() const { return _kind == Kind::None; }
    bool operator==(const TweenId&) const = default;

private:
    enum class Kind : std::uint8_t { None, Object, Text, Number };
    Kind _kind = Kind::None;
    const void* _object = nullptr;
    std::string _text;
    int _number = 0;
};

// A handle to a running tween: it changes one value of one target from where
// the value is when the tween starts (or from a given value) to an end value,
// over a duration, eased. Handles are cheap to copy; every copy names the same
// tween. Once the tween has ended or been killed the handle is inactive and
// every call on it does nothing (queries answer false or 0).
//
// Life of a tween: it is made playing and starts at the tween pass of the
// next frame (the pass after the routines of each frame), or of this frame
// when it is made before that pass; it waits out its delay, then starts
// (start values are read, OnStart), then updates once per frame (OnUpdate
// after the value is written), then completes (end value, OnUpdate,
// OnComplete) and is killed (OnKill). A duration of 0 or less completes at
// the first update. Tweens whose target or linked object is destroyed are
// killed at once, without completing and without writing to it again.
//
// Inside a sequence a tween is driven by the sequence: its own delay becomes
// part of its place in the timeline, infinite loops count as one, it ignores
// Pause, Play, Kill and Complete, and it is killed (OnKill) when the outermost
// sequence ends or is killed. If its target is destroyed meanwhile it stops
// writing and calling back, and the sequence goes on.
//
// Callbacks may do anything, including killing or completing this tween; a
// callback that throws is reported through the host's exception report and
// the tween goes on.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active and not paused (also while it waits out its delay).
    bool IsPlaying() const;
    // The time of all loops, without the delay; infinite for endless loops.
    float Duration() const;

    void Pause();
    void Play();
    // Ends the tween now, first jumping to its end (with OnComplete) when
    // `complete` is set; OnKill follows either way. An endless tween
    // completes at the end of its current loop.
    void Kill(bool complete = false);
    // Jumps to the end and ends the tween (OnUpdate, OnComplete, OnKill).
    void Complete();

    // The ease of the value, or for a sequence of its own timeline. The
    // parameter is Back's overshoot or Elastic's amplitude, `period` is
    // Elastic's period (0 for the default).
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // The curve's value at progress p times its end time becomes the share.
    Tween& SetEase(const EaseCurve& curve);
    Tween& SetEase(std::shared_ptr<const EaseCurve> curve);
    // Timing: before the tween starts and before it joins a sequence only
    // (InvalidOperationException after). A negative delay counts as 0;
    // `loops` -1 plays for ever, 0 counts as 1.
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled time: also while the game's time scale is 0. Nested
    // tweens follow their outermost sequence.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Kills the tween (without completing) when `node` is destroyed; null unlinks.
    Tween& SetLink(Object* node);
    Tween& SetId(TweenId id);
    // The value the tween starts from, written when it starts, instead of the
    // target's value at that moment. A float stands for every component of a
    // scale; otherwise the kind of value must match the tween's
    // (ArgumentException).
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Color value);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Also after a normal end, and for nested tweens when their sequence ends.
    Tween& OnKill(std::function<void()> callback);

    bool operator==(const Tween& other) const {
        return _index == other._index && _generation == other._generation;
    }

protected:
    friend class TweenRunner;
    friend class Sequence;
    Tween(std::weak_ptr<TweenRunner> runner, std::uint32_t index, std::uint32_t generation)
        : _runner(std::move(runner)), _index(index), _generation(generation) {}
    // The runner when the tween is still alive there, else null.
    TweenRunner* Live() const;
    template <typename Member> Tween& SetHook(Member hook, std::function<void()> callback);

    std::weak_ptr<TweenRunner> _runner;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// A timeline of tweens, nested sequences, pauses and calls, itself a tween.
// Appending puts an item after everything already there; joining starts it
// with the item appended, joined or inserted just before; inserting places
// it at a time. An item's own delay moves its place later, and an item
// joined to it starts at that later place too. Items at the same time run
// in the order they were added. The timeline runs linearly unless the
// sequence is given an ease.
//
// A sequence can change only until it starts or joins another sequence
// (InvalidOperationException after); an item must be active, must not have
// started and must not be in a sequence already (ArgumentException).
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& item);
    Sequence& Join(const Tween& item);
    // A negative time counts as 0.
    Sequence& Insert(float time, const Tween& item);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class TweenRunner;
    using Tween::Tween;
    static void RequireItem(const Tween& item, const TweenRunner* runner);
};

} // namespace Corvane::Engine
