/*
 * Builds the object trees of the popup templates in code. A builder makes a Root, puts its popup
 * component on it and passes both to MakeFrame, then hangs blocks, texts, buttons and the cross on
 * the frame's body. Node makes the objects below the root, and Themed supplies their colours.
 * BoundTo wraps a builder so that the finished popup is handed its services, and AddPopup lists a
 * template by name in the scene settings.
 */
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Core::CommonPopupTemplateParts {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

namespace {

// The size is a delta on the span between the anchors: with equal anchors it is the plain size,
// while {0, 0} to {1, 1} adds it to the parent's size, so the default {0, 0} fills the parent.
RectTransform* Node(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                    Engine::Vector2 anchorMax, Engine::Vector2 size = {0, 0},
                    Engine::Vector2 position = {0, 0}) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

// Reads the theme at each call and caches nothing; the fallback applies only when the key has no
// colour at all.
Color Themed(std::string_view key, Color otherwise) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(otherwise);
}

Engine::Image* Rounded(RectTransform* rect, Color color, bool raycast) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetSprite(Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr));
    // Sliced keeps the sprite's corners at their own size when the rect stretches, so one sprite
    // serves both bodies and buttons.
    image->SetType(Engine::Image::Type::Sliced);
    image->SetRaycastTarget(raycast);
    return image;
}

Color TitleColor() {
    return Themed("um_ev_core_popup_title", Color::FromBytes(0x1E, 0x24, 0x33));
}
Color TextColor() {
    return Themed("um_ev_core_popup_text", Color::FromBytes(0x4A, 0x50, 0x60));
}
Color ButtonFill() {
    return Themed("um_ev_core_popup_btn_bg", Color::FromBytes(0x2F, 0x80, 0xED));
}
Color ButtonText() {
    return Themed("um_ev_core_popup_btn_text", Color::white());
}
Color EmptyButtonFill() {
    return Themed("um_ev_core_popup_btn_empty_bg", Color::FromBytes(0xD9, 0xE2, 0xF2));
}

void AddPopup(VaneUI::UiSceneSettings& settings, const char* name) {
    settings.Phone().AddViewController(Engine::TemplateReference::ByName(name));
    settings.Tablet().AddViewController(Engine::TemplateReference::ByName(name));
}

Engine::TemplateBuilder BoundTo(IEventsFramework* events, Engine::GameObject* (*build)(Engine::Transform*)) {
    if (!events)
        return build;
    // The lambda keeps the raw pointer and uses it each time it builds a popup. The root is used
    // straight away, so `build` must not return null.
    return [events, build](Engine::Transform* parent) {
        Engine::GameObject* root = build(parent);
        if (auto* popup = root->GetComponent<CommonEventCorePopupVcBase>())
            popup->SetUi(&events->Ui());
        // Separate checks, not else-ifs: an avatar popup that derives from the base above gets
        // both its UI and its avatars.
        if (auto* promotion = root->GetComponent<CommonAvatarPromotionPopupVc>())
            promotion->SetAvatars(&events->Avatars());
        if (auto* reward = root->GetComponent<CommonAvatarRewardPopupVc>())
            reward->SetAvatars(&events->Avatars());
        return root;
    };
}

GameObject* Root(const char* name, Engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    return root;
}

Frame MakeFrame(GameObject* root, CommonEventCorePopupVcBase& popup) {
    Frame frame;
    frame.Root = root;
    frame.Canvas = root->AddComponent<Engine::Canvas>();
    // Starts switched off, so the graphics on this canvas take no touches until it is enabled.
    root->AddComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    RectTransform* back = Node("Back", root->transform(), {0, 0}, {1, 1});
    auto* backImage = back->gameObject()->AddComponent<Engine::Image>();
    backImage->SetColor(Themed("um_ev_core_popup_out", Color(0, 0, 0, 0.6f)));
    // The backdrop takes touches, so the page under the popup gets none.
    backImage->SetRaycastTarget(true);
    // Made after the backdrop, so it draws over it. The width matches the scaler's default
    // maximum; the height is a starting value for a scaler to replace.
    frame.Body = Node("Body", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 400});
    Rounded(frame.Body, Themed("um_ev_core_popup_bg", Color::white()), true);
    auto* animation = root->AddComponent<CommonEventCorePopupVcAnimation>();
    animation->_back = backImage;
    // The group lets the body fade together with everything in it, apart from the backdrop.
    animation->_content = frame.Body->gameObject()->AddComponent<Engine::CanvasGroup>();
    popup._animation = animation;
    return frame;
}

RectTransform* TopBlock(const char* name, Engine::Transform* parent, float height, float sideInset) {
    RectTransform* rect = Node(name, parent, {0, 1}, {1, 1}, {-2 * sideInset, height});
    // The top pivot makes the anchored y the distance to the block's top edge, so the block grows
    // downwards when a scaler sets its height. The default inset of 24 takes 48 off the width,
    // which leaves 279 in a body of 327.
    rect->SetPivot({0.5f, 1});
    return rect;
}

CommonTextTextFontPair Text(RectTransform* rect, float size, Color color,
                            Localization::ProjectFontStyle style) {
    auto* text = rect->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    text->SetEnableWordWrapping(true);
    // Touches pass through to what lies under the text, such as the button behind its label.
    text->SetRaycastTarget(false);
    auto* font = rect->gameObject()->AddComponent<Localization::LocalizedTextFont>();
    font->FontStyle = style;
    rect->gameObject()->AddComponent<Localization::TextArabicFixer>();
    return {text, font};
}

LabelledButton Button(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 position, Color fill, Color text, Engine::Vector2 anchor) {
    RectTransform* rect = Node(name, parent, anchor, anchor, size, position);
    // The pivot takes the anchor's height, so the position counts from the matching edge: anchor
    // {0.5, 0} with y 20 leaves 20 between the parent's bottom and the button's.
    rect->SetPivot({0.5f, anchor.y});
    Rounded(rect, fill, true);
    LabelledButton made;
    made.Button = rect->gameObject()->AddComponent<Engine::Button>();
    RectTransform* labelRect = Node("Label", rect, {0, 0}, {1, 1}, {-16, 0});
    CommonTextTextFontPair label = Text(labelRect, 18, text, Localization::ProjectFontStyle::CalloutBold);
    // Text turned wrapping on; a button's label must not break into a second line.
    label.Text->SetEnableWordWrapping(false);
    made.Label = label.Text.Get();
    return made;
}

Engine::Button* Cross(Engine::Transform* body) {
    const Color ink = Themed("um_ev_core_popup_btn_close", Color::FromBytes(0x4A, 0x50, 0x60));
    RectTransform* rect = Node("Close", body, {1, 1}, {1, 1}, {40, 40}, {-26, -26});
    auto* hit = rect->gameObject()->AddComponent<Engine::Image>();
    // Invisible, but it covers the whole 40 by 40 square as the touch area, larger than the 22
    // long bars drawn in it.
    hit->SetColor(Color(1, 1, 1, 0));
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    // Two crossed bars.
    for (float angle : {45.0f, -45.0f}) {
        RectTransform* bar = Node("Bar", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 3});
        bar->SetLocalEulerAngles({0, 0, angle});
        bar->gameObject()->AddComponent<Engine::Image>()->SetColor(ink);
    }
    return button;
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPopupTemplateParts
