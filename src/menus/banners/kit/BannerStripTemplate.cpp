/*
 * Builds one strip as three nested objects: a root with the scroll view and size controller, a
 * viewport with the mask and scroller, and a content row with the layout group. Parents come first
 * because each child is created under its parent's transform. The two Setup calls come last
 * because they take the parts built before them.
 */
#include "menus/banners/kit/BannerStripTemplate.h"

#include "engine/Color.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/render/RectMask2D.h"
#include "menus/banners/kit/BannerScroller.h"
#include "menus/banners/kit/BannerSizeController.h"
#include "menus/banners/kit/IBannerShowLogic.h"

namespace Corvane::BannerScrolling {

namespace {

// With the anchors on the parent's corners, a zero size delta gives exactly the parent's size, and
// the rectangle follows when the parent is resized.
Engine::RectTransform* Stretch(Engine::GameObject* object) {
    Engine::RectTransform* rect = object->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

} // namespace

BannerStripParts MakeBannerStrip(Engine::Transform* parent,
                                 const SerializedValue<BannerScrollSettings>& regular,
                                 const SerializedValue<BannerScrollSettings>& small) {
    BannerStripParts parts;
    Engine::GameObject* root = Engine::GameObject::Create("BannerStrip", parent);
    parts.Root = Stretch(root);
    parts.ScrollView = root->AddComponent<Engine::ScrollRect>();
    parts.ScrollView->SetHorizontal(true);
    parts.ScrollView->SetVertical(false);
    parts.ScrollView->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    parts.ScrollView->SetInertia(false);

    Engine::GameObject* viewport = Engine::GameObject::Create("Viewport", root->transform());
    parts.Viewport = Stretch(viewport);
    // Clear, but a raycast target: drags anywhere on the strip reach it.
    viewport->AddComponent<Engine::Graphic>()->SetColor(Engine::Color(0, 0, 0, 0));
    viewport->AddComponent<Engine::RectMask2D>();
    parts.ScrollView->SetViewport(parts.Viewport);

    Engine::GameObject* content = Engine::GameObject::Create("Content", viewport->transform());
    Engine::RectTransform* contentRect = content->rectTransform();
    // The anchors meet at the middle horizontally, leaving the width to the size fitter, but span
    // the parent's full height. The centred pivot lets the row grow equally to both sides.
    contentRect->SetAnchorMin({0.5f, 0});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 0.5f});
    contentRect->SetSizeDelta({0, 0});
    parts.Content = content->AddComponent<Engine::HorizontalLayoutGroup>();
    parts.Content->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // The group sizes the slots itself; with force expand off, spare room is not shared out among
    // them.
    parts.Content->SetChildControlWidth(true);
    parts.Content->SetChildControlHeight(true);
    parts.Content->SetChildForceExpandWidth(false);
    parts.Content->SetChildForceExpandHeight(false);
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    parts.ScrollView->SetContent(contentRect);

    parts.Scroller = viewport->AddComponent<BannerScroller>();
    parts.Scroller->Setup(parts.Viewport, parts.ScrollView, parts.Viewport, parts.Content);
    parts.SizeController = root->AddComponent<BannerSizeController>();
    // Measures the root, not the content: the content's width depends on the slot sizes and
    // padding computed from this area, so measuring it would feed the result back into itself.
    parts.SizeController->Setup(parts.Content, parts.Root, regular, small);
    return parts;
}

} // namespace Corvane::BannerScrolling
