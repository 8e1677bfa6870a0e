/*
 * Treats a list of particle systems as one effect by passing each call on to the live systems in
 * turn. Prepare runs once, on Start or on the first Play or sorting query; it sets the materials
 * and records the lowest sorting order, from which SetSortingOrder measures its shift. SetScale
 * and SetRate work from the ratio of the camera size to _originalCameraSize. SetShape reads the
 * local scale that SetScale writes, so scale first.
 */
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationComplexParticleSystem::DescribeCopy(
    Engine::CopyDescription<EventPreparationComplexParticleSystem>& d) {
    // _prepared and _minSortingOrder go over together: a copy of a prepared group does not run
    // Prepare again and still measures from the right lowest order.
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationComplexParticleSystem::_particleSystems)
        .Field(&EventPreparationComplexParticleSystem::_shaderName)
        .Field(&EventPreparationComplexParticleSystem::_originalCameraSize)
        .Field(&EventPreparationComplexParticleSystem::_prepared)
        .Field(&EventPreparationComplexParticleSystem::_minSortingOrder);
}

std::vector<Engine::ParticleSystem*> EventPreparationComplexParticleSystem::ParticleSystems() const {
    std::vector<Engine::ParticleSystem*> out;
    for (const auto& p : _particleSystems) {
        if (Engine::ParticleSystem* system = p.Get()) {
            out.push_back(system);
        }
    }
    return out;
}

void EventPreparationComplexParticleSystem::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    const std::string shader = _shaderName.empty() ? Engine::ParticleSystem::AdditiveShader : _shaderName;
    int lowest = INT_MAX;
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        if (const auto& shared = p->material()) {
            p->SetMaterial(Engine::Material::Create(*shared, shader));
        } else {
            p->SetMaterial(Engine::Material::Create(shader));
        }
        lowest = std::min(lowest, p->renderer().sortingOrder);
    }
    // INT_MAX here means that the loop met no live system. Orders 3, 7 and 5 give 3.
    _minSortingOrder = lowest == INT_MAX ? 0 : lowest;
}

int EventPreparationComplexParticleSystem::MinSortingOrder() {
    Prepare();
    return _minSortingOrder;
}

void EventPreparationComplexParticleSystem::Play() {
    Prepare();
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->Play();
    }
}

void EventPreparationComplexParticleSystem::Stop() {
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->Stop();
    }
}

void EventPreparationComplexParticleSystem::SetShape(const Engine::Image& image) {
    const std::shared_ptr<Engine::Sprite>& sprite = image.sharedSprite();
    if (!sprite || sprite->rect().width <= 0) {
        return;
    }
    // Turns the picture's width on screen into a shape scale. A sprite 200 pixels wide at 100
    // pixels per unit is 2 units; a picture 300 wide at world scale 1 gives 300 / 2 = 150, and a
    // system with local scale 50 gets 150 / 50 = 3. Width alone decides, so all three axes take
    // the same value.
    const float spriteUnits = sprite->rect().width / sprite->pixelsPerUnit();
    const float onScreen =
        image.transform()->lossyScale().x * image.rectTransform()->rect().width / spriteUnits;
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        auto& shape = p->shape();
        shape.shapeType = Engine::ParticleSystemShapeType::Sprite;
        shape.sprite = sprite;
        const float localX = p->transform()->localScale().x;
        const float s = localX != 0 ? onScreen / localX : 0;
        shape.scale = {s, s, s};
    }
}

void EventPreparationComplexParticleSystem::SetScale(float cameraSize) {
    const float s = cameraSize / _originalCameraSize;
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->transform()->SetLocalScale({s, s, s});
    }
}

void EventPreparationComplexParticleSystem::SetEmission(float rateOverTime) {
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->emission().rateOverTime = rateOverTime;
    }
}

void EventPreparationComplexParticleSystem::SetRate(float cameraSize) {
    // Paths grow with the camera size, so the rate per unit must shrink: size 960 with an original
    // of 5 divides it by 192. A factor of 0 leaves the rates unchanged.
    const float factor = cameraSize / _originalCameraSize;
    if (factor == 0) {
        return;
    }
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->emission().rateOverDistance /= factor;
    }
}

void EventPreparationComplexParticleSystem::SetSortingOrder(int sortingOrder) {
    // Gaps inside the group are kept: orders 3 and 5 moved to 10 become 10 and 12. Storing the new
    // lowest order makes a second call with 10 change nothing.
    const int lowest = MinSortingOrder();
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->renderer().sortingOrder = sortingOrder + (p->renderer().sortingOrder - lowest);
    }
    _minSortingOrder = sortingOrder;
}

void EventPreparationComplexParticleSystem::SetSortingLayer(int sortingLayer) {
    for (Engine::ParticleSystem* p : ParticleSystems()) {
        p->renderer().sortingLayerID = sortingLayer;
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
