/*
 * Builds the hidden template objects that the two sparkle factories take, in the order of
 * AnimationType. Sparkle makes the common tree: an outer object, a stretched root with a canvas
 * group, and one image per star. On top of it BuildAnimators adds an animator component to each
 * tree, while BuildViews adds a plain ViewStars for group animation. Both hand the root and the
 * star images over to the component they add.
 */
#include "economy/ui/views/stars/StarsTemplates.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"

#include <vector>

namespace Corvane::Tallyrun::Boosters::StarsTemplates {

namespace {

// Size is used for both width and height, and Angle turns the star about the z axis, in degrees.
struct StarPlace {
    Engine::Vector2 Position;
    float Size;
    float Angle;
};

// Where each shape's stars sit over a cell, in stage order.
const std::vector<StarPlace> Shapes[4] = {
    {{{10, 10}, 16, -15}},
    {{{-10, 10}, 16, 15}},
    {{{10, 10}, 15, 0}, {{-9, -8}, 12, 0}},
    {{{9, 11}, 14, 0},
     {{-11, -6}, 10, 0},
     {{-8, 12}, 12, 0},
     {{12, -9}, 11, 0},
     {{0, 14}, 9, 0},
     {{-13, 4}, 13, 0}},
};
const Engine::Color StarColor{1, 0.93f, 0.6f, 1};

// The sparkle's object: its root group (hidden) and its stars.
Engine::GameObject* Sparkle(const char* name, Engine::Transform* parent, const std::vector<StarPlace>& places,
                            const std::shared_ptr<Engine::Sprite>& sprite, Engine::CanvasGroup** root,
                            std::vector<Engine::Handle<Engine::Image>>* stars) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->rectTransform()->SetSizeDelta({0, 0});
    Engine::GameObject* rootObject = Engine::GameObject::Create("Root", go->transform());
    rootObject->rectTransform()->Stretch();
    *root = rootObject->AddComponent<Engine::CanvasGroup>();
    (*root)->SetBlocksRaycasts(false);
    // Creation order sets each star's index, and StarsShapes::Stages refers to stars by that
    // index. Reordering the places of the six-star shape would change which two stars form the
    // opening pair.
    for (const StarPlace& place : places) {
        Engine::GameObject* star = Engine::GameObject::Create("Star", rootObject->transform());
        star->rectTransform()->SetSizeDelta({place.Size, place.Size});
        star->rectTransform()->SetAnchoredPosition(place.Position);
        star->transform()->SetLocalEulerAngles({0, 0, place.Angle});
        auto* image = star->AddComponent<Engine::Image>();
        image->SetColor(StarColor);
        // Together with the canvas group's setting, this keeps the sparkle from catching touches
        // meant for the cell beneath.
        image->SetRaycastTarget(false);
        // Without a sprite the image keeps its colour and size and simply has none assigned.
        if (sprite) {
            image->SetSprite(sprite);
        }
        stars->emplace_back(image);
    }
    // Root and outer object are switched off separately, so activating the outer one alone still
    // shows no stars.
    rootObject->SetActive(false);
    go->SetActive(false);
    return go;
}

// T must derive from ViewStarsAnimator and let this function reach `_root` and `_stars`. Both are
// filled in only after AddComponent returns, so T cannot count on them while it is being added.
template <typename T>
ViewStarsAnimator* Animator(const char* name, Engine::Transform* parent, const std::vector<StarPlace>& places,
                            const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::CanvasGroup* root = nullptr;
    std::vector<Engine::Handle<Engine::Image>> stars;
    Engine::GameObject* go = Sparkle(name, parent, places, sprite, &root, &stars);
    auto* animator = go->AddComponent<T>();
    animator->_root = root;
    animator->_stars = std::move(stars);
    return animator;
}

} // namespace

StarTemplates BuildAnimators(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& star) {
    StarTemplates templates;
    // Array position is the pool index, so this order must follow AnimationType. The first two
    // share one animator type and differ only in placement: (10, 10) turned by -15 against (-10,
    // 10) turned by 15.
    templates.Animators = {Animator<CellViewStarsAnimatorType1Star>("StarsRight", parent, Shapes[0], star),
                           Animator<CellViewStarsAnimatorType1Star>("StarsLeft", parent, Shapes[1], star),
                           Animator<CellViewStarsAnimatorType2Star>("Stars2", parent, Shapes[2], star),
                           Animator<CellViewStarsAnimatorType6Star>("Stars6", parent, Shapes[3], star)};
    return templates;
}

std::array<ViewStars*, 4> BuildViews(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& star) {
    std::array<ViewStars*, 4> views{};
    const char* const names[4] = {"StarViewRight", "StarViewLeft", "StarView2", "StarView6"};
    // The same order as above, which the grouped factory also relies on when it pairs template i
    // with the stages of group i.
    for (int i = 0; i < 4; ++i) {
        Engine::CanvasGroup* root = nullptr;
        std::vector<Engine::Handle<Engine::Image>> stars;
        Engine::GameObject* go = Sparkle(names[i], parent, Shapes[i], star, &root, &stars);
        auto* view = go->AddComponent<ViewStars>();
        view->Root = root;
        view->Stars = std::move(stars);
        views[i] = view;
    }
    return views;
}

} // namespace Corvane::Tallyrun::Boosters::StarsTemplates
