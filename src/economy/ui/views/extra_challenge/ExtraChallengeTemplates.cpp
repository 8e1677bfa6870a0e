/*
 * Builds in code the node trees of the bet's four popups and of the game window's progress row,
 * and registers the popups as named templates. BuildCard makes the frame the popups share and
 * creates the view component; each builder then adds its own parts and stores them in the view's
 * members for the controllers to use. Register captures the sprites and services inside the
 * builders, so it has to run before a popup is made from its template name, and AddTo lists the
 * same four names for phone and tablet. The progress row is not registered: its builder returns
 * the content component directly, with its root inactive.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeTemplates.h"

#include "base/NullObject.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeCompletePopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeMissedPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeRestartPopup.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/components/CoinsFlyAnimation.h"
#include "session/api/l10n/NoLocalization.h"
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
using UI::TemplateParts::Label;
using UI::TemplateParts::MirroredBack;
using UI::TemplateParts::Node;
using UI::TemplateParts::Panel;
using UI::TemplateParts::ShrinksToFit;
using UI::TemplateParts::Palette::Blue;
using UI::TemplateParts::Palette::Gold;
using UI::TemplateParts::Palette::Ink;
using UI::TemplateParts::Palette::Muted;

const Color Bubble = Color::FromBytes(0xE4, 0xE9, 0xF0);
// The complete popup flies at most this many coins, however large the prize.

Engine::Image* Coin(GameObject* object, const Sprites& sprites) {
    // Without a sprite the coin is a plain gold shape. The image is returned so that a caller can
    // recolour it, as the game window's completed mark does.
    Engine::Image* image = Fill(object, Gold);
    if (sprites.Coin) {
        image->SetSprite(sprites.Coin);
        image->SetPreserveAspect(true);
    }
    return image;
}

// The parts every popup of the bet has: a dimmed screen, the card, its
// title and text, and the kit's popup animation. The popup mirrors in Arabic
// as every window does; each text it sets in code mirrors back.
struct Card {
    // Root covers the whole screen and is what the builders return; Object is the card panel that
    // holds the texts and buttons. The coins counter and the flying coins hang on Root, outside
    // the card's CanvasGroup.
    GameObject* Root = nullptr;
    GameObject* Object = nullptr;
};

template <class View>
Card BuildCard(const char* name, Transform* parent, const Sprites& sprites, View*& view, Engine::Vector2 size,
               float textTop, float textHeight) {
    // The view type is deduced from the pointer the caller passes in, which is null until the
    // component is added here. `textTop` is measured from the card's top edge, so a negative value
    // goes down.
    Card card;
    card.Root = GameObject::Create(name, parent);
    card.Root->rectTransform()->Stretch();
    auto* canvas = card.Root->AddComponent<Engine::Canvas>();
    card.Root->AddComponent<Engine::GraphicRaycaster>();
    view = card.Root->AddComponent<View>();
    view->_rootCanvas = canvas;

    // Created before the card so that it is drawn behind it.
    GameObject* dim = Node("Dim", card.Root->transform(), {0, 0}, {1, 1});
    Engine::Image* back = Fill(dim, Color(0, 0, 0, 0.5f), true);
    card.Object = Node("Card", card.Root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    Panel(card.Object, Color::white(), sprites.Panel);
    auto* content = card.Object->AddComponent<Engine::CanvasGroup>();
    view->ContentRect = card.Object->rectTransform();

    // The anchors stretch the title across the card's top, so its width of -32 means the card's
    // width less 32: 279 on a card 311 wide.
    GameObject* title = Node("Title", card.Object->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -34});
    // The font size goes to both Label and ShrinksToFit, and the two agree in each shrinking label
    // here, so change them together.
    view->Title = MirroredBack(ShrinksToFit(Label(title, 20, Ink, TextAlignmentOptions::Center), 20));
    view->Title->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* text =
        Node("Text", card.Object->transform(), {0, 1}, {1, 1}, {-40, textHeight}, {0, textTop});
    view->Text = MirroredBack(ShrinksToFit(Label(text, 15, Muted, TextAlignmentOptions::Center), 15));

    auto* animation = card.Root->AddComponent<UiElements::VanePopupAnimation>();
    // The animation gets the dimmed back and the card's group separately, so it can treat the
    // screen and the card differently.
    animation->_back = back;
    animation->_content = content;
    return card;
}

// The main button, filled, near the card's foot.
void MainButton(Card& card, UiElements::VanePopupView* view, const Sprites& sprites, const char* name,
                float y) {
    // Anchored to the card's foot, so a larger `y` lifts the button. Popups with a second button
    // pass 88 to leave room under it; those with one button pass 44 or 40.
    GameObject* button = Node(name, card.Object->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, y});
    Engine::Image* background = Panel(button, Blue, sprites.Panel);
    Engine::TextComponent* text =
        MirroredBack(ShrinksToFit(Label(Node("Label", button->transform(), {0, 0}, {1, 1}), 18,
                                        Color::white(), TextAlignmentOptions::Center),
                                  18));
    view->_button1 = UiElements::AddAnimatedButton(button, background, text);
}

// The second button, a plain text under the main one.
void SecondButton(Card& card, UiElements::VanePopupView* view, const char* name) {
    GameObject* button = Node(name, card.Object->transform(), {0.5f, 0}, {0.5f, 0}, {247, 40}, {0, 36});
    // The fill has zero alpha, so only the label is seen, but the button still needs a background
    // image to be built with.
    Engine::Image* background = Fill(button, Color(1, 1, 1, 0), true);
    Engine::TextComponent* text = MirroredBack(ShrinksToFit(
        Label(Node("Label", button->transform(), {0, 0}, {1, 1}), 17, Blue, TextAlignmentOptions::Center),
        17));
    view->_button2 = UiElements::AddAnimatedButton(button, background, text);
    // Set only here, so a popup built without a second button gets neither this container nor
    // _button2 from its builder.
    view->Button2Container = button;
}

// The coin and an amount beside it (the coin on the right in Arabic).
Engine::TextComponent* PrizeRow(Transform* parent, const Sprites& sprites, float y) {
    GameObject* prize = Node("Prize", parent, {0.5f, 1}, {0.5f, 1}, {160, 44}, {0, y});
    Coin(Node("Coin", prize->transform(), {0, 0.5f}, {0, 0.5f}, {34, 34}, {24, 0}), sprites);
    // The label takes the row's width less 48 and is shifted right by 24, so in a row 160 wide it
    // runs from 48 to 160 and clears the coin, which ends at 41.
    Engine::TextComponent* text =
        Label(Node("PrizeText", prize->transform(), {0, 0}, {1, 1}, {-48, 0}, {24, 0}), 30, Ink,
              TextAlignmentOptions::Center);
    text->SetFontStyle(Engine::FontStyles::Bold);
    // The label alone is mirrored back; the row itself is left to mirror with the popup, which is
    // what moves the coin to the other side.
    return MirroredBack(text);
}

// A round stage bubble with its number; `fill` is the bubble's colour.
Engine::TextComponent* StageBubble(const char* name, Transform* parent, const Sprites& sprites,
                                   Engine::Vector2 anchor, Engine::Vector2 position, Color fill, Color ink,
                                   float size = 64) {
    GameObject* stage = Node(name, parent, anchor, anchor, {size, size}, position);
    Panel(stage, fill, sprites.Panel);
    // The number scales with the bubble: about 30 for the default size of 64 and about 24 for the
    // restart popup's 52.
    Engine::TextComponent* text = Label(Node("StageText", stage->transform(), {0, 0}, {1, 1}), size * 0.47f,
                                        ink, TextAlignmentOptions::Center);
    text->SetFontStyle(Engine::FontStyles::Bold);
    return MirroredBack(text);
}

GameObject* BuildOffer(Transform* parent, const Sprites& sprites,
                       const std::shared_ptr<Coins::ICoinsFacade>& coins,
                       const std::shared_ptr<Localization::ILocalizationController>& localization) {
    ExtraChallengeOfferPopup* view = nullptr;
    // The parts are stacked by their distance from the card's top: the bubble at -98, the text at
    // -160 and the prize at -212. A taller part needs the ones below it moved as well.
    Card card = BuildCard("ExtraChallengeOfferPopup", parent, sprites, view, {311, 380}, -160, 44);
    view->Coins = coins;
    view->Localization = localization;
    // The target: a round bubble with the number of stages to clear.
    view->StageText =
        StageBubble("Stage", card.Object->transform(), sprites, {0.5f, 1}, {0, -98}, Bubble, Blue);
    view->PrizeText = PrizeRow(card.Object->transform(), sprites, -212);
    MainButton(card, view, sprites, "Accept", 88);
    SecondButton(card, view, "Refuse");
    // Without a coins facade the counter is not built, which matches the controller's
    // StartCounter: it gives up when the view's Coins is null.
    if (coins) {
        view->CoinsCounter = Coins::BuildCoinsCounter(card.Root->transform(), sprites.Coin, sprites.Panel,
                                                      Coins::CounterInArabic::MirroredBack);
    }
    return card.Root;
}

GameObject* BuildComplete(Transform* parent, const Sprites& sprites,
                          const std::shared_ptr<Coins::ICoinsFacade>& coins,
                          const std::shared_ptr<Localization::ILocalizationController>& localization,
                          const std::shared_ptr<Sound::IPlaybackController>& sounds) {
    ExtraChallengeCompletePopup* view = nullptr;
    Card card = BuildCard("ExtraChallengeCompletePopup", parent, sprites, view, {311, 330}, -74, 56);
    view->Coins = coins;
    view->Localization = localization;
    // Our confetti: a ring of small coloured flakes behind the card's top.
    GameObject* confetti =
        Node("Confetti", card.Object->transform(), {0.5f, 1}, {0.5f, 1}, {300, 120}, {0, 0});
    // The confetti is added after the title and text, so it has to be moved to the front of the
    // child list to be drawn beneath them.
    confetti->transform()->SetAsFirstSibling();
    const Color flakes[] = {Gold, Blue, Color::FromBytes(0xEB, 0x57, 0x57),
                            Color::FromBytes(0x27, 0xAE, 0x60)};
    for (int i = 0; i < 12; ++i) {
        // The twelve flakes run from -138 to 137, almost evenly about the middle of the 300 wide
        // node, while their heights cycle through 18, 40 and 4.
        const float x = -138.0f + 25.0f * static_cast<float>(i);
        const float y = (i % 3 == 0) ? 18.0f : (i % 3 == 1 ? 40.0f : 4.0f);
        GameObject* flake = Node("Flake", confetti->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 6}, {x, y});
        Fill(flake, flakes[i % 4]);
        // Gives each flake a fixed tilt between -45 and 44 degrees that looks irregular yet is the
        // same in every build: the first four get -45, -8, 29 and -24.
        flake->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 90) - 45});
    }
    view->Confetti = confetti->rectTransform();
    view->PrizeText = PrizeRow(card.Object->transform(), sprites, -160);
    MainButton(card, view, sprites, "Collect", 44);
    if (coins) {
        view->CoinsCounter = Coins::BuildCoinsCounter(card.Root->transform(), sprites.Coin, sprites.Panel,
                                                      Coins::CounterInArabic::MirroredBack);
    }
    // The coins start at the prize and fly to the counter; hidden until then.
    GameObject* flight = Node("CoinsFly", card.Root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30});
    view->CoinsFly = flight->AddComponent<UI::Components::CoinsFlyAnimation>();
    view->CoinsFly->Sounds = sounds;
    GameObject* coin = Node("FlyingCoin", flight->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30});
    Coin(coin, sprites);
    coin->SetActive(false);
    return card.Root;
}

GameObject* BuildMissed(Transform* parent, const Sprites& sprites,
                        const std::shared_ptr<Localization::ILocalizationController>& localization) {
    ExtraChallengeMissedPopup* view = nullptr;
    // The lowest card of the four, as it holds only the title, the text and one button.
    Card card = BuildCard("ExtraChallengeMissedPopup", parent, sprites, view, {311, 220}, -74, 60);
    view->Localization = localization;
    MainButton(card, view, sprites, "Continue", 40);
    return card.Root;
}

GameObject* BuildRestart(Transform* parent, const Sprites& sprites,
                         const std::shared_ptr<Localization::ILocalizationController>& localization) {
    ExtraChallengeRestartPopupView* view = nullptr;
    // Room for the text's three lines at full size about the same middle.
    Card card = BuildCard("ExtraChallengeRestartPopup", parent, sprites, view, {311, 400}, -74, 60);
    view->Localization = localization;
    Transform* cardTransform = card.Object->transform();

    // Both stage groups occupy the same rectangle, and the view's Setup leaves just one of them
    // active.
    GameObject* single = Node("SingleStage", cardTransform, {0.5f, 1}, {0.5f, 1}, {260, 140}, {0, -190});
    // The number is fixed here because this group is shown only for a target of 1, and Setup never
    // writes to this label.
    StageBubble("Stage", single->transform(), sprites, {0.5f, 1}, {0, -32}, Bubble, Blue)->SetText("1");
    view->SingleRewardText = PrizeRow(single->transform(), sprites, -100);
    view->SingleStageGroup = single;

    GameObject* multi = Node("MultiStage", cardTransform, {0.5f, 1}, {0.5f, 1}, {260, 140}, {0, -190});
    Transform* line = multi->transform();
    // The plain and completed lines lie exactly on each other, as do the two first circles below.
    // All four start active, so the popup looks right only after Setup has chosen between them.
    GameObject* plainLine = Node("Line", line, {0.5f, 1}, {0.5f, 1}, {120, 6}, {0, -32});
    Fill(plainLine, Bubble);
    GameObject* doneLine = Node("LineCompleted", line, {0.5f, 1}, {0.5f, 1}, {120, 6}, {0, -32});
    Fill(doneLine, Blue);
    // Built by hand because StageBubble returns only the label, while Setup also needs the circle
    // object to switch it. The circles come after the lines so that they cover their ends: the
    // line runs from -60 to 60 and this circle from -96 to -44.
    GameObject* circle = Node("Stage1", line, {0.5f, 1}, {0.5f, 1}, {52, 52}, {-70, -32});
    Panel(circle, Bubble, sprites.Panel);
    view->Stage1Text = MirroredBack(Label(Node("StageText", circle->transform(), {0, 0}, {1, 1}), 24, Blue,
                                          TextAlignmentOptions::Center));
    GameObject* doneCircle = Node("Stage1Completed", line, {0.5f, 1}, {0.5f, 1}, {52, 52}, {-70, -32});
    Panel(doneCircle, Blue, sprites.Panel);
    view->Stage1CompletedText = MirroredBack(Label(Node("StageText", doneCircle->transform(), {0, 0}, {1, 1}),
                                                   24, Color::white(), TextAlignmentOptions::Center));
    // Mirrors the first circle's position, at 70 instead of -70, with the same size of 52. It has
    // no completed twin, so one bubble is enough.
    view->Stage2Text = StageBubble("Stage2", line, sprites, {0.5f, 1}, {70, -32}, Bubble, Blue, 52);
    view->MultiRewardText = PrizeRow(line, sprites, -100);
    view->MultiStageGroup = multi;
    view->Stage1Line = plainLine;
    view->Stage1CompletedLine = doneLine;
    view->Stage1Circle = circle;
    view->Stage1CompletedCircle = doneCircle;

    MainButton(card, view, sprites, "Restart", 88);
    SecondButton(card, view, "Results");
    return card.Root;
}

} // namespace

ExtraChallengeGameWindowContent* BuildGameWindowContent(Transform* parent, const Sprites& sprites,
                                                        bool rightToLeft) {
    GameObject* root = Node("ExtraChallengeContent", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 40});
    // The layout group only positions the children. With size control and forced expansion both
    // off, the bubbles, lines and reward keep the sizes given to them.
    auto* row = root->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* content = root->AddComponent<ExtraChallengeGameWindowContent>();
    content->IncompleteBubbleColor = Bubble;
    content->CompleteBubbleColor = Blue;
    content->IncompleteTextColor = Muted;
    content->CompleteTextColor = Color::white();
    content->RightToLeft = rightToLeft;

    // A stage: its shadow, its round back and its number.
    GameObject* bubble = Node("Bubble", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30});
    // The shadow has the size of the bubble's back and sits 2 lower, so only its bottom edge
    // shows. It has to be added before the back to stay beneath it.
    Panel(Node("Shadow", bubble->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -2}), Color(0, 0, 0, 0.12f),
          sprites.Panel);
    Panel(Node("Back", bubble->transform(), {0, 0}, {1, 1}), Bubble, sprites.Panel);
    Engine::TextComponent* number =
        Label(Node("Text", bubble->transform(), {0, 0}, {1, 1}), 15, Muted, TextAlignmentOptions::Center);
    number->SetFontStyle(Engine::FontStyles::Bold);
    content->BubbleTemplate = bubble;

    // The line to the next stage: its track, and a mask whose fill shows
    // how far it is done.
    GameObject* line = Node("Line", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 6});
    GameObject* mask = Node("FillMask", line->transform(), {0, 0}, {1, 1});
    // The mask clips the fill inside it to its own rectangle, so narrowing the mask shortens the
    // visible part without squeezing the fill. As built, both span the whole track.
    mask->AddComponent<Engine::RectMask2D>();
    Fill(Node("Fill", mask->transform(), {0, 0}, {1, 1}), Blue);
    // The track is drawn on the parent node, so it stays behind the mask and fill although it is
    // added after them.
    Fill(line, Bubble);
    content->LineTemplate = line;

    // The prize at the end: a coin until the goal, then its completed mark.
    GameObject* reward = Node("Reward", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {36, 36});
    GameObject* coin = Node("Coin", reward->transform(), {0, 0}, {1, 1});
    Coin(coin, sprites);
    GameObject* completed = Node("Completed", reward->transform(), {0, 0}, {1, 1});
    Panel(completed, Gold, sprites.Panel);
    // The completed mark is a gold disc, on which a gold coin would be lost, so this coin is
    // recoloured white.
    Coin(Node("Coin", completed->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 24}), sprites)
        ->SetColor(Color::white());
    completed->SetActive(false);
    GameObject* particles = Node("Particles", reward->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60});
    // One group over all the flakes lets them be faded together.
    particles->AddComponent<Engine::CanvasGroup>();
    const Color flakes[] = {Gold, Blue, Color::FromBytes(0xEB, 0x57, 0x57),
                            Color::FromBytes(0x27, 0xAE, 0x60)};
    for (int i = 0; i < 8; ++i) {
        // Places two rows of four: x is -24, -8, 8 and 24, and y is 20 for the first four flakes
        // and -20 for the rest. Each row has all four colours once.
        const float x = (i % 4 - 1.5f) * 16;
        const float y = (i < 4 ? 1 : -1) * 20.0f;
        Fill(Node("Flake", particles->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 6}, {x, y}),
             flakes[i % 4]);
    }
    particles->SetActive(false);
    content->RewardBubble = reward;
    content->RewardCoin = coin;
    content->RewardCompleted = completed;
    content->Particles = particles;
    // The row starts hidden, so whoever uses the returned content has to activate it.
    root->SetActive(false);
    return content;
}

void Register(Sprites sprites, std::shared_ptr<Coins::ICoinsFacade> coins,
              std::shared_ptr<Localization::ILocalizationController> localization,
              std::shared_ptr<Sound::IPlaybackController> sounds) {
    // Has to come before the registrations, because the builders copy this pointer, and the views
    // and controllers dereference their localization without a null check. Coins get no such
    // default: the builders and controllers handle a null facade themselves.
    Base::DefaultTo<Localization::NoLocalization>(localization);
    // The builders capture by value, so the sprites and services stay available for as long as the
    // registration holds them, after this call has returned.
    Engine::TemplateRegistry::Register<ExtraChallengeOfferPopup>(
        ExtraChallengeOfferPopup::TemplateName, [sprites, coins, localization](Transform* parent) {
            return BuildOffer(parent, sprites, coins, localization);
        });
    Engine::TemplateRegistry::Register<ExtraChallengeCompletePopup>(
        ExtraChallengeCompletePopup::TemplateName, [sprites, coins, localization, sounds](Transform* parent) {
            return BuildComplete(parent, sprites, coins, localization, sounds);
        });
    Engine::TemplateRegistry::Register<ExtraChallengeMissedPopup>(
        ExtraChallengeMissedPopup::TemplateName,
        [sprites, localization](Transform* parent) { return BuildMissed(parent, sprites, localization); });
    Engine::TemplateRegistry::Register<ExtraChallengeRestartPopupView>(
        ExtraChallengeRestartPopupView::TemplateName,
        [sprites, localization](Transform* parent) { return BuildRestart(parent, sprites, localization); });
    // The manager makes the controllers by their types.
    (void)Core::TypeKey::Of<ExtraChallengeOfferPopupController>();
    (void)Core::TypeKey::Of<ExtraChallengeCompletePopupController>();
    (void)Core::TypeKey::Of<ExtraChallengeMissedPopupController>();
    (void)Core::TypeKey::Of<ExtraChallengeRestartPopupController>();
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    // A new popup of the bet needs an entry here as well as a registration in Register; both use
    // the view's TemplateName, which keeps the two in step.
    for (const char* name :
         {ExtraChallengeOfferPopup::TemplateName, ExtraChallengeCompletePopup::TemplateName,
          ExtraChallengeMissedPopup::TemplateName, ExtraChallengeRestartPopupView::TemplateName}) {
        settings.Phone().AddWindow(Engine::TemplateReference::ByName(name));
        settings.Tablet().AddWindow(Engine::TemplateReference::ByName(name));
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeTemplates
