/*
 * Builds the jumps as tween sequences on a marker's or the group's rect. GroupJump and JumpOff
 * share TakeOffAndFly for the squat and flight, and differ in height, duration and what follows
 * the landing: the group bounces back to full scale, while a marker only reports its touch. Sink
 * runs on its own and ends by destroying the object. Callbacks reach objects through handles, as
 * these may be gone by the time a tween runs.
 */
#include "events/croco_quest/ui/picture/CrocoQuestRaceJumps.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRaceJumps {

namespace {

using Engine::RectTransform;
using Engine::Vector2;
namespace Tweens = Engine::Tweens;

// The move with its arc, the eased time driving both.
Engine::Tween Arc(RectTransform& rect, Vector2 to, float height, float seconds, Engine::Ease ease) {
    Engine::Handle<RectTransform> target = &rect;
    // Read while the sequence is being built, before the squat plays. The squat changes only the
    // scale, so this is still the take-off point unless something else moves the rect meanwhile.
    const Vector2 from = rect.anchoredPosition();
    return Tweens::Value(
               0, 1, seconds,
               [target, from, to, height](float t) {
                   if (RectTransform* moved = target.Get()) {
                       const Vector2 at = from + (to - from) * t;
                       moved->SetAnchoredPosition({at.x, at.y + CrocoQuestPictureStep::ArcHeight(height, t)});
                   }
               })
        .SetEase(ease);
}

Engine::Tween Scale(RectTransform& rect, Engine::Vector3 to, float seconds, Engine::Ease ease) {
    return Tweens::LocalScale(&rect, to, seconds).SetEase(ease);
}

// Squat, take-off, the arc with the three in-air stretches; the sequence
// then stands at the landing.
Engine::Sequence TakeOffAndFly(RectTransform& rect, Vector2 to, float height, float seconds,
                               const JumpSettings& s, std::function<void()> onTakeOff) {
    const Engine::Ease ease = s.JumpEase;
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Scale(rect, s.SquattingBeforeJumpScale, s.SquattingBeforeJumpDuration, ease));
    const float air = s.SquattingBeforeJumpDuration;
    // The arc starts from where the marker stands once the squat is over.
    Engine::Handle<RectTransform> target = &rect;
    sequence.AppendCallback([target, onTakeOff = std::move(onTakeOff)] {
        if (onTakeOff && target.Get()) {
            onTakeOff();
        }
    });
    sequence.Append(Arc(rect, to, height, seconds, ease));
    // Insert takes times from the start of the sequence, hence the squat's length is added to
    // each. By default the stretches run from 0.1 to 0.17, 0.17 to 0.27 and 0.27 to 0.33 s, inside
    // an arc that lasts from 0.1 to 0.45 s.
    sequence.Insert(air, Scale(rect, s.JumpScale1Value, s.JumpScale1Duration, ease));
    sequence.Insert(air + s.JumpScale2Delay, Scale(rect, s.JumpScale2Value, s.JumpScale2Duration, ease));
    sequence.Insert(air + s.JumpScale3Delay, Scale(rect, s.JumpScale3Value, s.JumpScale3Duration, ease));
    return sequence;
}

} // namespace

Engine::Sequence GroupJump(RectTransform& group, Vector2 to, const JumpSettings& settings,
                           std::function<void()> onTakeOff, std::function<void()> onLanded) {
    // A jump killed midway leaves the group stretched; the next one must start from full scale.
    group.SetLocalScale({1, 1, 1});
    const Engine::Ease ease = settings.JumpEase;
    Engine::Sequence sequence =
        TakeOffAndFly(group, to, settings.JumpValue, settings.JumpDuration, settings, std::move(onTakeOff));
    sequence.AppendCallback(std::move(onLanded));
    sequence.Append(Scale(group, settings.BounceScale1Value, settings.BounceScale1Duration, ease));
    sequence.Append(Scale(group, settings.BounceScale2Value, settings.BounceScale2Duration, ease));
    sequence.Append(Scale(group, {1, 1, 1}, settings.BounceScaleReleaseDuration, ease));
    sequence.SetLink(group.gameObject());
    return sequence;
}

Engine::Sequence JumpOff(RectTransform& marker, Vector2 to, const JumpSettings& settings,
                         std::function<void()> onTakeOff, std::function<void()> onTouched) {
    // No bounce or release follows, so the marker keeps the scale of its last stretch after the
    // touch, which by default comes at 0.52 s.
    Engine::Sequence sequence = TakeOffAndFly(marker, to, settings.JumpFailValue, settings.JumpFailDuration,
                                              settings, std::move(onTakeOff));
    sequence.AppendCallback(std::move(onTouched));
    sequence.SetLink(marker.gameObject());
    return sequence;
}

void Sink(Engine::Image& image, float depth, float seconds) {
    RectTransform* rect = image.rectTransform();
    Tweens::AnchoredPositionY(rect, rect->anchoredPosition().y - depth, seconds).SetLink(image.gameObject());
    Engine::Handle<Engine::GameObject> node = image.gameObject();
    // The fade alone triggers the destruction. It lasts as long as the sinking, so the object is
    // not removed before it reaches its depth.
    Tweens::Alpha(&image, 0, seconds).SetLink(image.gameObject()).OnComplete([node] {
        if (Engine::GameObject* gone = node.Get()) {
            Engine::Object::Destroy(gone);
        }
    });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRaceJumps
