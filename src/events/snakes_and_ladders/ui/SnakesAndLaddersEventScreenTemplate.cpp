#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "events/framework/ui/widgets/EventKitTextButton.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupScaler.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupPageTemplates.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupScaler.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBackgroundCover.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenFader.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonDice.h"
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <tuple>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Meadow = Color::FromBytes(0x2F, 0x6B, 0x45);
constexpr Color Chip = Color::FromBytes(0x1C, 0x5E, 0x3A);
constexpr Color Play = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Shade = Color::FromBytes(0x00, 0x00, 0x00, 0x99);
constexpr Color CoverShade = Color::FromBytes(0x12, 0x4A, 0x2C, 0xB3);

// A band of the screen, in units from its top (or bottom) edge.
struct Band {
    float From;
    float Height;
};

// The header (back, title, help, the race strip and the countdown) stands
// in the top cover's height, the roll button in the bottom one's; the board
// takes what lies between, so a taller screen shows more of it.
struct Sizes {
    float BoardWidth;
    float Title;
    float Button;
    bool IsTablet;
    Band Buttons;
    Band Header;
    Band Strip;
    Band Timer;
    Band Roll;
};
// The covers' designed sizes.
constexpr float HeaderHeight = 146;
constexpr float FooterHeight = 90;
constexpr Sizes Phone{343, 26, 22, false, {40, 27}, {36, 37}, {80, 27}, {110, 23}, {22, 54}};
constexpr Sizes Tablet{400, 30, 24, true, {36, 32}, {32, 44}, {80, 28}, {114, 24}, {18, 58}};

// Across the screen from `left` to `right` (fractions of its width), in
// `band` from its top edge, or its bottom edge with `fromBottom`.
GameObject* InBand(const char* name, GameObject* root, float left, float right, Band band,
                   bool fromBottom = false) {
    const float edge = fromBottom ? 0.0f : 1.0f;
    const float centre = band.From + band.Height / 2;
    return Node(name, root->transform(), {left, edge}, {right, edge}, {0, band.Height},
                {0, fromBottom ? centre : -centre});
}

Engine::Button* ButtonOn(GameObject* object, Color fill, float fontSize, const char* text,
                         Engine::TextComponent** label = nullptr) {
    const auto made = Core::EventKit::TextButton(object, fill, fontSize, text);
    Engine::TextComponent* shown = MirroredBack(made.Label);
    if (label) {
        *label = shown;
    }
    return made.Button;
}

Engine::Button* PlainButton(const char* name, GameObject* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Color fill, float fontSize, const char* text,
                            Engine::TextComponent** label = nullptr) {
    return ButtonOn(Node(name, parent->transform(), anchorMin, anchorMax), fill, fontSize, text, label);
}

GameObject* Window(const char* name, Engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// The dice a rewarded advert gives: a "+n" badge over a die in the middle of
// the screen, the die flying to `target`.
SnakesAndLaddersScreenGetRollsAnimation* GetRolls(GameObject* root, Engine::RectTransform* target,
                                                  const Sizes& s) {
    GameObject* object = Node("GetRolls", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120});
    auto* animation = object->AddComponent<SnakesAndLaddersScreenGetRollsAnimation>();
    animation->_rt = object->rectTransform();
    animation->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    GameObject* die = Node("Die", object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72});
    Fill(die, Color::white());
    Fill(Node("Pip", die->transform(), {0.4f, 0.4f}, {0.6f, 0.6f}), Meadow);
    animation->_dice = die->rectTransform();
    GameObject* badge = Node("Counter", object->transform(), {0.5f, 1}, {0.5f, 1}, {80, 36}, {40, 0});
    Fill(badge, Play);
    animation->_counter = badge->rectTransform();
    animation->_counterText = MirroredBack(Label(Node("Text", badge->transform(), {0, 0}, {1, 1}), s.Button,
                                                 Color::white(), TextAlignmentOptions::Center));
    animation->_target = target;
    animation->Reset();
    return animation;
}

// The race strip under the header: its width is set as it shows.
SnakesAndLaddersScreenLeaderboard* Leaderboard(GameObject* root, const Sizes& s) {
    GameObject* object = InBand("Leaderboard", root, 0.5f, 0.5f, s.Strip);
    auto* strip = object->AddComponent<SnakesAndLaddersScreenLeaderboard>();
    strip->_root = object->rectTransform();
    GameObject* track = Node("Track", object->transform(), {0, 0}, {1, 1});
    Fill(Node("Line", track->transform(), {0, 0.5f}, {1, 0.5f}, {0, 2}), Color(1, 1, 1, 0.35f));
    strip->_track = track->rectTransform();
    GameObject* line = Node("FinishLine", track->transform(), {0, 0}, {0, 1}, {3, 0});
    Fill(line, Color::white());
    strip->_finishLine = line->rectTransform();
    return strip;
}

// The screen's parts inside the device's safe area, from under darker bands
// of the meadow behind the header and the roll button that reach the
// screen's edges (notch and home bar included) and end at the board's view.
GameObject* SafeContent(GameObject* root, SnakesAndLaddersEventScreenVc& screen) {
    GameObject* safe = Node("SafeArea", root->transform(), {0, 0}, {1, 1});
    screen._safeContent = safe->AddComponent<VaneUI::SafeAreaContent>();
    auto* cover = safe->AddComponent<SnakesAndLaddersScreenBackgroundCover>();
    GameObject* top = Node("TopCover", safe->transform(), {0, 1}, {1, 1});
    top->rectTransform()->SetPivot({0.5f, 1});
    Fill(top, CoverShade);
    GameObject* bottom = Node("BottomCover", safe->transform(), {0, 0}, {1, 0});
    bottom->rectTransform()->SetPivot({0.5f, 0});
    Fill(bottom, CoverShade);
    cover->_topCoverRt = top->rectTransform();
    cover->_bottomCoverRt = bottom->rectTransform();
    cover->_constTopSize = HeaderHeight;
    cover->_constBottomSize = FooterHeight;
    cover->ConfigureCoverSizes();
    screen._backgroundCover = cover;
    return safe;
}

// The countdown's chip under the strip.
SnakesAndLaddersScreenTimer* Countdown(GameObject* root, const Sizes& s) {
    GameObject* chip = InBand("Timer", root, 0.34f, 0.66f, s.Timer);
    Fill(chip, Chip);
    Engine::TextComponent* text =
        MirroredBack(Label(Node("Text", chip->transform(), {0, 0}, {1, 1}), s.Button * 0.75f, Color::white(),
                           TextAlignmentOptions::Center));
    auto* countdown = chip->AddComponent<Core::CommonUiTimer>();
    countdown->_root = chip->rectTransform();
    countdown->_text.Text = text;
    countdown->_textRt = text->rectTransform();
    // The chip keeps the template's width.
    countdown->_isNeedChangeSize = false;
    auto* timer = root->AddComponent<SnakesAndLaddersScreenTimer>();
    timer->_timer = countdown;
    return timer;
}

GameObject* BuildScreen(Engine::Transform* parent, const Sizes& s,
                        const std::shared_ptr<Engine::Sprite>& piece,
                        const SnakesAndLaddersBoardView::Drawings& drawings) {
    GameObject* root = Window("SnakesAndLaddersEventScreen", parent);
    auto* screen = root->AddComponent<SnakesAndLaddersEventScreenVc>();
    screen->_piecePicture = piece;
    screen->_drawings = drawings;
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Meadow, true);
    GameObject* safe = SafeContent(root, *screen);
    GameObject* header = InBand("Header", safe, 0.2f, 0.8f, s.Header);
    screen->_title = MirroredBack(
        ShrinksToFit(Label(header, s.Title, Color::white(), TextAlignmentOptions::Center), s.Title));
    screen->_backButton =
        Core::EventKit::BackButton(InBand("BackButton", safe, 0.03f, 0.18f, s.Buttons), Chip);
    screen->_tutorialButton =
        ButtonOn(InBand("TutorialButton", safe, 0.82f, 0.97f, s.Buttons), Chip, s.Button * 0.8f, "?");
    // The board stands on the area's bottom edge, centred; its height is
    // the board's own.
    screen->_isTablet = s.IsTablet;
    screen->_leaderboard = Leaderboard(safe, s);
    screen->_timer = Countdown(safe, s);
    // The board scrolls in its area: the content, as tall as the board and
    // its margins, stands on the area's bottom edge at anchored Y 0 and moves
    // down to show higher cells.
    GameObject* area = Node("BoardArea", safe->transform(), {0, 0}, {1, 1});
    area->rectTransform()->SetOffsetMin({0, FooterHeight});
    area->rectTransform()->SetOffsetMax({0, -HeaderHeight});
    area->AddComponent<Engine::Graphic>()->SetColor(Color(0, 0, 0, 0));
    area->AddComponent<Engine::RectMask2D>();
    auto* scroll = area->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    scroll->SetViewport(area->rectTransform());
    GameObject* content = Node("Content", area->transform(), {0, 0}, {1, 0});
    content->rectTransform()->SetPivot({0.5f, 0});
    scroll->SetContent(content->rectTransform());
    screen->_scroll = scroll;
    GameObject* board = Node("Board", content->transform(), {0.5f, 0}, {0.5f, 0}, {s.BoardWidth, 0});
    board->rectTransform()->SetPivot({0.5f, 0});
    screen->_board = board->rectTransform();

    Engine::TextComponent* dices = nullptr;
    GameObject* roll = InBand("RollButton", safe, 0.2f, 0.8f, s.Roll, true);
    Fill(roll, Play, true);
    auto* button = roll->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    roll->AddComponent<Engine::CanvasGroup>();
    screen->_rollButton = button;
    screen->_rollText =
        MirroredBack(ShrinksToFit(Label(Node("Label", roll->transform(), {0, 0}, {0.7f, 1}), s.Button,
                                        Color::white(), TextAlignmentOptions::Center),
                                  s.Button));
    GameObject* die =
        Node("Dice", roll->transform(), {0.1f, 0.5f}, {0.1f, 0.5f}, {s.Button * 1.7f, s.Button * 1.7f});
    Engine::Image* face = Fill(die, Color::white());
    face->SetRaycastTarget(true);
    auto* rolling = die->AddComponent<SnakesAndLaddersScreenRollButtonDice>();
    rolling->_image = face;
    screen->_dice = rolling;
    // The die is a tap target of its own: without dice it asks for the
    // advert straight away.
    // It keeps its own look: the die dims itself while the button is locked.
    screen->_diceButton = die->AddComponent<Engine::Button>();
    screen->_diceButton->SetTransition(Engine::Selectable::Transition::None);
    GameObject* counter = Node("Dices", roll->transform(), {0.72f, 0.2f}, {0.95f, 0.8f});
    Fill(counter, Chip);
    dices = MirroredBack(Label(Node("Text", counter->transform(), {0, 0}, {1, 1}), s.Button, Color::white(),
                               TextAlignmentOptions::Center));
    screen->_dices = dices;
    screen->_getRollsAnimation = GetRolls(root, counter->rectTransform(), s);
    // Last, so that it covers the whole screen while it fades.
    GameObject* fade = Node("Fader", root->transform(), {0, 0}, {1, 1});
    auto* fader = root->AddComponent<SnakesAndLaddersScreenFader>();
    fader->_fadeObj = fade;
    fader->_fadeGraphic = Fill(fade, Color(0, 0, 0, 1), true);
    fade->SetActive(false);
    screen->_fader = fader;
    return root;
}

// A block of the popup's body at its top, `y` down, across it less
// `margin` on each side; the scalers move and size it from there.
GameObject* TopBlock(const char* name, GameObject* body, float y, float height, float margin = 16) {
    GameObject* block = Node(name, body->transform(), {0, 1}, {1, 1}, {-2 * margin, height}, {0, -y});
    block->rectTransform()->SetPivot({0.5f, 1});
    return block;
}

// The popups' titles: a line of them fits the title's minimum height.
constexpr float PopupTitle = 20;

// A wrapping text whose preferred height the scalers measure.
Engine::TextComponent* Measured(GameObject* block, float fontSize) {
    Engine::TextComponent* text =
        MirroredBack(Label(block, fontSize, Color::white(), TextAlignmentOptions::Center));
    text->SetEnableWordWrapping(true);
    return text;
}

// The body of a popup: centred in the window, as wide as the widest popup;
// the scalers give its width and height as it shows.
GameObject* Body(GameObject* root) {
    Fill(Node("Shade", root->transform(), {0, 0}, {1, 1}), Shade, true);
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 480});
    Fill(panel, Meadow, true);
    return panel;
}

GameObject* BuildNoDicePopup(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("SnakesAndLaddersNoDicePopup", parent);
    auto* popup = root->AddComponent<SnakesAndLaddersNoDicePopupVc>();
    auto* scaler = root->AddComponent<SnakesAndLaddersNoDicePopupScaler>();
    scaler->SetMeasures(SnakesAndLaddersPopupLayout::NoDiceMeasures);
    popup->_root = root->rectTransform();
    popup->_scaler = scaler;
    GameObject* panel = Body(root);
    scaler->_popupRt = panel->rectTransform();
    GameObject* title = TopBlock("Title", panel, 16, 28, 48);
    popup->_textTitle = Measured(title, PopupTitle);
    scaler->_titleRt = title->rectTransform();
    // A die without pips: the event has none left; the event's own picture
    // takes the die's place when its screen settings name one.
    GameObject* content = Node("Content", panel->transform(), {0.5f, 1}, {0.5f, 1}, {150, 150});
    content->rectTransform()->SetPivot({0.5f, 1});
    Fill(content, Chip);
    popup->_imageContent =
        Fill(Node("Die", content->transform(), {0.2f, 0.2f}, {0.8f, 0.8f}), Color::white());
    scaler->_contentRt = content->rectTransform();
    // The game's icon in the top corner, shown only with one.
    GameObject* icon = Node("AppIcon", panel->transform(), {0, 1}, {0, 1}, {36, 36}, {8, -8});
    icon->rectTransform()->SetPivot({0, 1});
    popup->_imageAppIcon = Fill(icon, Color::white());
    icon->SetActive(false);
    GameObject* description = TopBlock("Text", panel, 254, 40);
    popup->_textDescription = Measured(description, s.Button * 0.8f);
    scaler->_descriptionRt = description->rectTransform();
    Engine::TextComponent* label = nullptr;
    popup->_buttonGet = PlainButton("GetButton", panel, {0.15f, 0}, {0.85f, 0}, Play, s.Button, "", &label);
    popup->_buttonGet->GetComponent<Engine::RectTransform>()->SetPivot({0.5f, 0});
    popup->_buttonGet->GetComponent<Engine::RectTransform>()->SetSizeDelta({0, 56});
    popup->_buttonGet->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 40});
    popup->_textButtonGet = label;
    popup->_buttonCancel = PlainButton("CloseButton", panel, {1, 1}, {1, 1}, Chip, s.Button, "x");
    popup->_buttonCancel->GetComponent<Engine::RectTransform>()->SetPivot({1, 1});
    popup->_buttonCancel->GetComponent<Engine::RectTransform>()->SetSizeDelta({36, 36});
    popup->_buttonCancel->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-8, -8});
    return root;
}

GameObject* BuildRestartPopup(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("SnakesAndLaddersRestartPopup", parent);
    auto* popup = root->AddComponent<SnakesAndLaddersRestartPopupVc>();
    auto* scaler = root->AddComponent<SnakesAndLaddersRestartPopupScaler>();
    popup->_root = root->rectTransform();
    popup->_scaler = scaler;
    GameObject* panel = Body(root);
    scaler->_popupRt = panel->rectTransform();
    // The race's finish flag over the popup's whole width.
    constexpr Engine::Vector2 IconSize{327, 120};
    GameObject* icon = Node("Icon", panel->transform(), {0.5f, 1}, {0.5f, 1}, IconSize);
    icon->rectTransform()->SetPivot({0.5f, 1});
    Fill(icon, Chip);
    Fill(Node("Flag", icon->transform(), {0.3f, 0.2f}, {0.7f, 0.8f}), Play);
    scaler->_iconRt = icon->rectTransform();
    scaler->_iconSize = IconSize;
    GameObject* title = TopBlock("Title", panel, IconSize.y + 4, 28);
    popup->_textTitle = Measured(title, PopupTitle);
    scaler->_titleRt = title->rectTransform();
    GameObject* description = TopBlock("Text", panel, IconSize.y + 48, 40);
    popup->_textDescription = Measured(description, s.Button * 0.8f);
    scaler->_descriptionRt = description->rectTransform();
    Engine::TextComponent* label = nullptr;
    popup->_buttonToEvent =
        PlainButton("ToEventButton", panel, {0.12f, 0}, {0.88f, 0}, Play, s.Button, "", &label);
    popup->_textToEvent = label;
    popup->_buttonOk = PlainButton("OkButton", panel, {0.3f, 0}, {0.7f, 0}, Chip, s.Button, "", &label);
    popup->_textOk = label;
    for (const auto& [button, y, height] : {std::tuple{popup->_buttonToEvent.Get(), 82.0f, 52.0f},
                                            std::tuple{popup->_buttonOk.Get(), 20.0f, 44.0f}}) {
        auto* rt = button->GetComponent<Engine::RectTransform>();
        rt->SetPivot({0.5f, 0});
        rt->SetSizeDelta({0, height});
        rt->SetAnchoredPosition({0, y});
    }
    return root;
}

} // namespace

void RegisterEventScreen(const std::filesystem::path& assets) {
    using Engine::DeviceKind;
    SnakesAndLaddersPopupPageTemplates::Register(assets);
    const auto picture = [&assets](const char* name) {
        return assets.empty() ? nullptr : Core::LoadEventPicture(assets, name);
    };
    const auto piece = picture("pawn");
    const auto drawings = SnakesAndLaddersBoardView::Drawings::Load(assets);
    for (const auto& [kind, sizes] :
         {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        const Sizes s = sizes;
        Engine::TemplateRegistry::Register<SnakesAndLaddersEventScreenVc>(
            SnakesAndLaddersEventScreenVc::TemplateName,
            [s, piece, drawings](Engine::Transform* parent) {
                return BuildScreen(parent, s, piece, drawings);
            },
            {kind, std::nullopt});
        Engine::TemplateRegistry::Register<SnakesAndLaddersNoDicePopupVc>(
            SnakesAndLaddersNoDicePopupVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildNoDicePopup(parent, s); }, {kind, std::nullopt});
        Engine::TemplateRegistry::Register<SnakesAndLaddersRestartPopupVc>(
            SnakesAndLaddersRestartPopupVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildRestartPopup(parent, s); }, {kind, std::nullopt});
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
