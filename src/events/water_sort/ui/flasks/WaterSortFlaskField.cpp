/*
 * Keeps one view per flask and turns the pour game's requests into tween sequences on those views.
 * Show places and draws the views, rebuilding them when the flask count changes, and the other
 * calls find a view by its index. Each view owns one running sequence, and a new move completes
 * the old one first so that its closing callbacks still take effect. A pour builds two sequences,
 * one on each flask, kept in step by the same tilt and stream start times. The level record is the
 * source of truth: drawing copies from it, while the animations only change what is seen on the
 * way there.
 */
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/effects/WaterSortFlaskSplashBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortFlaskStreamBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskEffects.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"
#include "ui/helpers/RectTransformUtils.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <array>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Tweens::NewSequence;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;

constexpr Color Glass = Color::FromBytes(0xC8, 0xDC, 0xEE);
constexpr Color Inside = Color::FromBytes(0xEE, 0xF5, 0xFB);
constexpr Color StopperColour = Color::FromBytes(0x8A, 0x5A, 0x2B);
constexpr Color Unknown = Color::FromBytes(0x99, 0x99, 0x99);
// The refusal shake's angles, in degrees.
constexpr std::array<float, 5> FailRotations{-4, 3, -2, 1, 0};
// The glass's rim and base around the layers, in units of the flask's width.
constexpr float Rim = 0.12f;

// Reads the value as 0xRRGGBB: 0x123456 gives 0x12, 0x34 and 0x56. The casts cut off the higher
// bits, so a top byte has no effect.
Color OfRgb(std::uint32_t rgb) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                            static_cast<std::uint8_t>(rgb));
}

// Empty objects where the layers rest, named "Layer", so the scene's tree
// shows what the liquid's mesh draws; they draw nothing themselves.
void MarkLayers(RectTransform& liquid, std::size_t count, std::uint32_t capacity) {
    // Goes from the last child to the first, so that removing one does not shift those still to be
    // visited. The name test spares the "Top" marker, which lives under the same liquid.
    for (int i = liquid.childCount() - 1; i >= 0; --i) {
        if (GameObject* child = liquid.GetChild(i)->gameObject(); child->name() == "Layer") {
            Engine::Object::Destroy(child);
        }
    }
    // Each layer gets an equal share of the usable height. If MaxLayerSpace were 0.8 and the
    // capacity 4, a share would be 0.2 and the third layer would span 0.4 to 0.6. The lower bound
    // of 1 avoids a division by zero.
    const float share =
        WaterSortFlaskMeshEffect::MaxLayerSpace / static_cast<float>(std::max<std::uint32_t>(capacity, 1));
    for (std::size_t i = 0; i < count; ++i) {
        const float bottom = share * static_cast<float>(i);
        Node("Layer", &liquid, {0, bottom}, {1, bottom + share});
    }
}

} // namespace

WaterSortFlaskField::WaterSortFlaskField(Engine::RectTransform* field, Engine::Image* overlay,
                                         std::vector<std::uint32_t> palette,
                                         WaterSortFlasksLayoutSettings settings, PlaySound playSound)
    : _field(field), _overlay(overlay), _palette(std::move(palette)), _settings(settings),
      _playSound(std::move(playSound)), _ease(WaterSortCurves::DefaultEase()) {
    if (field) {
        // Read once, so the field has to be at rest on construction. The refresh dips from this
        // position, and both its end and its cancelling return to it.
        _fieldRest = field->anchoredPosition();
    }
}

// The sequences' callbacks capture this object, so they are killed here without being completed;
// none of them may run once it is gone.
WaterSortFlaskField::~WaterSortFlaskField() {
    _taps.clear();
    _refresh.Kill();
    for (View& view : _views) {
        view.Own.Kill();
    }
}

// Gives null for a negative or too large index, and the callers turn that into doing nothing or a
// neutral answer. The pointer goes into the vector, so it does not outlive a Rebuild.
WaterSortFlaskField::View* WaterSortFlaskField::At(int flask) {
    return flask >= 0 && static_cast<std::size_t>(flask) < _views.size()
               ? &_views[static_cast<std::size_t>(flask)]
               : nullptr;
}

const WaterSortFlaskField::View* WaterSortFlaskField::At(int flask) const {
    return const_cast<WaterSortFlaskField*>(this)->At(flask);
}

const WaterSortFlaskMeshEffect* WaterSortFlaskField::Liquid(int flask) const {
    const View* view = At(flask);
    return view ? view->Liquid.Get() : nullptr;
}

void WaterSortFlaskField::Play(Sounds sound) const {
    if (_playSound) {
        _playSound(sound);
    }
}

void WaterSortFlaskField::Show(std::shared_ptr<WaterSortEventLevelProgressDataModel> level,
                               Engine::Vector2 size) {
    // Stored before the check, so a null level is remembered too: the views stay as they are, and
    // Draw does nothing until a level is shown.
    _level = std::move(level);
    RectTransform* field = _field.Get();
    if (!field || !_level) {
        return;
    }
    field->SetSizeDelta(size);
    _placement = WaterSortFlasksLayout::Place(static_cast<int>(_level->Flasks.size()), size, _settings);
    // With an equal count the views, and the taps subscribed on them, are kept. Otherwise Rebuild
    // drops the taps and Subscribe has to be called again.
    if (_views.size() != _level->Flasks.size()) {
        Rebuild(_level->Flasks.size());
    }
    for (std::size_t i = 0; i < _views.size(); ++i) {
        View& view = _views[i];
        // Not completed, so callbacks meant for the previous level do not run against the new one.
        // The position, rotation and busy flag they would have settled are therefore set by hand
        // below.
        view.Own.Kill();
        view.LiquidBusy = false;
        view.Rest = _placement.Positions[i];
        if (RectTransform* rect = view.Rect.Get()) {
            rect->SetSizeDelta(_placement.FlaskSize);
            rect->SetAnchoredPosition(view.Rest);
            rect->SetLocalEulerAngles({0, 0, 0});
        }
        Draw(static_cast<int>(i));
    }
}

// Leaves the new views unplaced and undrawn; Show does both straight afterwards.
void WaterSortFlaskField::Rebuild(std::size_t count) {
    _taps.clear();
    for (View& view : _views) {
        view.Own.Kill();
        if (RectTransform* rect = view.Rect.Get()) {
            Engine::Object::Destroy(rect->gameObject());
        }
    }
    _views.clear();
    RectTransform* field = _field.Get();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "Flask" + std::to_string(i);
        GameObject* glass = Node(name.c_str(), field, {0, 1}, {0, 1});
        // Anchored to the field's top left corner with the pivot at the middle of the flask's top
        // edge. A resting x is thus the flask's centre measured from the left edge of the field,
        // which GetDirectionForFlask relies on.
        glass->rectTransform()->SetPivot({0.5f, 1});
        Fill(glass, Glass, true);
        glass->AddComponent<Engine::Button>();
        // The liquid cuts itself to the glass's inside while it turns.
        GameObject* inside = Node("Inside", glass->transform(), {0, 0}, {1, 1});
        Fill(inside, Inside);
        GameObject* liquid = Node("Liquid", inside->transform(), {0, 0}, {1, 1});
        // The liquid covers most of the glass, so it must not catch the touches meant for the
        // button on the glass.
        liquid->AddComponent<Engine::Graphic>()->SetRaycastTarget(false);
        auto* effect = liquid->AddComponent<WaterSortFlaskMeshEffect>();
        GameObject* stopper = Node("Stopper", glass->transform(), {0.15f, 1}, {0.85f, 1}, {0, 14}, {0, 4});
        Fill(stopper, StopperColour);
        View view;
        view.Rect = glass->rectTransform();
        view.Stopper = stopper;
        view.Liquid = effect;
        view.Top = WaterSortFlaskEffects::MakeTop(*liquid->rectTransform());
        view.Stream = WaterSortFlaskEffects::MakeStream(glass);
        _views.push_back(std::move(view));
    }
}

