/*
 * Builds the objects that make up the drag line and recolours them. Create nests the line image
 * and its two corners under one line root, so moving, turning or sizing that root carries all
 * three along. ChangeColorTween writes two colours to the line's material and to the corners, and
 * DragLineGradient reads the same two material colours when it modifies the line's mesh.
 */
#include "game_ui/board/drag/BoardViewDragLineView.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/copies/CellViewCopy.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

namespace {

Engine::Image* Corner(const char* name, Engine::Transform* parent, float anchorX) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* image = object->AddComponent<Engine::Image>();
    // The drag looks up the cell under the pointer by raycast, so the line's own images must not
    // be hit instead.
    image->SetRaycastTarget(false);
    Engine::RectTransform* rect = object->rectTransform();
    // The anchors span the line root's full height at one end, so a corner follows the line's
    // length and thins with it as it shrinks. The centred pivot leaves half the corner beyond the
    // end.
    rect->SetAnchorMin({anchorX, 0});
    rect->SetAnchorMax({anchorX, 1});
    rect->SetPivot({0.5f, 0.5f});
    // As wide as the line is thick, so the ends look squared off at any angle.
    rect->SetSizeDelta({8, 0});
    return image;
}

} // namespace

BoardViewDragLineView* BoardViewDragLineView::Create(Engine::Transform* parent,
                                                     const std::shared_ptr<Engine::Sprite>& cellBackground) {
    Engine::GameObject* root = Engine::GameObject::Create("DragLine", parent);
    root->rectTransform()->Stretch();

    Engine::GameObject* lineRootObject = Engine::GameObject::Create("LineRoot", root->transform());
    Engine::RectTransform* lineRoot = lineRootObject->rectTransform();
    lineRoot->SetPivot({0.5f, 0.5f});

    Engine::GameObject* lineObject = Engine::GameObject::Create("Line", lineRoot);
    auto* line = lineObject->AddComponent<Engine::Image>();
    line->SetRaycastTarget(false);
    lineObject->rectTransform()->Stretch();
    // The gradient finds its graphic with GetComponent, so it has to sit on the same object as the
    // line image.
    lineObject->AddComponent<DragLineGradient>();

    auto* view = root->AddComponent<BoardViewDragLineView>();
    view->_lineRoot = lineRoot;
    view->_dragLine = line;
    view->_leftCorner = Corner("LeftCorner", lineRoot, 0);
    view->_rightCorner = Corner("RightCorner", lineRoot, 1);
    // The copies come after the line, so they are drawn above it.
    view->_from = CellViewCopy::Create(root->transform(), cellBackground);
    view->_to = CellViewCopy::Create(root->transform(), cellBackground);
    view->_from->gameObject()->SetActive(false);
    view->_to->gameObject()->SetActive(false);
    return view;
}

// Called on each drag event that has a start cell view, so Setup runs repeatedly for the same cell
// before one ReleaseFrom.
void BoardViewDragLineView::SetCellFrom(CellView* view) {
    _from->gameObject()->SetActive(true);
    _from->Setup(view);
}

void BoardViewDragLineView::SetCellTo(CellView* view) {
    _to->gameObject()->SetActive(true);
    _to->Setup(view);
}

void BoardViewDragLineView::ReleaseFrom() {
    _from->gameObject()->SetActive(false);
    _from->Release();
}

void BoardViewDragLineView::ReleaseTo() {
    _to->gameObject()->SetActive(false);
    _to->Release();
}

// The first call settles which material is used and later calls return that one. A created
// material is also set on the image, because ModifyMesh looks for it there.
Engine::Material& BoardViewDragLineView::LineMaterial() {
    if (!_material) {
        _material = _dragLine->material();
        if (!_material) {
            _material = Engine::Material::Create(Engine::Material::FourColorGradientShader);
            _dragLine->SetMaterial(_material);
        }
    }
    return *_material;
}

Engine::Tween BoardViewDragLineView::ChangeColorTween(Engine::Color color1, Engine::Color color2) {
    Engine::Material& material = LineMaterial();
    // The start colours are taken now, not when the tween first runs, so a change made in between
    // would be overwritten.
    const Engine::Color from1 = material.GetColor(ColorGradient1);
    const Engine::Color from2 = material.GetColor(ColorGradient2);
    Engine::Material* target = &material;
    Engine::Image* left = _leftCorner;
    Engine::Image* right = _rightCorner;
    // From a red of 0.698 to 0.141, half way gives 0.4195. Each corner takes the colour of its own
    // end of the gradient, so the joins do not show a step. The link ties the tween to this
    // object, whose images it writes to.
    return Engine::Tweens::Value(0.0f, 1.0f, ColorChangeDuration,
                                 [=](float t) {
                                     const Engine::Color c1 = Engine::Color::Lerp(from1, color1, t);
                                     const Engine::Color c2 = Engine::Color::Lerp(from2, color2, t);
                                     target->SetColor(ColorGradient1, c1);
                                     target->SetColor(ColorGradient2, c2);
                                     left->SetColor(c1);
                                     right->SetColor(c2);
                                 })
        .SetLink(gameObject());
}

void DragLineGradient::ModifyMesh(Engine::VertexHelper& vh) {
    const auto* graphic = GetComponent<Engine::Graphic>();
    // Without a material there are no gradient colours to read, so the mesh stays as it is.
    if (!graphic || !graphic->material()) {
        return;
    }
    const Engine::Material& material = *graphic->material();
    const Engine::Color c1 = material.GetColor(BoardViewDragLineView::ColorGradient1);
    const Engine::Color c2 = material.GetColor(BoardViewDragLineView::ColorGradient2);
    const Engine::Rect rect = graphic->rectTransform()->rect();
    for (Engine::UIVertex& v : vh.vertices()) {
        // With rect.x at -100 and a width of 200, a vertex at x = 50 gets t = 0.75. A line of zero
        // length, as at the start of a drag, takes the first colour instead of dividing by zero.
        const float t = rect.width > 0 ? std::clamp((v.position.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
        const Engine::Color c = Engine::Color::Lerp(c1, c2, t);
        // The gradient shader mixes four corner colours; all four are this
        // vertex's, so the colour follows the vertex whatever its uv.
        v.uv1 = {c.r, c.g, c.b, c.r};
        // The last components of uv1, uv2 and uv3 are c.r, c.g and c.b, which together make the
        // fourth corner colour. Alpha is not passed on.
        v.uv2 = {c.r, c.g, c.b, c.g};
        v.uv3 = {c.r, c.g, c.b, c.b};
    }
}

} // namespace Corvane::Tallyrun::GameUi
