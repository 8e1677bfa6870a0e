/*
 * Supplies the building blocks of the gallery's pages: rectangles, fills, labels, view roots and
 * canvases. The small helpers create an object or add a component to one they are given, and
 * return the part the caller goes on to set up. StartWindowsManager goes further and returns a
 * manager that is ready to open windows, provided its templates have been registered under the
 * names passed in.
 */
#include "ui/gallery/PageParts.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicFixers.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <memory>

namespace Corvane::Gallery {

using namespace Corvane::Engine;

// The anchors are set before the offsets, which are measured from them. For example, anchors {0,
// 1} and {1, 1} with offsets {0, -72} and {0, 0} give a band 72 high along the parent's top edge.
RectTransform* Box(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 offsetMin, Vector2 offsetMax) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

RectTransform* Panel(const char* name, Transform* parent, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Graphic>()->SetColor(color);
    return go->rectTransform();
}

RectTransform* Stretched(const char* name, Transform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// With both anchors on one point the size delta is the size itself. Anchor and pivot {0.5, 1} with
// at {0, -80} put the middle of the top edge 80 below that of the parent.
RectTransform* Placed(const char* name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                      Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

Image* Fill(RectTransform* rect, Color color, bool rounded) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // Slicing keeps the sprite's corners in shape at any size. If the theme has no such sprite,
    // the image gets a null one and keeps its colour.
    if (rounded) {
        image->SetSprite(Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr));
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

TextComponent* Label(RectTransform* rect, const std::string& text, float size, Color color,
                     TextAlignmentOptions alignment, bool wrap) {
    auto* label = rect->gameObject()->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(wrap);
    label->SetColor(color);
    label->SetText(text);
    rect->gameObject()->AddComponent<Localization::TextArabicFixer>();
    return label;
}

GameObject* MirroredViewRootObject(const char* name, Transform* parent) {
    GameObject* go = ViewRootObject(name, parent);
    go->AddComponent<Localization::TransformArabicFixer>();
    return go;
}

GameObject* ViewRootObject(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->rectTransform()->Stretch();
    go->AddComponent<Canvas>();
    // The raycaster starts switched off, so a new view takes no pointer input until its window
    // enables it.
    go->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    return go;
}

GameObject* PageCanvas(const char* name) {
    GameObject* canvasObject = GameObject::Create(name);
    // Switched off before any component is added, so what the caller builds below it stays
    // inactive until the caller activates the root.
    canvasObject->SetActive(false);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    // Expand takes the smaller of the two scales, so the canvas is never smaller than the
    // reference. A 750 x 667 screen has the scales 2 and 1; with 1 the canvas is 750 x 667.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    return canvasObject;
}

VaneUI::WindowsManager*
StartWindowsManager(const char* name, std::initializer_list<const char*> windows,
                    std::shared_ptr<Localization::ILocalizationListener> localization) {
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    // Windows are added by template name, and to the phone set only.
    for (const char* window : windows)
        settings->Phone().AddWindow(TemplateReference::ByName(window));
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    auto* manager = root->AddComponent<VaneUI::WindowsManager>();
    root->AddComponent<VaneUI::DefaultBackButtonListener>();
    // The reference resolution by device kind and orientation.
    root->AddComponent<VaneUI::CanvasScalerUtil>();
    // The settings are in place before Initialize, which comes last, once the scaler and the back
    // button listener are also on the object.
    manager->SetSettings({settings});
    manager->Initialize(std::move(localization));
    return manager;
}

} // namespace Corvane::Gallery
