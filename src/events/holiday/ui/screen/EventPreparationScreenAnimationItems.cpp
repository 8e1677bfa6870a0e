// The decoration part of a won stage in the new-stages path: the items that
// go, the items that come in their place or on their own, the lightings and
// their particles, then the final hides.
#include "engine/tween/Tweens.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/screen/EventPreparationScreenAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenSettings.h"
#include "events/holiday/ui/screen/EventPreparationScreenStrategy.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Items = std::vector<EventPreparationItem*>;
using Systems = std::vector<EventPreparationComplexParticleSystem*>;

// Null entries are passed over; an empty list gives false.
bool AnyLighting(const Items& items) {
    return std::ranges::any_of(items, [](const EventPreparationItem* item) {
        return item && item->Settings().animationType == AnimationType::Lighting;
    });
}

// The effect of item i once the particle callback has run; none before.
std::function<void()> EffectOf(const std::shared_ptr<Systems>& systems, std::size_t i) {
    // The tweens are built before the effects exist, so this captures the shared list and an
    // index, not an effect. A list shorter than the items, or a null entry, plays nothing.
    return [systems, i] {
        if (i < systems->size() && (*systems)[i]) {
            (*systems)[i]->Play();
        }
    };
}

} // namespace

// Adds one stage's decoration as a single part. Ids to hide and to show together mean a
// replacement; either alone is a plain hide or show; with neither, the sound and the final hides
// remain. The container is asked for items and tweens now, while building; sounds, effects and
// final hides wait for the part to play.
void EventPreparationScreenAnimationNewItems::AppendItemsAnimation(
    std::span<const std::uint32_t> hideItemIds, std::span<const std::uint32_t> showItemIds,
    std::span<const std::uint32_t> finalHideItemIds, Engine::Sequence& s) {
    EventPreparationScreenView& view = _strategy.View();
    EventPreparationItemsContainer* container = view.ItemsContainer();
    EventPreparationParticleSystemsContainer* effects = view.ParticleSystemsContainer();
    // Without a container the stage gets no part at all, not even the placement sound.
    if (!container) {
        return;
    }
    // "Joined" parts start with the callbacks at the part's time 0.
    Engine::Sequence part = Engine::Tweens::NewSequence();
    part.InsertCallback(0, [this] { PlaySound("um_ev_preparation_item_placement"); });
    const std::shared_ptr<Engine::Material>& material = view.SelectedItemMaterial();
    // Shared by the particle callback that fills it and the item tweens that read it, all of which
    // run after this function has returned.
    const auto systems = std::make_shared<Systems>();
    // Takes the new items' effects and, when needed, plays the lighting's.
    const auto particles = [&part, effects, systems](Items forItems, bool lighting) {
        // Inserted ahead of the item tweens, so the list is filled before their effects look into
        // it. With no effects container it stays empty and EffectOf does nothing.
        part.InsertCallback(0, [effects, systems, forItems = std::move(forItems), lighting] {
            if (!effects) {
                return;
            }
            *systems = effects->GetNewItemsParticleSystems(forItems);
            if (lighting) {
                if (EventPreparationComplexParticleSystem* light = effects->GetNewLightingParticleSystems()) {
                    light->Play();
                }
            }
        });
    };
    const bool hides = !hideItemIds.empty();
    const bool shows = !showItemIds.empty();
    if (hides) {
        const Items hiding = container->GetItems(hideItemIds);
        // ShowItems runs while the sequence is being built, possibly several stages before these
        // items are due.
        const Items replacing = shows ? container->ShowItems(showItemIds) : Items{};
        auto hideLighting = container->GetHideLightingTween(hideItemIds, false);
        auto showLighting = container->GetShowLightingTween(showItemIds, false);
        const bool lighting = hideLighting || showLighting || AnyLighting(hiding) || AnyLighting(replacing);
        // The effects are taken for one list only: the new items if there are any, otherwise the
        // leaving ones. EffectOf's index must refer to that same list, so the hide tweens get an
        // empty callback in a replacement.
        particles(shows ? replacing : hiding, lighting);
        for (std::size_t i = 0; i < hiding.size(); ++i) {
            if (EventPreparationItemAnimationBase* a = hiding[i]->Animation()) {
                part.Insert(0, a->GetHideTween(static_cast<float>(i) / 12,
                                               shows ? std::function<void()>{} : EffectOf(systems, i)));
            }
        }
        for (std::size_t i = 0; i < replacing.size(); ++i) {
            if (EventPreparationItemAnimationBase* a = replacing[i]->Animation()) {
                // Keeps the item unseen until its own tween; one without an animation has no tween
                // to bring it back and is left as it is.
                replacing[i]->SetAlpha(0);
                // Offsets step by 1/12, with 11/12 added so that new items trail those they
                // replace: item 0 gets about 0.917 and item 1 gets 1.0, against 0 and 0.083 for
                // the hidden ones.
                part.Insert(0, a->GetReplaceTween(material, _shader, static_cast<float>(i) / 12 + 11.0f / 12,
                                                  EffectOf(systems, i)));
            }
        }
        if (hideLighting) {
            part.Insert(0, *hideLighting);
        }
        if (showLighting) {
            part.Insert(0, *showLighting);
        }
    } else if (shows) {
        const Items showing = container->ShowItems(showItemIds);
        auto showLighting = container->GetShowLightingTween(showItemIds, false);
        particles(showing, showLighting || AnyLighting(showing));
        for (std::size_t i = 0; i < showing.size(); ++i) {
            if (EventPreparationItemAnimationBase* a = showing[i]->Animation()) {
                // Already shown by the container, so made transparent until its turn. Nothing has
                // to leave first, hence no 11/12 in the offset below.
                showing[i]->SetAlpha(0);
                part.Insert(
                    0, a->GetShowTween(material, _shader, static_cast<float>(i) / 12, EffectOf(systems, i)));
            }
        }
        if (showLighting) {
            part.Insert(0, *showLighting);
        }
    }
    if (!finalHideItemIds.empty()) {
        // The span does not own its ids and the callback runs much later, so it takes a copy.
        std::vector<std::uint32_t> ids(finalHideItemIds.begin(), finalHideItemIds.end());
        // Appended, not inserted at 0: these items go only after the tweens above have ended.
        part.AppendCallback([container, ids] {
            container->HideItems(ids);
            container->HideLighting(ids);
        });
    }
    s.Append(part);
}

} // namespace Corvane::Tallyrun::Events::Preparation
