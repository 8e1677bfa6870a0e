/*
 * Builds the offer popup's object tree in code and makes it known under the view's template name.
 * Register binds the sprites and the coins facade into a builder that runs BuildOffer for a given
 * parent, and AddTo lists the same name in the phone and tablet window settings. BuildOffer fills
 * the view's handles while it creates the nodes, and through those handles the controller later
 * reaches the texts, the buttons and the counter.
 */
#include "economy/views/extra_challenge/ExtraChallengeTemplates.h"

#include "economy/api/ICoinsFacade.h"
#include "economy/views/coins/CoinsCounterTemplate.h"
#include "economy/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeTemplates {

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
using UI::TemplateParts::Palette::Ink;
using UI::TemplateParts::Palette::Muted;
using UI::TemplateParts::Palette::Blue;
using UI::TemplateParts::Palette::Gold;

const Color Bubble = Color::FromBytes(0xE4, 0xE9, 0xF0);

Engine::Image* Coin(GameObject* object, const Sprites& sprites) {
    // The gold fill is what shows when there is no coin sprite.
    Engine::Image* image = Fill(object, Gold);
    if (sprites.Coin) {
        image->SetSprite(sprites.Coin);
        image->SetPreserveAspect(true);
    }
    return image;
}

// Node takes the two anchors, then size and position. Where the anchors span the parent, the size
// is added to the parent's: the title's -32 on a card 311 wide gives 279.
GameObject* BuildOffer(Transform* parent, const Sprites& sprites, const std::shared_ptr<Coins::ICoinsFacade>& coins) {
    GameObject* root = GameObject::Create("ExtraChallengeOfferPopup", parent);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<ExtraChallengeOfferPopup>();
    view->_rootCanvas = canvas;
    // The controller reads the facade from the view in OnInit, so it has to be set here.
    view->Coins = coins;

    GameObject* dim = Node("Dim", root->transform(), {0, 0}, {1, 1});
    Engine::Image* back = Fill(dim, Color(0, 0, 0, 0.5f), true);
    GameObject* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {311, 380});
    Panel(card, Color::white(), sprites.Panel);
    // The group sits on the card, so the dimmed back and the coins counter, which are the card's
    // siblings, stay outside it.
    auto* content = card->AddComponent<Engine::CanvasGroup>();
    view->ContentRect = card->rectTransform();

    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -34});
    // The title and the refuse label get their localization keys here, since the controller's
    // Apply writes neither of them.
    view->Title = KeyedLabel(title, "extra_challenge_offer_popup_title", 20, Ink);
    view->Title->SetFontStyle(Engine::FontStyles::Bold);

    // The target: a round bubble with the number of stages to clear.
    GameObject* stage = Node("Stage", card->transform(), {0.5f, 1}, {0.5f, 1}, {64, 64}, {0, -98});
    Panel(stage, Bubble, sprites.Panel);
    // This label, the description, the prize and the accept label have no text yet; Apply writes
    // them from the bet.
    view->StageText = MirroredBack(Label(Node("StageText", stage->transform(), {0, 0}, {1, 1}), 30, Blue,
                                       TextAlignmentOptions::Center));
    view->StageText->SetFontStyle(Engine::FontStyles::Bold);

    GameObject* text = Node("Text", card->transform(), {0, 1}, {1, 1}, {-40, 44}, {0, -160});
    view->Text = MirroredBack(Label(text, 15, Muted, TextAlignmentOptions::Center));
    // The description is a whole sentence in a box 271 wide, so it has to break into lines.
    view->Text->SetEnableWordWrapping(true);

    // The prize: the coin and the amount beside it.
    GameObject* prize = Node("Prize", card->transform(), {0.5f, 1}, {0.5f, 1}, {160, 44}, {0, -212});
    // With centred pivots the coin covers 7 to 41 of the row's 160 units. The amount is 112 wide
    // and moved right by 24, so it covers 48 to 160 and stays clear of the coin.
    Coin(Node("Coin", prize->transform(), {0, 0.5f}, {0, 0.5f}, {34, 34}, {24, 0}), sprites);
    view->PrizeText = MirroredBack(Label(Node("PrizeText", prize->transform(), {0, 0}, {1, 1}, {-48, 0}, {24, 0}), 30,
                                       Ink, TextAlignmentOptions::Center));
    view->PrizeText->SetFontStyle(Engine::FontStyles::Bold);

    GameObject* accept = Node("Accept", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, 88});
    Engine::Image* acceptBackground = Panel(accept, Blue, sprites.Panel);
    Engine::TextComponent* acceptText = MirroredBack(
        Label(Node("Label", accept->transform(), {0, 0}, {1, 1}), 18, Color::white(), TextAlignmentOptions::Center));
    // Accept has to be the first button and refuse the second: the controller ties its listeners
    // to these numbers and writes the price into the first one's label.
    view->_button1 = UiElements::AddAnimatedButton(accept, acceptBackground, acceptText);

    GameObject* refuse = Node("Refuse", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 40}, {0, 36});
    // The fill has alpha 0, so refuse looks like plain text, yet the button still gets a
    // background image as accept does.
    Engine::Image* refuseBackground = Fill(refuse, Color(1, 1, 1, 0), true);
    Engine::TextComponent* refuseText =
        KeyedLabel(Node("Label", refuse->transform(), {0, 0}, {1, 1}), "extra_challenge_popup_refuse", 17, Blue);
    view->_button2 = UiElements::AddAnimatedButton(refuse, refuseBackground, refuseText);
    view->Button2Container = refuse;

    // Without a facade the handle stays empty, which the view and the controller check before each
    // use.
    if (coins) {
        // Drawn over the game window's counter, which keeps its layout.
        view->CoinsCounter = Coins::BuildCoinsCounter(root->transform(), sprites.Coin, sprites.Panel,
                                                      Coins::CounterInArabic::MirroredBack);
    }

    auto* animation = root->AddComponent<UiElements::VanePopupAnimation>();
    // The animation gets the dimmed back and the card's group separately, so it can treat the two
    // differently.
    animation->_back = back;
    animation->_content = content;
    return root;
}

} // namespace

void Register(Sprites sprites, std::shared_ptr<Coins::ICoinsFacade> coins) {
    // The builder holds copies of the sprites and of the shared pointer, so the facade lives at
    // least as long as the registered builder.
    Engine::TemplateRegistry::Register<ExtraChallengeOfferPopup>(
        ExtraChallengeOfferPopup::TemplateName,
        [sprites, coins](Transform* parent) { return BuildOffer(parent, sprites, coins); });
    // The manager makes the controllers by their types.
    (void)Core::TypeKey::Of<ExtraChallengeOfferPopupController>();
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    // The same constant is used in Register; a name that differs between the two would not lead to
    // this template. A further popup is added to this list.
    for (const char* name : {ExtraChallengeOfferPopup::TemplateName}) {
        settings.Phone().AddWindow(Engine::TemplateReference::ByName(name));
        settings.Tablet().AddWindow(Engine::TemplateReference::ByName(name));
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeTemplates
