/*
 * Builds the event screen in code as a tree of nodes and wires the components on them to each
 * other. BuildScreen is the entry point: it creates the root, then adds the background, field,
 * effects, titles, timer, buttons, two bottom panels, hint hand and fade cover. Siblings draw in
 * the order they are made, so that order is also the layering. Parts meant for copying or for
 * later use are left inactive, and themed or translated elements are registered under keys in
 * lists that the view or the bottom content holds.
 */
#include "events/holiday/ui/screen/EventPreparationScreenTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/screen/ButtonWithThemedSelectionStates.h"
#include "events/holiday/ui/screen/EventPreparationGiftBoxAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenAppearAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenBottomContent.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"
#include "events/holiday/ui/screen/EventPreparationTutorialHand.h"
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "events/holiday/ui/steps/EventPreparationStepItem.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"
#include "ui/helpers/TemplateParts.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates {

namespace {

using namespace Corvane::Engine;
using namespace UI::TemplateParts;
using HolidayTemplates::Lights;
using HolidayTemplates::Night;
using HolidayTemplates::Snow;
using State = EventPreparationStepState;

// Paints a hard-edged circle that fills the texture, clear outside. White is the default because
// an image's colour multiplies the sprite, so one white disc can serve for every tint.
std::shared_ptr<Sprite> DiscSprite(Color color = Color::white()) {
    constexpr int Size = 64;
    auto t = Texture2D::Create(Size, Size, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Measures from pixel centres, which keeps the circle symmetric: column 0 gives -31.5
            // and column 63 gives 31.5.
            const float dx = static_cast<float>(x) + 0.5f - Size / 2.0f,
                        dy = static_cast<float>(y) + 0.5f - Size / 2.0f;
            // The limit is the squared radius, 32 * 32 = 1024. The corner pixel (0, 0) gives
            // 992.25 + 992.25 = 1984.5 and stays clear; (0, 31) gives 992.25 + 0.25 = 992.5 and is
            // painted.
            t->SetPixel(x, y, dx * dx + dy * dy <= Size * Size / 4.0f ? color : Color::clear());
        }
    }
    // SetPixel changes only the copy in memory; without Apply the drawn texture would not show the
    // circle.
    t->Apply();
    return Sprite::Create(t, {0, 0, Size, Size});
}

// Centres a square image in its parent and tints it. It takes no raycasts, so a tap passes to
// whatever lies beneath. The sprite may be any picture; BuildStep also uses this for the gift.
Image* Disc(const std::shared_ptr<Sprite>& disc, const char* name, Transform* parent, float size, Color c) {
    GameObject* node = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size});
    Image* image = node->AddComponent<Image>();
    image->SetSprite(disc);
    image->SetColor(c);
    image->SetRaycastTarget(false);
    return image;
}

// Puts the text component on the label's own object and hands it back, so that the caller can
// register it in the view's list.
Engine::Handle<Core::CommonEventsLocalizedTextText> Keyed(TextComponent* label, const char* key) {
    auto* text = label->gameObject()->AddComponent<Core::CommonEventsLocalizedTextText>();
    text->_textField = label;
    text->_key = key;
    return text;
}

// A button whose label takes the theme's colour of its state: the normal
// colour, and a dimmed one while it is disabled.
ButtonWithThemedSelectionStates* MakeThemedButton(GameObject* node, Color fill, TextComponent* label,
                                                  const char* key) {
    // Fill also gives the node its Image, which BuildBottom later fetches to theme the button's
    // background.
    Fill(node, fill, true);
    auto* button = node->AddComponent<ButtonWithThemedSelectionStates>();
    button->SetTransition(Selectable::Transition::ColorTint);
    // Two colour lists share one key and one label: this one keeps the default selection state,
    // the other serves Disabled with alpha 0.5. Both must name the same label, or it would keep
    // its normal look while the button is disabled.
    auto* normal = node->AddComponent<ThemedColorListForSelectionState>();
    normal->_elements.push_back({label, true, key});
    auto* disabled = node->AddComponent<ThemedColorListForSelectionState>();
    disabled->_selectionState = Selectable::SelectionState::Disabled;
    disabled->_alpha = 0.5f;
    disabled->_elements.push_back({label, false, key});
    return button;
}

// The field: the centre and side pictures under a mask, the items over
// the centre, and the template the items are made from.
void BuildField(EventPreparationScreenView& view, Transform* root) {
    // The field starts at 0.26 of the height, exactly where the panel from BuildBottom ends;
    // change both numbers together, or the two overlap or leave a gap.
    GameObject* area = Node("Field", root, {0, 0.26f}, {1, 1});
    area->AddComponent<RectMask2D>();
    auto* field = area->AddComponent<EventPreparationField>();
    field->_rectTransform = area->rectTransform();
    const auto picture = [area](const char* name, Vector2 pivot) {
        GameObject* node = Node(name, area->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
        node->rectTransform()->SetPivot(pivot);
        Image* image = node->AddComponent<Image>();
        image->SetRaycastTarget(false);
        return image;
    };
    // The left picture hangs by its right edge and the right one by its left edge, so both grow
    // away from the middle when resized. The centre is made last and therefore draws over them.
    field->_leftSideImage = picture("Left", {1, 0.5f});
    field->_rightSideImage = picture("Right", {0, 0.5f});
    field->_centerImage = picture("Center", {0.5f, 0.5f});
    // Child of the centre picture and stretched over it, so the items move and scale with that
    // picture.
    GameObject* items = Node("Items", field->_centerImage->transform(), {0, 0}, {1, 1});
    auto* container = items->AddComponent<EventPreparationItemsContainer>();
    container->_field = field;
    // Sits under the root rather than in the items container, so the container holds no child that
    // is not a real item.
    GameObject* itemTemplate = Node("ItemTemplate", root, {0, 0}, {0, 0}, {10, 10});
    auto* item = itemTemplate->AddComponent<EventPreparationItem>();
    item->_rectTransform = itemTemplate->rectTransform();
    GameObject* image = Node("Picture", itemTemplate->transform(), {0, 0}, {1, 1});
    item->_image = image->AddComponent<Image>();
    item->_image->SetRaycastTarget(false);
    item->_imageRectTransform = image->rectTransform();
    itemTemplate->SetActive(false);
    container->_itemTemplate = itemTemplate;
    view._field = field;
    view._itemsContainer = container;
}

EventPreparationComplexParticleSystem* Effect(const char* name, Transform* parent, Color color, int burst) {
    GameObject* root = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* effect = root->AddComponent<EventPreparationComplexParticleSystem>();
    // Made for the reference phone's camera: half its 667 points.
    effect->_originalCameraSize = 333.5f;
    GameObject* node = Node("Sparks", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* p = node->AddComponent<ParticleSystem>();
    // Nothing plays by itself or repeats: a burst appears only when code plays the effect.
    p->main().playOnAwake = false;
    p->main().loop = false;
    p->main().duration = 0.6f;
    p->main().startLifetime = {0.4f, 0.8f};
    p->main().startSpeed = {20, 60};
    p->main().startSize = {2, 5};
    p->main().startColor = color;
    // With no steady rate, all sparks leave at time 0. For "GiftBox" that is 24 at once, and the
    // last is gone after 0.8 seconds, the longest lifetime.
    p->emission().rateOverTime = 0;
    p->emission().bursts = {{0, burst}};
    p->shape().shapeType = ParticleSystemShapeType::Circle;
    p->shape().radius = 4;
    p->colorOverLifetime().enabled = true;
    // The colour stays the same over a spark's life while alpha runs from 1 to 0, so sparks fade
    // out instead of vanishing.
    p->colorOverLifetime().color.SetKeys({{color, 0}, {color, 1}}, {{1, 0}, {0, 1}});
    effect->_particleSystems.push_back(p);
    return effect;
}

// The "New" variants differ from their plain ones only in the burst, which is half as large again:
// 24 and 36, 12 and 18, 20 and 30.
void BuildEffects(EventPreparationScreenView& view, Transform* root) {
    GameObject* node = Node("Effects", root, {0, 0}, {1, 1});
    auto* effects = node->AddComponent<EventPreparationParticleSystemsContainer>();
    Transform* t = node->transform();
    effects->_giftBoxParticleSystem = Effect("GiftBox", t, Lights, 24);
    effects->_newGiftBoxParticleSystem = Effect("NewGiftBox", t, Lights, 36);
    effects->_itemParticleSystem = Effect("Item", t, Snow, 12);
    effects->_newItemParticleSystem = Effect("NewItem", t, Snow, 18);
    effects->_trailParticleSystem = Effect("Trail", t, Lights, 0);
    effects->_lightingParticleSystem = Effect("Lighting", t, Snow, 20);
    effects->_newLightingParticleSystem = Effect("NewLighting", t, Snow, 30);
    view._particleSystemsContainer = effects;
}

// One step: its three looks, the ring, the gift (which flies when its stage
// is won), the check mark and the counter.
EventPreparationStepItem* BuildStep(const std::shared_ptr<Sprite>& disc, const std::shared_ptr<Sprite>& gift,
                                    Transform* parent) {
    GameObject* node = Node("StepTemplate", parent, {0, 0.5f}, {0, 0.5f}, {72, 74});
    auto* item = node->AddComponent<EventPreparationStepItem>();
    Transform* t = node->transform();
    // All three looks exist at once on the same spot; the state table at the end of this function
    // decides which ones show.
    Image* locked = Disc(disc, "Locked", t, 34, Color(0.35f, 0.38f, 0.5f, 1));
    Image* current = Disc(disc, "Current", t, 44, Color(0.3f, 0.55f, 1, 1));
    Image* completed = Disc(disc, "Completed", t, 40, Color(0.35f, 0.8f, 0.45f, 1));
    auto* ring = Node("Ring", t, {0, 0}, {1, 1})->AddComponent<EventPreparationRadialProgressBar>();
    ring->_loadingBar = Disc(disc, "Fill", ring->transform(), 52, Color(1, 0.85f, 0.35f, 0.9f));
    // The fill method, origin and amount matter only for a Filled image, so the type has to be
    // set. The amount starts at 0, an empty ring; 0.25 would draw a quarter turn.
    ring->_loadingBar->SetType(Image::Type::Filled);
    ring->_loadingBar->SetFillMethod(Image::FillMethod::Radial360);
    ring->_loadingBar->SetFillOrigin(2);
    ring->_loadingBar->SetFillAmount(0);
    // The two dots are bare transforms without an image: they mark positions and draw nothing
    // themselves.
    ring->_dotStatic =
        Node("DotStatic", ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1})->rectTransform();
    ring->_dotDynamic =
        Node("DotDynamic", ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1})->rectTransform();
    item->_radialProgressBar = ring;
    // The gift's colour is its picture's: the flying copy is drawn white.
    Image* box = Disc(gift ? gift : DiscSprite(Color(0.9f, 0.3f, 0.35f, 1)), "Gift", t, gift ? 26.0f : 22.0f,
                      Color::white());
    // Only a real gift picture needs its proportions kept, as it may not be square. Without one, a
    // red disc is painted and shown slightly smaller, 22 instead of 26.
    box->SetPreserveAspect(gift != nullptr);
    auto* flight = box->gameObject()->AddComponent<EventPreparationGiftBoxAnimation>();
    flight->_rectTransform = box->rectTransform();
    flight->_graphics.push_back(box);
    item->_giftBoxAnimation = box->transform();
    GameObject* mark = Node("Checkmark", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 16});
    auto* check = mark->AddComponent<EventPreparationCheckmarkAnimation>();
    for (int i = 0; i < 2; ++i) {
        GameObject* part = Node(i == 0 ? "Part1" : "Part2", mark->transform(), {0, 0}, {0, 0},
                                {i == 0 ? 4.0f : 4.0f, i == 0 ? 8.0f : 14.0f}, {i == 0 ? 5.0f : 12.0f, 6});
        // The pivot is at the foot of the bar, so the turn below swings its top and leaves the
        // foot in place. The short bar leans 40 degrees left and the long one 35 degrees right,
        // which makes the tick.
        part->rectTransform()->SetPivot({0.5f, 0});
        part->rectTransform()->SetLocalEulerAngles({0, 0, i == 0 ? 40.0f : -35.0f});
        // Hidden until the step's stage is won.
        (i == 0 ? check->_part1 : check->_part2) = Fill(part, Color(Snow.r, Snow.g, Snow.b, 0));
    }
    item->_checkmarkAnimation = check;
    GameObject* number = Node("Number", t, {0.5f, 0}, {0.5f, 0}, {70, 14}, {0, 7});
    item->_number = MirroredBack(Label(number, 11, Snow, TextAlignmentOptions::Center));
    // Read back only after the loop has filled both parts, because the table below refers to them.
    Image* part1 = check->_part1.Get();
    Image* part2 = check->_part2.Get();
    // Each row gives a state the images it shows and their opacity. The check mark belongs to the
    // two completed states, which look alike here, and CurrentEmpty is the Current disc at 0.6. A
    // new look for a step needs its image listed here.
    item->_statesData = {{State::Completed, {{completed, 1}, {part1, 1}, {part2, 1}}},
                         {State::CompletedLast, {{completed, 1}, {part1, 1}, {part2, 1}}},
                         {State::Current, {{current, 1}}},
                         {State::CurrentEmpty, {{current, 0.6f}}},
                         {State::Locked, {{locked, 1}}}};
    node->SetActive(false);
    return item;
}

EventPreparationScreenBottomContent* BuildBottom(const std::shared_ptr<Sprite>& disc,
                                                 const std::shared_ptr<Sprite>& gift, Transform* parent,
                                                 const char* name) {
    GameObject* root = Node(name, parent, {0, 0}, {1, 0.26f});
    auto* bottom = root->AddComponent<EventPreparationScreenBottomContent>();
    // Each bottom panel has a theme list of its own, separate from the one on the screen's root,
    // so its button is themed along with the panel it belongs to.
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    bottom->_commonEventsThemedColorList = looks;
    GameObject* panelNode = Node("Steps", root->transform(), {0, 0.5f}, {1, 0.95f}, {-16, 0});
    Fill(panelNode, Color(0.1f, 0.13f, 0.25f, 0.85f), true);
    // Has to be added before the GetComponent call below that hands it to the steps panel.
    panelNode->AddComponent<CanvasGroup>();
    GameObject* viewport = Node("Viewport", panelNode->transform(), {0, 0}, {1, 1});
    // Cuts off the steps that are scrolled out of the panel.
    viewport->AddComponent<RectMask2D>();
    GameObject* content = Node("Content", viewport->transform(), {0, 0}, {0, 1});
    // Anchored and pivoted at the left edge, so as the content widens it extends to the right and
    // the first step stays where it is.
    content->rectTransform()->SetPivot({0, 0.5f});
    // Made as the content's first child, so steps added to the content later draw over the line.
    // It spans the whole content width and is 3 high.
    GameObject* strip = Node("Strip", content->transform(), {0, 0.5f}, {1, 0.5f}, {0, 3});
    Fill(strip, Color(0.45f, 0.5f, 0.7f, 1));
    auto* scroll = panelNode->AddComponent<ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->SetViewport(viewport->rectTransform());
    // The strip moves sideways only, and Clamped stops it dead at either end with no elastic
    // overshoot.
    scroll->SetVertical(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    auto* panel = panelNode->AddComponent<EventPreparationStepsPanel>();
    panel->CanvasGroup = panelNode->GetComponent<CanvasGroup>();
    panel->ScrollRect = scroll;
    // The step template hangs on the panel's root, outside the scrolled content, so it neither
    // scrolls nor takes a place among the steps.
    panel->_template = BuildStep(disc, gift, root->transform());
    panel->_viewportTransform = viewport->rectTransform();
    panel->_contentTransform = content->rectTransform();
    panel->_strip = strip->rectTransform();
    bottom->_levelsPanel = panel;

    GameObject* action = Node("ActionButton", root->transform(), {0.5f, 0.22f}, {0.5f, 0.22f}, {220, 56});
    TextComponent* actionLabel = MirroredBack(
        Label(Node("Label", action->transform(), {0, 0}, {1, 1}), 20, Night, TextAlignmentOptions::Center));
    Button* button = MakeThemedButton(action, Lights, actionLabel, "um_event_preparation_screen_button_text");
    // The Image fetched here exists only because MakeThemedButton has already filled the node;
    // registering before that call would store null.
    looks->Add(std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{
        action->GetComponent<Image>(), true, "um_event_preparation_screen_button"}));
    bottom->_actionButton = button;
    bottom->_actionButtonText = actionLabel;
    root->SetActive(false);
    return bottom;
}

} // namespace

// Returns the root with the screen controller, view and appear animation on it. A null `stepGift`
// is allowed: the steps then show a plain red disc as their gift.
GameObject* BuildScreen(Transform* parent, const std::shared_ptr<Sprite>& stepGift) {
    GameObject* root = GameObject::Create("EventPreparationScreen", parent);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    auto* screen = root->AddComponent<EventPreparationScreenController>();
    auto* view = root->AddComponent<EventPreparationScreenView>();
    screen->_view = view;
    view->_windowCanvas = canvas;
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    view->_commonEventsThemedColorList = looks;
    Transform* t = root->transform();
    // Made first, so it lies behind everything else. It is painted in the default night colour and
    // registered by key, so that a theme can recolour it.
    looks->Add(std::make_shared<Localization::ThemedColorData>(
        Localization::ThemedColorData{Fill(Node("Background", t, {0, 0}, {1, 1}), Night, true), true,
                                      "um_event_preparation_screen_background"}));
    BuildField(*view, t);
    BuildEffects(*view, t);

    // Texts set in code mirror back, so they read right in the window that
    // mirrors itself for a right-to-left language.
    GameObject* title = Node("Title", t, {0, 1}, {1, 1}, {-120, 44}, {0, -44});
    // The title is 120 narrower than the screen, leaving 60 on each side. The back and help
    // buttons are 48 wide and centred 36 from the edge, so they end at 36 + 24 = 60, just where
    // the title begins.
    view->_title = title;
    view->_commonEventsLocalizedTextTextList.push_back(
        Keyed(ShrinksToFit(MirroredBack(Label(title, 26, Snow, TextAlignmentOptions::Center)), 26),
              "um_holiday_title"));
    GameObject* titleCompleted = Node("TitleCompleted", t, {0, 1}, {1, 1}, {-120, 44}, {0, -44});
    view->_titleCompleted = titleCompleted;
    // Both titles take the same place and both are registered, so the hidden one gets its text too
    // and can be switched on without further setup.
    view->_commonEventsLocalizedTextTextList.push_back(
        Keyed(ShrinksToFit(MirroredBack(Label(titleCompleted, 26, Snow, TextAlignmentOptions::Center)), 26),
              "um_holiday_title_completed"));
    titleCompleted->SetActive(false);

    GameObject* timer = Node("Timer", t, {0.5f, 1}, {0.5f, 1}, {200, 26}, {0, -84});
    Fill(timer, Color(0, 0, 0, 0.35f));
    MirroredBack(
        Label(Node("Text", timer->transform(), {0, 0}, {1, 1}), 16, Lights, TextAlignmentOptions::Center));
    auto* countdown = timer->AddComponent<Core::CommonUiTimer>();
    countdown->_root = timer->rectTransform();
    // Finds the label by the node name given just above; renaming one without the other makes Find
    // return null and the next call fail.
    countdown->_text.Text = timer->transform()->Find("Text")->GetComponent<TextComponent>();
    countdown->_textRt = countdown->_text.Text->rectTransform();
    view->_timer = countdown;

    view->_backButton = Core::EventKit::BackButton(Node("BackButton", t, {0, 1}, {0, 1}, {48, 48}, {36, -44}),
                                                   Color(1, 1, 1, 0.15f));
    GameObject* help = Node("HelpButton", t, {1, 1}, {1, 1}, {48, 48}, {-36, -44});
    TextComponent* helpGlyph = MirroredBack(
        Label(Node("Glyph", help->transform(), {0, 0}, {1, 1}), 24, Snow, TextAlignmentOptions::Center, "?"));
    // The key here is for colours only. The glyph is a fixed question mark and is not in the list
    // of translated texts.
    view->_helpButton =
        MakeThemedButton(help, Color(1, 1, 1, 0.15f), helpGlyph, "um_event_preparation_screen_help");
    // The avatar badge's top right corner, under the help button.
    view->_avatarBadgePosition = {-12, -76};

    // One white disc is shared by both bottom panels and the hand, so its texture is painted just
    // once for them.
    const auto disc = DiscSprite();
    // Both variants come from the same builder and differ only in name, so a layout change made in
    // BuildBottom reaches both.
    view->_bottomContentTemplate = BuildBottom(disc, stepGift, t, "BottomContentTemplate");
    view->_bottomContentTemplateScorePoints =
        BuildBottom(disc, stepGift, t, "BottomContentTemplateScorePoints");

    GameObject* hand = Node("TutorialHand", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 28});
    Disc(disc, "Tip", hand->transform(), 28, Color(1, 1, 1, 0.9f));
    auto* handAnimation = hand->AddComponent<EventPreparationTutorialHand>();
    handAnimation->_canvasGroup = hand->AddComponent<CanvasGroup>();
    // The hand may lie over the button it points at; with raycasts blocked, it would swallow the
    // very tap it asks for.
    handAnimation->_canvasGroup->SetBlocksRaycasts(false);
    hand->SetActive(false);
    view->_tutorialHand = handAnimation;
    view->_selectedItemMaterial = Material::Create(Material::MultiplyThenOverlayShader);
    // Last, over everything: the appear fade's cover, which lets taps through.
    GameObject* cover = Node("AppearCover", t, {0, 0}, {1, 1});
    // The component sits on the root, which is active, while the cover itself starts switched off.
    // A node added to the root after the cover would draw over the fade.
    root->AddComponent<EventPreparationScreenAppearAnimation>()->_animationImage = Fill(cover, Night);
    cover->SetActive(false);
    return root;
}

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenTemplates
