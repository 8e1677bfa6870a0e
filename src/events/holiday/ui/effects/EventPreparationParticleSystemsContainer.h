#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <vector>

namespace Corvane::Engine {
class Camera;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationComplexParticleSystem;
class EventPreparationItem;

// The holiday screen's effects: one template per kind, and pools for the
// effects that follow items (by an item's position in the list asked for)
// and the trails. Pool members are reused from call to call and never
// destroyed; the template is the first member of its pool. Sizes follow the
// camera's orthographic size, read at each call (half the pixels it shows;
// without a camera, half the screen's height). Main thread.
class EventPreparationParticleSystemsContainer final : public Engine::Behaviour {
public:
    using System = EventPreparationComplexParticleSystem;
    static void DescribeCopy(Engine::CopyDescription<EventPreparationParticleSystemsContainer>& d);

    Engine::Handle<System> _giftBoxParticleSystem;
    Engine::Handle<System> _newGiftBoxParticleSystem;
    Engine::Handle<System> _itemParticleSystem;
    Engine::Handle<System> _newItemParticleSystem;
    Engine::Handle<System> _trailParticleSystem;
    Engine::Handle<System> _lightingParticleSystem;
    Engine::Handle<System> _newLightingParticleSystem;

    void Init(Engine::Camera* cam);
    void ConfigureSortingOrder(int sortingOrder);
    void ConfigureSortingLayer(int sortingLayer);
    System* GetNewGiftBoxParticleSystem();
    System* GetOldGiftBoxParticleSystem();
    System* GetNewLightingParticleSystems();
    System* GetOldLightingParticleSystems();
    // One entry per item, in order; a lighting's entry is null.
    std::vector<System*> GetNewItemsParticleSystems(const std::vector<EventPreparationItem*>& items);
    // Lightings get no entry: aligned with `items` only when none is one.
    std::vector<System*> GetOldItemsParticleSystems(const std::vector<EventPreparationItem*>& items);
    std::vector<System*> GetTrailsParticleSystems(int count);

    float CameraSize() const;
    std::size_t NewItemsPoolSize() const { return _newItemsParticleSystems.size(); }

private:
    std::vector<System*> ItemsSystems(const std::vector<EventPreparationItem*>& items,
                                      std::vector<Engine::Handle<System>>& pool, System* templateSystem,
                                      bool entryForLightings);
    System* Scaled(System* s);
    Engine::Handle<Engine::Camera> _camera;
    std::vector<Engine::Handle<System>> _itemsParticleSystems;
    std::vector<Engine::Handle<System>> _newItemsParticleSystems;
    std::vector<Engine::Handle<System>> _trailsParticleSystems;
};

} // namespace Corvane::Tallyrun::Events::Preparation
