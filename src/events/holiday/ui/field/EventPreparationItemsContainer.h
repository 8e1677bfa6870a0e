#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Material;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationField;
class EventPreparationItem;

// One sprites table of the screen: the picture of an item id, or null when
// the table has none for it.
using EventPreparationItemSprites = std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t id)>;

// The decoration items of the field, and the lightings that tint the
// background and the items below them. It shows, hides and lights what it
// is told; items are made at their first show (as children, from the
// template) and never destroyed. The current lighting is the switched-on
// lighting of the greatest sorting index, the earliest switched on among
// equals; an item is lit when its index is strictly lower. Lit items and,
// while any lighting is on, the background carry the lit material. Ids
// without settings are passed over. The field must outlive the container.
// Main thread.
class EventPreparationItemsContainer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationItemsContainer>& d);

    EventPreparationItemsContainer();
    ~EventPreparationItemsContainer() override;

    Engine::Handle<EventPreparationField> _field;
    Engine::Handle<Engine::GameObject> _itemTemplate; // holds an EventPreparationItem
    std::shared_ptr<Engine::Material> _defaultLightingMaterial;

    // Keeps the settings, makes a new lit material, then shows exactly
    // `itemsIds` with their lightings, in drawing order.
    void Configure(std::vector<EventPreparationItemSettings> itemsSettings,
                   std::vector<EventPreparationLightingSettings> lightingSettings,
                   std::vector<EventPreparationItemSprites> itemsSpritesSettings,
                   std::span<const std::uint32_t> itemsIds);

    // Made at the first show; the drawing order waits for FixSortingOrder.
    EventPreparationItem* ShowItem(std::uint32_t id);
    std::vector<EventPreparationItem*> ShowItems(std::span<const std::uint32_t> itemIds);
    // Existing items only, activated.
    EventPreparationItem* GetItem(std::uint32_t id);
    std::vector<EventPreparationItem*> GetItems(std::span<const std::uint32_t> itemIds);
    // Hiding never touches the lightings.
    void HideItem(std::uint32_t id);
    void HideItems(std::span<const std::uint32_t> itemIds);
    void HideAllItems();

    // The lighting of each id that has one, in order (repeats kept).
    std::vector<const EventPreparationLightingSettings*>
    GetLighting(std::span<const std::uint32_t> itemIds) const;
    const EventPreparationLightingSettings* GetCurrentLighting() const;
    void ShowLighting(std::span<const std::uint32_t> itemsIds);
    // Applies the switched-on lightings at once.
    void ShowLighting();
    void HideLighting(std::span<const std::uint32_t> itemIds);
    // Animated changes for the caller to join into its sequence; none when
    // no id is a lighting (nothing changes then).
    std::optional<Engine::Sequence> GetShowLightingTween(std::span<const std::uint32_t> itemIds,
                                                         bool isOldAnimation);
    std::optional<Engine::Sequence> GetHideLightingTween(std::span<const std::uint32_t> itemIds,
                                                         bool isOldAnimation);
    Engine::Sequence GetLightingTween(bool isOldAnimation);

    // Drawing order by sorting index, equal indexes in creation order; due
    // after every ShowItems that may have made items.
    void FixSortingOrder();
    // Every item's size again.
    void OnOrientationChanged();

    const std::vector<EventPreparationItem*>& Items() const { return _items; }
    const std::shared_ptr<Engine::Material>& CurrentLightingMaterial() const {
        return _currentLightingMaterial;
    }

private:
    bool IsLit(const EventPreparationItem& item, const EventPreparationLightingSettings* current) const;
    // Lit items get the lit material, the others none.
    void AssignItemMaterials();
    void ClearMaterials();
    Engine::Sequence LightingOnTween(const EventPreparationLightingSettings& current, bool isOld);
    EventPreparationItem* MakeItem(const EventPreparationItemSettings& settings);

    std::vector<EventPreparationItem*> _items;
    std::unordered_map<std::uint32_t, EventPreparationItem*> _itemById; // the first item of each id
    std::vector<EventPreparationItemSettings> _itemsSettings;
    std::unordered_map<std::uint32_t, std::size_t> _settingsById;
    std::vector<EventPreparationItemSprites> _itemsSpritesSettings;
    std::vector<EventPreparationLightingSettings> _lightingSettings;
    std::unordered_map<std::uint32_t, std::size_t> _lightingById;
    std::vector<const EventPreparationLightingSettings*> _currentLightingList;
    std::shared_ptr<Engine::Material> _currentLightingMaterial;
    // Transitions still running call back only while the container lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::Events::Preparation