// Brings one view in line with its record, without animation. The record is indexed without a
// check, so the level must still have as many flasks as there are views, which Show ensures.
void WaterSortFlaskField::Draw(int flask) {
    View* view = At(flask);
    RectTransform* rect = view ? view->Rect.Get() : nullptr;
    if (!rect || !_level) {
        return;
    }
    const auto& record = _level->Flasks[static_cast<std::size_t>(flask)];
    if (WaterSortFlaskMeshEffect* effect = view->Liquid.Get()) {
        // "Inside" is stretched over the glass, so a negative size delta shrinks it evenly. A
        // flask 50 wide gives a rim of 12: 6 off each of the four sides.
        const float rim = 2 * Rim * _placement.FlaskSize.x;
        effect->transform()->parent()->gameObject()->rectTransform()->SetSizeDelta({-rim, -rim});
        std::vector<Color> colours;
        colours.reserve(record.Colors.size());
        for (const std::uint32_t colour : record.Colors) {
            // A colour is an index into the palette; one beyond its end is drawn grey.
            colours.push_back(colour < _palette.size() ? OfRgb(_palette[colour]) : Unknown);
        }
        effect->Initialize(_level->FlasksCapacity);
        effect->UpdateData(std::move(colours));
        if (RectTransform* top = view->Top.Get()) {
            // Comes after UpdateData, because the marker follows the volume that the new layers
            // give.
            WaterSortFlaskEffects::PlaceTop(*top, effect->Volume(), WaterSortFlaskMeshEffect::MaxLayerSpace);
        }
        MarkLayers(*effect->rectTransform(), record.Colors.size(), _level->FlasksCapacity);
    }
    if (GameObject* stopper = view->Stopper.Get()) {
        stopper->SetActive(record.IsCompleted);
        // Splash and stars are added under the glass later, at first use, so the stopper is moved
        // to the end again on each draw to stay in front of them.
        stopper->transform()->SetAsLastSibling();
    }
}

// Replaces any earlier subscription. The callback is called without a check, so it must not be
// empty.
void WaterSortFlaskField::Subscribe(std::function<void(int)> onClick) {
    _taps.clear();
    for (std::size_t i = 0; i < _views.size(); ++i) {
        RectTransform* rect = _views[i].Rect.Get();
        auto* button = rect ? rect->gameObject()->GetComponent<Engine::Button>() : nullptr;
        if (button) {
            _taps.push_back(button->onClick().Subscribe([onClick, i] { onClick(static_cast<int>(i)); }));
        }
    }
}

void WaterSortFlaskField::Unsubscribe() {
    _taps.clear();
}

void WaterSortFlaskField::SetLayersAngles(std::vector<float> degrees) {
    // The list must never become empty, since GetAngleForAnimation takes its size minus one.
    if (!degrees.empty()) {
        _layersAngles = std::move(degrees);
    }
}

float WaterSortFlaskField::GetAngleForAnimation(std::size_t layers, int direction) const {
    // With angles {80, 60, 40}, 1 layer towards +1 gives 60, and 5 layers towards -1 use the last
    // entry and give -40.
    return _layersAngles[std::min(layers, _layersAngles.size() - 1)] * static_cast<float>(direction);
}

int WaterSortFlaskField::GetDirectionForFlask(int flask) const {
    const View* view = At(flask);
    // In a field 300 wide, a flask at x 100 gives 1 and one at exactly 150 gives -1. An unknown
    // flask also gives -1.
    return view && view->Rest.x < _placement.FieldSize.x * 0.5f ? 1 : -1;
}

void WaterSortFlaskField::Replace(int flask, Engine::Sequence next) {
    View* view = At(flask);
    if (!view) {
        // A sequence that no view can own is killed, or it would play with nothing here able to
        // stop it.
        next.Kill();
        return;
    }
    // Completing instead of just stopping lets the old sequence's last callbacks run, such as
    // putting a pivot back or redrawing the liquid.
    view->Own.Kill(true);
    view->Own = std::move(next);
}

void WaterSortFlaskField::Lift(int flask) {
    View* view = At(flask);
    RectTransform* rect = view ? view->Rect.Get() : nullptr;
    if (!rect) {
        return;
    }
    // Has to come before the height is read below: a move stopped halfway would otherwise become
    // the base for the lift.
    view->Own.Kill(true);
    Engine::Sequence lift = NewSequence();
    lift.SetLink(rect->gameObject());
    lift.AppendCallback([this] { Play(Sounds::WaterSortSelectFlask); });
    lift.Append(Engine::Tweens::AnchoredPositionY(
                    rect, rect->anchoredPosition().y + _settings.AnimationFlaskOffset, MoveSeconds)
                    .SetEase(_ease));
    view->Own = lift;
}

void WaterSortFlaskField::Lower(int flask, float seconds, bool withSound) {
    View* view = At(flask);
    RectTransform* rect = view ? view->Rect.Get() : nullptr;
    if (!rect) {
        return;
    }
    Engine::Sequence lower = NewSequence();
    lower.SetLink(rect->gameObject());
    if (withSound) {
        lower.AppendCallback([this] { Play(Sounds::WaterSortSelectFlask); });
    }
    // Goes to the stored resting place and an upright angle, so it works from wherever the flask
    // is, lifted or tilted.
    lower.Append(Engine::Tweens::AnchoredPosition(rect, view->Rest, seconds).SetEase(_ease));
    lower.Join(Engine::Tweens::LocalRotationZ(rect, 0, seconds).SetEase(_ease));
    Replace(flask, lower);
}

void WaterSortFlaskField::Shake(int flask) {
    View* view = At(flask);
    RectTransform* rect = view ? view->Rect.Get() : nullptr;
    if (!rect) {
        return;
    }
    // It shakes about its middle; the pivot goes back once it is upright.
    // Replace completes a running shake first, so its pivot is back before
    // this one moves it.
    view->Own.Kill(true);
    // Read after the kill above, so this is the normal pivot and not the centred one of a shake
    // still running.
    const Engine::Vector2 pivot = rect->pivot();
    UI::RectTransformUtils::SetPivot(*rect, {0.5f, 0.5f});
    Engine::Sequence shake = NewSequence();
    shake.SetLink(rect->gameObject());
    shake.AppendCallback([this] { Play(Sounds::WaterSortSelectWrongFlask); });
    for (const float degrees : FailRotations) {
        shake.Append(Engine::Tweens::LocalRotationZ(rect, degrees, ShakeStepSeconds).SetEase(_ease));
    }
    const Engine::Handle<RectTransform> handle(rect);
    shake.AppendCallback([handle, pivot] {
        if (RectTransform* r = handle.Get()) {
            UI::RectTransformUtils::SetPivot(*r, pivot);
        }
    });
    Replace(flask, shake);
}

// Expects the level to hold the result of the pour already, while the views still show the layers
// from before it. Answers the seconds until the pouring flask is back in place; stars and stopper
// come on top of that.
float WaterSortFlaskField::Pour(const WaterSortPourAnimation& pour) {
    View* source = At(pour.From);
    View* target = At(pour.To);
    RectTransform* from = source ? source->Rect.Get() : nullptr;
    RectTransform* to = target ? target->Rect.Get() : nullptr;
    if (!from || !to) {
        // With no view to animate, the result is drawn at once, and the zero tells the caller that
        // there is nothing to wait for.
        Refresh();
        return 0;
    }
    const int direction = GetDirectionForFlask(pour.To);
    const float drain = LayerSeconds * static_cast<float>(pour.Count);
    // The pouring flask hangs beside the target, towards the middle of the field. A target at x
    // 100 in the left half, with flasks 50 wide and 160 high, gives x = 100 + 0.8 * 50 = 140 and a
    // y that is 56 higher.
    const Engine::Vector2 above{target->Rest.x +
                                    static_cast<float>(direction) * _placement.FlaskSize.x * 0.8f,
                                target->Rest.y + _placement.FlaskSize.y * 0.35f};
    // Brought to the front, so that it passes over the other flasks.
    from->SetAsLastSibling();
    source->LiquidBusy = true;
    target->LiquidBusy = true;
    const int fromIndex = pour.From;
    const int toIndex = pour.To;
    Engine::Sequence side = NewSequence();
    side.SetLink(from->gameObject());
    side.Append(Engine::Tweens::AnchoredPosition(from, above, TiltSeconds).SetEase(_ease));
    // The view still shows the layers from before the pour: it tips by how
    // many it holds, then on towards the angle for those that stay.
    const WaterSortFlaskMeshEffect* liquid = source->Liquid.Get();
    const std::size_t before = liquid ? liquid->LayerCount() : static_cast<std::size_t>(pour.Count);
    // The minimum keeps the unsigned subtraction from wrapping: 4 layers less 3 leaves 1, and 2
    // less 3 leaves 0.
    const std::size_t after = before - std::min(before, static_cast<std::size_t>(pour.Count));
    side.Join(Engine::Tweens::LocalRotationZ(from, GetAngleForAnimation(before, direction), TiltSeconds)
                  .SetEase(_ease));
    side.AppendCallback(
        [this, count = pour.Count] { Play(count > 2 ? Sounds::WaterSortPour3 : Sounds::WaterSortPour); });
    // Linear like the volume tween joined to it, so angle and level change at the same pace.
    side.Append(Engine::Tweens::LocalRotationZ(from, GetAngleForAnimation(after, direction), drain)
                    .SetEase(Engine::Ease::Linear));
    if (liquid) {
        side.Join(Engine::Tweens::Value(liquid->VolumeOf(before), liquid->VolumeOf(after), drain,
                                        [this, fromIndex](float volume) { SetVolume(fromIndex, volume); })
                      .SetEase(Engine::Ease::Linear));
    }
    side.AppendCallback([this, fromIndex] {
        if (View* v = At(fromIndex)) {
            // Cleared as soon as the liquid has settled, while the flask still has to travel back.
            // IsBusy stays true for that last move.
            v->LiquidBusy = false;
        }
        Draw(fromIndex);
    });
    // The stream runs from the end of the tilt; the flask goes back once it
    // has run out.
    const float streamStart = StartStream(side, *source, *target, pour, direction, drain);
    side.Append(Engine::Tweens::AnchoredPosition(from, source->Rest, MoveSeconds).SetEase(_ease));
    side.Join(Engine::Tweens::LocalRotationZ(from, 0, MoveSeconds).SetEase(_ease));
    Replace(fromIndex, side);

    Engine::Sequence fill = NewSequence();
    fill.SetLink(to->gameObject());
    // Matches the source's tilt plus the stream's start, so the target begins to rise when the
    // stream arrives.
    fill.AppendInterval(TiltSeconds + streamStart);
    // The target takes its new layers at once and rises to them while the
    // source drains; its stopper waits for the full level.
    const std::size_t filled = _level ? _level->Flasks[static_cast<std::size_t>(toIndex)].Colors.size() : 0;
    const float start =
        target->Liquid.Get()
            ? target->Liquid.Get()->VolumeOf(filled - std::min<std::size_t>(filled, pour.Count))
            : 0;
    // Draw shows the full level and perhaps the stopper, so the volume is lowered and the stopper
    // hidden within the same callback, before either can be seen.
    fill.AppendCallback([this, toIndex, start] {
        Draw(toIndex);
        SetVolume(toIndex, start);
        if (View* v = At(toIndex); v && v->Stopper.Get()) {
            v->Stopper.Get()->SetActive(false);
        }
    });
    if (WaterSortFlaskMeshEffect* rising = target->Liquid.Get()) {
        const float lasts = rising->AddColorAnimated(TiltSeconds + streamStart, pour.Count);
        fill.Append(
            Engine::Tweens::Value(start, rising->VolumeOf(filled), drain, [this, toIndex](float volume) {
                SetVolume(toIndex, volume);
            }).SetEase(Engine::Ease::Linear));
        // The flask is done once every fill into it is.
        if (lasts > drain) {
            // If the mesh answers 0.9 seconds and the drain takes 0.6, the remaining 0.3 is waited
            // out before the closing steps.
            fill.AppendInterval(lasts - drain);
        }
        // Attached to the kill and not to a last step, so the colour animation is ended even when
        // the sequence is stopped partway.
        fill.OnKill([liquid = target->Liquid] {
            if (WaterSortFlaskMeshEffect* l = liquid.Get()) {
                l->EndColorAnimation();
            }
        });
    } else {
        fill.AppendInterval(drain);
    }
    // Inserted once the rise is in place: it lasts no longer than a layer.
    if (filled > pour.Count) {
        AddSplash(fill, toIndex, TiltSeconds + streamStart, pour.Color);
    }
    fill.AppendCallback([this, toIndex] {
        if (View* v = At(toIndex)) {
            v->LiquidBusy = false;
        }
        Draw(toIndex);
    });
    if (pour.TargetCompleted) {
        // Follows the final Draw, which may switch the stopper on; the first closing callback
        // comes at the same moment and makes it transparent.
        AppendClosing(fill, toIndex);
    }
    Replace(toIndex, fill);
    // For 2 layers and a stream start of 1/30 this is 0.3 + 0.033 + 0.6 + 0.15, about 1.08
    // seconds.
    return TiltSeconds + streamStart + drain + MoveSeconds;
}

Color WaterSortFlaskField::ColorOf(std::uint32_t colour) const {
    return colour < _palette.size() ? OfRgb(_palette[colour]) : Unknown;
}

float WaterSortFlaskField::StartStream(Engine::Sequence& side, View& source, const View& target,
                                       const WaterSortPourAnimation& pour, int direction, float seconds) {
    WaterSortFlaskStreamBehaviour* stream = source.Stream.Get();
    RectTransform* top = target.Top.Get();
    if (!stream || !top || !source.Rect.Get()) {
        // Without a stream the start phase is zero, so the target rises as soon as the tilt ends.
        return 0;
    }
    auto [sequence, start] = stream->GetStreamSequence(source.Rect.Get(), top, direction, seconds,
                                                       ColorOf(pour.Color), pour.SortingOffset);
    side.Insert(TiltSeconds, sequence);
    return start;
}

void WaterSortFlaskField::AddSplash(Engine::Sequence& fill, int flask, float at, std::uint32_t colour) {
    View* view = At(flask);
    RectTransform* glass = view ? view->Rect.Get() : nullptr;
    if (!glass || !view->Top.Get()) {
        return;
    }
    // Made once and then kept for later pours; only its colour is set anew each time.
    if (!view->Splash.Get()) {
        view->Splash = WaterSortFlaskEffects::MakeSplash(glass->gameObject());
    }
    WaterSortFlaskSplashBehaviour* splash = view->Splash.Get();
    splash->SetColor(ColorOf(colour));
    auto [sequence, length] = splash->GetSplashSequence(view->Top.Get(), {1, 1, 1});
    (void)length;
    // Placed at an absolute time, so it overlaps the rise and does not delay the steps after it.
    fill.Insert(at, sequence);
}

// The stars of a completed flask, and its stopper dropping in once they
// have run; the flask stays busy until it is closed.
void WaterSortFlaskField::AppendClosing(Engine::Sequence& fill, int flask) {
    View* view = At(flask);
    RectTransform* glass = view ? view->Rect.Get() : nullptr;
    if (!glass) {
        return;
    }
    if (!view->Stars.Get()) {
        view->Stars = WaterSortFlaskEffects::MakeStars(glass->gameObject());
    }
    WaterSortFlaskEffects::AppendStopper(fill, view->Stopper.Get(), view->Stars.Get(),
                                         _placement.ParticleScale,
                                         [this] { Play(Sounds::WaterSortFullFlask); });
}

void WaterSortFlaskField::SetVolume(int flask, float volume) {
    View* view = At(flask);
    if (WaterSortFlaskMeshEffect* liquid = view ? view->Liquid.Get() : nullptr) {
        liquid->SetVolume(volume);
        if (RectTransform* top = view->Top.Get()) {
            // Uses the volume read back from the liquid, so the marker matches what the mesh holds
            // and not merely what was asked for.
            WaterSortFlaskEffects::PlaceTop(*top, liquid->Volume(), WaterSortFlaskMeshEffect::MaxLayerSpace);
        }
    }
}

bool WaterSortFlaskField::IsBusy(int flask) const {
    const View* view = At(flask);
    // Covers whichever sequence the view owns: a lift, a lowering, a shake, a pour or the closing.
    // An unknown flask is not busy.
    return view && view->Own.IsActive();
}

bool WaterSortFlaskField::IsLiquidBusy(int flask) const {
    const View* view = At(flask);
    return view && view->LiquidBusy;
}

void WaterSortFlaskField::Refresh() {
    for (std::size_t i = 0; i < _views.size(); ++i) {
        Draw(static_cast<int>(i));
    }
}

void WaterSortFlaskField::PlayFieldRefresh(float delaySeconds, std::function<void()> midpoint,
                                           std::function<void()> done) {
    RectTransform* field = _field.Get();
    Engine::Image* overlay = _overlay.Get();
    // Without a field or overlay nothing can be animated, but both callbacks still run, in order,
    // so the caller's flow goes on.
    if (!field || !overlay) {
        if (midpoint) {
            midpoint();
        }
        if (done) {
            done();
        }
        return;
    }
    // An earlier refresh is dropped without being completed, so whatever is left of its callbacks
    // does not run.
    _refresh.Kill();
    Engine::Sequence refresh = NewSequence();
    refresh.SetLink(field->gameObject());
    refresh.AppendInterval(delaySeconds);
    refresh.AppendCallback([overlay] {
        // Cleared before it is shown, so an alpha left over from earlier does not flash up.
        overlay->SetColor(Color(overlay->color().r, overlay->color().g, overlay->color().b, 0));
        overlay->gameObject()->SetActive(true);
    });
    refresh.Append(Engine::Tweens::Alpha(overlay, 1, RefreshHalfSeconds));
    refresh.Join(Engine::Tweens::AnchoredPositionY(field, _fieldRest.y - RefreshDip, RefreshHalfSeconds));
    // The overlay is opaque and the field at its lowest here, so the caller can swap the content
    // unseen. The whole refresh lasts the delay plus 1 second.
    refresh.AppendCallback([midpoint = std::move(midpoint)] {
        if (midpoint) {
            midpoint();
        }
    });
    refresh.Append(Engine::Tweens::Alpha(overlay, 0, RefreshHalfSeconds));
    refresh.Join(Engine::Tweens::AnchoredPositionY(field, _fieldRest.y, RefreshHalfSeconds));
    refresh.AppendCallback([overlay, done = std::move(done)] {
        overlay->gameObject()->SetActive(false);
        if (done) {
            done();
        }
    });
    _refresh = refresh;
}

void WaterSortFlaskField::CancelFieldRefresh() {
    // Stops without completing, so neither callback follows; the field and the overlay are put
    // back by hand instead.
    _refresh.Kill();
    if (RectTransform* field = _field.Get()) {
        field->SetAnchoredPosition(_fieldRest);
    }
    if (Engine::Image* overlay = _overlay.Get()) {
        overlay->gameObject()->SetActive(false);
    }
}

void WaterSortFlaskField::FinishAnimations() {
    for (View& view : _views) {
        // Completed, so each sequence leaves its end state behind. The field's own refresh is
        // separate and is not touched here.
        view.Own.Kill(true);
        view.LiquidBusy = false;
        if (WaterSortFlaskMeshEffect* liquid = view.Liquid.Get()) {
            liquid->OnOrientationChanged();
        }
    }
    // Last, so that the views end up showing the level's records whatever the finished sequences
    // drew.
    Refresh();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
