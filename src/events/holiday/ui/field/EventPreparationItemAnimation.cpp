/*
 * Builds the tweens that make an item's picture appear, swap and vanish, in one set for objects
 * and one for lightings. ColorTo and FadeFrom are the building blocks both sets share. The full
 * show and replace of an object put a private material copy on the item through BeginShow, extend
 * that sequence with scale and overlay steps, and give the earlier material back at the end or on
 * a kill. The simple and old variants, like the lighting ones, work on the picture's colour alone.
 */
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"

#include "engine/Material.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/ui/field/EventPreparationEffectsHelper.h"
#include "events/holiday/ui/field/EventPreparationItem.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

constexpr float Third = 1.0f / 3.0f;
// Half grey is the value at which an overlay blend leaves the colour below unchanged (2 x 0.5 x b
// = b), so an overlay tween that ends here ends without a visible overlay.
constexpr Color NeutralGrey{0.5f, 0.5f, 0.5f, 1};

Tween Overlay(const std::shared_ptr<Engine::Material>& copy, Color color, float duration) {
    return *EventPreparationEffectsHelper::GetColorTween(
        copy, color, Color::clear(), LightingOverlayType::Overlay, duration, Ease::Linear);
}

// The overlay tweens change the material they run on, so a show or replace runs them on a copy; on
// a shared material they would flash whatever else carries it. With no source material the copy is
// built from the shader alone.
std::shared_ptr<Engine::Material> CopyOf(const std::shared_ptr<Engine::Material>& material,
                                         const std::string& shader) {
    return material ? Engine::Material::Create(*material, shader) : Engine::Material::Create(shader);
}

} // namespace

Tween EventPreparationItemAnimationBase::ColorTo(Color end, float duration) const {
    return Tweens::GraphicColor(_item.Image(), end, duration);
}

// The starting alpha is set by the start callback and not while building, so an item still waiting
// for its turn in a longer sequence keeps its look. The callback holds the item and not this
// animation object.
Tween EventPreparationItemAnimationBase::FadeFrom(float startAlpha, Color end, float duration, float delay,
                                                  Ease ease) const {
    EventPreparationItem* item = &_item;
    Tween t = ColorTo(end, duration);
    t.OnStart([item, startAlpha] { item->SetAlpha(startAlpha); });
    t.SetDelay(delay);
    t.SetEase(ease);
    return t;
}

// --- object ---

Tween EventPreparationItemAnimationObject::GetSimpleShowTween() {
    return FadeFrom(0, Item().SettingsColor(), 0.4f, 0, Ease::OutSine);
}

Tween EventPreparationItemAnimationObject::GetSimpleHideTween() {
    return FadeFrom(Item().SettingsColor().a, Item().ColorClear(), 0.4f, 0, Ease::OutSine);
}

// Five fades of 0.4 s, 2 s in all, each to the opposite of the one before. From hidden they go
// shown, hidden, shown, hidden, shown; from shown the same pattern is inverted and ends hidden.
// The count must stay odd, or the blink would end in the state it started from.
Tween EventPreparationItemAnimationObject::Blink(bool startShown) {
    EventPreparationItem* item = &Item();
    const Color shown = item->SettingsColor(), hidden = item->ColorClear();
    Engine::Sequence s = Tweens::NewSequence();
    s.AppendCallback([item, startShown] { item->SetAlpha(startShown ? item->SettingsColor().a : 0.0f); });
    for (int i = 0; i < 5; ++i) {
        const bool toShown = (i % 2 == 0) != startShown;
        s.Append(ColorTo(toShown ? shown : hidden, 0.4f).SetEase(Ease::OutSine));
    }
    return s;
}

Tween EventPreparationItemAnimationObject::GetOldShowTween() {
    return Blink(false);
}

Tween EventPreparationItemAnimationObject::GetOldHideTween() {
    return Blink(true);
}

Engine::Sequence EventPreparationItemAnimationObject::BeginShow(const std::shared_ptr<Engine::Material>& copy,
                                                                float delay) {
    EventPreparationItem* item = &Item();
    // Read while building, so what the item gets back is the material it carried when the tween
    // was made, not when it began to play.
    const auto previous = item->Material();
    // With a shorter side of 80 the picture grows to 1 + 8/80 = 1.1; the later dip of a show goes
    // to 1 - 3/80 = 0.9625.
    const auto big = item->GetScalesForAnimations().first;
    Engine::Sequence s = Tweens::NewSequence();
    s.SetDelay(delay);
    s.AppendCallback([item, copy] {
        item->SetMaterial(copy);
        item->SetAlpha(0);
    });
    s.Append(ColorTo(item->SettingsColor(), Third));
    s.Join(Tweens::LocalScale(item->Image()->transform(), big, Third));
    s.Join(Overlay(copy, OverlayColor, Third));
    // The copy is carried only while the tween runs, however it ends.
    std::weak_ptr<Engine::Material> weak = copy;
    // After a normal end the caller's last callback has already put the earlier material back, so
    // the comparison fails and nothing happens. On an early kill the item still carries the copy
    // and is restored here; if it was given another material meanwhile, that one stays. The weak
    // pointer keeps this handler from owning the copy.
    s.OnKill([item, previous, weak] {
        if (const auto c = weak.lock(); c && item->Material() == c) {
            item->SetMaterial(previous);
        }
    });
    return s;
}

// Timeline after the delay: grow until 1/3 s, dip until 2/3 s, play the effect, return to scale 1
// until 1 s while the overlay flashes again, then let the overlay settle to grey until 4/3 s. Only
// then is the copy taken off, when the overlay no longer shows.
Tween EventPreparationItemAnimationObject::GetShowTween(const std::shared_ptr<Engine::Material>& material,
                                                        const std::string& shader, float delay,
                                                        std::function<void()> playEffect) {
    EventPreparationItem* item = &Item();
    const auto copy = CopyOf(material, shader);
    const auto previous = item->Material();
    const auto small = item->GetScalesForAnimations().second;
    Engine::Transform* picture = item->Image()->transform();
    Engine::Sequence s = BeginShow(copy, delay);
    s.Append(Tweens::LocalScale(picture, small, Third));
    s.Join(Overlay(copy, NeutralGrey, Third));
    s.AppendCallback([playEffect = std::move(playEffect)] {
        if (playEffect) {
            playEffect();
        }
    });
    s.Append(Tweens::LocalScale(picture, 1.0f, Third));
    s.Join(Overlay(copy, OverlayColor, Third));
    s.Append(Overlay(copy, NeutralGrey, Third));
    s.AppendCallback([item, previous] { item->SetMaterial(previous); });
    return s;
}

// Shorter than a show: the effect plays at 1/3 s, right at the largest size, with no dip. The
// scale is back to 1 at 2/3 s, but the overlay needs 7/12 s, so the material is restored at 1/3 +
// 7/12 = 11/12 s.
Tween EventPreparationItemAnimationObject::GetReplaceTween(const std::shared_ptr<Engine::Material>& material,
                                                           const std::string& shader, float delay,
                                                           std::function<void()> playEffect) {
    EventPreparationItem* item = &Item();
    const auto copy = CopyOf(material, shader);
    const auto previous = item->Material();
    Engine::Sequence s = BeginShow(copy, delay);
    s.AppendCallback([playEffect = std::move(playEffect)] {
        if (playEffect) {
            playEffect();
        }
    });
    s.Append(Tweens::LocalScale(item->Image()->transform(), 1.0f, Third));
    s.Join(Overlay(copy, NeutralGrey, 7.0f / 12.0f));
    s.AppendCallback([item, previous] { item->SetMaterial(previous); });
    return s;
}

// Works on scale and colour only and leaves the material alone. The picture dips for 0.25 s,
// swells until 2/3 s, where the effect plays, then shrinks and fades out; the last fade ends at
// 2/3 + 7/12 = 1.25 s.
Tween EventPreparationItemAnimationObject::GetHideTween(float delay, std::function<void()> playEffect) {
    EventPreparationItem* item = &Item();
    const auto [big, small] = item->GetScalesForAnimations();
    Engine::Transform* picture = item->Image()->transform();
    Engine::Sequence s = Tweens::NewSequence();
    s.SetDelay(delay);
    s.Append(Tweens::LocalScale(picture, small, 0.25f));
    s.Join(ColorTo(FadeColor, 0.25f));
    s.Append(Tweens::LocalScale(picture, big, 5.0f / 12.0f));
    s.Join(ColorTo(Color::white(), 5.0f / 12.0f));
    s.AppendCallback([playEffect = std::move(playEffect)] {
        if (playEffect) {
            playEffect();
        }
    });
    s.Append(Tweens::LocalScale(picture, 0.8f, 5.0f / 12.0f));
    s.Join(ColorTo(FadeColor, 7.0f / 12.0f));
    // From 0.25 s on this one decides the colour; both end together.
    s.Join(ColorTo(item->ColorClear(), Third).SetDelay(0.25f));
    return s;
}

// --- lighting ---

Tween EventPreparationItemAnimationLighting::GetSimpleShowTween() {
    return FadeFrom(0, Item().SettingsColor(), 1, 0, Engine::Eases::Default);
}

Tween EventPreparationItemAnimationLighting::GetSimpleHideTween() {
    return FadeFrom(Item().SettingsColor().a, Item().ColorClear(), 1, 0, Engine::Eases::Default);
}

Tween EventPreparationItemAnimationLighting::GetOldShowTween() {
    return FadeFrom(0, Item().SettingsColor(), 1, 1, Ease::OutSine);
}

Tween EventPreparationItemAnimationLighting::GetOldHideTween() {
    return FadeFrom(Item().SettingsColor().a, Item().ColorClear(), 1, 1, Ease::OutSine);
}

// The material, shader, delay and effect are ignored, so a caller must not wait for playEffect to
// run on a lighting. The 0.5 s fade takes as long as the container's own lighting transition in
// the new style.
Tween EventPreparationItemAnimationLighting::GetShowTween(const std::shared_ptr<Engine::Material>&,
                                                          const std::string&, float, std::function<void()>) {
    return FadeFrom(0, Item().SettingsColor(), 0.5f, 0, Ease::OutSine);
}

// Ignores the caller's delay and waits a fixed 1 s, the same wait the items container puts before
// it fades the last lighting out.
Tween EventPreparationItemAnimationLighting::GetHideTween(float, std::function<void()>) {
    return FadeFrom(Item().SettingsColor().a, Item().ColorClear(), 1, 1, Ease::OutSine);
}

// A lighting has no separate replace look; the new picture simply fades in as in a first show.
Tween EventPreparationItemAnimationLighting::GetReplaceTween(
    const std::shared_ptr<Engine::Material>& material, const std::string& shader, float delay,
    std::function<void()> playEffect) {
    return GetShowTween(material, shader, delay, std::move(playEffect));
}

} // namespace Corvane::Tallyrun::Events::Preparation
