#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPlayerEntryGift;

// One flying gift: its canvas orders it, its shadow shows on the first only,
// and it shows the prize picture of the gift it flies to.
class TournamentsFlyGiftAnimationItem : public Engine::Behaviour {
public:
    struct Parts {
        Engine::CanvasGroup* Group = nullptr;
        Engine::GameObject* Shadow = nullptr;
        // The prize picture, shown once it is given; may be null.
        Engine::Image* GiftImage = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<TournamentsFlyGiftAnimationItem>& d);

    void Setup(const Parts& parts);
    // Override sorting for an order of 0 or more.
    void SetSortingOrder(int order);
    void SetShadowState(bool state);
    // Null: the template's own drawing.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    int SortingOrder() const { return _sortingOrder; }
    Engine::RectTransform* Rt() const { return rectTransform(); }
    Engine::CanvasGroup* CanvasGroup() const { return _group.Get(); }

private:
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<Engine::GameObject> _shadow;
    Engine::Handle<Engine::Image> _image;
    int _sortingOrder = 0;
};

// The gifts flying from one starting point (where the item builder places
// an item under this object) to the prize rows, all landing together; each
// row's gift appears as its item lands. The items live until the sequence
// ends or is completed.
class TournamentsFlyGiftAnimation : public Engine::Behaviour {
public:
    using ItemBuilder = std::function<TournamentsFlyGiftAnimationItem*(Engine::Transform* parent)>;

    static void DescribeCopy(Engine::CopyDescription<TournamentsFlyGiftAnimation>& d);

    void Setup(ItemBuilder buildItem) { _buildItem = std::move(buildItem); }
    // `gifts` by place, first place first.
    Engine::Sequence CreateFlyAnimation(const std::vector<LeaderboardPlayerEntryGift*>& gifts,
                                        int sortingOrder);
    const std::vector<Engine::Handle<TournamentsFlyGiftAnimationItem>>& Items() const { return _items; }

private:
    ItemBuilder _buildItem;
    std::vector<Engine::Handle<TournamentsFlyGiftAnimationItem>> _items;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
