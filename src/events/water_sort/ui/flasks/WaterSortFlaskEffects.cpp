/*
 * Builds the small engine objects behind a flask's pour and adds the closing animation of a full
 * flask to a sequence the caller owns. Each maker hangs named nodes under the object it is given,
 * wires any behaviour, and returns a raw pointer while the object tree holds the parts. Clips find
 * what they scale by child name, so a node's name and its track's path have to change together.
 * The top marker and the function that places it share one convention, height measured from the
 * liquid's bottom edge.
 */
#include "events/water_sort/ui/flasks/WaterSortFlaskEffects.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/effects/WaterSortFlaskSplashBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortFlaskStreamBehaviour.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "ui/helpers/TemplateParts.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortFlaskEffects {

namespace {

using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;

constexpr Color Star = Color::FromBytes(0xFF, 0xD2, 0x3F);
constexpr float StreamSpriteWidth = 24;
constexpr float StreamSpriteHeight = 100;
// The stream's phases: it reaches down, runs, and thins out.
constexpr float StartSeconds = 1.0f / 30;
constexpr float EndSeconds = 0.1f;
constexpr float SplashSeconds = 0.3f;

// Only the vertical scale is keyed and x stays 1, so the stream keeps its width. The path is
// looked up below the animator's object, which is why it means the inner "Stream" child and not
// the outer node of the same name. StreamEnd, for example, takes y from 1 to 0 in 0.1 seconds.
std::shared_ptr<Engine::AnimationClip> Phase(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    Engine::PartTrack track;
    track.path = "Stream";
    track.scale = {{0, {1, from}}, {seconds, {1, to}}};
    clip->AddTrack(track);
    return clip;
}

} // namespace

WaterSortFlaskStreamBehaviour* MakeStream(GameObject* glass) {
    GameObject* holder = Node("StreamParent", glass->transform(), {0.5f, 1}, {0.5f, 1});
    GameObject* node = Node("Stream", holder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                            {StreamSpriteWidth, StreamSpriteHeight});
    auto* stream = node->AddComponent<WaterSortFlaskStreamBehaviour>();
    // Takes the node's rectangle, not an image, whatever the field is called.
    stream->_backgroundSpriteRender = node->rectTransform();
    GameObject* sprite = Node("Stream", node->transform(), {0, 0}, {1, 1});
    // Scaling happens about the pivot. With it on the top edge, StreamStart lengthens the sprite
    // downwards while its upper end stays put.
    sprite->rectTransform()->SetPivot({0.5f, 1});
    stream->_stream = Fill(sprite, Color::white());
    auto* animator = node->AddComponent<Engine::KeyframeAnimator>();
    animator->AddClip(Phase("StreamStart", 0, 1, StartSeconds));
    // Both keys are 1, so this clip holds the full length instead of moving anything.
    animator->AddClip(Phase("StreamIdle", 1, 1, 0.3f));
    animator->AddClip(Phase("StreamEnd", 1, 0, EndSeconds));
    stream->_animator = animator;
    stream->_startData.Name = "StreamStart";
    stream->_idleData.Name = "StreamIdle";
    stream->_endData.Name = "StreamEnd";
    // Comes last, when the sprite, the animator and the three clip names are already in place.
    stream->Initialize(holder->transform());
    return stream;
}

WaterSortFlaskSplashBehaviour* MakeSplash(GameObject* glass) {
    GameObject* node = Node("Splash", glass->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    // The node stays inactive while its parts are wired, and is switched on only when the
    // behaviour has its image, rectangles, animator and clip name.
    node->SetActive(false);
    auto* splash = node->AddComponent<WaterSortFlaskSplashBehaviour>();
    GameObject* root = Node("Root", node->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    GameObject* background = Node("Drop", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 10});
    splash->_splash = Fill(background, Color::white());
    // The two droplets are children of "Drop", so the clip's scale stretches and flattens them
    // with it. Their images are not handed to the behaviour here; only the main drop is.
    Fill(Node("Left", background->transform(), {0, 1}, {0, 1}, {6, 6}, {-2, 3}), Color(1, 1, 1, 0.7f));
    Fill(Node("Right", background->transform(), {1, 1}, {1, 1}, {6, 6}, {2, 3}), Color(1, 1, 1, 0.7f));
    splash->_background = background->rectTransform();
    splash->_root = root->transform();
    auto* animator = root->AddComponent<Engine::KeyframeAnimator>();
    auto clip = std::make_shared<Engine::AnimationClip>("Splash");
    Engine::PartTrack track;
    track.path = "Drop";
    // The drop swells until 0.12 seconds (0.3 * 0.4), then flattens until 0.3. From its 22 by 10
    // size it peaks at 24.2 by 12 and ends at 28.6 by 2.
    track.scale = {{0, {0.3f, 0.3f}}, {SplashSeconds * 0.4f, {1.1f, 1.2f}}, {SplashSeconds, {1.3f, 0.2f}}};
    clip->AddTrack(track);
    animator->AddClip(clip);
    splash->_animator = animator;
    splash->_startData.Name = "Splash";
    node->SetActive(true);
    return splash;
}

Engine::RectTransform* MakeTop(Engine::RectTransform& liquid) {
    // Anchored to the middle of the liquid's bottom edge, so that PlaceTop can use a plain height
    // as the anchored y.
    GameObject* top = Node("Top", &liquid, {0.5f, 0}, {0.5f, 0}, {10, 2});
    return top->rectTransform();
}

// A liquid 200 high with a layer space of 0.9 and a volume of 0.5 puts the marker at y = 90. A
// marker without a parent goes to 0.
void PlaceTop(Engine::RectTransform& top, float volume, float maxLayerSpace) {
    const Engine::RectTransform* liquid =
        top.parent() ? top.parent()->gameObject()->rectTransform() : nullptr;
    const float height = liquid ? liquid->rect().height : 0;
    top.SetAnchoredPosition({0, height * maxLayerSpace * volume});
}

WaterSortStarParticleSystemBehaviour* MakeStars(GameObject* glass) {
    GameObject* node = Node("Stars", glass->transform(), {0.5f, 1}, {0.5f, 1});
    auto* stars = node->AddComponent<WaterSortStarParticleSystemBehaviour>();
    stars->_parent = node->transform();
    GameObject* burst = Node("Burst", node->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* system = burst->AddComponent<Engine::ParticleSystem>();
    // Nothing plays until Play is called. A rate of zero with one burst gives 12 particles at time
    // 0 and none afterwards.
    system->main().playOnAwake = false;
    system->main().loop = false;
    system->main().duration = 0.6f;
    system->main().startLifetime = Engine::MinMax::Constant(0.6f);
    system->main().startSpeed = {40, 90};
    system->main().startSize = {3, 7};
    system->main().startColor = Star;
    system->emission().rateOverTime = 0;
    system->emission().bursts = {{0, 12}};
    system->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    system->shape().radius = 6;
    system->SetUseAutoRandomSeed(false);
    // Both lists refer to the same single system, so a change made through one shows in the other.
    stars->_particles = {system};
    stars->_particleSystemRendererStar = {system};
    node->SetActive(false);
    return stars;
}

void AppendStopper(Engine::Sequence& sequence, GameObject* stopper,
                   WaterSortStarParticleSystemBehaviour* stars, float scale, std::function<void()> onStars) {
    if (!stopper) {
        return;
    }
    Engine::RectTransform* rect = stopper->rectTransform();
    auto* image = stopper->GetComponent<Engine::Image>();
    // The resting place and height are read while the sequence is being built, not when it plays,
    // so the stopper has to be at its place at the time of this call.
    const Engine::Vector2 place = rect->anchoredPosition();
    const float height = rect->rect().height;
    // The callbacks run later, when the view may already have been destroyed, so they hold handles
    // and check them instead of keeping raw pointers.
    const Engine::Handle<GameObject> handle(stopper);
    const Engine::Handle<WaterSortStarParticleSystemBehaviour> burst(stars);
    sequence.AppendCallback([handle, burst, scale, onStars = std::move(onStars)] {
        if (GameObject* s = handle.Get()) {
            if (auto* i = s->GetComponent<Engine::Image>()) {
                // Made transparent before it is activated, so it does not show while the stars are
                // running.
                i->SetColor({i->color().r, i->color().g, i->color().b, 0});
            }
            s->SetActive(true);
        }
        if (WaterSortStarParticleSystemBehaviour* b = burst.Get()) {
            b->SetScale(scale);
            b->Play();
        }
        if (onStars) {
            onStars();
        }
    });
    sequence.AppendInterval(stars ? stars->GetDuration() : 0);
    const auto ease = WaterSortCurves::DefaultEase();
    sequence.AppendCallback([handle, place, height] {
        if (GameObject* s = handle.Get()) {
            // A stopper 14 high that rests at y 4 jumps to 18 here, still transparent, and drops
            // back to 4.
            s->rectTransform()->SetAnchoredPosition({place.x, place.y + height});
        }
    });
    if (image) {
        sequence.Append(Engine::Tweens::Alpha(image, 1, StopperFadeSeconds).SetEase(ease));
    }
    // Joined to the fade, so both start together: the stopper is opaque after 0.2 seconds and goes
    // on falling until 0.65.
    sequence.Join(Engine::Tweens::AnchoredPositionY(rect, place.y, StopperDropSeconds).SetEase(ease));
    sequence.AppendCallback([burst] {
        if (WaterSortStarParticleSystemBehaviour* b = burst.Get()) {
            b->Stop();
        }
    });
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortFlaskEffects
