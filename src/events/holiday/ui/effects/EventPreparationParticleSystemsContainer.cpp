/*
 * Hands out the screen's effects scaled to the camera at the moment of the call. Init comes first:
 * it stores the camera, seeds each pool with its template and adapts the trail template's rate,
 * which later copies inherit. The two item getters share ItemsSystems, which takes a pool member
 * or instantiates the template, then places, scales and shapes it for its item. Gift boxes and
 * lightings are single effects and go through Scaled alone. Nothing here calls Play or Stop; that
 * is left to the caller.
 */
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"
#include "events/holiday/ui/field/EventPreparationItem.h"

namespace Corvane::Tallyrun::Events::Preparation {

using Container = EventPreparationParticleSystemsContainer;

void Container::DescribeCopy(Engine::CopyDescription<Container>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&Container::_giftBoxParticleSystem)
        .Reference(&Container::_newGiftBoxParticleSystem)
        .Reference(&Container::_itemParticleSystem)
        .Reference(&Container::_newItemParticleSystem)
        .Reference(&Container::_trailParticleSystem)
        .Reference(&Container::_lightingParticleSystem)
        .Reference(&Container::_newLightingParticleSystem)
        .Reference(&Container::_camera)
        .Reference(&Container::_itemsParticleSystems)
        .Reference(&Container::_newItemsParticleSystems)
        .Reference(&Container::_trailsParticleSystems);
}

float Container::CameraSize() const {
    const Engine::Camera* cam = _camera.Get();
    // The cast comes before the division, so an odd height keeps its half: 1081 pixels give 540.5.
    return static_cast<float>(cam ? cam->pixelHeight() : Engine::Screen::height()) / 2;
}

void Container::Init(Engine::Camera* cam) {
    _camera = cam;
    // The empty check keeps a second Init from adding the template again. With the template in the
    // first slot, a single trail needs no copy.
    const auto first = [](std::vector<Engine::Handle<System>>& pool, const Engine::Handle<System>& t) {
        if (t.Get() && pool.empty()) {
            pool.push_back(t);
        }
    };
    first(_itemsParticleSystems, _itemParticleSystem);
    first(_newItemsParticleSystems, _newItemParticleSystem);
    first(_trailsParticleSystems, _trailParticleSystem);
    if (System* trail = _trailParticleSystem.Get()) {
        // Must follow the camera assignment, as CameraSize reads it, and come before any trail is
        // copied, as a copy takes over the rate as it is then.
        trail->SetRate(CameraSize());
    }
}

void Container::ConfigureSortingOrder(int sortingOrder) {
    for (const auto* t :
         {&_giftBoxParticleSystem, &_newGiftBoxParticleSystem, &_itemParticleSystem, &_newItemParticleSystem,
          &_trailParticleSystem, &_lightingParticleSystem, &_newLightingParticleSystem}) {
        if (System* s = t->Get()) {
            s->SetSortingOrder(sortingOrder);
        }
    }
    // A template is also the first member of its pool and so is reached twice; the second
    // SetSortingOrder shifts by 0 because the first stored the new lowest order.
    for (auto* pool : {&_itemsParticleSystems, &_newItemsParticleSystems, &_trailsParticleSystems}) {
        for (const auto& member : *pool) {
            if (System* s = member.Get()) {
                s->SetSortingOrder(sortingOrder);
            }
        }
    }
}

void Container::ConfigureSortingLayer(int sortingLayer) {
    // The new gift box's and the new lighting's effects keep their layer.
    for (const auto* t : {&_giftBoxParticleSystem, &_itemParticleSystem, &_newItemParticleSystem,
                          &_trailParticleSystem, &_lightingParticleSystem}) {
        if (System* s = t->Get()) {
            s->SetSortingLayer(sortingLayer);
        }
    }
    for (auto* pool : {&_itemsParticleSystems, &_newItemsParticleSystems, &_trailsParticleSystems}) {
        for (const auto& member : *pool) {
            if (System* s = member.Get()) {
                s->SetSortingLayer(sortingLayer);
            }
        }
    }
}

// Null passes through, so a getter whose handle is unset returns null. The scale is set again on
// each call because the camera's size may have changed since.
Container::System* Container::Scaled(System* s) {
    if (s) {
        s->SetScale(CameraSize());
    }
    return s;
}

Container::System* Container::GetNewGiftBoxParticleSystem() {
    return Scaled(_newGiftBoxParticleSystem.Get());
}
Container::System* Container::GetOldGiftBoxParticleSystem() {
    return Scaled(_giftBoxParticleSystem.Get());
}
Container::System* Container::GetNewLightingParticleSystems() {
    return Scaled(_newLightingParticleSystem.Get());
}
Container::System* Container::GetOldLightingParticleSystems() {
    return Scaled(_lightingParticleSystem.Get());
}

std::vector<Container::System*> Container::ItemsSystems(const std::vector<EventPreparationItem*>& items,
                                                        std::vector<Engine::Handle<System>>& pool,
                                                        System* templateSystem, bool entryForLightings) {
    std::vector<System*> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EventPreparationItem* item = items[i];
        // A null item is treated like a lighting: the caller gets a null entry or no entry, as
        // entryForLightings says.
        if (!item || item->Settings().animationType == AnimationType::Lighting) {
            if (entryForLightings) {
                out.push_back(nullptr);
            }
            continue;
        }
        System* system = i < pool.size() ? pool[i].Get() : nullptr;
        if (system) {
            system->transform()->SetParent(item->transform(), true);
        } else if (templateSystem) {
            Engine::GameObject* copy =
                Engine::Object::Instantiate(templateSystem->gameObject(), item->transform());
            system = copy->GetComponent<System>();
            pool.push_back(system);
        }
        // Without a pool member or a template the entry is null in both modes; just lightings and
        // null items can be left out of the list.
        if (!system) {
            out.push_back(nullptr);
            continue;
        }
        system->rectTransform()->SetAnchoredPosition({0, 0});
        // Scale before shape: SetShape divides by the local scale set here, so the other order
        // would size the shape for the old scale.
        system->SetScale(CameraSize());
        if (const Engine::Image* picture = item->Image()) {
            system->SetShape(*picture);
            if (const Engine::Sprite* sprite = picture->sprite()) {
                // Emission grows with the sprite's area, so larger pictures do not look sparser:
                // 200 by 100 pixels give 20000 * 0.0005 = 10 particles per second.
                system->SetEmission(sprite->rect().width * sprite->rect().height * 0.0005f);
            }
        }
        out.push_back(system);
    }
    return out;
}

std::vector<Container::System*>
Container::GetNewItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    return ItemsSystems(items, _newItemsParticleSystems, _newItemParticleSystem.Get(), true);
}

std::vector<Container::System*>
Container::GetOldItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    return ItemsSystems(items, _itemsParticleSystems, _itemParticleSystem.Get(), false);
}

std::vector<Container::System*> Container::GetTrailsParticleSystems(int count) {
    std::vector<System*> out;
    // A count of 0 or less gives an empty list. Without a template the list can be shorter than
    // count, since no null entries are added.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        System* system = at < _trailsParticleSystems.size() ? _trailsParticleSystems[at].Get() : nullptr;
        if (!system && _trailParticleSystem.Get()) {
            // A copy of the template already carries the template's rate:
            // dividing it again would give it the factor twice.
            Engine::GameObject* copy =
                Engine::Object::Instantiate(_trailParticleSystem.Get()->gameObject(), transform());
            system = copy->GetComponent<System>();
            _trailsParticleSystems.push_back(system);
        }
        if (system) {
            out.push_back(Scaled(system));
        }
    }
    return out;
}

} // namespace Corvane::Tallyrun::Events::Preparation
