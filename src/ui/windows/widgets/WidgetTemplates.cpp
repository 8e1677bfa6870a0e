/*
 * Builds the card and promo trees in code: Box makes each rectangle under its parent, Label puts a
 * text on one, and the finished parts are stored in the fields of the controller, timer, button or
 * promo component that drives them. Nothing is filled with content here. Arabic layouts are
 * mirrored through `side`, which is 0 for the left edge and 1 for the right and serves as both
 * anchor and pivot.
 */
#include "ui/windows/widgets/WidgetTemplates.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"

namespace Corvane::VaneUI::Widgets::WidgetTemplates {

namespace {

using Engine::Vector2;

Engine::RectTransform* Box(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 offsetMin, Vector2 offsetMax) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    Engine::RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// Adds the text component to the object of `rect` and leaves its string unset; alignment, style
// and wrapping are up to the caller.
Engine::TextComponent* Label(Engine::RectTransform* rect, float size, Engine::Color color, bool arabic) {
    auto* text = rect->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(arabic ? Engine::DefaultFonts::Arabic() : Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor(color);
    return text;
}

} // namespace

// A given `addController` must return the controller it added, since the result is used at once
// without a null check. The tree is made from the outside in because each Box needs its parent.
VaneBaseWidgetController* StandardCard(Engine::Transform* parent, bool arabic,
                                       VaneBaseWidgetController* (*addController)(Engine::GameObject& card),
                                       const std::shared_ptr<Engine::Sprite>& clock) {
    Engine::RectTransform* root = Box("Card", parent, {0.5f, 1}, {0.5f, 1}, {-167.5f, -136}, {167.5f, 0});
    Engine::GameObject* go = root->gameObject();
    go->AddComponent<Engine::Image>()->SetColor({0.16f, 0.2f, 0.32f, 1});
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    auto* layout = go->AddComponent<Engine::LayoutElement>();
    // A derived controller finds the image, canvas group and layout element already on the object,
    // but its own fields are assigned only after this call.
    auto* card = addController ? addController(*go) : go->AddComponent<VaneBaseWidgetController>();
    card->CanvasGroup = group;
    card->LayoutElement = layout;
    card->RootRect = root;
    Engine::RectTransform* content = Box("Content", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    card->ContentParentRect = content;
    Engine::RectTransform* header = Box("Header", content, {0, 1}, {1, 1}, {0, -36}, {0, 0});

    // The countdown: a clock mark and its text, its block as wide as both.
    const float side = arabic ? 1.0f : 0.0f;
    // The equal anchors and zero horizontal offsets leave the block without width until
    // SetSizeDelta gives it 90.
    Engine::RectTransform* block = Box("Timer", header, {side, 0.5f}, {side, 0.5f}, {0, -12}, {0, 12});
    // With the pivot on the anchored edge, a change of width moves only the inner edge, and the
    // block stays 10 from the side of the header.
    block->SetPivot({side, 0.5f});
    block->SetAnchoredPosition({arabic ? -10.0f : 10.0f, 0});
    block->SetSizeDelta({90, 24});
    auto* timer = block->gameObject()->AddComponent<VaneWidgetTimer>();
    Engine::RectTransform* icon = Box("Icon", block, {side, 0.5f}, {side, 0.5f}, {0, -8}, {0, 8});
    icon->SetPivot({side, 0.5f});
    icon->SetSizeDelta({16, 16});
    auto* mark = icon->gameObject()->AddComponent<Engine::Image>();
    mark->SetColor({1, 0.78f, 0.3f, 1});
    if (clock) {
        mark->SetSprite(clock);
        mark->SetPreserveAspect(true);
    }
    // The inset of 22 is the icon's 16 plus a gap of 6, the same numbers given to the timer as
    // _iconWith and _space below; change them together. In a block of 90 the text gets 68.
    Engine::RectTransform* timeText =
        Box("Text", block, {0, 0}, {1, 1}, {arabic ? 0.0f : 22.0f, 0}, {arabic ? -22.0f : 0.0f, 0});
    auto* timeLabel = Label(timeText, 15, {1, 1, 1, 1}, arabic);
    timeLabel->SetAlignment(arabic ? Engine::TextAlignmentOptions::MidlineRight
                                   : Engine::TextAlignmentOptions::MidlineLeft);
    timer->_text = timeLabel;
    timer->_root = block;
    timer->_updateSize = true;
    timer->_iconWith = 16;
    timer->_space = 6;

    // The button, on the other side.
    const float other = 1 - side;
    Engine::RectTransform* buttonRect =
        Box("Button", header, {other, 0.5f}, {other, 0.5f}, {0, -13}, {0, 13});
    buttonRect->SetPivot({other, 0.5f});
    buttonRect->SetAnchoredPosition({arabic ? 10.0f : -10.0f, 0});
    buttonRect->SetSizeDelta({72, 26});
    auto* background = buttonRect->gameObject()->AddComponent<Engine::Image>();
    background->SetColor({0.2f, 0.6f, 1, 1});
    auto* engineButton = buttonRect->gameObject()->AddComponent<Engine::Button>();
    engineButton->SetTargetGraphic(background);
    auto* button = buttonRect->gameObject()->AddComponent<VaneWidgetButton>();
    // Anchored to the button's middle, the label keeps its width of 52 whatever the button's
    // width; at 72 that leaves 10 free on each side.
    Engine::RectTransform* labelRect = Box("Label", buttonRect, {0.5f, 0}, {0.5f, 1}, {-26, 0}, {26, 0});
    auto* label = Label(labelRect, 14, {1, 1, 1, 1}, arabic);
    label->SetAlignment(Engine::TextAlignmentOptions::Center);
    button->ButtonBackground = background;
    button->Button = engineButton;
    button->ButtonRect = buttonRect;
    button->Text = label;

    card->Timer = timer;
    card->Button = button;
    // Fills the content below the header: in a card 136 high, 136 - 36 leaves 100.
    card->InternalContentParentRect = Box("Body", content, {0, 0}, {1, 1}, {0, 0}, {0, -36});
    return card;
}

// The root stretches over `parent`, so the body takes whatever size it is given; the image stays
// centred vertically at its side.
VanePromoWidgetContent* PromoContent(Engine::Transform* parent, bool arabic) {
    Engine::RectTransform* root = Box("Promo", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* promo = root->gameObject()->AddComponent<VanePromoWidgetContent>();
    promo->Rect = root;
    auto* background = root->gameObject()->AddComponent<Engine::Image>();
    background->SetColor({1, 1, 1, 0.08f});
    promo->Background = background;
    const float side = arabic ? 1.0f : 0.0f;
    Engine::RectTransform* imageParent =
        Box("ImageParent", root, {side, 0.5f}, {side, 0.5f}, {0, -24}, {0, 24});
    imageParent->SetPivot({side, 0.5f});
    imageParent->SetAnchoredPosition({arabic ? -12.0f : 12.0f, 0});
    imageParent->SetSizeDelta({48, 48});
    Engine::RectTransform* imageRect = Box("Image", imageParent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = imageRect->gameObject()->AddComponent<Engine::Image>();
    promo->ImageParentRect = imageParent;
    promo->Image = image;
    // The wide inset is 12 of margin, 48 of image and 12 of gap, 72 in all. For Arabic it moves to
    // the right edge, where insets are negative. In a body 335 wide the texts get 335 - 72 - 12 =
    // 251 either way.
    const Vector2 textMin{arabic ? 12.0f : 72.0f, 0};
    const Vector2 textMax{arabic ? -72.0f : -12.0f, 0};
    // The title hangs from the top edge, 20 high, and the text below stands on the bottom edge, 26
    // high. In a body 100 high they span 71 to 91 and 9 to 35 from the bottom; a taller body only
    // widens the gap between them.
    Engine::RectTransform* title = Box("Title", root, {0, 1}, {1, 1}, {textMin.x, -29}, {textMax.x, -9});
    auto* titleText = Label(title, 16, {1, 1, 1, 1}, arabic);
    titleText->SetFontStyle(Engine::FontStyles::Bold);
    promo->Title = titleText;
    Engine::RectTransform* text = Box("Text", root, {0, 0}, {1, 0}, {textMin.x, 9}, {textMax.x, 35});
    auto* bodyText = Label(text, 13, {1, 1, 1, 0.8f}, arabic);
    bodyText->SetEnableWordWrapping(true);
    promo->Text = bodyText;
    return promo;
}

} // namespace Corvane::VaneUI::Widgets::WidgetTemplates
