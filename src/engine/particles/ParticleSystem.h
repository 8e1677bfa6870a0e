#pragma once

#include "base/Random.h"
#include "engine/Gradient.h"
#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {

// A value drawn per particle between two constants (equal for a constant).
struct MinMax {
    float min = 0;
    float max = 0;
    static MinMax Constant(float v) { return {v, v}; }
    bool operator==(const MinMax&) const = default;
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 0;
    bool operator==(const ParticleBurst&) const = default;
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Point, Circle, Box, Cone, Sprite };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Squares of colour drawn in the canvas, emitted over time and in bursts,
// moved by their start speed and gravity, faded by a gradient over their
// life. Distances are canvas units of the system's space; gravity pulls
// along that space's -y by 9.81 x `gravityModifier` units per second
// squared. A moving system also emits per unit it travels in the world
// (`rateOverDistance`). The randomness comes from `randomSeed` (unless
// `useAutoRandomSeed`), reseeded at each Play from stopped, so a run is the
// same every time. At most MaxParticlesLimit particles live per system,
// whatever `maxParticles` asks. Simulated in game time in Update, drawn
// with the canvas; particles take no raycasts.
class ParticleSystem : public Graphic {
public:
    static constexpr int MaxParticlesLimit = 5000;
    // The two particle shaders a material may name. Both draw as "UI/Default"
    // does (straight alpha over what lies below).
    static constexpr const char* AdditiveShader = "Mobile/Particles/Additive";
    static constexpr const char* AlphaBlendedShader = "Mobile/Particles/Alpha Blended";

    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        MinMax startLifetime = MinMax::Constant(5);
        MinMax startSpeed = MinMax::Constant(5);
        MinMax startSize = MinMax::Constant(1);
        Color startColor = Color::white();
        float gravityModifier = 0;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool operator==(const MainModule&) const = default;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        float rateOverDistance = 0; // per world unit the system's object moves
        std::vector<ParticleBurst> bursts;
        bool operator==(const EmissionModule&) const = default;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;
        float angle = 25; // cone: half the opening, degrees from +y
        Vector3 boxSize{1, 1, 1};
        Vector3 scale{1, 1, 1}; // multiplies where particles start
        // Sprite: particles start on the sprite's pixels whose alpha is above
        // one half, in sprite units (pixels / pixels per unit) around its
        // pivot, times `scale`, moving outwards from the pivot. A sprite
        // without such pixels (or none) starts them at the centre.
        std::shared_ptr<Sprite> sprite;
        bool operator==(const ShapeModule&) const = default;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
        bool operator==(const ColorOverLifetimeModule&) const = default;
    };

    // Where the system stands among other effects of its layer; the canvas
    // still draws it in its place in the hierarchy.
    struct RendererModule {
        int sortingOrder = 0;
        int sortingLayerID = 0;
        bool operator==(const RendererModule&) const = default;
    };

    static void DescribeCopy(CopyDescription<ParticleSystem>& d);

    ParticleSystem();

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    ShapeModule& shape() { return _shape; }
    ColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    RendererModule& renderer() { return _renderer; }
    const RendererModule& renderer() const { return _renderer; }
    std::uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t v) { _randomSeed = v; }
    bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool v) { _useAutoRandomSeed = v; }

    // From stopped: starts over (time 0, reseeded); from paused: resumes.
    // With children: every particle system below too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (capped like any emission).
    void Emit(int count);

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped && _particles.empty(); }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _time; }
    // What `main().maxParticles` gives once held to the limit.
    int effectiveMaxParticles() const;

    // Advances by `seconds` as a frame would (Update does it with the frame's delta).
    void Simulate(float seconds);
    void PopulateMesh(VertexHelper& vh) const override;

protected:
    void Start() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    template <typename Fn> void ForSelfAndChildren(bool withChildren, Fn&& fn);
    float Draw(const MinMax& v);
    void EmitOne();
    Vector3 SpritePoint();
    void EmitOverDistance();
    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    ColorOverLifetimeModule _colorOverLifetime;
    RendererModule _renderer;
    std::uint32_t _randomSeed = 0;
    bool _useAutoRandomSeed = true;
    State _state = State::Stopped;
    bool _emitting = false;
    bool _started = false;
    float _time = 0;
    float _emitCarry = 0;
    float _distanceCarry = 0;
    std::optional<Vector3> _lastWorldPosition;
    // The opaque pixels of the shape's sprite, found once per sprite.
    const Sprite* _spritePointsOf = nullptr;
    std::vector<Vector3> _spritePoints;
    Base::Random _random;
    std::vector<Particle> _particles;
};

} // namespace Corvane::Engine
