/*
 * Assembles one booster button in code and connects its parts to the components that run it. Build
 * creates the root and switches it off, adds the kit button, the view, the click sound and the
 * animator, then hangs icon, badges and tooltip below and stores them in the view's handles. The
 * root gets its former active state back at the end, so components wake with their handles set.
 * Parts a kind lacks stay unset, and the view skips them. Texts and tints made here are starting
 * values: the view rewrites them once it has a data provider.
 */
#include "economy/ui/BoosterButtonBuilder.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "menus/kit/UIButtonAudioFeedback.h"

#include <cmath>

namespace Corvane::Tallyrun::Boosters::Views::BoosterButtonBuilder {

namespace {

constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Accent{0.24f, 0.47f, 0.96f, 1};
constexpr Engine::Color Faded{0.62f, 0.66f, 0.72f, 1};
constexpr Engine::Color Coin{0.98f, 0.74f, 0.16f, 1};
constexpr Engine::Color Frame{0.24f, 0.47f, 0.96f, 0.35f};
constexpr Engine::Color TooltipBack{0.13f, 0.15f, 0.2f, 0.92f};

// Shares of the button's side. A badge's digits are about 0.73 of its font
// size tall: about 12 px on the phone layout's 56 px button, where smaller
// ones cannot be read.
constexpr float IconShare = 0.6f;
// A 64 unit button gets a badge of 34.56 by 25.6 with text at round(18.56) = 19; on the 56 unit
// button the text is round(16.24) = 16, so its digits stand about 11.7 tall.
constexpr float BadgeWidthShare = 0.54f;
constexpr float BadgeHeightShare = 0.4f;
constexpr float BadgeTextShare = 0.29f;

// Both anchors are set to the same point, so the size delta is the child's actual size and does
// not change when the parent is resized. Position counts from that point, with y upwards.
Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                          Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 position = {0, 0}) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->transform());
    Engine::RectTransform* rect = object->rectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// Images ignore the pointer unless the caller asks otherwise, so an icon or badge lying over the
// background does not take its clicks.
Engine::Image* Fill(Engine::GameObject* object, Engine::Color color, bool raycast = false) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// Wrapping is off because badge numbers must stay on one line; the tooltip turns it back on for
// its own label.
Engine::TextComponent* Label(Engine::GameObject* object, float fontSize, Engine::Color color) {
    auto* text = object->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    text->SetEnableWordWrapping(false);
    text->SetRaycastTarget(false);
    return text;
}

// A round-cornered badge at the button's top right with a text.
Engine::GameObject* Badge(const char* name, Engine::GameObject* body, float size, Engine::Color color,
                          Engine::Graphic** back, Engine::TextComponent** text) {
    const Engine::Vector2 badgeSize{size * BadgeWidthShare, size * BadgeHeightShare};
    // Anchored to the body's top right corner and pulled inwards: at size 64 the offset is 5.12 to
    // the left and 5.12 down.
    Engine::GameObject* badge = Child(name, body, badgeSize, {1, 1}, {-size * 0.08f, -size * 0.08f});
    *back = Fill(badge, color);
    *text = Label(Child("Text", badge, badgeSize), std::round(size * BadgeTextShare), White);
    return badge;
}

// The image showing `mark` (kept whole), or its plain square without one.
Engine::Image* Marked(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& mark) {
    // Returns the image it was given, so the call can wrap Fill. Without a mark the image keeps
    // Fill's plain colour.
    if (mark) {
        image->SetSprite(mark);
        image->SetPreserveAspect(true);
    }
    return image;
}

// The name serves twice: "coin" is read from sprites/coin.png under the assets folder, and it is
// also handed to the placeholder call.
std::shared_ptr<Engine::Sprite> LoadIcon(const std::filesystem::path& assets, const char* name) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / (std::string(name) + ".png")).string()),
        name);
}

} // namespace

// Returns a reference to a member, so the result is valid only as long as this BoosterIcons lives.
const std::shared_ptr<Engine::Sprite>& BoosterIcons::For(Kind kind) const {
    switch (kind) {
    case Kind::Hint:
        return Hint;
    case Kind::Hammer:
        return Hammer;
    case Kind::Add:
    case Kind::AddOnBoard:
        break;
    }
    return Add;
}

BoosterIcons LoadIcons(const std::filesystem::path& assets) {
    // Filled by position, in the order the fields are declared. The five fields share one type, so
    // a swapped pair would compile and show the wrong picture.
    return {LoadIcon(assets, "booster_hint"), LoadIcon(assets, "booster_hammer"),
            LoadIcon(assets, "booster_add"), LoadIcon(assets, "booster_advert"), LoadIcon(assets, "coin")};
}

