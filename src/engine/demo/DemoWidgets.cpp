/*
 * Builds a screen of working widgets: buttons, a group of toggles and a play area that answers
 * taps. Box makes the drawn rectangles, and BuildWidgetsDemo adds the behaviours and wires them
 * together once the objects they point to exist. After that the screen runs on events: a click on
 * the first button changes the third, and a tap in the play area reaches TapArea, which moves and
 * fires the particle system and plays the shared beep clip.
 */
#include "engine/demo/DemoWidgets.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RectMask2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cmath>
#include <string>
#include <vector>

namespace Corvane::Engine::Demo {

namespace {

RectTransform* Box(const char* name, Transform* parent, Color color, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Graphic>()->SetColor(color);
    RectTransform* rt = go->rectTransform();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A 0.08 s beep that falls in pitch, made once.
std::shared_ptr<AudioClip> Beep() {
    static const std::shared_ptr<AudioClip> clip = [] {
        constexpr int Rate = 22050;
        constexpr int Frames = Rate * 8 / 100;
        auto c = AudioClip::Create("beep", Frames, 1, Rate);
        std::vector<float> samples(Frames);
        double phase = 0;
        for (int i = 0; i < Frames; ++i) {
            const double t = static_cast<double>(i) / Frames;
            // Summing small phase steps keeps the wave unbroken while the pitch slides from 880 Hz
            // towards 440 Hz. Halfway, t is 0.5 and the step is that of 660 Hz.
            phase += 2 * 3.14159265358979 * (880 - 440 * t) / Rate;
            // The factor 1 - t fades the level from 0.3 to nearly zero, so the beep doesn't end on
            // an abrupt step.
            samples[static_cast<std::size_t>(i)] = static_cast<float>(0.3 * std::sin(phase) * (1 - t));
        }
        c->SetData(samples, 0);
        return c;
    }();
    return clip;
}

// Each tap bursts the area's particles at the tapped point and beeps.
class TapArea : public Behaviour, public IPointerClickHandler {
public:
    static void DescribeCopy(CopyDescription<TapArea>& d) {
        d.Base<Behaviour>().Reference(&TapArea::_particles).Reference(&TapArea::_speaker);
    }
    ParticleSystem* _particles = nullptr;
    AudioSource* _speaker = nullptr;

    void OnPointerClick(PointerEventData& e) override {
        if (_particles) {
            // The tap position is taken as a world point and brought into the space of the
            // particle object's parent, because SetLocalPosition counts from there. The move comes
            // before Emit so that the burst starts at the tap.
            const Vector3 local = _particles->transform()->parent()->worldToLocalMatrix().MultiplyPoint3x4(
                {e.position.x, e.position.y, 0});
            _particles->transform()->SetLocalPosition(local);
            _particles->Emit(24);
        }
        if (_speaker) {
            _speaker->PlayOneShot(Beep());
        }
    }
};

} // namespace

GameObject* BuildWidgetsDemo() {
    GameObject* go = GameObject::Create("WidgetsCanvas");
    go->AddComponent<Canvas>()->SetSortingOrder(1);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    Transform* root = go->transform();
    RectTransform* background = Box("Background", root, Color::FromBytes(0x14, 0x18, 0x22), {0, 0}, {0, 0});
    background->Stretch();

    // Buttons: tinted per state; the third stays disabled until the first is clicked.
    ColorBlock colors;
    colors.highlightedColor = Color::FromBytes(0xD0, 0xE4, 0xFF);
    colors.pressedColor = Color::FromBytes(0x80, 0x90, 0xB0);
    colors.selectedColor = Color::FromBytes(0xE8, 0xF0, 0xFF);
    colors.disabledColor = Color::FromBytes(0x60, 0x60, 0x60, 0x80);
    colors.fadeDuration = 0.1f;
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        RectTransform* b = Box("Button", background, Color::FromBytes(0x2F, 0x80, 0xED), {100, 48},
                               {-116.0f + 116.0f * static_cast<float>(i), 250});
        auto* button = b->gameObject()->AddComponent<Button>();
        button->SetColors(colors);
        buttons.push_back(button);
    }
    buttons[2]->SetInteractable(false);
    // The click handler keeps a handle rather than a plain pointer and asks it again at each
    // click, so it does nothing when the handle no longer yields a button.
    Handle<Button> third(buttons[2]);
    buttons[0]
        ->onClick()
        .Subscribe([third] {
            if (Button* b = third.Get()) {
                // Flips the state at each click: the first click enables the third button, the
                // second disables it again.
                b->SetInteractable(!b->interactable());
            }
        })
        .Detach();

    // A toggle group: one of three on.
    auto* group = background->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        RectTransform* t = Box("Toggle", background, Color::FromBytes(0x33, 0x3A, 0x4D), {56, 56},
                               {-80.0f + 80.0f * static_cast<float>(i), 160});
        RectTransform* mark = Box("Check", t, Color::FromBytes(0x6F, 0xCF, 0x97), {32, 32}, {0, 0});
        // The mark covers the middle of the toggle; as a raycast target it could take the taps
        // meant for the box below.
        mark->GetComponent<Graphic>()->SetRaycastTarget(false);
        auto* toggle = t->gameObject()->AddComponent<Toggle>();
        toggle->SetGraphic(mark->GetComponent<Graphic>());
        // The state is set before joining the group, so the toggles enter it with just the first
        // one on.
        toggle->SetIsOn(i == 0);
        toggle->SetGroup(group);
    }

    // The play area: particles and a speaker.
    RectTransform* area =
        Box("PlayArea", background, Color::FromBytes(0x1E, 0x24, 0x33), {343, 360}, {0, -110});
    area->gameObject()->AddComponent<RectMask2D>(); // sparks stay inside
    GameObject* sparks = GameObject::Create("Sparks", area);
    sparks->rectTransform()->SetSizeDelta({343, 360});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->main().playOnAwake = false;
    particles->main().startLifetime = {0.5f, 0.9f};
    particles->main().startSpeed = {60, 180};
    particles->main().startSize = {4, 9};
    particles->main().gravityModifier = 30;
    particles->main().simulationSpace = ParticleSystemSimulationSpace::World;
    particles->shape().shapeType = ParticleSystemShapeType::Circle;
    particles->shape().radius = 6;
    // No steady stream: with this and playOnAwake off, the sparks come from TapArea's Emit calls.
    particles->emission().rateOverTime = 0;
    particles->colorOverLifetime().enabled = true;
    // Over its life a spark goes from pale yellow to orange while its alpha falls from 1 to 0, so
    // it fades out instead of vanishing at once.
    particles->colorOverLifetime().color.SetKeys({{Color(1, 0.95f, 0.5f), 0}, {Color(1, 0.35f, 0.2f), 1}},
                                                 {{1, 0}, {0, 1}});
    auto* tap = area->gameObject()->AddComponent<TapArea>();
    tap->_particles = particles;
    tap->_speaker = area->gameObject()->AddComponent<AudioSource>();
    return go;
}

} // namespace Corvane::Engine::Demo
