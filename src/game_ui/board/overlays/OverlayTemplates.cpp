/*
 * Builds the object trees of five board overlays: each function creates a root under the given
 * parent, adds tinted images, attaches the overlay's component and hands it the parts it will
 * animate. Nothing is kept between calls, so a builder's whole result is the new tree and the
 * returned component. The small helpers fix the conventions that the builders share: how a null
 * sprite is treated, how a rectangle is anchored and sized, and how a required part is checked.
 * Positions, scales and fades after creation are left to the components.
 */
#include "game_ui/board/overlays/OverlayTemplates.h"

#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "game_ui/board/overlays/CellViewHintWaveAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Vector2;

// Shared tint of the stars in the plain match overlay, of every image in the coloured one and of
// the line.
constexpr Color Blue{0, 0.5f, 0.95f, 1};

// With a null sprite both the sprite and the type stay at the image's defaults, so `sliced`
// matters only when there is a picture. The colour is applied either way, which is why an overlay
// without sprites still shows in its tint.
Image* AddImage(GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite, bool sliced, Color color) {
    auto* image = object->AddComponent<Image>();
    if (sprite) {
        image->SetSprite(sprite);
        image->SetType(sliced ? Image::Type::Sliced : Image::Type::Simple);
    }
    image->SetColor(color);
    // Overlays lie over cells the player touches, so their images must not take the pointer input.
    image->SetRaycastTarget(false);
    return image;
}

// A rectangle of `size` anchored and pivoted at `anchor` of its parent.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = object->rectTransform();
    // Equal minimum and maximum anchors pin the rectangle to one point, so the size delta is its
    // full size and does not depend on the parent's. The pivot is a separate argument and is the
    // centre by default: a piece anchored at a corner is measured from its own middle, not from
    // its own corner.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
}

// The new object is stretched over its parent, so it follows the cell's size without being resized
// by hand.
GameObject* Filling(const char* name, Engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->rectTransform()->Stretch();
    return object;
}

// Returns the pointer it was given, so the check can wrap an argument in place, before the
// component ever receives a null.
template <typename T> T* RequiredPart(T* part) {
    if (!part) {
        throw Base::ArgumentNullException("parts");
    }
    return part;
}

} // namespace

CellViewSelectAnimationOverlay* OverlayTemplates::CreateSelect(Engine::Transform* parent,
                                                               const OverlaySprites& sprites) {
    GameObject* root = Filling("CellViewSelectAnimationOverlay", parent);
    auto* overlay = root->AddComponent<CellViewSelectAnimationOverlay>();
    overlay->SetImage(RequiredPart(AddImage(root, sprites.Rounded, true, Color::white())));
    return overlay;
}

CellViewHintWaveAnimationOverlay* OverlayTemplates::CreateHintWave(Engine::Transform* parent,
                                                                   const OverlaySprites& sprites) {
    GameObject* root = Filling("CellViewHintWaveAnimationOverlay", parent);
    auto* overlay = root->AddComponent<CellViewHintWaveAnimationOverlay>();
    overlay->SetImage(RequiredPart(AddImage(root, sprites.Rounded, true, Color::white())));
    return overlay;
}

CellViewMatchAnimationOverlay* OverlayTemplates::CreateMatch(Engine::Transform* parent,
                                                             const OverlaySprites& sprites) {
    GameObject* root = Filling("CellViewMatchAnimationOverlay", parent);
    GameObject* backgroundObject = Filling("Background", root->transform());
    Image* background = AddImage(backgroundObject, sprites.Rounded, true, Color(0.7f, 0.87f, 1, 1));
    GameObject* scalerObject = GameObject::Create("Particles", root->transform());
    // A square of fixed side centred in the cell. The particles are its children, so whatever is
    // done to this one rectangle carries over to all eight of them.
    RectTransform* scaler =
        Place(scalerObject, {0.5f, 0.5f},
              {CellViewMatchAnimationOverlay::ScalerWidth, CellViewMatchAnimationOverlay::ScalerWidth});
    std::array<Image*, 8> particles{};
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Indices 0 to 4 are stars and 5 to 7 are circles. Both kinds use the same particle sprite
        // and differ in size, tint and object name. The array is passed on in this order, so
        // moving the boundary changes which indices hold which kind.
        const bool star = i < 5;
        GameObject* particle = GameObject::Create(star ? "Star" : "Circle", scalerObject->transform());
        Place(particle, {0, 0}, star ? Vector2{7, 7} : Vector2{5, 5});
        particles[i] = AddImage(particle, sprites.Particle, false, star ? Blue : Color(0.45f, 0.7f, 1, 1));
    }
    auto* overlay = root->AddComponent<CellViewMatchAnimationOverlay>();
    overlay->SetParts(background, scaler, particles);
    return overlay;
}

CellViewMatchAnimationOverlayNew* OverlayTemplates::CreateMatchNew(Engine::Transform* parent,
                                                                   const OverlaySprites& sprites) {
    const Vector2 side = CellViewMatchAnimationOverlayNew::_DefaultSize;
    GameObject* root = GameObject::Create("CellViewMatchAnimationOverlayNew", parent);
    // Unlike the overlays that fill a cell, this one has a fixed size and hangs from the parent's
    // top-left corner, {0, 1}, so that it can be positioned across the whole cells rectangle.
    Place(root, {0, 1}, side);
    CellViewMatchAnimationOverlayNew::Parts parts;
    parts.Background = AddImage(Filling("Background", root->transform()), sprites.Rounded, true, Blue);
    // The background is listed twice on purpose of use: as a part of its own and as the first of
    // the graphics that are coloured together. The groups below append their pieces after it, ten
    // images in the end (1 + 4 + 2 + 2 + 1).
    parts.ColoredGraphics.push_back(parts.Background);

    // A group grows from nothing to the overlay's side; its images sit on
    // its edges, so they spread out as it grows.
    const auto group = [&](const char* name, std::initializer_list<std::pair<Vector2, Vector2>> pieces) {
        GameObject* object = GameObject::Create(name, root->transform());
        Place(object, {0.5f, 0.5f}, side);
        auto* canvasGroup = object->AddComponent<Engine::CanvasGroup>();
        for (const auto& [anchor, size] : pieces) {
            GameObject* piece = GameObject::Create("Piece", object->transform());
            Place(piece, anchor, size);
            parts.ColoredGraphics.push_back(AddImage(piece, sprites.Particle, false, Blue));
        }
        return canvasGroup;
    };
    // Each pair is an anchor within the group and a size: {1, 0.5} is the middle of the right
    // edge, {0, 1} the top-left corner. Stars take all four corners, the diagonal arrows two
    // opposite ones.
    parts.Stars = group("Stars", {{{0, 0}, {6, 6}}, {{1, 0}, {5, 5}}, {{0, 1}, {5, 5}}, {{1, 1}, {6, 6}}});
    parts.ArrowsHorizontal = group("ArrowsHorizontal", {{{0, 0.5f}, {9, 4}}, {{1, 0.5f}, {9, 4}}});
    parts.ArrowsDiagonal = group("ArrowsDiagonal", {{{0, 1}, {7, 7}}, {{1, 0}, {7, 7}}});
    parts.ArrowsRowToRow = group("ArrowsRowToRow", {{{1, 0.5f}, {11, 5}}});
    auto* overlay = root->AddComponent<CellViewMatchAnimationOverlayNew>();
    overlay->SetParts(parts);
    return overlay;
}

CellViewMatchAnimationLine* OverlayTemplates::CreateLine(Engine::Transform* parent,
                                                         const OverlaySprites& sprites) {
    GameObject* root = GameObject::Create("CellViewMatchAnimationLine", parent);
    // The line starts with no width, so it covers nothing until its length is set; only its height
    // is given here.
    Place(root, {0, 1}, {0, CellViewMatchAnimationLine::_ScaleFrom});
    auto* line = root->AddComponent<CellViewMatchAnimationLine>();
    line->SetImage(RequiredPart(AddImage(root, sprites.Line, true, Blue)));
    return line;
}

} // namespace Corvane::Tallyrun::GameUi
