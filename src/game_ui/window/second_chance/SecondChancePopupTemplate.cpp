/*
 * Builds the popup's object tree in code and registers it as a named template. Build makes a
 * dimmed backdrop and a centred card, fills the card from top to bottom, and stores the parts in
 * the view's fields as it goes, which is how the view reaches them later. Register ties the
 * builder to the view's template name; AddTo enters the same name in the window settings.
 */
#include "game_ui/window/second_chance/SecondChancePopupTemplate.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/second_chance/SecondChancePopupController.h"
#include "game_ui/window/second_chance/SecondChancePopupView.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::GameUi::SecondChancePopupTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::MirroredBack;
using UI::TemplateParts::Node;
using UI::TemplateParts::Panel;
using UI::TemplateParts::ShrinksToFit;
using UI::TemplateParts::Palette::Blue;
using UI::TemplateParts::Palette::Ink;
using UI::TemplateParts::Palette::Muted;

// The popup mirrors in Arabic as every window does; each text it sets in code
// mirrors back (the keyed title and cancel mirror back by their fields).
GameObject* Build(Transform* parent, const Sprites& sprites) {
    GameObject* root = GameObject::Create("SecondChancePopup", parent);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<SecondChancePopupView>();
    view->_rootCanvas = canvas;

    // Anchored to the root's corners, so it covers the whole root. It is created before the card
    // and so lies behind it.
    GameObject* dim = Node("Dim", root->transform(), {0, 0}, {1, 1});
    Engine::Image* back = Fill(dim, Color(0, 0, 0, 0.5f), true);
    GameObject* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {311, 352});
    Panel(card, Color::white(), sprites.Panel);
    // The animation added at the end gets this group as its content and the dim as its back, so
    // the two can be animated apart.
    auto* content = card->AddComponent<Engine::CanvasGroup>();
    view->ContentRect = card->rectTransform();

    // Where the anchors span the card's width, the size is added to that width: -32 on the 311
    // wide card makes the title 279 wide. The last pair places the node's middle, so a height of
    // 28 at -34 runs from 20 to 48 below the card's top edge.
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -34});
    KeyedLabel(title, "game_screen_no_more_moves_title", 20, Ink)->SetFontStyle(Engine::FontStyles::Bold);
    // Two components of the same node are stored: the keyed field, through which Initialize can
    // change the title's key, and the text itself for the inherited Title.
    view->_titleText = title->GetComponent<Localization::LocalizedTextTextField>();
    view->Title = title->GetComponent<Engine::TextComponent>();

    GameObject* stage = Node("Stage", card->transform(), {0, 1}, {1, 1}, {-32, 22}, {0, -64});
    view->_stageText = MirroredBack(ShrinksToFit(Label(stage, 15, Muted, TextAlignmentOptions::Center), 15));

    // The adds offered: the booster's icon and the count beside it.
    GameObject* adds = Node("Adds", card->transform(), {0.5f, 1}, {0.5f, 1}, {160, 64}, {0, -118});
    GameObject* icon = Node("Icon", adds->transform(), {0, 0.5f}, {0, 0.5f}, {56, 56}, {30, 0});
    // The icon is a white glyph, tinted as the toolbar tints it.
    Engine::Image* iconImage = Fill(icon, Blue);
    // Without a sprite the plain blue fill stays in the icon's place.
    if (sprites.AddsIcon) {
        iconImage->SetSprite(sprites.AddsIcon);
        iconImage->SetPreserveAspect(true);
    }
    // The count is 160 - 70 = 90 wide and moved 35 to the right, so it runs from 70 to 160 in the
    // row, clear of the icon, which runs from 2 to 58.
    GameObject* count = Node("Count", adds->transform(), {0, 0}, {1, 1}, {-70, 0}, {35, 0});
    view->_addsCountText = MirroredBack(Label(count, 40, Blue, TextAlignmentOptions::Center));
    view->_addsCountText->SetFontStyle(Engine::FontStyles::Bold);

    GameObject* description = Node("Description", card->transform(), {0, 1}, {1, 1}, {-40, 56}, {0, -186});
    Engine::TextComponent* descriptionText =
        MirroredBack(ShrinksToFit(Label(description, 15, Muted, TextAlignmentOptions::Center), 15));
    descriptionText->SetEnableWordWrapping(true);
    // One text serves two fields: the view's own, which Initialize fills, and the inherited Text.
    view->_descriptionText = descriptionText;
    view->Text = descriptionText;

    GameObject* continueObject =
        Node("Continue", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, 88});
    // The blue is only a starting colour; Initialize replaces it with the one in the record.
    Engine::Image* continueBackground = Panel(continueObject, Blue, sprites.Panel);
    // The label is 247 - 56 = 191 wide and moved 16 to the right, so it runs from 44 to 235. The
    // reward tag runs from 12 to 44, so the two meet without overlapping. The label keeps this
    // place when the tag is hidden.
    GameObject* continueLabel = Node("Label", continueObject->transform(), {0, 0}, {1, 1}, {-56, 0}, {16, 0});
    Engine::TextComponent* continueText = MirroredBack(
        ShrinksToFit(Label(continueLabel, 18, Color::white(), TextAlignmentOptions::Center), 18));
    // The advert's mark: a play sign on a small white tag.
    GameObject* reward =
        Node("RewardIcon", continueObject->transform(), {0, 0.5f}, {0, 0.5f}, {32, 22}, {28, 0});
    Fill(reward, Color::white());
    // The view holds no reference to this label; it is shown and hidden with the tag it sits on.
    MirroredBack(Label(Node("Play", reward->transform(), {0, 0}, {1, 1}), 13, Blue,
                       TextAlignmentOptions::Center, "AD"));
    // Initialize skips an empty handle, so a part that is not stored here would keep its template
    // look without any error.
    view->_continueButtonBackground = continueBackground;
    view->_continueButtonText = continueText;
    view->_rewardIcon = reward;
    // The popup's controller binds continue to the first button and cancel to the second, so these
    // two fields must not be swapped.
    view->_button1 = UiElements::AddAnimatedButton(continueObject, continueBackground, continueText);

    GameObject* cancel = Node("Cancel", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 40}, {0, 36});
    // A fully transparent fill: cancel looks like bare text, yet there is a background image to
    // give to the animated button.
    Engine::Image* cancelBackground = Fill(cancel, Color(1, 1, 1, 0), true);
    GameObject* cancelLabel = Node("Label", cancel->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* cancelText = KeyedLabel(cancelLabel, "game_screen_no_more_moves_cancel", 17, Blue);
    view->_cancelButtonText = cancelLabel->GetComponent<Localization::LocalizedTextTextField>();
    view->_button2 = UiElements::AddAnimatedButton(cancel, cancelBackground, cancelText);
    view->Button2Container = cancel;

    auto* animation = root->AddComponent<UiElements::VanePopupAnimation>();
    animation->_back = back;
    animation->_content = content;
    return root;
}

} // namespace

// The builder captures the sprites by value, so their shared pointers stay alive as long as the
// registered builder does.
void Register(Sprites sprites) {
    Engine::TemplateRegistry::Register<SecondChancePopupView>(
        SecondChancePopupView::TemplateName, [sprites](Transform* parent) { return Build(parent, sprites); });
    // The manager makes the controller by its type.
    (void)Core::TypeKey::Of<SecondChancePopupController>();
}

// Both layouts refer to the same template, so phones and tablets get the same card.
void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(SecondChancePopupView::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(SecondChancePopupView::TemplateName));
}

} // namespace Corvane::Tallyrun::GameUi::SecondChancePopupTemplate
