/*
 * Builds the pot, the ruler and the flower template of the garden from code. BuildPot prepares
 * only an empty holder; the flower itself comes from the factory that RegisterFlower puts in the
 * template registry. Each flower carries an animator whose idle and grow clips are computed from
 * the same looks, so a grow ends in the pose the next idle holds. Clip names come from
 * WaterSortGardenRules, which the flower's behaviour also uses to pick them.
 */
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/tween/WaterSortRaysRotation.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using UI::TemplateParts::Drawing;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
namespace Rules = WaterSortGardenRules;

constexpr Color Soil = Color::FromBytes(0xB5, 0x65, 0x3A);
constexpr Color Leaf = Color::FromBytes(0x3E, 0xA6, 0x4B);
constexpr Color Petal = Color::FromBytes(0xF2, 0x6D, 0x9B);
constexpr Color Heart = Color::FromBytes(0xFF, 0xD2, 0x3F);
using WaterSortGardenTemplates::Water;
constexpr Color RulerWood = Color::FromBytes(0xE9, 0xD3, 0xA8);
constexpr Color Ray = Color(1, 0.95f, 0.6f, 0.55f);
constexpr float FlowerWidth = 100;
constexpr float FlowerHeight = 120;
constexpr float GrowSeconds = 0.8f;
constexpr float IdleSeconds = 2;

// How much of the flower each stage shows: stem height, leaves and bloom.
struct Look {
    float Stem;
    float Leaves;
    float Bloom;
};
// Stage 0 gives a stem of 0.25, leaves of 0.3 and no bloom; the last stage brings stem and leaves
// to 1. The bloom stays hidden before stage 2 and then starts above 0.4. The stem must never be 0,
// because FlowerClip divides by it.
Look LookOf(int stage) {
    const float s = static_cast<float>(stage) / FlowerStages;
    return {0.25f + 0.75f * s, 0.3f + 0.7f * s, stage < 2 ? 0.0f : 0.4f + 0.6f * s};
}

// Two scale keys, one at each end of the clip. The path is made of node names, so it has to match
// the tree BuildFlower makes.
Engine::PartTrack Part(const char* path, Vector2 from, Vector2 to, float seconds) {
    Engine::PartTrack track;
    track.path = path;
    track.scale = {{0, from}, {seconds, to}};
    return track;
}

// At stage 0 the leaves get a height of 0.3 / 0.25 = 1.2, which the stem's own 0.25 turns back
// into 0.3, the same as their width.
std::shared_ptr<Engine::AnimationClip> FlowerClip(const std::string& name, int from, int to, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    const Look a = LookOf(from);
    const Look b = LookOf(to);
    clip->AddTrack(Part("Stem", {1, a.Stem}, {1, b.Stem}, seconds));
    // The leaves and bloom grow evenly: their height undoes the stem's.
    clip->AddTrack(
        Part("Stem/Leaves", {a.Leaves, a.Leaves / a.Stem}, {b.Leaves, b.Leaves / b.Stem}, seconds));
    clip->AddTrack(Part("Stem/Bloom", {a.Bloom, a.Bloom / a.Stem}, {b.Bloom, b.Bloom / b.Stem}, seconds));
    // Equal stages mean an idle clip: its scale keys are the same at both ends, so the motion has
    // to come from a rotation.
    if (from == to) {
        // A slow sway while idle.
        Engine::PartTrack sway;
        sway.path = "Stem";
        // Begins and ends at -2 degrees, so the loop closes without a jump; over 2 s the stem
        // leans the other way at 1 s.
        sway.rotation = {{0, -2}, {seconds / 2, 2}, {seconds, -2}};
        clip->AddTrack(sway);
    }
    return clip;
}

// The drawing `picture` in its own colours, or a fill of `color` without one.
void Drawn(GameObject* object, Color color, const std::shared_ptr<Engine::Sprite>& picture) {
    Drawing(object, picture ? Color::white() : color, picture);
}

// Leaves and bloom are children of the stem, so they rise with it as it lengthens and lean with it
// as it sways; the bloom is anchored to its very top.
GameObject* BuildFlower(Engine::Transform* parent, const WaterSortFlowerPictures& pictures) {
    GameObject* root = GameObject::Create("Flower", parent);
    root->rectTransform()->SetSizeDelta({FlowerWidth, FlowerHeight});
    GameObject* stem = Node("Stem", root->transform(), {0.5f, 0}, {0.5f, 0}, {8, FlowerHeight - 30},
                            {0, (FlowerHeight - 30) / 2});
    // The pivot goes to the stem's foot so that it grows and sways from the ground. The position
    // is set again because it refers to the pivot: the foot belongs at 0, where the centre was at
    // 45.
    stem->rectTransform()->SetPivot({0.5f, 0});
    stem->rectTransform()->SetAnchoredPosition({0, 0});
    Drawn(stem, Leaf, pictures.Stem);
    Drawn(Node("Leaves", stem->transform(), {0.5f, 0.45f}, {0.5f, 0.45f}, {56, 18}), Leaf, pictures.Leaves);
    GameObject* bloom = Node("Bloom", stem->transform(), {0.5f, 1}, {0.5f, 1}, {44, 44});
    Drawn(bloom, Petal, pictures.Bloom);
    // The drawn bloom has its heart.
    if (!pictures.Bloom) {
        Fill(Node("Heart", bloom->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {16, 16}), Heart);
    }
    auto* animator = root->AddComponent<Engine::KeyframeAnimator>();
    // The last stage gets an idle but no grow, having no look to grow into: 3 stages would make
    // four idles and three grows.
    for (int stage = 0; stage <= FlowerStages; ++stage) {
        animator->AddClip(FlowerClip(
            Rules::GetAnimationName(static_cast<std::uint32_t>(stage), Rules::FlowerAnimationType::Idle),
            stage, stage, IdleSeconds));
        if (stage < FlowerStages) {
            animator->AddClip(FlowerClip(
                Rules::GetAnimationName(static_cast<std::uint32_t>(stage), Rules::FlowerAnimationType::Grow),
                stage, stage + 1, GrowSeconds));
        }
    }
    // A new flower shows the stage 0 idle until its owner sets another clip.
    animator->SetAnimation(0, Rules::GetAnimationName(0, Rules::FlowerAnimationType::Idle), true);
    return root;
}

} // namespace

// The children are added from back to front: glow, rays, base, then the flower's holder, so the
// flower is drawn over its effects. The holder stays empty here and is filled when the behaviour
// first starts an idle.
WaterSortFlowerSkeletalBehaviour* BuildPot(GameObject* garden, const std::shared_ptr<Engine::Sprite>& pot) {
    auto* flower = garden->AddComponent<WaterSortFlowerSkeletalBehaviour>();
    GameObject* place = Node("Pot", garden->transform(), {0.5f, 0}, {0.5f, 0}, {120, 190}, {0, 95});
    flower->_parent = place->rectTransform();
    GameObject* glow = Node("Glow", place->transform(), {0.5f, 0.6f}, {0.5f, 0.6f}, {150, 150});
    Fill(glow, Color(1, 0.9f, 0.5f, 0.45f));
    flower->_glowParent = glow->AddComponent<Engine::CanvasGroup>();
    GameObject* rays = Node("Rays", place->transform(), {0.5f, 0.6f}, {0.5f, 0.6f}, {0, 0});
    // Four long bars crossing at their middles, at 0, 45, 90 and 135 degrees, look like eight rays
    // because each reaches out both ways.
    for (int i = 0; i < 4; ++i) {
        GameObject* ray = Node("Ray", rays->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 190});
        ray->rectTransform()->SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(i)});
        Fill(ray, Ray);
    }
    rays->AddComponent<WaterSortRaysRotation>();
    flower->_raysParent = rays->AddComponent<Engine::CanvasGroup>();
    // Both stay off until ShowRaysAndGlow turns them on for the completed event.
    glow->SetActive(false);
    rays->SetActive(false);
    // A marker at 60 percent of the pot's height, 114 of 190, where the glow and rays are also
    // built; ShowRaysAndGlow moves both onto it.
    flower->_glowAndRaysPositionRect =
        Node("GlowPlace", place->transform(), {0.5f, 0.6f}, {0.5f, 0.6f})->rectTransform();
    Engine::Image* base =
        Fill(Node("Base", place->transform(), {0.5f, 0}, {0.5f, 0}, {70, 46}, {0, 23}), Soil);
    if (pot) {
        base->SetSprite(pot);
        base->SetColor(Color::white());
    }
    // The base is 46 high, and the holder's centre is half a flower above that, at 106, so its
    // lower edge meets the base's top. The holder has the size of the built flower, which
    // therefore fits at scale 1.
    flower->_internalParent = Node("FlowerHolder", place->transform(), {0.5f, 0}, {0.5f, 0},
                                   {FlowerWidth, FlowerHeight}, {0, 46 + FlowerHeight / 2})
                                  ->rectTransform();
    return flower;
}

// The behaviour sits on the garden, but its parts hang from the "Ruler" node. That node's centre
// is at 14 + 75 = 89, so its foot stands 14 above the garden's bottom.
WaterSortRulerBehaviour* BuildRuler(GameObject* garden, int stages) {
    auto* ruler = garden->AddComponent<WaterSortRulerBehaviour>();
    constexpr float Height = 150;
    GameObject* back =
        Node("Ruler", garden->transform(), {0.5f, 0}, {0.5f, 0}, {12, Height}, {88, 14 + Height / 2});
    Fill(back, RulerWood);
    ruler->_rulerBackground = back->rectTransform();
    GameObject* bar = Node("Progress", back->transform(), {0, 0}, {1, 1});
    Engine::Image* fill = Fill(bar, Leaf);
    // A filled image shows progress through its fill amount, so the bar keeps its full size and
    // simply starts out empty.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Vertical);
    fill->SetFillAmount(0);
    ruler->_rulerProgressBar = fill;
    GameObject* scale = Node("Scale", back->transform(), {0, 0}, {1, 1});
    ruler->_rulerScaleParent = scale;
    for (int i = 0; i < stages; ++i) {
        // Marks stand at the end of each stage: 5 stages put them at 30, 60, 90, 120 and 150, the
        // last at the ruler's top and none at its foot. With no stages the loop does not run, so
        // nothing is divided by 0.
        const float y = Height * static_cast<float>(i + 1) / static_cast<float>(stages);
        GameObject* mark = Node("Mark", scale->transform(), {0, 0}, {0, 0}, {18, 2}, {6, y});
        Fill(mark, UI::TemplateParts::Palette::Ink);
        // Marks and numbers are pushed once each per turn of the loop, so the same index in both
        // lists means the same stage.
        ruler->_rulerScaleMarksImages.push_back(mark->rectTransform());
        Engine::TextComponent* number =
            Label(Node("Number", mark->transform(), {0, 0.5f}, {0, 0.5f}, {24, 14}, {-14, 0}), 10,
                  UI::TemplateParts::Palette::Muted, Engine::TextAlignmentOptions::Right);
        // The window mirrors itself in Arabic; its texts read forward.
        number->gameObject()->AddComponent<Localization::TransformArabicFixer>();
        ruler->_rulerScaleMarksTexts.push_back(number);
    }
    // The line and the stage label are both anchored to the ruler's bottom, so their y is a height
    // along the ruler, starting from 0.
    GameObject* line = Node("Line", back->transform(), {0.5f, 0}, {0.5f, 0}, {22, 3});
    Fill(line, Water);
    ruler->_rulerLine = line->rectTransform();
    GameObject* label = Node("Stage", back->transform(), {1, 0}, {1, 0}, {70, 20}, {42, 0});
    Fill(label, Color::white());
    ruler->_stageImage = label->rectTransform();
    Engine::TextComponent* text =
        Label(Node("Text", label->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 20}), 11,
              UI::TemplateParts::Palette::Ink, Engine::TextAlignmentOptions::Center);
    text->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    ruler->_stageText = text;
    return ruler;
}

// Has to run before a flower is first wanted, since CreateInstance quietly gives up when the
// registry has no such template. The pictures are captured by value, so the factory does not
// depend on the caller's struct staying alive.
void RegisterFlower(const WaterSortFlowerPictures& pictures) {
    Engine::TemplateRegistry::Register(
        FlowerTemplateName, [pictures](Engine::Transform* parent) { return BuildFlower(parent, pictures); });
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenTemplates
