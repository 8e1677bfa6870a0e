/*
 * Builds the particle maker and its two win bursts in code and registers them as templates by
 * name. The maker template carries a hidden canvas with its own camera and names both bursts; at
 * run time PostcardParticleMakerNew copies one of them under that canvas. Both bursts come from
 * Confetti and differ only in their spread.
 */
#include "events/postcard/ui/anim/PostcardParticleTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Node;

// The layout the bursts are drawn for: the phone's and the tablet's
// reference sizes, as the screens' canvases are.
constexpr Engine::Vector2 PhoneReference{375, 667};

// A burst with the scale setter the maker plays it through.
GameObject* Burst(const char* name, Engine::Transform* parent, float spread) {
    GameObject* root = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    // The setter has to sit on the burst's root: the maker looks for it there and throws away a
    // copy that lacks it.
    auto* setter = root->AddComponent<UiElements::ParticleSystemScaleSetter>();
    // Restarting the first system restarts its children with it.
    UiElements::ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams entry;
    entry.ParticleSystem = Confetti(root->transform(), spread);
    setter->_particleSystems.push_back(entry);
    return root;
}

// The maker's root, and under it the hidden
// camera root: a canvas the maker's own camera draws into its texture.
GameObject* Maker(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("Postcard.ParticlesMaker", parent);
    auto* maker = root->AddComponent<PostcardParticleMakerNew>();
    GameObject* cameraRoot = Node("CameraRoot", root->transform(), {0, 0}, {1, 1});
    auto* canvas = cameraRoot->AddComponent<Engine::Canvas>();
    auto* scaler = cameraRoot->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(PhoneReference);
    // Halfway between matching the width and matching the height of the reference.
    scaler->SetMatchWidthOrHeight(0.5f);
    GameObject* eye = GameObject::Create("Camera", cameraRoot->transform());
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // A clear to transparent black lets the UI show wherever no particle is drawn.
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    // In this mode the canvas is drawn by the camera set on the next line, which is how it ends up
    // in that camera's target texture.
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The root starts hidden, and StartRender relies on that: it plays the particles only when the
    // root was not already shown.
    cameraRoot->SetActive(false);
    maker->_camera = camera;
    maker->_cameraRoot = cameraRoot;
    maker->_particleSystemPortraitTemplate = Engine::TemplateReference::ByName(PortraitBurstTemplateName);
    maker->_particleSystemLandscapeTemplate = Engine::TemplateReference::ByName(LandscapeBurstTemplateName);
    return root;
}

} // namespace

// Returns the first system, which parents the other two, so a caller can drive the whole burst
// through it.
Engine::ParticleSystem* Confetti(Engine::Transform* parent, float spread) {
    Engine::ParticleSystem* first = nullptr;
    Engine::Transform* under = parent;
    std::uint32_t seed = 0;
    for (const Color colour :
         {Color::FromBytes(0xFF, 0xB3, 0x2E), Color::white(), Color::FromBytes(0xFF, 0x6F, 0x9C)}) {
        GameObject* object = Node(first ? "Burst" : "Particles", under, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->SetRaycastTarget(false);
        // Automatic seeding must be off for the fixed seeds to count; the three systems get 1, 2
        // and 3 in colour order.
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(++seed);
        // Nothing plays by itself: the burst waits until it is told to play, and then runs once.
        system->main().playOnAwake = false;
        system->main().loop = false;
        system->main().duration = 1.2f;
        system->main().startLifetime = {0.8f, 1.4f};
        // A spread of 1 gives speeds from 140 to 320 and a radius of 40; a spread of 1.4 gives 196
        // to 448 and 56.
        system->main().startSpeed = {140 * spread, 320 * spread};
        system->main().startSize = {7, 13};
        system->main().startColor = colour;
        system->main().gravityModifier = 40;
        system->main().maxParticles = 60;
        // No steady emission, only 40 pieces at time 0, under the limit of 60. The three colours
        // make 120 pieces in all.
        system->emission().rateOverTime = 0;
        system->emission().bursts = {{0, 40}};
        system->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
        system->shape().radius = 40 * spread;
        // Only the first pass moves `under`, so the second and third systems become siblings
        // beneath the first rather than a chain.
        if (!first) {
            first = system;
            under = object->transform();
        }
    }
    return first;
}

// The maker refers to the bursts by these same names, so a renamed burst must keep to the shared
// constants.
void Register() {
    namespace Registry = Engine::TemplateRegistry;
    Registry::Register<PostcardParticleMakerNew>(MakerTemplateName, &Maker);
    Registry::Register(PortraitBurstTemplateName,
                       [](Engine::Transform* parent) { return Burst("WinBurst", parent, 1); });
    Registry::Register(LandscapeBurstTemplateName,
                       [](Engine::Transform* parent) { return Burst("WinBurst", parent, 1.4f); });
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates
