/*
 * Builds the look of a hint line and changes its colour and end fades. CreateTemplate makes one
 * hidden object with a coloured image and, through Fade, two hidden child strips, then keeps
 * handles to the three images. The other methods go through those handles and skip a part whose
 * handle is empty.
 */
#include "game_ui/window/hint_lines/HintLineView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

namespace Corvane::Tallyrun::GameUi {

using namespace Corvane::Engine;

void HintLineView::DescribeCopy(CopyDescription<HintLineView>& d) {
    d.Reference(&HintLineView::_image)
        .Reference(&HintLineView::_fadeLeft)
        .Reference(&HintLineView::_fadeRight);
}

namespace {
// A fade over one end: the board's background colour going clear.
Engine::Image* Fade(Transform* line, const char* name, Vector2 anchor, Vector2 pivot) {
    GameObject* fade = GameObject::Create(name, line);
    RectTransform* rect = fade->rectTransform();
    rect->SetAnchorMin({anchor.x, 0});
    rect->SetAnchorMax({anchor.x, 1});
    rect->SetPivot(pivot);
    rect->SetSizeDelta({24, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = fade->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0.957f, 0.965f, 0.98f, 0.85f));
    image->SetRaycastTarget(false);
    fade->SetActive(false);
    return image;
}
} // namespace

HintLineView* HintLineView::CreateTemplate(Transform* parent, Engine::Color color, float height) {
    GameObject* object = GameObject::Create("HintLine", parent);
    RectTransform* rect = object->rectTransform();
    // Positions count from the parent's top left corner. The width stays 0 here; only the
    // thickness is set.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, height});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    auto* view = object->AddComponent<HintLineView>();
    view->_image = image;
    view->_fadeLeft = Fade(object->transform(), "FadeLeft", {0, 0.5f}, {0, 0.5f});
    view->_fadeRight = Fade(object->transform(), "FadeRight", {1, 0.5f}, {1, 0.5f});
    object->SetActive(false);
    return view;
}

Engine::Color HintLineView::Color() const {
    const Engine::Image* image = _image.Get();
    return image ? image->color() : Engine::Color();
}

void HintLineView::SetColor(Engine::Color color) {
    if (Engine::Image* image = _image.Get()) {
        image->SetColor(color);
    }
}

// Both sides are set on each call, so a fade from an earlier use does not linger.
void HintLineView::SetFaded(bool fadedLeft, bool fadedRight) {
    if (Engine::Image* left = _fadeLeft.Get()) {
        left->gameObject()->SetActive(fadedLeft);
    }
    if (Engine::Image* right = _fadeRight.Get()) {
        right->gameObject()->SetActive(fadedRight);
    }
}

} // namespace Corvane::Tallyrun::GameUi
