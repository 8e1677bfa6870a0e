#include "game_ui/window/GameWindowTemplate.h"

#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeTemplates.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "game_ui/board/emoji/EmojiPopupTemplate.h"
#include "game_ui/board/scroll/BoardScrollButtonsContent.h"
#include "game_ui/seeds/SeedView.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/OneShotParticles.h"
#include "game_ui/window/banner/AdsBannerManager.h"
#include "game_ui/window/banner/BannerHeightHelper.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/digits/DigitsPanelTemplate.h"
#include "game_ui/window/score/PointsViewBase.h"
#include "game_ui/window/score/ScoreView.h"
#include "game_ui/window/score/TextSizeAnimation.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/TextWithArabicFixer.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::GameUi::GameWindowTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignmentOptions;
using Engine::TextComponent;
using Engine::Transform;
using Engine::Vector2;

constexpr float TopBarHeight = 56;
constexpr float HeaderHeight = 72;
// The header's titles line at its top, and the box whose middle is its
// numbers' baseline at its bottom, tall enough for the score's digits above
// it (a text keeps its letters inside its box).
constexpr float TitleHeight = 24;
constexpr float NumberHeight = 48;
constexpr float BestIconSide = 20;
constexpr float BetBandHeight = 40;
constexpr float HandSize = 44;
// Where the hand picture's fingertip is, as a share of its size from the
// bottom left.
constexpr Vector2 HandFingertip{22.0f / 64, 1 - 3.0f / 64};
constexpr float ButtonSide = 56;
// The seed label keeps left of this distance from the toolbar's centre: the
// hint button's place, the left-most of the usual toolbar.
constexpr float SeedLabelClearOfCentre = 90;
constexpr float SeedLabelFontSize = 10;
// The top bar's right end: the settings button, then the coins counter (104
// wide) and the store, 8 apart, so none takes another's taps.
constexpr float CoinsRight = 12 + ButtonSide + 8;
constexpr float StoreRight = CoinsRight + 104 + 8;

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
const Color Paper = Color::FromBytes(0xF4, 0xF6, 0xFA);
const Color Muted = Color::FromBytes(0x7A, 0x84, 0x99);
const Color Accent = Color::FromBytes(0x2D, 0x9C, 0xDB);
const Color Gold = Color::FromBytes(0xF2, 0xC9, 0x4C);

RectTransform* Node(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->rectTransform();
}

// A rect anchored at `anchor` with its pivot there too.
RectTransform* Box(const char* name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position = {}) {
    RectTransform* rect = Node(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// One colour of sparks of a burst: how many fly out and how far.
struct Sparks {
    Engine::Color Colour;
    int Count;
    Engine::MinMax Speed;
    std::uint32_t Seed;
};

// A burst of sparks at `position` from the parent's centre, out of an
// ellipse of `area`, falling a little as they fade; hidden until it plays.
OneShotParticles* Burst(const char* name, Transform* parent, Vector2 position, Vector2 area,
                        std::initializer_list<Sparks> colours) {
    RectTransform* root = Box(name, parent, {0.5f, 0.5f}, area, position);
    auto* burst = root->gameObject()->AddComponent<OneShotParticles>();
    for (const Sparks& sparks : colours) {
        auto* system = Node("Sparks", root)->gameObject()->AddComponent<Engine::ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().loop = false;
        system->main().duration = 0.2f;
        system->main().startLifetime = {0.7f, 1.3f};
        system->main().startSpeed = sparks.Speed;
        system->main().startSize = {4, 9};
        system->main().startColor = sparks.Colour;
        system->main().gravityModifier = 18;
        system->emission().rateOverTime = 0;
        system->emission().bursts = {{0, sparks.Count}};
        // Out from an ellipse over the text, every way.
        system->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
        system->shape().radius = area.x / 2;
        system->shape().scale = {1, area.y / area.x, 1};
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(sparks.Seed);
        system->colorOverLifetime().enabled = true;
        system->colorOverLifetime().color.SetKeys({{Color::white(), 0}, {Color::white(), 1}},
                                                  {{1, 0}, {1, 0.6f}, {0, 1}});
    }
    root->gameObject()->SetActive(false);
    return burst;
}

// Full width of the parent, `height` high, against its top (or bottom).
RectTransform* Band(const char* name, Transform* parent, float height, bool top, float offset = 0) {
    RectTransform* rect = Node(name, parent);
    const float y = top ? 1.0f : 0.0f;
    rect->SetAnchorMin({0, y});
    rect->SetAnchorMax({1, y});
    rect->SetPivot({0.5f, y});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, top ? -offset : offset});
    return rect;
}

Engine::Graphic* Fill(RectTransform* rect, Color color) {
    auto* graphic = rect->gameObject()->AddComponent<Engine::Graphic>();
    graphic->SetColor(color);
    return graphic;
}

TextComponent* Label(const char* name, Transform* parent, float size, Color color,
                     TextAlignmentOptions alignment = TextAlignmentOptions::Center) {
    RectTransform* rect = Node(name, parent);
    rect->Stretch();
    auto* text = rect->gameObject()->AddComponent<TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Texts only show: a title laid over the bar must not take the back
    // button's taps.
    text->SetRaycastTarget(false);
    return text;
}

void Picture(RectTransform* rect, const std::shared_ptr<Engine::Sprite>& sprite, Color color);

// The view gives it the language when it is made.
UI::TextWithArabicFixer* ArabicFixer(TextComponent* text) {
    auto* fixer = text->gameObject()->AddComponent<UI::TextWithArabicFixer>();
    fixer->Text = text;
    return fixer;
}

UI::VaneButton* MakeButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position,
                           const char* caption, const std::shared_ptr<Engine::Sprite>& icon = nullptr) {
    RectTransform* rect = Box(name, parent, anchor, {ButtonSide, 40}, position);
    Fill(rect, Color::FromBytes(0xE3, 0xE8, 0xF0));
    if (icon) {
        RectTransform* picture = Box("Icon", rect, {0.5f, 0.5f}, {22, 22});
        picture->SetPivot({0.5f, 0.5f});
        Picture(picture, icon, Ink);
        rect->gameObject()->AddComponent<Engine::Button>();
        auto* button = rect->gameObject()->AddComponent<UI::VaneButton>();
        button->Setup(nullptr, Ink, Muted);
        return button;
    }
    TextComponent* text = Label("Label", rect, 16, Ink);
    text->SetText(caption);
    rect->gameObject()->AddComponent<Engine::Button>();
    auto* button = rect->gameObject()->AddComponent<UI::VaneButton>();
    button->Setup(text, Ink, Muted);
    return button;
}

// The board's scroll buttons, one above the other at the bar's right end.
// The page takes the board's width; the buttons stay off until the board
// has rows on their side.
BoardScrollButtonsContent* ScrollButtons(RectTransform* toolbar) {
    RectTransform* page = Node("ScrollButtons", toolbar);
    page->SetAnchorMin({0.5f, 0});
    page->SetAnchorMax({0.5f, 1});
    page->SetSizeDelta({0, 0});
    auto* content = page->gameObject()->AddComponent<BoardScrollButtonsContent>();
    constexpr float side = 36;
    constexpr float gap = 4;
    const auto button = [page](const char* name, float y, const char* caption) {
        RectTransform* rect = Box(name, page, {1, 0.5f}, {side, side}, {-(side / 2 + 8), y});
        Fill(rect, Color::FromBytes(0xE3, 0xE8, 0xF0));
        Label("Label", rect, 16, Ink)->SetText(caption);
        rect->gameObject()->AddComponent<Engine::CanvasGroup>()->SetEnabled(false);
        rect->gameObject()->SetActive(false);
        return rect->gameObject()->AddComponent<Engine::Button>();
    };
    content->ButtonUp = button("Up", (side + gap) / 2, "\u25B2");
    content->ButtonDown = button("Down", -(side + gap) / 2, "\u25BC");
    return content;
}

// The sprite tinted `color`, kept to its shape; without one a plain square.
void Picture(RectTransform* rect, const std::shared_ptr<Engine::Sprite>& sprite, Color color) {
    if (!sprite) {
        Fill(rect, color);
        return;
    }
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

// A hand of the onboarding, hidden until it points somewhere.
RectTransform* Hand(const char* name, RectTransform* hands, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) {
        RectTransform* square = Box(name, hands, {0, 0}, {36, 36});
        square->SetPivot({0.5f, 0.5f});
        Fill(square, Color::FromBytes(0xF2, 0x99, 0x4A));
        square->gameObject()->SetActive(false);
        return square;
    }
    RectTransform* hand = Box(name, hands, {0, 0}, {HandSize, HandSize});
    hand->SetPivot(HandFingertip);
    Picture(hand, sprite, Color::white());
    hand->gameObject()->SetActive(false);
    return hand;
}

Engine::Image* MakeFill(const char* name, Transform* parent, Color color) {
    RectTransform* rect = Node(name, parent);
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetFillAmount(0);
    return image;
}

GameObject* Build(Transform* parent, const Sprites& sprites) {
    // The device's bottom bar; the view follows a tablet's turns.
    const float toolbarHeight = GameWindowView::BottomBarHeight();
    GameObject* root = GameObject::Create(Name, parent);
    RectTransform* rootRect = root->rectTransform();
    rootRect->Stretch();
    root->AddComponent<Engine::CanvasGroup>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<GameWindowView>();
    GameWindowView::Members m;

    // Top bar: back, title, settings and store (hidden until they exist).
    m.NavigationBar = Band("NavigationBar", rootRect, TopBarHeight, true);
    Fill(m.NavigationBar, Paper);
    m.Back = MakeButton("Back", m.NavigationBar, {0, 0.5f}, {12, 0}, "<", sprites.Back);
    m.GameTitle = Label("GameTitle", m.NavigationBar, 20, Ink);
    // Clear of the back button on either side, so it stays centred; a long
    // title shrinks rather than run under the buttons.
    m.GameTitle->rectTransform()->SetSizeDelta({-2 * (12 + ButtonSide + 8), 0});
    UI::TemplateParts::ShrinksToFit(m.GameTitle, 20);
    m.Settings = MakeButton("Settings", m.NavigationBar, {1, 0.5f}, {-12, 0}, "...", sprites.Settings);
    m.Settings->gameObject()->SetActive(false);
    // Right to left: settings, the coins counter while coins are on, the store.
    m.Store = MakeButton("Store", m.NavigationBar, {1, 0.5f}, {-StoreRight, 0}, "$", sprites.Store);
    m.Store->gameObject()->SetActive(false);
    RectTransform* badge = Box("StoreBadge", m.Store->gameObject()->transform(), {1, 1}, {10, 10});
    Fill(badge, Color::FromBytes(0xEB, 0x57, 0x57));
    m.StoreBadge = badge->gameObject();
    m.StoreBadge->SetActive(false);
    // The store's first-time bubble under its button.
    RectTransform* popover = Box("StorePopover", m.NavigationBar, {1, 0}, {180, 36}, {-StoreRight - 2, -22});
    Fill(popover, Ink);
    UI::TemplateParts::ShowKey(Label("Text", popover, 14, Color::white()), "theme_store_popover");
    m.StorePopover = popover->gameObject();
    m.StorePopover->SetActive(false);
    RectTransform* zendesk = Box("ZendeskCounter", m.Settings->gameObject()->transform(), {1, 1}, {18, 18});
    Fill(zendesk, Color::FromBytes(0xEB, 0x57, 0x57));
    m.ZendeskCounterParent = zendesk->gameObject();
    m.ZendeskCounterText = Label("Count", zendesk, 12, Color::white());
    m.ZendeskCounterParent->SetActive(false);
    m.CoinsCounter =
        Coins::BuildCoinsCounter(m.NavigationBar, sprites.Coin, nullptr, Coins::CounterInArabic::KeptLayout);
    m.CoinsCounter->rectTransform()->SetAnchoredPosition({-CoinsRight, -10});
    m.BonusTags = Gameplay::ChooseBonus::BuildBonusModificatorTagContainerView(m.NavigationBar);
    // Right of the back button, whose taps it must not take.
    m.BonusTags->rectTransform()->SetAnchoredPosition({12 + ButtonSide + 8, 0});

    // Header with the stage, the score and the best score or the target.
    m.TopContainerScore = Band("TopContainerScore", rootRect, HeaderHeight, true, TopBarHeight);
    Fill(m.TopContainerScore, Paper);
    m.ScoresAndStageContainer = Box("ScoresAndStage", m.TopContainerScore, {0.5f, 0.5f}, {351, HeaderHeight});
    // Three columns, each a title over its number: the titles share the top
    // line and the numbers, whatever their sizes, one baseline.
    RectTransform* stage = Box("Stage", m.ScoresAndStageContainer, {0, 0.5f}, {100, HeaderHeight});
    m.StageLeftTitle = UI::TemplateParts::ShrinksToFit(
        Label("StageTitle", Box("StageTitleBox", stage, {0.5f, 1}, {100, TitleHeight}), 13, Muted), 13);
    m.StageLeftTitleText = ArabicFixer(m.StageLeftTitle);
    m.StageLeftNumber = Label("StageNumber", Box("StageNumberBox", stage, {0.5f, 0}, {100, NumberHeight}), 26,
                              Ink, TextAlignmentOptions::Baseline);
    m.StageLeftNumberText = ArabicFixer(m.StageLeftNumber);
    m.ScoreContainer = Box("ScoreContainer", m.ScoresAndStageContainer, {0.5f, 0.5f}, {150, HeaderHeight});
    UI::TemplateParts::ShowKey(
        UI::TemplateParts::ShrinksToFit(
            Label("ScoreTitle", Box("ScoreTitleBox", m.ScoreContainer, {0.5f, 1}, {150, TitleHeight}), 13,
                  Muted),
            13),
        "game_screen_score_title");
    RectTransform* scoreRect = Box("Score", m.ScoreContainer, {0.5f, 0}, {150, NumberHeight});
    auto* scoreView = scoreRect->gameObject()->AddComponent<ScoreView>();
    TextComponent* scoreText = Label("ScoreText", scoreRect, 32, Ink, TextAlignmentOptions::Baseline);
    RectTransform* mask = Node("Markers", rootRect);
    mask->Stretch();
    // The marker templates stay hidden under the markers' parent; the pool
    // copies them.
    RectTransform* markerNew = Box("PointsView", mask, {0.5f, 0.5f}, {80, 32});
    RectTransform* markerBackground = Box("Background", markerNew, {0.5f, 0.5f}, {80, 32});
    Fill(markerBackground, Accent);
    auto* pointsView = markerNew->gameObject()->AddComponent<PointsView>();
    pointsView->SetParts(Label("Points", markerNew, 16, Color::white()), markerBackground);
    markerNew->gameObject()->SetActive(false);
    RectTransform* markerOld = Box("PointsViewOld", mask, {0.5f, 0.5f}, {80, 32});
    auto* pointsOld = markerOld->gameObject()->AddComponent<PointsViewOld>();
    pointsOld->SetText(Label("Points", markerOld, 18, Accent));
    markerOld->gameObject()->SetActive(false);
    scoreView->SetParts(pointsView, pointsOld, scoreText, mask);
    m.Score = scoreView;

    RectTransform* best = Box("BestScore", m.ScoresAndStageContainer, {1, 0.5f}, {100, HeaderHeight});
    m.BestScoreGroup = best->gameObject()->AddComponent<Engine::CanvasGroup>();
    m.BestScoreView = best->gameObject();
    m.BestScoreRightTitle =
        Label("BestTitle", Box("BestTitleBox", best, {0.5f, 1}, {100, TitleHeight}), 13, Muted);
    RectTransform* numberBox = Box("BestNumberBox", best, {0.5f, 0}, {100, NumberHeight});
    m.BestScoreRightNumber = Label("BestNumber", numberBox, 22, Ink, TextAlignmentOptions::Baseline);
    m.BestScoreRightNumberText = ArabicFixer(m.BestScoreRightNumber);
    // The trophy stands on the numbers' baseline, left of the best score.
    RectTransform* icon =
        Box("BestIcon", best, {0, 0}, {BestIconSide, BestIconSide}, {0, NumberHeight / 2 - 2});
    Picture(icon, sprites.Trophy, Gold);
    m.BestScoreIcon = icon->gameObject();
    m.DefaultModeCup = icon->gameObject();
    RectTransform* trophy = Box("Trophy", m.ScoresAndStageContainer, {1, 0.5f}, {40, 40}, {-30, 0});
    Picture(trophy, sprites.Trophy, Gold);
    m.Trophy = trophy->gameObject();
    m.Trophy->SetActive(false);
    RectTransform* lock = Box("LockTarget", best, {0.5f, 0}, {90, 6});
    Fill(lock, Color::FromBytes(0xE3, 0xE8, 0xF0));
    m.LockTargetFill = MakeFill("Fill", lock, Accent);
    m.LockTargetContent = lock->gameObject();
    m.LockTargetContent->SetActive(false);
    RectTransform* star = Box("StarTarget", best, {0.5f, 0}, {90, 6});
    Fill(star, Color::FromBytes(0xE3, 0xE8, 0xF0));
    m.StarTargetFill = MakeFill("Fill", star, Gold);
    m.StarTargetContent = star->gameObject();
    m.StarTargetContent->SetActive(false);
    m.TopContainerSingleStage = Band("TopContainerSingleStage", rootRect, HeaderHeight, true, TopBarHeight);
    m.TopContainerSingleStage->gameObject()->SetActive(false);

    // The board area, clear of the header and the toolbar; the board itself
    // belongs to the game scene, which places it here.
    m.BoardSize = Node("BoardSize", rootRect);
    m.BoardSize->Stretch();
    m.BoardSize->SetOffsetMin({0, toolbarHeight});
    m.BoardSize->SetOffsetMax({0, -(TopBarHeight + HeaderHeight)});
    RectTransform* shadow = Band("TopShadow", rootRect, 6, true, TopBarHeight + HeaderHeight);
    Fill(shadow, Color(0, 0, 0, 0.15f));
    m.TopShadow = shadow->gameObject();
    m.TopShadow->SetActive(false);
    RectTransform* topBackground = Band("TopBG", rootRect, HeaderHeight, true, TopBarHeight);
    Fill(topBackground, Paper);
    m.TopBackground = topBackground->gameObject();
    // The coin bet's progress, a band under the header while a bet runs.
    RectTransform* betBand =
        Band("ExtraChallengeBand", rootRect, BetBandHeight, true, TopBarHeight + HeaderHeight);
    m.BetProgress = ExtraChallenge::ExtraChallengeTemplates::BuildGameWindowContent(
        betBand, {sprites.Coin, nullptr}, false);
    m.BetProgress->rectTransform()->Stretch();
    Fill(m.BetProgress->rectTransform(), Paper);
    m.TopBackground->SetActive(false);
    // Header texts draw above the top background.
    m.TopContainerScore->SetAsLastSibling();
    // The bar's tag tooltips and store bubble hang down over the header.
    m.NavigationBar->SetAsLastSibling();

    // Toolbar with the booster buttons' places.
    RectTransform* toolbar = Band("Toolbar", rootRect, toolbarHeight, false);
    m.Toolbar = toolbar;
    m.HintPosition = Box("HintPosition", toolbar, {0.5f, 0.5f}, {ButtonSide, ButtonSide}, {-90, 0});
    m.HintTabPosition = Box("HintTabPosition", toolbar, {0.5f, 0.5f}, {ButtonSide, ButtonSide});
    m.AddPosition = Box("AddPosition", toolbar, {0.5f, 0.5f}, {ButtonSide, ButtonSide}, {90, 0});
    m.AddTabPosition = Box("AddTabPosition", toolbar, {0.5f, 0.5f}, {ButtonSide, ButtonSide}, {-110, 0});
    m.HammerPosition = Box("HammerPosition", toolbar, {0.5f, 0.5f}, {ButtonSide, ButtonSide}, {0, 0});
    m.ScrollButtons = ScrollButtons(toolbar);
    m.AddBoardSlot = Box("AddOnBoard", rootRect, {0.5f, 0.5f}, {30, 30});
    m.AddBoardSlot->SetPivot({0.5f, 0.5f});
    m.WidgetContainer = Node("WidgetContainer", rootRect);
    m.WidgetContainer->Stretch();

    // Banner space below everything else at the bottom.
    RectTransform* bannerRoot = Band("AdsBanner", rootRect, 0, false);
    // Woken only once its services are known.
    bannerRoot->gameObject()->SetActive(false);
    auto* banner = bannerRoot->gameObject()->AddComponent<AdsBannerManager>();
    RectTransform* regular = Band("Regular", bannerRoot, 0, false);
    auto* helper = regular->gameObject()->AddComponent<BannerHeightHelper>();
    RectTransform* adaptive = Band("Adaptive", bannerRoot, 50, false);
    adaptive->gameObject()->SetActive(false);
    RectTransform* bannerBackground = Band("Background", bannerRoot, 0, false);
    banner->SetSpaces(adaptive->gameObject(), regular->gameObject(), helper, Fill(bannerBackground, Paper));
    m.Banner = banner;

    // Effects above the board: new stage title, record text, hands,
    // tooltip, and the end-of-game overlay on top of all.
    const Color gold = Color::FromBytes(0xFF, 0xC8, 0x2E);
    const Color sky = Color::FromBytes(0x5C, 0xC8, 0xFA);
    m.NewStageParticles = Burst("NewStageParticles", rootRect, {0, 0}, {300, 40},
                                {{gold, 36, {140, 320}, 21}, {sky, 24, {120, 260}, 22}});
    m.NewRecordParticles = Burst("NewRecordParticles", rootRect, {0, 80}, {260, 30},
                                 {{gold, 30, {120, 280}, 23}, {Color::white(), 14, {100, 220}, 24}});
    RectTransform* newStage = Box("NewStage", rootRect, {0.5f, 0.5f}, {320, 60});
    m.NewStageGroup = newStage->gameObject()->AddComponent<Engine::CanvasGroup>();
    m.NewStageGroup->SetAlpha(0);
    m.NewStageText = Label("NewStageText", newStage, 34, Ink);
    RectTransform* record = Box("NewRecord", rootRect, {0.5f, 0.5f}, {300, 48}, {0, 80});
    auto* recordGroup = record->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* recordAnimation = record->gameObject()->AddComponent<TextSizeAnimation>();
    recordAnimation->SetParts(Label("Text", record, 24, Accent), recordGroup);
    m.NewHighScoreText = recordAnimation;
    m.HintTooltipRoot = Box("HintTooltipRoot", rootRect, {0.5f, 0}, {240, 40}, {0, toolbarHeight + 8});
    Fill(m.HintTooltipRoot, Ink);
    TextComponent* tooltipText = Label("Tooltip", m.HintTooltipRoot, 14, Color::white());
    m.HintTooltipRoot->gameObject()->SetActive(false);
    // On the toolbar's left, from the edge to the hint button's place: off
    // the board's cells, so that it never hides a digit. Hidden until its
    // scene binds it in a developer run.
    RectTransform* seed = Node("SeedView", toolbar);
    seed->SetAnchorMin({0, 0});
    seed->SetAnchorMax({0.5f, 1});
    seed->SetPivot({0, 0.5f});
    seed->SetOffsetMin({4, 4});
    seed->SetOffsetMax({-(SeedLabelClearOfCentre + ButtonSide / 2 + 4), -4});
    m.Seed = seed->gameObject()->AddComponent<Gameplay::SeedView>();
    m.Seed->Bind(
        nullptr, nullptr,
        UI::TemplateParts::ShrinksToFit(
            Label("Label", seed, SeedLabelFontSize, Muted, TextAlignmentOptions::TopLeft), SeedLabelFontSize),
        false);
    seed->gameObject()->SetActive(false);
    m.EmojiContainer = EmojiPopupTemplate::Build(m.BoardSize, sprites.Hand);
    m.DigitsPanel = DigitsPanelTemplate::Build(m.BoardSize);
    RectTransform* handsRect = Node("Hands", rootRect);
    handsRect->Stretch();
    auto* hands = handsRect->gameObject()->AddComponent<GameWindowHandAnimations>();
    hands->SetHands(Hand("Hand", handsRect, sprites.Hand), Hand("Hand2", handsRect, sprites.Hand),
                    m.BoardSize);
    hands->SetTooltip(m.HintTooltipRoot->gameObject(), tooltipText);
    m.Hands = hands;
    RectTransform* overlay = Node("EndGameOverlay", rootRect);
    overlay->Stretch();
    m.EndGameOverlay = overlay->gameObject()->AddComponent<Engine::Image>();
    m.EndGameOverlay->SetRaycastTarget(false);
    overlay->gameObject()->SetActive(false);
    // Last, so that the developer menu made in it draws over the window. It
    // stands on the toolbar in the middle, and the board area gives up its
    // height while it is there (GameWindowView::DebugMenuRoom): it covers no
    // cell, no digit of the digits strip and no toolbar button at any size.
    m.RuntimeDebugMenuContainer = Box("RuntimeDebugMenuContainer", rootRect, {0.5f, 0}, {0, 0},
                                      {0, toolbarHeight + GameWindowView::DebugMenuGap});

    view->SetMembers(m);
    // The banner's services come with the view's (GameWindowView::Init): the
    // template is made before the scene binds them.
    bannerRoot->gameObject()->SetActive(true);
    return root;
}

} // namespace

void Register(Sprites sprites) {
    Engine::TemplateRegistry::Register<GameWindowView>(
        Name, [sprites = std::move(sprites)](Transform* parent) { return Build(parent, sprites); });
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(Name));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(Name));
}

} // namespace Corvane::Tallyrun::GameUi::GameWindowTemplate
