// The garden's watering can, its gauge and the screen's overlay, and the
// garden's assembly.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

constexpr Color Tin = Color::FromBytes(0x5C, 0x8D, 0xC9);
constexpr Color Frame = Color::FromBytes(0xD6, 0xE4, 0xF2);
using WaterSortGardenTemplates::Water;
constexpr Color Star = Color::FromBytes(0xFF, 0xD2, 0x3F);

// Makes an empty node to serve as a waypoint. The position counts from the garden's bottom centre,
// so a negative x lies left of the pot.
Engine::Handle<Engine::Transform> Point(GameObject* garden, const char* name, Vector2 at) {
    return Node(name, garden->transform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, at)->transform();
}

// Builds a plain eased move between two points; a curve is added by the caller, as the watering
// step does.
WaterSortTweenStep Step(Engine::Handle<Engine::Transform> from, Engine::Handle<Engine::Transform> to,
                        float seconds, float pause = 0) {
    WaterSortTweenStep step;
    step.startPoint = from;
    step.endPoint = to;
    step.duration = seconds;
    step.pauseTime = pause;
    step.easeType = Engine::Ease::InOutQuad;
    return step;
}

// The can as drawn (its spout in the picture), or a block with a spout.
WaterSortTweenSequence* BuildCanCharacter(GameObject* garden, GameObject* place,
                                          const std::shared_ptr<Engine::Sprite>& picture) {
    GameObject* can = Node("WateringCan", place->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 44});
    Engine::Image* body = Fill(can, Tin);
    // Both sides of the picture shrink by the same 0.625: 128 to 80 and 88 to 55.
    if (picture) {
        // The picture's proportions, 128 x 88, the spout's tip at its top right.
        can->rectTransform()->SetSizeDelta({80, 55});
        body->SetSprite(picture);
        // White keeps the sprite's own colours, which the tin fill set above would tint.
        body->SetColor(Color::white());
    } else {
        GameObject* spout = Node("Spout", can->transform(), {1, 1}, {1, 1}, {26, 8}, {10, -4});
        spout->rectTransform()->SetLocalEulerAngles({0, 0, 30});
        Fill(spout, Tin);
    }
    auto* sequence = can->AddComponent<WaterSortTweenSequence>();
    // The waypoints hang from the garden and not from the can, so they stay put while the can
    // moves. CanHome repeats the position Build gives the "Can" node; the two have to change
    // together or the can will rest away from its place.
    const auto home = Point(garden, "CanHome", {-115, 62});
    const auto up = Point(garden, "CanUp", {-115, 82});
    const auto arc = Point(garden, "CanArc", {-70, 170});
    const auto pour = Point(garden, "CanPour", {-45, 150});
    WaterSortTweenStep rest;
    rest.isPauseStep = true;
    rest.startPoint = home;
    // Begins at CanUp, where FillingUpIn ends. The control point lies higher than both ends, at
    // 170 against 82 and 150, so the can swings over instead of sliding straight across.
    WaterSortTweenStep watering = Step(up, pour, 0.5f, 0.5f);
    watering.useCurve = true;
    watering.controlPoints = {arc};
    // FillingUpIn ends where FillingUpOut and Watering2 both begin, so either can follow it
    // without a jump, and both finish at home.
    sequence->animations = {{"Idle", true, {rest}},
                            {"FillingUpIn", false, {Step(home, up, 0.3f)}},
                            {"FillingUpOut", false, {Step(up, home, 0.3f)}},
                            {"Watering2", false, {watering, Step(pour, home, 0.4f)}}};
    return sequence;
}

// Sets up a one-shot puff that waits to be played: `count` particles at time 0 from a circle of
// radius 10, at speeds from half of `speed` up to all of it, so 60 gives 30 to 60. With the rate
// at 0 the burst is the only source of particles.
Engine::ParticleSystem* Burst(GameObject* node, Color color, int count, float lifetime, float speed) {
    auto* system = node->AddComponent<Engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().loop = false;
    system->main().duration = lifetime;
    system->main().startLifetime = Engine::MinMax::Constant(lifetime);
    system->main().startSpeed = {speed * 0.5f, speed};
    system->main().startSize = {4, 8};
    system->main().startColor = color;
    system->emission().rateOverTime = 0;
    system->emission().bursts = {{0, count}};
    system->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    system->shape().radius = 10;
    // With the automatic seed off, the scatter is not drawn from a new seed at each play.
    system->SetUseAutoRandomSeed(false);
    return system;
}

// The canvas group and the animated rect both sit on the outer node, so fading or squashing it
// takes the frame, the fill and the text along together.
void BuildGauge(WaterSortWateringCanSkeletalBehaviour* can, GameObject* garden) {
    GameObject* gauge = Node("Gauge", garden->transform(), {0.5f, 0}, {0.5f, 0}, {16, 64}, {-166, 72});
    can->_progressBarsCanvasGroup = gauge->AddComponent<Engine::CanvasGroup>();
    can->_progressBarAnimationRect = gauge->rectTransform();
    GameObject* frame = Node("Frame", gauge->transform(), {0, 0}, {1, 1});
    Fill(frame, Frame);
    can->_progressBarParent = frame->rectTransform();
    GameObject* fill = Node("Fill", frame->transform(), {0, 0}, {1, 0});
    // Both anchors lie on the frame's bottom edge, so with the pivot there too, added height rises
    // upwards only.
    fill->rectTransform()->SetPivot({0.5f, 0});
    Fill(fill, Water);
    can->_progressBar = fill->rectTransform();
    // As wide as "10/10" and a margin: centred under the gauge near the
    // phone's left edge, a wider box would start off the screen.
    can->_progressText = Label(Node("Levels", gauge->transform(), {0.5f, 0}, {0.5f, 0}, {40, 18}, {0, -12}),
                               12, UI::TemplateParts::Palette::Ink, Engine::TextAlignmentOptions::Center);
    // Read forward in the window Arabic mirrors.
    can->_progressText.Get()->gameObject()->AddComponent<Localization::TransformArabicFixer>();
}

WaterSortEventScreenFade* BuildFade(Engine::Transform* screen) {
    GameObject* node = Node("Fade", screen, {0, 0}, {1, 1});
    // Below the garden among the screen's parts, so the garden stays bright
    // over it; no canvas of its own lifts it over the garden.
    auto* fade = node->AddComponent<WaterSortEventScreenFade>();
    GameObject* image = Node("Image", node->transform(), {0, 0}, {1, 1});
    // The image starts transparent and switched off, while the node that carries the behaviour
    // stays active and can bring the image in later.
    fade->_image = Fill(image, Color(0, 0, 0, 0));
    image->SetActive(false);
    return fade;
}

} // namespace

// Puts the fade under `screen` and the rest under one garden node under `parent`. The fade and the
// ruler are made before the can's fields are filled, because the can keeps a reference to each.
WaterSortGardenViews Build(Engine::Transform* parent, Engine::Transform* screen, float top, float height,
                           int stages, const WaterSortGardenPictures& pictures) {
    WaterSortGardenViews views;
    views.Fade = BuildFade(screen);
    // Hangs from the parent's top edge and is placed by its centre, hence the half height: with
    // top 100 and height 300 the centre lies 250 down, which leaves the garden's upper edge at
    // 100.
    GameObject* garden = Node("Garden", parent, {0, 1}, {1, 1}, {0, height}, {0, -top - height / 2});
    views.Flower = BuildPot(garden, pictures.Pot);
    views.Ruler = BuildRuler(garden, stages);
    // This node marks the can's resting place and is separate from the drawn can, its child. The
    // stars hang from this node, while the drops hang from the can and travel with its spout.
    GameObject* place = Node("Can", garden->transform(), {0.5f, 0}, {0.5f, 0}, {80, 56}, {-115, 62});
    auto* can = garden->AddComponent<WaterSortWateringCanSkeletalBehaviour>();
    can->_parentRect = place->rectTransform();
    can->_wateringCan = BuildCanCharacter(garden, place, pictures.Can);
    can->_rect = can->_wateringCan.Get()->gameObject()->rectTransform();
    GameObject* stars = Node("Stars", place->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* burst = stars->AddComponent<WaterSortStarParticleSystemBehaviour>();
    burst->_parent = stars->transform();
    burst->_particles = {
        Burst(Node("Burst", stars->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}), Star, 14, 0.8f, 60)};
    // Hidden until wanted; the systems inside do not play on awake either.
    stars->SetActive(false);
    can->_particlesParent = stars;
    can->_particles = burst;
    // From the spout's rose: the picture's top right, or past the block's spout.
    const Vector2 rose = pictures.Can ? Vector2{-2, -14} : Vector2{20, -6};
    // The offset counts from the can's top right corner: 2 left and 14 down for the picture, 20
    // right and 6 down for the block, whose spout sticks out beyond that corner.
    GameObject* drops = Node("Drops", can->_wateringCan.Get()->transform(), {1, 1}, {1, 1}, {0, 0}, rose);
    // Turns the one-shot setup into a steady stream: the empty burst is removed, looping goes on
    // and the rate takes over. At 30 drops a second living 0.6 s each, about 18 are in the air at
    // once.
    auto* rain = Burst(drops, Water, 0, 0.6f, 40);
    rain->main().loop = true;
    rain->emission().bursts.clear();
    rain->emission().rateOverTime = 30;
    rain->main().gravityModifier = 8;
    can->_waterDropsParticleSystem = rain;
    BuildGauge(can, garden);
    can->_ruler = views.Ruler;
    can->_fade = views.Fade;
    views.Can = can;
    return views;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenTemplates
