/*
 * Runs a particle effect on the processor and draws it as one quad per particle. Play resets the
 * clock, carries and random numbers; each Update then calls Simulate, which ages and moves the
 * living, removes the dead, and only then emits by bursts, rate and distance travelled. All
 * emission passes through Emit, which holds the cap, and EmitOne, which draws the start values.
 * Stopping ends emission but not movement, so particles already out live on unless they are
 * cleared. PopulateMesh turns the current list into vertices.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Corvane::Engine {

void ParticleSystem::DescribeCopy(CopyDescription<ParticleSystem>& d) {
    // Only the settings are listed; the play state, clock, carries and living particles are not.
    d.Base<Graphic>()
        .Field(&ParticleSystem::_main)
        .Field(&ParticleSystem::_emission)
        .Field(&ParticleSystem::_shape)
        .Field(&ParticleSystem::_colorOverLifetime)
        .Field(&ParticleSystem::_renderer)
        .Field(&ParticleSystem::_randomSeed)
        .Field(&ParticleSystem::_useAutoRandomSeed);
}

namespace {
constexpr float Gravity = 9.81f;
constexpr float Pi = std::numbers::pi_v<float>;

// Drops the top bit so that the signed result is never negative. Seeds 5 and 0x80000005 therefore
// give the same run.
std::int32_t SeedFor(std::uint32_t seed) {
    return static_cast<std::int32_t>(seed & 0x7FFFFFFF);
}
} // namespace

ParticleSystem::ParticleSystem() {
    SetRaycastTarget(false);
}

int ParticleSystem::effectiveMaxParticles() const {
    return std::clamp(_main.maxParticles, 0, MaxParticlesLimit);
}

// With children, the system must sit on a game object, because the list is fetched from there;
// without, `fn` runs on this system alone.
template <typename Fn> void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        fn(*p);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming returns before the resets below, so clock, carries and random sequence go on
        // where they were.
        if (p._state == State::Paused) {
            p._state = State::Playing;
            return;
        }
        if (p._state == State::Playing) {
            return;
        }
        p._state = State::Playing;
        p._emitting = true;
        p._time = 0;
        p._emitCarry = 0;
        p._distanceCarry = 0;
        // Forgets the old place, so a move made while stopped emits nothing.
        p._lastWorldPosition.reset();
        p._random = Base::Random(SeedFor(p._useAutoRandomSeed ? std::random_device{}() : p._randomSeed));
        // Bursts at time 0 go out at once.
        for (const ParticleBurst& b : p._emission.bursts) {
            // Simulate fires a burst only when its time lies after the previous clock value, so a
            // burst at 0 would be missed in the first cycle without this.
            if (p._emission.enabled && b.time <= 0) {
                p.Emit(b.count);
            }
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p._state == State::Playing) {
            p._state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p._state = State::Stopped;
        p._emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            p._particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p._particles.clear(); });
}

// Equal ends use up no random number, so turning a range into a constant shifts all later draws of
// a seeded run.
float ParticleSystem::Draw(const MinMax& v) {
    if (v.min == v.max) {
        return v.min;
    }
    return v.min + (v.max - v.min) * static_cast<float>(_random.NextDouble());
}

void ParticleSystem::Emit(int count) {
    // The room is negative when maxParticles was lowered below the living count; the loop then
    // runs zero times and no particle is removed.
    const int room = effectiveMaxParticles() - particleCount();
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    const float lifetime = Draw(_main.startLifetime);
    if (lifetime <= 0) {
        return; // a particle that is dead when born is never made
    }
    Vector3 position;
    Vector3 direction{0, 1, 0};
    if (_shape.enabled) {
        // Drawn for every shape, even those that ignore it. The order and number of draws here
        // decide what a given seed looks like.
        const float turn = static_cast<float>(_random.NextDouble()) * 2 * Pi;
        switch (_shape.shapeType) {
        case ParticleSystemShapeType::Point:
            direction = {std::cos(turn), std::sin(turn), 0};
            break;
        // The square root keeps the density even: a quarter of the disc's area lies within half
        // the radius, and a draw of 0.25 gives just that half.
        case ParticleSystemShapeType::Circle: {
            // Uniform over the disc; outwards from its centre.
            const float r = _shape.radius * std::sqrt(static_cast<float>(_random.NextDouble()));
            direction = {std::cos(turn), std::sin(turn), 0};
            position = direction * r;
            break;
        }
        case ParticleSystemShapeType::Box:
            position = {(static_cast<float>(_random.NextDouble()) - 0.5f) * _shape.boxSize.x,
                        (static_cast<float>(_random.NextDouble()) - 0.5f) * _shape.boxSize.y, 0};
            break;
        case ParticleSystemShapeType::Sprite: {
            position = SpritePoint();
            const float length = std::sqrt(position.x * position.x + position.y * position.y);
            direction = length > 0 ? Vector3{position.x / length, position.y / length, 0}
                                   : Vector3{std::cos(turn), std::sin(turn), 0};
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // Maps a draw of 0 to 1 onto -angle to +angle in radians: at 25 degrees, 0 gives -25,
            // 0.5 straight up and values near 1 almost +25. The start position stays at the
            // origin.
            const float spread = (static_cast<float>(_random.NextDouble()) * 2 - 1) * _shape.angle * Pi / 180;
            direction = {-std::sin(spread), std::cos(spread), 0};
            break;
        }
        }
        position = {position.x * _shape.scale.x, position.y * _shape.scale.y, position.z * _shape.scale.z};
    }
    const float speed = Draw(_main.startSpeed);
    Vector3 velocity = direction * speed;
    // World particles are stored in world coordinates from birth, so later moves of the object
    // leave them behind. The velocity goes through MultiplyVector, as a direction must not pick up
    // the object's position.
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Matrix4x4 m = transform()->localToWorldMatrix();
        position = m.MultiplyPoint3x4(position);
        velocity = m.MultiplyVector(velocity);
    }
    _particles.push_back({position, velocity, 0, lifetime, Draw(_main.startSize), _main.startColor});
}

Vector3 ParticleSystem::SpritePoint() {
    const Sprite* sprite = _shape.sprite.get();
    // The pixel scan is costly, so it runs only when the sprite pointer changes, not per particle.
    if (sprite != _spritePointsOf) {
        _spritePointsOf = sprite;
        _spritePoints.clear();
        const Texture2D* texture = sprite ? sprite->texture() : nullptr;
        if (texture) {
            const Rect r = sprite->rect();
            const float ppu = sprite->pixelsPerUnit();
            const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
            const int x1 = std::min(texture->width(), static_cast<int>(r.x + r.width));
            const int y1 = std::min(texture->height(), static_cast<int>(r.y + r.height));
            for (int y = std::max(0, y0); y < y1; ++y) {
                for (int x = std::max(0, x0); x < x1; ++x) {
                    if (texture->GetPixel(x, y).a > 0.5f) {
                        // Pixel centre relative to the pivot, in sprite units. For a rect at x 10,
                        // width 4, pivot 0.5 and 100 pixels per unit, pixel 10 gives (10.5 - 10 -
                        // 2) / 100 = -0.015.
                        _spritePoints.push_back({(x + 0.5f - r.x - sprite->pivot().x * r.width) / ppu,
                                                 (y + 0.5f - r.y - sprite->pivot().y * r.height) / ppu, 0});
                    }
                }
            }
        }
    }
    if (_spritePoints.empty()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(_random.Next(static_cast<int>(_spritePoints.size())));
    return _spritePoints[i];
}

void ParticleSystem::EmitOverDistance() {
    if (!gameObject()) {
        return;
    }
    const Vector3 now = transform()->position();
    if (_lastWorldPosition && _emission.enabled && _emission.rateOverDistance > 0) {
        const Vector3 d = now - *_lastWorldPosition;
        _distanceCarry += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) * _emission.rateOverDistance;
        // Whole particles go out and the fraction waits: at rate 2 and 0.3 units a frame the carry
        // is 0.6, then 1.2, which emits one and keeps 0.2.
        const int n = static_cast<int>(_distanceCarry);
        _distanceCarry -= static_cast<float>(n);
        Emit(n);
    }
    // Recorded even when nothing is emitted, so switching the rate on later does not count the way
    // travelled before.
    _lastWorldPosition = now;
}

void ParticleSystem::Simulate(float dt) {
    if (_state == State::Paused || dt <= 0) {
        return;
    }
    // Age and move what lives; the dead go.
    const Vector3 pull{0, -Gravity * _main.gravityModifier * dt, 0};
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in the move:
        // with modifier 1 and dt 0.1, a resting particle gains -0.981 and falls 0.0981.
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    // The dead go before emission, which frees their room under the cap for this step's new
    // particles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_state != State::Playing || !_emitting) {
        return;
    }
    const float before = _time;
    float after = _time + dt;
    // Kept above zero, since fmod by a zero duration would make the clock NaN.
    const float duration = std::max(_main.duration, 0.0001f);
    if (_emission.enabled) {
        // The second test handles the wrap: with duration 5, a step from 4.9 to 5.1 reaches 0.1
        // into the next cycle, so a burst at 0 or 0.05 fires.
        for (const ParticleBurst& b : _emission.bursts) {
            // A burst fires when its time is crossed, in every cycle of a loop.
            if (b.time > before && b.time <= after) {
                Emit(b.count);
            } else if (_main.loop && after >= duration && b.time <= after - duration) {
                Emit(b.count);
            }
        }
        // At rate 10 and dt 0.016 each step adds 0.16; the seventh reaches 1.12, emits one
        // particle and keeps 0.12.
        _emitCarry += _emission.rateOverTime * dt;
        const int n = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(n);
        Emit(n);
    }
    EmitOverDistance();
    if (after >= duration) {
        if (_main.loop) {
            // Keeps the overhang, so 5.1 with duration 5 goes on at 0.1 and cycles do not drift.
            after = std::fmod(after, duration);
        } else {
            _emitting = false;
            _state = State::Stopped; // what is out lives on
            after = duration;
        }
    }
    _time = after;
}

void ParticleSystem::Start() {
    if (_main.playOnAwake && !_started) {
        // Starts this system alone, so the playOnAwake of systems below is not overridden.
        Play(false);
    }
    _started = true;
}

// Simulates first and then asks for a frame, so a stopped system whose last particle has just died
// requests no more.
void ParticleSystem::Update() {
    Gamehost& host = Gamehost::Current();
    Simulate(host.deltaTime());
    // Particles move, and a playing system emits on its own clock, even in
    // frames where nothing else changes.
    if (_state != State::Paused && (_state == State::Playing || !_particles.empty())) {
        host.RequestFrame();
    }
}

void ParticleSystem::PopulateMesh(VertexHelper& vh) const {
    if (_particles.empty()) {
        return;
    }
    const bool world = _main.simulationSpace == ParticleSystemSimulationSpace::World;
    // Vertices are in the object's own space, so world particles are brought back through the
    // inverse matrix, which cancels the object's movement.
    const Matrix4x4 toLocal = world ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    const Color tint = color();
    for (const Particle& p : _particles) {
        const Vector3 at = world ? toLocal.MultiplyPoint3x4(p.position) : p.position;
        Color c = p.color * tint;
        if (_colorOverLifetime.enabled) {
            // The ratio stays from 0 to below 1: EmitOne makes no particle with a lifetime of 0 or
            // less, and Simulate removes those that reach theirs.
            c = c * _colorOverLifetime.color.Evaluate(p.age / p.lifetime);
        }
        const float h = p.size * 0.5f;
        const UIVertex quad[4] = {{{at.x - h, at.y - h, 0}, c, {0, 0}},
                                  {{at.x - h, at.y + h, 0}, c, {0, 1}},
                                  {{at.x + h, at.y + h, 0}, c, {1, 1}},
                                  {{at.x + h, at.y - h, 0}, c, {1, 0}}};
        vh.AddQuad(quad);
    }
}

} // namespace Corvane::Engine
