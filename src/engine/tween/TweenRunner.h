#pragma once

#include "base/Subscription.h"
#include "engine/Quaternion.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Corvane::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

enum class RotateMode : std::uint8_t {
    // The short way round, never more than half a turn.
    Shortest,
    // Through the whole difference of the angles, beyond a full turn if it
    // is larger; the start is the angle the previous turn of this object
    // ended on when one did, so chained turns keep counting.
    MultiTurn,
};

// Every tween of one engine host, kept in one flat array of slots that the
// frame loop advances in a single pass after the routines; a killed tween's
// slot is reused, and nothing is allocated while tweens run. Main thread only.
// Most code uses the functions of Tweens.h, which reach the current host's
// runner; tests and benchmarks may drive a runner of their own.
class TweenRunner : public std::enable_shared_from_this<TweenRunner> {
public:
    using ErrorReport = std::function<void(const std::exception_ptr&, const char* where)>;

    // `report` receives what callbacks throw; without one it goes to the log.
    explicit TweenRunner(ErrorReport report = {});
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // One frame: scaled tweens move by `deltaTime`, unscaled ones by
    // `unscaledDeltaTime`. Tweens made during the pass wait for the next.
    void Advance(float deltaTime, float unscaledDeltaTime);

    // Real seconds until a tween needs a frame at `timeScale`: 0 when one
    // plays, the shortest delay left otherwise (scaled tweens wait for ever
    // at a time scale of 0); none when every tween is paused or none lives.
    std::optional<double> SecondsUntilDue(float timeScale) const;
    // Time in which no frame ran (see FrameClock::AdvanceIdle): the tweens
    // still in their delay count it down. Only as much as SecondsUntilDue
    // allowed may pass this way.
    void AdvanceIdle(float deltaTime, float unscaledDeltaTime);

