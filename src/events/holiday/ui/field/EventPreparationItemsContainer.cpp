/*
 * Keeps the field's decoration items and applies the current lighting to them and to the
 * background. Configure comes first: it stores the settings, creates the one lit material that lit
 * items and background share, and shows the starting set. Later calls find items by id, making
 * them when first shown, and change the list of switched-on lightings, from which the current one
 * is worked out anew whenever it is needed. Lighting changes are applied at once by ShowLighting,
 * or by sequences that lend items temporary materials and settle the final ones when they are
 * killed or end.
 */
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/ui/field/EventPreparationEffectsHelper.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItem.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Engine::Color;
using Engine::Material;
namespace Effects = EventPreparationEffectsHelper;

// Maps an id to its position in the list. try_emplace keeps the first entry when an id repeats:
// ids 7, 9, 7 give 7 -> 0 and 9 -> 1. The positions hold only for this very list, so the map is
// rebuilt whenever the list is replaced.
template <typename T>
std::unordered_map<std::uint32_t, std::size_t> FirstOfEachId(const std::vector<T>& list) {
    std::unordered_map<std::uint32_t, std::size_t> map;
    map.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        map.try_emplace(list[i].id, i);
    }
    return map;
}

} // namespace

void EventPreparationItemsContainer::DescribeCopy(
    Engine::CopyDescription<EventPreparationItemsContainer>& d) {
    // Names only the field, the template and the default material. Items, settings and switched-on
    // lightings are left out, since Configure and the show calls build them up.
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationItemsContainer::_field)
        .Reference(&EventPreparationItemsContainer::_itemTemplate)
        .Field(&EventPreparationItemsContainer::_defaultLightingMaterial);
}

EventPreparationItemsContainer::EventPreparationItemsContainer() = default;
EventPreparationItemsContainer::~EventPreparationItemsContainer() = default;

void EventPreparationItemsContainer::Configure(std::vector<EventPreparationItemSettings> itemsSettings,
                                               std::vector<EventPreparationLightingSettings> lightingSettings,
                                               std::vector<EventPreparationItemSprites> itemsSpritesSettings,
                                               std::span<const std::uint32_t> itemsIds) {
    // The list points into _lightingSettings, so it has to be emptied before those settings are
    // replaced, or it would be left with dangling pointers.
    _currentLightingList.clear();
    _itemsSettings = std::move(itemsSettings);
    _settingsById = FirstOfEachId(_itemsSettings);
    _lightingSettings = std::move(lightingSettings);
    _lightingById = FirstOfEachId(_lightingSettings);
    _itemsSpritesSettings = std::move(itemsSpritesSettings);
    // A material of its own, because lighting changes recolour it; the default material is only
    // the pattern and keeps its colours.
    _currentLightingMaterial =
        _defaultLightingMaterial
            ? Material::Create(*_defaultLightingMaterial, Material::MultiplyThenOverlayShader)
            : Material::Create(Material::MultiplyThenOverlayShader);
    // Items made earlier are hidden and reused, not destroyed. The lighting follows the items
    // because it hands materials to those that exist, and sorting comes last because ShowItems may
    // have appended new ones.
    HideAllItems();
    ShowItems(itemsIds);
    ShowLighting(itemsIds);
    FixSortingOrder();
}

EventPreparationItem* EventPreparationItemsContainer::MakeItem(const EventPreparationItemSettings& settings) {
    if (!_itemTemplate) {
        return nullptr;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    // The tables are asked in order and the first picture found wins. Empty functions are skipped,
    // since calling one would throw. If no table knows the id, the item is initialised with a null
    // sprite.
    for (const auto& table : _itemsSpritesSettings) {
        if (table && (sprite = table(settings.id))) {
            break;
        }
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(_itemTemplate.Get(), transform());
    auto* item = copy->GetComponent<EventPreparationItem>();
    if (!item) {
        return nullptr;
    }
    copy->SetName("Item " + std::to_string(settings.id));
    item->Init(settings, _field.Get(), std::move(sprite));
    // An item made while a lighting is on needs its material now, as showing it does not assign
    // one. Under a lighting of index 10, an item of index 3 is lit and one of index 10 is not.
    if (const auto* current = GetCurrentLighting()) {
        item->SetMaterial(IsLit(*item, current) ? _currentLightingMaterial : nullptr);
    }
    _items.push_back(item);
    _itemById.emplace(settings.id, item);
    return item;
}

// Returns null for an id that has neither an item nor settings, or when no item could be made from
// the template.
EventPreparationItem* EventPreparationItemsContainer::ShowItem(std::uint32_t id) {
    EventPreparationItem* item = nullptr;
    if (const auto found = _itemById.find(id); found != _itemById.end()) {
        item = found->second;
    } else if (const auto settings = _settingsById.find(id); settings != _settingsById.end()) {
        item = MakeItem(_itemsSettings[settings->second]);
    }
    if (!item) {
        return nullptr;
    }
    item->CalculateSizeDelta();
    item->gameObject()->SetActive(true);
    // The hide tweens end on the clear colour, so an item shown again needs its settings colour
    // back to be seen.
    item->ResetColor();
    return item;
}

// Ids that give no item are left out, so the result can be shorter than itemIds and must not be
// matched to it by position: of 4, 99, 6 with 99 unknown, two items come back.
std::vector<EventPreparationItem*>
EventPreparationItemsContainer::ShowItems(std::span<const std::uint32_t> itemIds) {
    std::vector<EventPreparationItem*> shown;
    for (const std::uint32_t id : itemIds) {
        if (EventPreparationItem* item = ShowItem(id)) {
            shown.push_back(item);
        }
    }
    return shown;
}

// Unlike ShowItem this leaves size and colour alone and makes nothing, so an item faded out
// earlier becomes active but stays transparent until something recolours it.
EventPreparationItem* EventPreparationItemsContainer::GetItem(std::uint32_t id) {
    const auto found = _itemById.find(id);
    if (found == _itemById.end()) {
        return nullptr;
    }
    found->second->gameObject()->SetActive(true);
    return found->second;
}

std::vector<EventPreparationItem*>
EventPreparationItemsContainer::GetItems(std::span<const std::uint32_t> itemIds) {
    std::vector<EventPreparationItem*> items;
    for (const std::uint32_t id : itemIds) {
        if (EventPreparationItem* item = GetItem(id)) {
            items.push_back(item);
        }
    }
    return items;
}

void EventPreparationItemsContainer::HideItem(std::uint32_t id) {
    // One item per id is ever made.
    if (const auto found = _itemById.find(id); found != _itemById.end()) {
        found->second->gameObject()->SetActive(false);
    }
}

void EventPreparationItemsContainer::HideItems(std::span<const std::uint32_t> itemIds) {
    for (const std::uint32_t id : itemIds) {
        HideItem(id);
    }
}

void EventPreparationItemsContainer::HideAllItems() {
    for (EventPreparationItem* item : _items) {
        item->gameObject()->SetActive(false);
    }
}

// The pointers lead into _lightingSettings and are good only until the next Configure.
std::vector<const EventPreparationLightingSettings*>
EventPreparationItemsContainer::GetLighting(std::span<const std::uint32_t> itemIds) const {
    std::vector<const EventPreparationLightingSettings*> found;
    for (const std::uint32_t id : itemIds) {
        if (const auto at = _lightingById.find(id); at != _lightingById.end()) {
            found.push_back(&_lightingSettings[at->second]);
        }
    }
    return found;
}

const EventPreparationLightingSettings* EventPreparationItemsContainer::GetCurrentLighting() const {
    const EventPreparationLightingSettings* current = nullptr;
    for (const auto* lighting : _currentLightingList) {
        // The strict comparison lets the earliest of equals win: for indexes 5, 8, 8 the first 8
        // is kept. An empty list gives null, which callers take as no lighting.
        if (!current || lighting->sortingIndex > current->sortingIndex) {
            current = lighting;
        }
    }
    return current;
}

bool EventPreparationItemsContainer::IsLit(const EventPreparationItem& item,
                                           const EventPreparationLightingSettings* current) const {
    return current && item.Settings().sortingIndex < current->sortingIndex;
}

// Hidden items are covered too. ShowItem does not set a material on an existing item, so a hidden
// one must already carry the right one when it returns.
void EventPreparationItemsContainer::AssignItemMaterials() {
    const auto* current = GetCurrentLighting();
    for (EventPreparationItem* item : _items) {
        item->SetMaterial(IsLit(*item, current) ? _currentLightingMaterial : nullptr);
    }
}

// Only takes the lit material off; the container keeps it for the next lighting.
void EventPreparationItemsContainer::ClearMaterials() {
    for (EventPreparationItem* item : _items) {
        item->SetMaterial(nullptr);
    }
    if (_field) {
        _field->SetMaterial(nullptr);
    }
}

// Replaces the whole list of switched-on lightings, whereas GetShowLightingTween adds to it.
void EventPreparationItemsContainer::ShowLighting(std::span<const std::uint32_t> itemsIds) {
    _currentLightingList = GetLighting(itemsIds);
    ShowLighting();
}

void EventPreparationItemsContainer::ShowLighting() {
    const auto* current = GetCurrentLighting();
    if (!current) {
        ClearMaterials();
        return;
    }
    AssignItemMaterials();
    if (_field) {
        _field->SetMaterial(_currentLightingMaterial);
    }
    // Lit items and background share this one material, so a single colour change tints them all.
    Effects::SetColor(_currentLightingMaterial.get(), Effects::ToColor(current->color), Color::clear(),
                      current->type);
}

// The greatest of the remaining lightings takes over at once. With 5 and 9 on, hiding 9 makes 5
// current, and an item of index 7 loses its tint.
void EventPreparationItemsContainer::HideLighting(std::span<const std::uint32_t> itemIds) {
    for (const auto* lighting : GetLighting(itemIds)) {
        if (const auto at = std::find(_currentLightingList.begin(), _currentLightingList.end(), lighting);
            at != _currentLightingList.end()) {
            _currentLightingList.erase(at);
        }
    }
    ShowLighting();
}

// The list changes while the tween is being built, so GetCurrentLighting already gives the new
// answer before anything moves on screen. A lighting that is already on is not added twice, but a
// sequence is still returned.
std::optional<Engine::Sequence>
EventPreparationItemsContainer::GetShowLightingTween(std::span<const std::uint32_t> itemIds,
                                                     bool isOldAnimation) {
    const auto lightings = GetLighting(itemIds);
    if (lightings.empty()) {
        return std::nullopt;
    }
    for (const auto* lighting : lightings) {
        if (std::find(_currentLightingList.begin(), _currentLightingList.end(), lighting) ==
            _currentLightingList.end()) {
            _currentLightingList.push_back(lighting);
        }
    }
    return GetLightingTween(isOldAnimation);
}

// Like the show variant, this changes the list right away. If another lighting stays on, the
// sequence moves to that one instead of fading everything out.
std::optional<Engine::Sequence>
EventPreparationItemsContainer::GetHideLightingTween(std::span<const std::uint32_t> itemIds,
                                                     bool isOldAnimation) {
    const auto lightings = GetLighting(itemIds);
    if (lightings.empty()) {
        return std::nullopt;
    }
    for (const auto* lighting : lightings) {
        if (const auto at = std::find(_currentLightingList.begin(), _currentLightingList.end(), lighting);
            at != _currentLightingList.end()) {
            _currentLightingList.erase(at);
        }
    }
    return GetLightingTween(isOldAnimation);
}

// Three materials change together. Going from lighting 5 to 9, an item of index 3 keeps the lit
// material, which moves to the new colour, while one of index 7 had none and gets `fresh`. Going
// from 9 to 5, item 7 carries the lit material and gets `faded`, which still has the old look and
// fades to clear.
Engine::Sequence
EventPreparationItemsContainer::LightingOnTween(const EventPreparationLightingSettings& current, bool isOld) {
    const float duration = isOld ? 1.0f : 0.5f;
    const Color color = Effects::ToColor(current.color);
    const std::int32_t index = current.sortingIndex;
    // F keeps the old look on what now lies above the lighting and fades
    // out; D brings the lighting in on what newly lies below it.
    const auto faded = Material::Create(*_currentLightingMaterial, Material::MultiplyThenOverlayShader);
    const auto fresh = _defaultLightingMaterial
                           ? Material::Create(*_defaultLightingMaterial, Material::MultiplyThenOverlayShader)
                           : Material::Create(Material::MultiplyThenOverlayShader);
    const std::weak_ptr<int> alive = _alive;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The old style takes 1 s after a 1 s wait, the new one 0.5 s at once, in step with the show
    // fades of a lighting's own picture.
    if (isOld) {
        s.SetDelay(1);
    }
    // Materials are handed out when the sequence plays and not when it is built, so items made in
    // between are included. The check on `alive` must come before any member is touched, because
    // the container may be gone by then.
    s.AppendCallback([this, alive, faded, fresh, index] {
        if (alive.expired()) {
            return;
        }
        if (_field) {
            _field->SetMaterial(_currentLightingMaterial);
        }
        for (EventPreparationItem* item : _items) {
            const bool carriesLit = item->Material() == _currentLightingMaterial;
            if (item->Settings().sortingIndex > index) {
                item->SetMaterial(carriesLit ? faded : nullptr);
            } else if (!carriesLit) {
                item->SetMaterial(fresh);
            }
        }
    });
    s.Join(*Effects::GetColorTween(faded, Color::clear(), Color::clear(), LightingOverlayType::Multiply,
                                   duration, Engine::Ease::OutSine));
    // Ends on the same colour and type as the lit material below, so items can be moved from
    // `fresh` to the lit material afterwards without a jump in colour.
    s.Join(
        *Effects::GetColorTween(fresh, color, Color::clear(), current.type, duration, Engine::Ease::OutSine));
    s.Join(*Effects::GetColorTween(_currentLightingMaterial, color, Color::clear(), current.type, duration,
                                   Engine::Ease::OutSine));
    return s;
}

Engine::Sequence EventPreparationItemsContainer::GetLightingTween(bool isOldAnimation) {
    const std::weak_ptr<int> alive = _alive;
    const auto* current = GetCurrentLighting();
    if (current) {
        Engine::Sequence s = LightingOnTween(*current, isOldAnimation);
        // Killed or ended, the copies go: no item carries them afterwards.
        s.OnKill([this, alive] {
            // AssignItemMaterials works out the current lighting again at this point, so a list
            // changed since the build is respected.
            if (!alive.expired()) {
                AssignItemMaterials();
            }
        });
        return s;
    }
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // With no lighting left, both styles wait 1 s and then fade the shared material, 2 s in all
    // for the old style and 1.5 s for the new. Items and background keep that material until the
    // kill callback, as taking it off sooner would cut the fade short.
    s.SetDelay(1);
    s.Append(*Effects::GetColorTween(_currentLightingMaterial, Color::clear(), Color::clear(),
                                     LightingOverlayType::Multiply, isOldAnimation ? 1.0f : 0.5f,
                                     Engine::Ease::OutSine));
    s.OnKill([this, alive] {
        if (!alive.expired()) {
            ClearMaterials();
        }
    });
    return s;
}

// Sorts _items itself, and hidden items keep their place in the order. New items are appended at
// the end, so the stable sort leaves equal indexes in creation order.
void EventPreparationItemsContainer::FixSortingOrder() {
    std::stable_sort(_items.begin(), _items.end(),
                     [](const EventPreparationItem* a, const EventPreparationItem* b) {
                         return a->Settings().sortingIndex < b->Settings().sortingIndex;
                     });
    // Going upwards, positions below i are already final, since moving an item down to i only
    // shifts later siblings. Children created with indexes 30, 10, 20 become 10, 30, 20, then 10,
    // 20, 30, and the third needs no move.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Engine::Transform* t = _items[i]->transform();
        if (t->GetSiblingIndex() != static_cast<int>(i)) {
            t->SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void EventPreparationItemsContainer::OnOrientationChanged() {
    // Hidden items are resized as well, because GetItem can activate one later without computing
    // its size.
    for (EventPreparationItem* item : _items) {
        item->CalculateSizeDelta();
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
