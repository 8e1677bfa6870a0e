/*
 * Builds the coins box's win-screen card and reward popup as trees of game objects, in code.
 * BuildCard makes its tree at once, while RegisterPopup only stores a factory that runs when the
 * popup's template is asked for, and AddPopupTo lists that template by name in the scene settings.
 * The builders fill the fields of the views and animations as they create the parts. Moving parts
 * come in pairs: a drawn node in its starting pose and an undrawn target node that holds the end
 * pose.
 */
#include "economy/ui/views/coins/CoinsBoxTemplates.h"

#include "economy/ui/views/coins/CoinsBoxWidget.h"
#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "economy/ui/views/coins/CoinsRewardPopupAnimation.h"
#include "economy/ui/views/coins/CoinsRewardPopupController.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "menus/kit/ProgressBar.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Coins::CoinsBoxTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using Engine::Vector2;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
using UI::TemplateParts::Panel;
using UI::TemplateParts::ShrinksToFit;
using UI::TemplateParts::Palette::Blue;
using UI::TemplateParts::Palette::Gold;
using UI::TemplateParts::Palette::Ink;
using UI::TemplateParts::Palette::Muted;

const Color Green = Color::FromBytes(0x34, 0xC7, 0x59);
const Color BoxBody = Color::FromBytes(0xC2, 0x6A, 0x2E);
const Color BoxLid = Color::FromBytes(0xE0, 0x82, 0x3C);
const Color BoxBand = Color::FromBytes(0xFF, 0xD5, 0x4F);
const Color CardColor = Color::FromBytes(0x24, 0x3B, 0x6B);
const Color Track = Color::FromBytes(0xE4, 0xE9, 0xF0);

// Both anchors sit at the parent's centre, so the position is an offset from that centre and the
// size does not follow the parent's.
GameObject* Centered(const char* name, Transform* parent, Vector2 size, Vector2 position) {
    return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// Without a coin sprite the image stays a plain fill of the colour, so the part is still drawn.
Engine::Image* Disc(GameObject* object, Color color, const std::shared_ptr<Engine::Sprite>& coin) {
    Engine::Image* image = Fill(object, color);
    if (coin) {
        image->SetSprite(coin);
        image->SetPreserveAspect(true);
    }
    return image;
}

// The box: its body with a band, and the lid above it (a part of its own,
// so the popup can lift it).
GameObject* Box(Transform* parent, Vector2 size, Vector2 position) {
    GameObject* box = Centered("Box", parent, size, position);
    Fill(box, BoxBody);
    // The band is 18% of the width at any size: 23.4 on the popup's 130 wide box, 10.8 on the
    // card's 60 wide one.
    Fill(Centered("Band", box->transform(), {size.x * 0.18f, size.y}, {0, 0}), BoxBand);
    return box;
}

GameObject* Lid(Transform* parent, Vector2 size, Vector2 position) {
    GameObject* lid = Centered("Lid", parent, size, position);
    Fill(lid, BoxLid);
    // Same share as the body's band, so on the wider lid it comes out slightly wider, 25.56 for
    // 142.
    Fill(Centered("Band", lid->transform(), {size.x * 0.18f, size.y}, {0, 0}), BoxBand);
    return lid;
}

// One entry feeds two nodes: the drawn part takes the size, tint and angle, and its target takes
// the size, place and scale.
struct Decoration {
    const char* Name;
    Vector2 Size;
    Color Tint;
    // In degrees; 45 stands the square of "Play" on its corner.
    float Angle;
    Vector2 Place; // the marker, from the box's centre
    float Scale;
};

// Rings, circles, crosses, the play mark and the points, by their index.
const Decoration Decorations[9] = {
    {"Ring1", {26, 26}, Color(1, 0.78f, 0.18f, 0.9f), 0, {-118, 70}, 1},
    {"Ring2", {18, 18}, Color(0.18f, 0.53f, 0.93f, 0.9f), 0, {120, 88}, 1},
    {"Circle1", {14, 14}, Color(1, 0.42f, 0.42f, 1), 0, {-96, -24}, 1},
    {"Circle2", {12, 12}, Color(0.2f, 0.78f, 0.35f, 1), 0, {104, -10}, 1},
    {"Cross1", {22, 6}, Color(0.18f, 0.53f, 0.93f, 1), 45, {-70, 118}, 1},
    {"Cross2", {20, 6}, Color(1, 0.58f, 0.0f, 1), 45, {78, 128}, 1},
    {"Play", {16, 16}, Color(0.6f, 0.35f, 0.95f, 1), 45, {-134, 20}, 1},
    {"Point1", {6, 6}, Color(1, 0.78f, 0.18f, 1), 0, {40, 150}, 1},
    {"Point2", {6, 6}, Color(0.18f, 0.53f, 0.93f, 1), 0, {140, 40}, 1},
};

GameObject* BuildPopup(Transform* parent, const Sprites& sprites, const CoinsRewardPopupServices& services) {
    GameObject* root = GameObject::Create("CoinsRewardPopup", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<CoinsRewardPopupView>();
    // The factory carries the services from registration to the view, so the view has them as soon
    // as the popup is built.
    view->Services = services;

    GameObject* dim = Node("Dim", root->transform(), {0, 0}, {1, 1});
    Engine::Image* back = Fill(dim, Color(0, 0, 0, 0.6f), true);
    GameObject* card = Centered("Card", root->transform(), {320, 460}, {0, -10});
    Panel(card, CardColor, sprites.Panel, true);
    // This group covers the card alone; the dim and the coins counter hang from the root and do
    // not fade with it.
    auto* content = card->AddComponent<Engine::CanvasGroup>();

    // Its box 15 px under the card's top edge, clear of the stage below.
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 30}, {0, -30});
    KeyedLabel(title, "coins_box_title", 24, Color::white())->SetFontStyle(Engine::FontStyles::Bold);

    // The stage: glow, decorations, box, lid and its shadow, then the coins.
    GameObject* stage = Centered("Stage", card->transform(), {320, 240}, {0, 60});
    // The glow: two squares turned apart, an eight-pointed burst.
    GameObject* glow = Centered("Glow", stage->transform(), {170, 170}, {0, 0});
    Fill(glow, Color(1, 0.9f, 0.5f, 0.14f));
    glow->transform()->SetLocalEulerAngles({0, 0, 45});
    // The child's 45 degrees add to its parent's 45. A square turned by 90 looks upright, so the
    // two squares appear 45 degrees apart.
    Fill(Centered("Burst", glow->transform(), {170, 170}, {0, 0}), Color(1, 0.9f, 0.5f, 0.14f))
        ->transform()
        ->SetLocalEulerAngles({0, 0, 45});
    // Starts at a fifth of its size, 34 of 170, and the burst inside shrinks with it. The target
    // below keeps the full size.
    glow->transform()->SetLocalScale({0.2f, 0.2f, 1});
    auto* circle = glow->AddComponent<CoinsPopupAnimatedObject>();
    GameObject* glowTarget = Centered("GlowTarget", stage->transform(), {170, 170}, {0, 0});
    // Turned like the glow itself, so the two poses differ in scale only.
    glowTarget->transform()->SetLocalEulerAngles({0, 0, 45});
    circle->_target = glowTarget->rectTransform();
    view->_coinsCircle = circle;

    // An unturned, unscaled node at the stage's centre, so a place under it equals the same place
    // under the stage. Targets can then be compared directly with the parts they belong to.
    GameObject* markers = Centered("Markers", stage->transform(), {0, 0}, {0, 0});
    for (const Decoration& d : Decorations) {
        GameObject* part = Centered(d.Name, stage->transform(), d.Size, {0, 0});
        Fill(part, d.Tint);
        part->transform()->SetLocalEulerAngles({0, 0, d.Angle});
        // A zero scale keeps the part out of sight at the stage's centre until its scale is
        // raised.
        part->transform()->SetLocalScale({0, 0, 1});
        auto* animated = part->AddComponent<CoinsPopupAnimatedObject>();
        // Has no image and only marks the end pose: for "Ring1", 118 left of the centre and 70
        // above it.
        GameObject* target = Centered(d.Name, markers->transform(), d.Size, d.Place);
        target->transform()->SetLocalScale({d.Scale, d.Scale, 1});
        animated->_target = target->rectTransform();
        // Added in table order, so a particle's index is its entry's index in Decorations.
        view->_particles.emplace_back(animated);
    }

    Box(stage->transform(), {130, 84}, {0, -50});
    // Lies from -16 to -8, along the body's top edge, and starts inactive; the view keeps it so
    // that it can be switched on.
    GameObject* shadow = Centered("LidShadow", stage->transform(), {124, 8}, {0, -12});
    Fill(shadow, Color(0, 0, 0, 0.25f));
    shadow->SetActive(false);
    view->_boxCoverShadow = shadow;
    // The closed lid reaches 6 past the body on each side. Its lower edge at -15 lies below the
    // body's top edge at -8, so no gap shows between them.
    GameObject* lid = Lid(stage->transform(), {142, 26}, {0, -2});
    auto* cover = lid->AddComponent<CoinsPopupAnimatedObject>();
    // The lifted pose: 58 to the right of the closed lid and 66 above it, turned by 24 degrees.
    GameObject* lidTarget = Centered("LidTarget", markers->transform(), {142, 26}, {58, 64});
    lidTarget->transform()->SetLocalEulerAngles({0, 0, 24});
    cover->_target = lidTarget->rectTransform();
    view->_boxCoverAnimatedObject = cover;

    // Marks the same place at which the coins below are created; move both together.
    GameObject* start = Centered("CoinsStart", stage->transform(), {0, 0}, {0, -20});
    view->_coinsStartPoint = start->rectTransform();
    for (int i = 0; i < CoinImages; ++i) {
        // Created after the box and the lid, which makes the coins later siblings of both on the
        // stage.
        GameObject* coin = Centered("Coin", stage->transform(), {30, 30}, {0, -20});
        view->_coins.emplace_back(Disc(coin, Gold, sprites.Coin));
    }

    // The amount, cross-faded between its two lines.
    const auto amountLine = [&](const char* name, float alpha) {
        // Both amount lines take this one place across the card's width, so only their alpha
        // decides which is seen.
        GameObject* line = Node(name, card->transform(), {0, 0.5f}, {1, 0.5f}, {0, 44}, {0, -78});
        auto* group = line->AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(alpha);
        Engine::TextComponent* text = ShrinksToFit(Label(line, 36, Gold, TextAlignmentOptions::Center), 36);
        text->SetFontStyle(Engine::FontStyles::Bold);
        return std::pair{text, group};
    };
    // The pair's order, text then group, must match the order of the fields tied here.
    std::tie(view->_coinsRewardCountText, view->_coinsRewardCountGroup) = amountLine("Amount", 1);
    std::tie(view->_coinsExtraRewardCountText, view->_coinsExtraRewardCountGroup) =
        amountLine("ExtraAmount", 0);

    // Measured from the card's bottom edge, this button covers 79 to 129 and the advert one 19 to
    // 69, a gap of 10. The amount line above starts at 130.
    GameObject* collect = Node("Collect", card->transform(), {0.5f, 0}, {0.5f, 0}, {240, 50}, {0, 104});
    Engine::Image* collectBackground = Panel(collect, Blue, sprites.Panel, true);
    Engine::TextComponent* collectText = KeyedLabel(Node("Label", collect->transform(), {0, 0}, {1, 1}),
                                                    "claim_coins_button", 19, Color::white());
    view->_collectButton = UiElements::AddAnimatedButton(collect, collectBackground, collectText);

    GameObject* advert = Node("CollectForAd", card->transform(), {0.5f, 0}, {0.5f, 0}, {240, 50}, {0, 44});
    Engine::Image* advertBackground = Panel(advert, Green, sprites.Panel, true);
    // Gives up 56 of the button's 240 width and moves 16 to the right, so the text runs from 44 to
    // 228 and leaves the left end to the icon centred at 30.
    GameObject* advertLabel = Node("Label", advert->transform(), {0, 0}, {1, 1}, {-56, 0}, {16, 0});
    // Built without a key, unlike the claim button's label, so its text has to come through the
    // view's field set below.
    Engine::TextComponent* advertText = Label(advertLabel, 19, Color::white(), TextAlignmentOptions::Center);
    view->_coinsExtraRewardButtonText = advertText;
    GameObject* icon = Node("AdIcon", advert->transform(), {0, 0.5f}, {0, 0.5f}, {32, 22}, {30, 0});
    view->_collectForAdButtonIcon = Fill(icon, CoinsRewardPopupView::AdIconEnabledColor);
    Label(Node("Play", icon->transform(), {0, 0}, {1, 1}), 13, Green, TextAlignmentOptions::Center, "AD");
    view->_collectForAdButton = UiElements::AddAnimatedButton(advert, advertBackground, advertText);

    // Hangs from the root rather than the card, and is created after the dim and the card, so it
    // is a later sibling than both.
    CoinsCounter* counter = BuildCoinsCounter(root->transform(), sprites.Coin, sprites.Panel);
    view->_coinsCounter = counter;

    GameObject* popupAnimation = GameObject::Create("Animation", root->transform());
    auto* popup = popupAnimation->AddComponent<UiElements::VanePopupAnimation>();
    popup->_back = back;
    popup->_content = content;
    // Comes last because it takes the popup animation and the counter's transform, which must
    // exist by then.
    auto* animation = root->AddComponent<CoinsRewardPopupAnimation>();
    animation->_popup = popup;
    animation->_counterTransform = counter->gameObject()->rectTransform();
    (void)Ink;
    return root;
}

} // namespace

// Leaves the windows manager and the localization unset, so the caller has to supply them; without
// a manager a full box completes with no popup.
CoinsBoxWidget* BuildCard(Transform* parent, const Sprites& sprites) {
    GameObject* root = GameObject::Create("CoinsBoxCard", parent);
    root->rectTransform()->SetSizeDelta({320, 112});
    // Repeats the height of the size above, so a layout group that sizes its children by
    // preference keeps the card at 112.
    root->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(112);
    auto* group = root->AddComponent<Engine::CanvasGroup>();
    auto* card = root->AddComponent<CoinsBoxWidget>();
    card->_rootCanvasGroup = group;
    GameObject* content = Node("Content", root->transform(), {0, 0}, {1, 1});
    // ContentParent() hands out this child, while the root keeps the layout size and the canvas
    // group.
    card->_rootTransform = content->rectTransform();
    Panel(content, Color::white(), sprites.Panel, false);

    // The pulse scales this holder, so the body and the lid grow as one. At 1.15 its 76 become
    // 87.4, reaching about 98 from the card's left edge, still clear of the bar that starts at
    // 118.
    GameObject* boxHolder = Node("BoxHolder", content->transform(), {0, 0.5f}, {0, 0.5f}, {76, 76}, {54, 0});
    Box(boxHolder->transform(), {60, 40}, {0, -8});
    Lid(boxHolder->transform(), {66, 14}, {0, 18});
    card->_boxImageTransform = boxHolder->rectTransform();

    GameObject* title = Node("Title", content->transform(), {0, 1}, {1, 1}, {-120, 26}, {50, -26});
    KeyedLabel(title, "coins_box_title", 18, Ink, TextAlignmentOptions::Left)
        ->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* games = Node("Games", content->transform(), {1, 0}, {1, 0}, {120, 24}, {-76, 30});
    card->_gamesCountText = ShrinksToFit(Label(games, 15, Muted, TextAlignmentOptions::Right), 15);

    GameObject* barObject = Node("Bar", content->transform(), {0, 0}, {1, 0}, {-136, 12}, {50, 58});
    Fill(barObject, Track);
    auto* bar = barObject->AddComponent<UI::ProgressBar>();
    card->_progressBar = bar;
    GameObject* line = Node("Line", barObject->transform(), {0, 0}, {1, 1});
    Engine::Image* lineImage = Fill(line, Gold);
    // A filled image draws only a share of its width: 0.25 shows 46 of the bar's 184. It starts
    // empty, until a progress is set.
    lineImage->SetType(Engine::Image::Type::Filled);
    lineImage->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    lineImage->SetFillAmount(0);
    bar->_progressLine = lineImage;
    bar->_progressDotStatic =
        Disc(Node("StartDot", barObject->transform(), {0, 0.5f}, {0, 0.5f}, {16, 16}), Gold, sprites.Coin);
    // Starts at the same left end as the static dot but is larger, 20 against 16, so it covers
    // that dot while the bar is empty.
    bar->_progressDotDynamic =
        Disc(Node("EndDot", barObject->transform(), {0, 0.5f}, {0, 0.5f}, {20, 20}), Gold, sprites.Coin);
    // The caller has to activate the card, which gives it time to set the remaining fields first.
    root->SetActive(false);
    return card;
}

void RegisterPopup(Sprites sprites, CoinsRewardPopupServices services) {
    // The factory runs after this call has returned, so it captures its own copies of the sprites
    // and services.
    Engine::TemplateRegistry::Register<CoinsRewardPopupView>(
        CoinsRewardPopupView::TemplateName,
        [sprites, services](Transform* parent) { return BuildPopup(parent, sprites, services); });
    // The manager makes the controller by its type.
    (void)Core::TypeKey::Of<CoinsRewardPopupController>();
}

// Only the name is stored, so nothing is built here; RegisterPopup must have run by the time the
// window is opened. Phone and tablet share one template.
void AddPopupTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(CoinsRewardPopupView::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(CoinsRewardPopupView::TemplateName));
}

} // namespace Corvane::Tallyrun::Coins::CoinsBoxTemplates
