/*
 * Builds the holiday card and its body object by object and registers both builders as templates
 * under the Card and Content names. Each builder places its boxes with Box, gives them colour or
 * text with Fill and Label, and stores the parts in the view's handles, which the view's own code
 * then works through. Parts that appear only later, such as the badge and the completed mark, are
 * built inactive.
 */
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/image/KeepsFacing.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/holiday/ui/widget/EventPreparationBaseWidgetController.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContent.h"
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/WidgetTemplates.h"

namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The size is added to the span between the anchors, so a stretched box takes a negative width as
// its margin. In a parent 335 wide, anchors from 0 to 1 with a width of -108 give 227, and a
// position of 44 puts it from 98 to 325 when the pivot is in the middle.
RectTransform* Box(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 position, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// The colour alone makes a flat shape, and the image is returned so that a caller with a picture
// can set it on top.
Engine::Image* Fill(RectTransform* rt, Color color) {
    auto* image = rt->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

Engine::TextComponent* Label(RectTransform* rt, float size, Engine::TextAlignmentOptions alignment) {
    auto* text = rt->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(alignment);
    // Its texts are set in code: it reads right in a window mirrored for a
    // right-to-left language.
    return Corvane::Tallyrun::UI::TemplateParts::MirroredBack(text);
}

GameObject* BuildCard(Engine::Transform* parent, const Pictures& pictures) {
    // The cast holds because the factory passed here adds exactly this controller type.
    auto* card =
        static_cast<EventPreparationBaseWidgetController*>(VaneUI::Widgets::WidgetTemplates::StandardCard(
            parent, false,
            [](GameObject& go) -> VaneUI::Widgets::VaneBaseWidgetController* {
                return go.AddComponent<EventPreparationBaseWidgetController>();
            },
            pictures.Clock));
    card->gameObject()->SetName("HolidayCard");
    // The header's countdown and button label mirror back too, as the body's.
    for (auto* text : card->gameObject()->GetComponentsInChildren<Engine::TextComponent>(true)) {
        Corvane::Tallyrun::UI::TemplateParts::MirroredBack(text);
    }
    // The button is both what pulses and where the flying gift lands.
    RectTransform* button = card->Button->ButtonRect.Get();
    card->_buttonRectTransform = button;
    card->_animationTarget = button;
    // The badge sits in the button's top right corner and stays hidden until the progress
    // animation switches it on.
    RectTransform* badge = Box("Badge", button, {1, 1}, {1, 1}, {-2, -2}, {12, 12});
    Fill(badge, {0.95f, 0.25f, 0.2f, 1})->SetSprite(pictures.Badge);
    badge->gameObject()->SetActive(false);
    card->_buttonBadge = badge->gameObject();
    return card->gameObject();
}

// 335 x 100: the gift on the left, the title and counter over the bar on
// its right; the completed mark, its text and its check box in the same
// place.
GameObject* BuildContent(Engine::Transform* parent, const Pictures& pictures) {
    // The body stretches to its parent's width and is 100 high. The pivot at its top edge makes it
    // hang down from the parent's top.
    RectTransform* root = Box("HolidayCardBody", parent, {0, 1}, {1, 1}, {0, 0}, {0, 100});
    root->SetPivot({0.5f, 1});
    auto* body = root->gameObject()->AddComponent<EventPreparationWidgetContent>();
    body->_contentRectTransform = root;
    RectTransform* gift = Box("Gift", root, {0, 0.5f}, {0, 0.5f}, {44, 0}, {56, 56});
    body->_giftBox = Fill(gift, {0.9f, 0.3f, 0.35f, 1});
    // Without a picture a vertical ribbon is drawn over the flat box. As the gift's child it
    // scales with it and goes along in the copy that flies.
    if (pictures.Gift) {
        body->_giftBox->SetSprite(pictures.Gift);
        body->_giftBox->SetPreserveAspect(true);
    } else {
        Fill(Box("Ribbon", gift, {0.5f, 0}, {0.5f, 1}, {0, 0}, {10, 0}), {1, 0.85f, 0.3f, 1});
    }
    // The gift reaches from 16 to 72 and this line starts at 98 on a card 335 wide. The text and
    // the bar share the same left and right edges.
    RectTransform* title = Box("Title", root, {0, 1}, {1, 1}, {44, -22}, {-108, 24});
    body->_title = Label(title, 15, Engine::TextAlignmentOptions::MidlineLeft);
    RectTransform* text = Box("Text", root, {0, 1}, {1, 1}, {44, -48}, {-108, 22});
    body->_text = Label(text, 14, Engine::TextAlignmentOptions::MidlineLeft);

    RectTransform* barRect = Box("Progress", root, {0, 0}, {1, 0}, {44, 24}, {-108, 14});
    auto* bar = barRect->gameObject()->AddComponent<EventPreparationWidgetProgressBar>();
    // The group lets the whole bar, its fill included, fade as one.
    bar->_canvasGroup = barRect->gameObject()->AddComponent<Engine::CanvasGroup>();
    Fill(barRect, {0.1f, 0.12f, 0.2f, 1});
    bar->_progressBar = barRect;
    // Both anchors are on the left edge, so the fill's size delta is its true width, which the
    // progress bar's code relies on when it sets and reads it. The pivot on the left makes it grow
    // to the right only.
    RectTransform* fill = Box("Fill", barRect, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill->SetPivot({0, 0.5f});
    Fill(fill, {0.35f, 0.85f, 0.45f, 1});
    bar->_progress = fill;
    body->_progress = bar;

    // The mark takes the very place of the bar, so on a win it looks like a full bar once the real
    // one is gone.
    RectTransform* completed = Box("Completed", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    body->_completed = completed->gameObject()->AddComponent<Engine::CanvasGroup>();
    Fill(Box("Mark", completed, {0, 0}, {1, 0}, {44, 24}, {-108, 14}), {0.35f, 0.85f, 0.45f, 1});
    body->_completedText = Label(Box("Text", completed, {0, 1}, {1, 1}, {44, -34}, {-108, 30}), 16,
                                 Engine::TextAlignmentOptions::MidlineLeft);
    completed->gameObject()->SetActive(false);
    // The check box hangs on the body and not on the completed group, so it can fade and scale by
    // itself.
    RectTransform* checkbox = Box("Checkbox", root, {1, 0.5f}, {1, 0.5f}, {-36, 0}, {36, 36});
    body->_checkbox = checkbox->gameObject()->AddComponent<Engine::CanvasGroup>();
    Engine::Image* check = Fill(checkbox, {0.35f, 0.85f, 0.45f, 1});
    if (pictures.Check) {
        check->SetSprite(pictures.Check);
        check->SetPreserveAspect(true);
        // The card mirrors in Arabic; a check mark reads one way only.
        checkbox->gameObject()->AddComponent<Engine::KeepsFacing>();
    }
    checkbox->gameObject()->SetActive(false);
    return root->gameObject();
}

} // namespace

// The values go in by position and share one type, so their order must follow the fields of
// Pictures: clock, gift, check, badge. A swap would still compile.
Pictures ShippedPictures(const std::filesystem::path& assets) {
    return {Core::LoadEventPicture(assets, "stopwatch"), Core::LoadEventPicture(assets, "gift"),
            Core::LoadGamePicture(assets, "menu/check.png"), Core::LoadEventPicture(assets, "badge")};
}

// Each builder keeps its own copy of the pictures, whose shared pointers hold the sprites for as
// long as the builder exists.
void Register(const Pictures& pictures) {
    Engine::TemplateRegistry::Register<EventPreparationBaseWidgetController>(
        Card, [pictures](Engine::Transform* parent) { return BuildCard(parent, pictures); });
    Engine::TemplateRegistry::Register<EventPreparationWidgetContent>(
        Content, [pictures](Engine::Transform* parent) { return BuildContent(parent, pictures); });
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates
