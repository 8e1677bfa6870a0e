/*
 * Builds the object tree of a cell in code: a root with a background child and a digit child, then
 * the view component that points at them. The root is placed by its parent's corner, the
 * background is sized by the view, and the digit follows the root's size.
 */
#include "game_ui/board/cells/CellViewTemplate.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "game_ui/board/cells/CellView.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
// Hands the pointer back so that a check and an assignment fit in one expression.
template <typename T> T* Required(T* part, const char* name) {
    if (!part) {
        throw Base::InvalidOperationException(std::string("The cell view template has no ") + name + ".");
    }
    return part;
}
} // namespace

CellView* CellViewTemplate::Create(Engine::Transform* parent,
                                   const std::shared_ptr<Engine::Sprite>& background) {
    Engine::GameObject* root = Engine::GameObject::Create("CellView", parent);
    Engine::RectTransform* rect = root->rectTransform();
    // Equal anchors make a fixed point, so the size delta set later by SetRectSize is the real
    // size; the centred pivot makes the position that of the cell's middle.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0.5f, 0.5f});

    Engine::GameObject* backgroundObject = Engine::GameObject::Create("Background", root->transform());
    auto* backgroundImage = backgroundObject->AddComponent<Engine::Image>();
    if (background) {
        backgroundImage->SetSprite(background);
        backgroundImage->SetType(Engine::Image::Type::Sliced);
    }
    Engine::RectTransform* backgroundRect = backgroundObject->rectTransform();
    backgroundRect->SetAnchorMin({0.5f, 0.5f});
    backgroundRect->SetAnchorMax({0.5f, 0.5f});

    // Created after the background, so as the later sibling it is drawn on top.
    Engine::GameObject* numberObject = Engine::GameObject::Create("Number", root->transform());
    auto* numberImage = numberObject->AddComponent<Engine::Image>();
    // Touches on the digit fall through to the background, which is the raycast graphic.
    numberImage->SetRaycastTarget(false);
    Engine::RectTransform* numberRect = numberObject->rectTransform();
    // Stretches over 15% to 85% of the root with no extra size: a cell of 100 units gets a digit
    // area of 70.
    numberRect->SetAnchorMin({0.15f, 0.15f});
    numberRect->SetAnchorMax({0.85f, 0.85f});
    numberRect->SetSizeDelta({0, 0});

    auto* view = root->AddComponent<CellView>();
    view->Raycast = Required(backgroundImage, "raycast graphic");
    view->Background = Required(backgroundImage, "background");
    view->BackgroundRectTransform = Required(backgroundRect, "background rectangle");
    view->RectTransform = Required(rect, "rectangle");
    view->NumberImage = Required(numberImage, "number image");
    return view;
}

} // namespace Corvane::Tallyrun::GameUi