    // Tweens made here; targets must be alive (ArgumentNullException for
    // null ones) and are watched, so that their destruction kills the tween.
    Tween AnchoredPosition(RectTransform* target, Vector2 end, float duration);
    Tween AnchoredPositionX(RectTransform* target, float end, float duration);
    Tween AnchoredPositionY(RectTransform* target, float end, float duration);
    Tween SizeDelta(RectTransform* target, Vector2 end, float duration);
    Tween LocalScale(Transform* target, Vector3 end, float duration);
    Tween LocalRotationZ(Transform* target, float endDegrees, float duration, RotateMode mode);
    Tween PathPosition(Transform* target, std::vector<Vector3> points, float duration, int resolution);
    Tween Alpha(CanvasGroup* target, float end, float duration);
    Tween Alpha(Graphic* target, float end, float duration);
    Tween GraphicColor(Graphic* target, Color end, float duration);
    Tween Value(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    Sequence NewSequence();
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

    // Kill every tween (outside sequences) that writes to `target`, or that
    // has `id`, completing them first when asked; answer how many.
    int KillTarget(const Object* target, bool complete);
    int KillId(const TweenId& id, bool complete);
    int KillAll(bool complete);
    // Tweens alive outside sequences; and every slot in use, nested ones too.
    int ActiveCount() const;
    int SlotsInUse() const { return static_cast<int>(_hot.size() - _free.size()); }
    int SlotCapacity() const { return static_cast<int>(_hot.size()); }

private:
    friend class Tween;
    friend class Sequence;

    enum class Kind : std::uint8_t {
        Free,
        Callback,
        Sequence,
        AnchoredPosition,
        AnchoredPositionX,
        AnchoredPositionY,
        SizeDelta,
        LocalScale,
        RotationZ,
        Path,
        GroupAlpha,
        GraphicColor,
        GraphicAlpha,
        Value,
    };
    enum Flag : std::uint16_t {
        Dead = 1 << 0, // killed; the slot is freed when no callback runs
        Paused = 1 << 1,
        Started = 1 << 2, // start values read, OnStart called
        Nested = 1 << 3,  // driven by a sequence
        Relative = 1 << 4,
        Unscaled = 1 << 5,
        HasCurve = 1 << 6,
        HasFrom = 1 << 7,
        TargetLost = 1 << 8, // nested, and its target or link is gone
        Done = 1 << 9,       // nested, and past its end in this loop of its sequence
        Busy = 1 << 10,      // a root being advanced or completed right now
        CompleteAsked = 1 << 11,
        MultiTurn = 1 << 12,
        EverAdvanced = 1 << 13, // seen by a pass: it is running
        Reached = 1 << 14,      // nested, and reached in this loop of its sequence
    };
    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

    // What the pass reads for every tween, kept small and together.
    struct Hot {
        void* target = nullptr;
        float start[4] = {0, 0, 0, 0};
        float end[4] = {0, 0, 0, 0};
        float duration = 0;
        float delay = 0;    // still to wait, for a tween outside sequences
        float loopTime = 0; // time into the current loop
        float easeParameter = 0;
        float easePeriod = 0;
        std::int32_t loops = 1; // -1 for ever
        std::int32_t loop = 0;  // the current loop
        std::uint32_t generation = 1;
        std::uint32_t parent = NoSlot;
        std::uint32_t bornInPass = 0;
        std::uint16_t flags = 0;
        Kind kind = Kind::Free;
        Ease ease = Eases::Default;
        LoopType loopType = LoopType::Restart;
    };
    struct Child {
        std::uint32_t slot;
        float start;
        float length; // all loops
    };
    // The rest of a tween: callbacks, curves, sequence contents.
    struct Cold {
        std::function<void()> onStart, onUpdate, onComplete, onKill;
        std::function<void()> action; // a call in a sequence, or a delayed call
        std::function<void(float)> setter;
        std::function<float()> getter;
        std::shared_ptr<const EaseCurve> curve;
        std::vector<Vector3> pathPoints;
        int pathResolution = 10;
        std::unique_ptr<BezierPath> path; // made when the tween starts
        float angles[2] = {0, 0};         // x and y kept by a z turn
        std::vector<Child> children;
        float lastPlaced = 0; // where the last item went, for Join
        TweenId id;
        // [0] the target, [1] the linked node.
        const Object* watched[2] = {nullptr, nullptr};
        std::uint64_t watchSerial[2] = {0, 0};
    };
    struct SlotRef {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    // The tweens that end with one object, and the object's destruction
    // event. Each watch has its own serial, so that a slot never mistakes a
    // later object at the same address for the one it watched.
    struct Watcher {
        Base::Subscription subscription;
        std::vector<SlotRef> slots;
        std::uint64_t serial = 0;
        int live = 0;
    };
    struct TurnMemo {
        Quaternion written;
        float angle;
    };
    // Counts the runner's calls into outside code; slots are freed only when
    // none is under way.
    struct Reentry {
        explicit Reentry(TweenRunner& r) : runner(r) { ++runner._depth; }
        ~Reentry();
        TweenRunner& runner;
    };
    using Callback = std::function<void()> Cold::*;

    // Handles.
    bool IsLive(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Root(std::uint32_t i) const;

    std::uint32_t NewSlot(Kind kind, void* target, float duration, Object* watched);
    // A slot writing to `target` (ArgumentNullException when null), the
    // same object as `watched`, with its end values.
    std::uint32_t TargetSlot(Kind kind, Object* watched, void* target, float duration,
                             std::initializer_list<float> end);
    Tween MakeTween(std::uint32_t slot);
    void WatchObject(std::uint32_t slot, int which, Object* obj);
    void UnwatchObject(std::uint32_t slot, int which);
    void OnWatchedDestroyed(const Object* obj, std::uint64_t serial);
    void SetLink(std::uint32_t slot, Object* node);
    void Release(std::uint32_t slot);
    void FlushReleases();

    // Timing.
    void AdvanceRoot(std::uint32_t i, float dt);
    void Goto(std::uint32_t i, std::int32_t loop, float loopTime, bool finished, std::uint32_t root);
    void GotoLocal(std::uint32_t i, float local, std::uint32_t root);
    void PlaceChildren(std::uint32_t seq, float position, bool forward, std::uint32_t root);
    void Pose(std::uint32_t i, float local, bool reverseOrder);
    void Rewind(std::uint32_t seq);
    void ResetState(std::uint32_t seq);
    void LoopAndTime(std::uint32_t i, float local, std::int32_t& loop, float& loopTime, bool& finished) const;
    float Length(std::uint32_t i) const;
    float Share(std::uint32_t i, std::int32_t loop, float loopTime) const;
    void Startup(std::uint32_t i);
    void Write(std::uint32_t i, float eased, std::int32_t loop);
    void CompleteRoot(std::uint32_t i);
    void KillRoot(std::uint32_t i);
    void KillTree(std::uint32_t i);
    void Call(std::uint32_t i, Callback which);
    void CallSetter(std::uint32_t i, float value);
    bool IsDead(std::uint32_t i) const { return (_hot[i].flags & Dead) != 0; }
    void Report(const char* where);

    // Building (called through the handles).
    void Append(std::uint32_t seq, std::uint32_t item, float at, bool join);
    void AppendInterval(std::uint32_t seq, float seconds);
    void InsertCallback(std::uint32_t seq, float at, std::function<void()> callback, bool append);
    void CheckOpen(std::uint32_t seq) const;
    void CheckTiming(std::uint32_t i) const;
    void SetFrom(std::uint32_t i, const float* values, int count);

    std::vector<Hot> _hot;
    std::vector<Cold> _cold;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _releases;
    std::unordered_map<const Object*, Watcher> _watches;
    std::unordered_map<const Object*, TurnMemo> _turns;
    std::uint64_t _lastWatchSerial = 0;
    bool _flushing = false;
    ErrorReport _report;
    std::uint32_t _pass = 1;
    bool _inPass = false;
    int _depth = 0;
};

} // namespace Corvane::Engine