// `marks` is read during this call and its pointer is not kept. `icon` and `sounds` are moved
// from, so they must not be used again further down.
BoosterButtonParts Build(Engine::Transform* parent, Kind kind, float size,
                         std::shared_ptr<Engine::Sprite> icon,
                         std::shared_ptr<Sound::IPlaybackController> sounds, const BoosterIcons* marks) {
    Engine::GameObject* root = Engine::GameObject::Create(kind == Kind::Hint     ? "HintButton"
                                                          : kind == Kind::Hammer ? "HammerButton"
                                                                                 : "AddButton",
                                                          parent);
    root->rectTransform()->SetSizeDelta({size, size});
    // Remembered so that the last step restores the state the root was created with instead of
    // forcing it on.
    const bool wasActive = root->activeSelf();
    // Parts are wired before the components first wake.
    root->SetActive(false);

    BoosterButtonParts parts;
    // Icon, badges and frame hang under the body, which is what the kit button and the bounce
    // animation move. The tooltip hangs under the root, so it stays put while the body animates.
    Engine::GameObject* body = Child("Body", root, {size, size});
    auto* button = root->AddComponent<UiElements::VaneBoosterButton>();
    button->SetTransition(Engine::Selectable::Transition::None);
    button->Root = root->rectTransform();
    button->AnimationRect = body->rectTransform();
    // The kit's button presses and clicks; the view paints its parts, so the
    // kit is given none to theme.
    // The kit paints the background in the theme's booster colours, per
    // state; the view paints the icon and badges.
    button->Background = Fill(Child("Background", body, {size, size}), White, true);
    using Key = UiElements::UiElementsThemeColorKey;
    using Look = UiElements::VaneBoosterButton::ButtonState;
    // Each row names a state and then its theme keys for accent, background, text and badge text.
    // The view looks up the accent and disabled text keys itself to tint the icon.
    button->ColorsDescriptions = {
        {Look::Normal, Key::booster_button_accent_color, Key::booster_button_background_color,
         Key::booster_button_text, Key::booster_button_text_badge},
        {Look::Pressed, Key::booster_button_pressed_accent_color,
         Key::booster_button_pressed_background_color, Key::booster_button_pressed_text,
         Key::booster_button_pressed_text_badge},
        {Look::Disabled, Key::booster_button_disabled_accent_color,
         Key::booster_button_disabled_background_color, Key::booster_button_disabled_text,
         Key::booster_button_disabled_text_badge},
    };
    Engine::Image* iconImage = Fill(Child("Icon", body, {size * IconShare, size * IconShare}), Accent);
    if (icon) {
        iconImage->SetSprite(std::move(icon));
        iconImage->SetPreserveAspect(true);
    }
    parts.Button = button;
    parts.Icon = iconImage;

    // Both branches end in the same base pointer, so the shared wiring below is written once; the
    // on-board view also needs a canvas group on the root.
    BoosterViewController* view = nullptr;
    if (kind == Kind::AddOnBoard) {
        auto* onBoard = root->AddComponent<AddOnBoardBoosterViewController>();
        onBoard->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
        view = onBoard;
    } else {
        view = root->AddComponent<BoosterViewController>();
    }
    view->_button = button;
    auto* clickSound = root->AddComponent<UI::UIButtonAudioFeedback>();
    clickSound->Setup(Sound::SoundId::UI::UIGameScreenButtons, std::move(sounds));
    // Starts silent: the view switches the sound on in Subscribe and off again in Unsubscribe.
    clickSound->SetEnabled(false);
    view->_audioFeedback = clickSound;
    // Fallbacks: the view uses these two where the theme has no colour for the state.
    view->_activeColor = Accent;
    view->_inactiveColor = Faded;
    view->_statusImage = iconImage;

    Engine::Graphic* countBack = nullptr;
    Engine::TextComponent* countText = nullptr;
    Engine::GameObject* count = Badge("Count", body, size, Accent, &countBack, &countText);
    view->_statusCountView = count;
    view->_countText = countText;
    // Succeeds for the on-board kind alone, whose view also needs the count badge's rectangle.
    if (auto* onBoard = dynamic_cast<AddOnBoardBoosterViewController*>(view)) {
        onBoard->_statusRect = count->rectTransform();
    }

    // The add kinds get no price, advert mark, frame or tooltip. Their handles stay empty,
    // parts.Tooltip stays null, and the view's tooltip calls return early.
    if (kind == Kind::Hint || kind == Kind::Hammer) {
        Engine::Graphic* priceBack = nullptr;
        Engine::TextComponent* priceText = nullptr;
        Engine::GameObject* price = Badge("Price", body, size, Coin, &priceBack, &priceText);
        view->_statusCoinsPriceView = price;
        view->_priceText = priceText;
        // Both handles point at the same graphic. SetEnabled paints through _priceBg after
        // ShowBoosterForPrice has painted through _statusPriceImage, so the colour from SetEnabled
        // is the one that stays.
        view->_priceBg = priceBack;
        view->_statusPriceImage = priceBack;
        view->_priceActiveIcon = Child("CoinOn", price, {size * 0.12f, size * 0.12f}, {0, 0.5f});
        Marked(Fill(view->_priceActiveIcon.Get(), Coin), marks ? marks->Coin : nullptr);
        // Lies exactly on CoinOn. The view shows one of the two, depending on whether the button
        // can be pressed.
        view->_priceInctiveIcon = Child("CoinOff", price, {size * 0.12f, size * 0.12f}, {0, 0.5f});
        Marked(Fill(view->_priceInctiveIcon.Get(), Faded), marks ? marks->Coin : nullptr);

        Engine::GameObject* ad =
            Child("AdReady", body, {size * 0.2f, size * 0.2f}, {0, 1}, {size * 0.1f, -size * 0.1f});
        view->_statusAdsReadyView = ad;
        view->_adIcon = Marked(Fill(ad, Accent), marks ? marks->Advert : nullptr);

        // Eight units larger than the body, so it shows around the background's edge.
        Engine::GameObject* frame = Child("ActiveFrame", body, {size + 8, size + 8});
        Fill(frame, Frame);
        // Created after the background and icon, but it has to come before them among the body's
        // children to be a rim and not a sheet across the icon.
        frame->transform()->SetSiblingIndex(0);
        view->_activeFrame = frame;

        // Its bottom a gap above the button; as tall as its text, which the
        // view sets when it shows it (the game window may raise it higher).
        Engine::GameObject* tooltip =
            Child("Tooltip", root, {size * 2.4f, size * 0.5f}, {0.5f, 1}, {0, TooltipGap});
        // With the pivot on the bottom edge a change of height grows the box upwards, so the gap
        // to the button stays the same however many lines the text takes.
        tooltip->rectTransform()->SetPivot({0.5f, 0});
        auto* group = tooltip->AddComponent<Engine::CanvasGroup>();
        // The tooltip object stays active and is hidden by alpha alone; with raycasts blocked off,
        // the unseen box does not catch presses meant for what lies under it.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
        Fill(tooltip, TooltipBack, true);
        view->_toolTipButton = tooltip->AddComponent<Engine::Button>();
        view->_toolTipCanvasGroup = group;
        parts.Tooltip = tooltip->rectTransform();
        Engine::GameObject* tooltipLabel = Child("Text", tooltip, {0, 0});
        // Stretched over the box, with a negative size delta as padding: at size 64 the box is
        // 153.6 wide and the label 145.6. FitTooltip subtracts the same padding when it measures.
        tooltipLabel->rectTransform()->SetAnchorMin({0, 0});
        tooltipLabel->rectTransform()->SetAnchorMax({1, 1});
        tooltipLabel->rectTransform()->SetSizeDelta(
            {-2 * BoosterViewController::TooltipPadding, -2 * BoosterViewController::TooltipPadding});
        Label(tooltipLabel, size * 0.16f, White)->SetEnableWordWrapping(true);
        // Sits on the same object as the label's text component, where FitTooltip looks for the
        // text to measure.
        view->_tooltipText = tooltipLabel->AddComponent<Localization::LocalizedTextTextField>();
        if (kind == Kind::Hammer) {
            view->_tooltipText->Key = HammerTooltipKey;
        }
    }
    parts.View = view;

    auto* animator = root->AddComponent<BoosterAnimationController>();
    animator->_counter = countText;
    animator->_bounceAnimationObject = body->transform();
    if (kind == Kind::Hint) {
        animator->_hintAnimationController = root->AddComponent<HintAnimationController>();
    }
    parts.Animator = animator;
    // Hidden until the view's SetActive shows it; the handle is empty for the add kinds.
    if (view->_activeFrame) {
        view->_activeFrame->SetActive(false);
    }
    // Has to stay after the last handle is set, since components may wake here. The view's
    // OnEnable does nothing yet, because Initialize has not run.
    root->SetActive(wasActive);
    return parts;
}

} // namespace Corvane::Tallyrun::Boosters::Views::BoosterButtonBuilder
