/*
 * Builds a two-image copy of a cell and keeps it equal to a live cell view. Create only assembles
 * the objects; Setup picks the view and matches the digit's layout once, and UpdateCell then
 * repeats the changing parts each frame. The view is held through a handle, so the copy neither
 * owns it nor keeps it alive.
 */
#include "game_ui/board/copies/CellViewCopy.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "game_ui/board/cells/CellView.h"

namespace Corvane::Tallyrun::GameUi {

CellViewCopy* CellViewCopy::Create(Engine::Transform* parent,
                                   const std::shared_ptr<Engine::Sprite>& background) {
    Engine::GameObject* root = Engine::GameObject::Create("CellViewCopy", parent);
    Engine::RectTransform* rect = root->rectTransform();
    // All anchors meet in the centre, so the size delta set in UpdateCell is the copy's full size
    // whatever the parent's size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});

    Engine::GameObject* backgroundObject = Engine::GameObject::Create("Background", root->transform());
    auto* backgroundImage = backgroundObject->AddComponent<Engine::Image>();
    backgroundImage->SetRaycastTarget(false);
    if (background) {
        backgroundImage->SetSprite(background);
        backgroundImage->SetType(Engine::Image::Type::Sliced);
    }
    backgroundObject->rectTransform()->Stretch();

    // Setup gives the digit the mirrored view's proportions.
    Engine::GameObject* numberObject = Engine::GameObject::Create("Number", root->transform());
    auto* numberImage = numberObject->AddComponent<Engine::Image>();
    numberImage->SetRaycastTarget(false);

    auto* copy = root->AddComponent<CellViewCopy>();
    copy->_background = backgroundImage;
    copy->_number = numberImage;
    copy->_rectTransform = rect;
    return copy;
}

void CellViewCopy::Setup(CellView* cellView) {
    if (!cellView) {
        throw Base::ArgumentNullException("cellView");
    }
    _cellView = cellView;
    const Engine::RectTransform* digit = cellView->NumberImage->rectTransform();
    Engine::RectTransform* copyDigit = _number->rectTransform();
    // Anchors are taken along with the size delta, so the digit keeps its proportions when the
    // copy's size changes. Later changes to the view's digit layout are not followed until the
    // next Setup.
    copyDigit->SetAnchorMin(digit->anchorMin());
    copyDigit->SetAnchorMax(digit->anchorMax());
    copyDigit->SetSizeDelta(digit->sizeDelta());
    copyDigit->SetAnchoredPosition(digit->anchoredPosition());
    UpdateCell();
}

void CellViewCopy::UpdateCell() {
    // The handle gives null both after Release and once the view is destroyed; the images then
    // stay as they are.
    const CellView* view = _cellView.Get();
    if (!view) {
        return;
    }
    _background->SetColor(view->Background->color());
    _number->SetColor(view->NumberImage->color());
    _number->SetSprite(view->NumberImage->sharedSprite());
    _number->SetEnabled(view->NumberImage->enabled());
    _rectTransform->SetPosition(view->RectTransform->position());
    // The view's real rectangle is read, not its size delta, which depends on the view's own
    // anchors.
    _rectTransform->SetSizeDelta(view->RectTransform->rect().size());
}

void CellViewCopy::Release() {
    _cellView = nullptr;
}

} // namespace Corvane::Tallyrun::GameUi
