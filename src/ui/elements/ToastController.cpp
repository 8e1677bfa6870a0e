/*
 * Lays out, colours and animates a toast card from the settings its owner passes to OnInit.
 * PlayShow applies those settings to the card's parts, then slides and fades it in; PlayHide runs
 * the movement the other way and switches the object off. Both first clear the two stored
 * sequences through KillSequences, so one animation at most is running. The Configure steps share
 * an order: text and width must be set before the heights are measured, and the Arabic pass comes
 * last.
 */
#include "ui/elements/ToastController.h"

#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextComponentExt.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <algorithm>

namespace Corvane::UiElements {

// Lists the wired parts and layout numbers. The settings, resting place, curve and sequences are
// not listed, so a copied card needs its own OnInit.
void ToastController::DescribeCopy(Engine::CopyDescription<ToastController>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ToastController::_background)
        .Reference(&ToastController::_iconOfflineBackground)
        .Reference(&ToastController::_buttonCloseBackground)
        .Reference(&ToastController::_iconOffline)
        .Reference(&ToastController::_iconClose)
        .Reference(&ToastController::_title)
        .Reference(&ToastController::_titleFont)
        .Reference(&ToastController::_description)
        .Reference(&ToastController::_descriptionFont)
        .Reference(&ToastController::_closeButton)
        .Reference(&ToastController::_rectTransform)
        .Reference(&ToastController::_group)
        .Field(&ToastController::_tabletContentWidth)
        .Field(&ToastController::_titleMinHeight)
        .Field(&ToastController::_minimalHeight)
        .Field(&ToastController::_spaceBeforeTexts)
        .Field(&ToastController::_spaceBetweenTexts)
        .Field(&ToastController::_spaceAfterTexts);
}

namespace {

// A key the theme lacks gives a fully transparent colour, so the part turns invisible instead of
// raising an error.
Engine::Color Themed(UiElementsThemeColorKey key) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(Engine::Color{0, 0, 0, 0});
}

void Recolor(Engine::Graphic* graphic, Engine::Color color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

void FixLines(Engine::TextComponent* text) {
    if (text && !text->text().empty()) {
        Localization::TextComponentExt::FixArabicLines(*text, true);
    }
}

// Also false while there is no localisation controller; the texts then stay as they were set.
bool IsArabic() {
    const auto controller = Localization::LocalizationControllerBase::Instance();
    return controller && controller->IsArabic();
}

} // namespace

ToastControllerSettings::ToastControllerSettings(std::string title, std::string description,
                                                 std::function<void()> onClick, Engine::Color background,
                                                 Engine::Color iconBackground, Engine::Color iconOffline,
                                                 Engine::Color titleColor, Engine::Color descriptionColor,
                                                 Engine::Color closeBackground, Engine::Color closeCross)
    : TitleText(std::move(title)), DescriptionText(std::move(description)), BackgroundColor(background),
      BackgroundIconColor(iconBackground), IconOfflineColor(iconOffline), TitleColor(titleColor),
      DescriptionColor(descriptionColor), CloseButtonBackgroundColor(closeBackground),
      CloseButtonCrossIconColor(closeCross), OnClickEvent(std::move(onClick)), OverrideColors(true) {}

// With overrideColors false the colour fields keep their defaults, and ConfigureColors never reads
// them. With true the theme is read once, here, so a later theme change does not reach settings
// already made.
ToastControllerSettings::ToastControllerSettings(std::string title, std::string description,
                                                 std::function<void()> onClick, bool overrideColors)
    : TitleText(std::move(title)), DescriptionText(std::move(description)), OnClickEvent(std::move(onClick)),
      OverrideColors(overrideColors) {
    if (!overrideColors) {
        return;
    }
    using Key = UiElementsThemeColorKey;
    BackgroundColor = Themed(Key::toast_background);
    BackgroundIconColor = Themed(Key::toast_offline_icon_background);
    IconOfflineColor = Themed(Key::toast_offline_icon);
    CloseButtonBackgroundColor = Themed(Key::toast_cross_icon_background);
    CloseButtonCrossIconColor = Themed(Key::toast_cross_icon);
    TitleColor = Themed(Key::toast_title_text);
    DescriptionColor = Themed(Key::toast_description_text);
}

// With the default spacing, preferred heights of 20 and 60 give a title of 22 (its minimum), a
// description at y -(22 + 12 + 4) = -38 and a card of 12 + 22 + 4 + 60 + 12 = 110. With a
// description of 20 the sum is 70, and the minimum of 90 wins.
ToastLayout ToastController::ComputeLayout(float titlePreferred, float descriptionPreferred) const {
    ToastLayout layout;
    layout.TitleHeight = std::max(titlePreferred, _titleMinHeight);
    layout.DescriptionY = -(layout.TitleHeight + _spaceBeforeTexts + _spaceBetweenTexts);
    layout.DescriptionHeight = descriptionPreferred;
    layout.ToastHeight =
        std::max(_minimalHeight, _spaceBeforeTexts + layout.TitleHeight + _spaceBetweenTexts +
                                     descriptionPreferred + _spaceAfterTexts);
    return layout;
}

// Takes the card's current position as its resting place, the point from which both slides are
// worked out. Called in mid-slide, it would move that place for good. It also makes the curve that
// Slide gives its tweens, so it must come before an animated show or hide.
void ToastController::OnInit(ToastControllerSettings settings) {
    _settings = std::move(settings);
    _easeCurve =
        std::make_shared<const Engine::EaseCurve>(AnimationUtils::CreateCurve(0.64f, 0.04f, 0.35f, 1));
    if (Engine::RectTransform* rect = Rect()) {
        _startAnchoredPosition = rect->anchoredPosition();
    }
}

void ToastController::OnSubscribe() {
    if (Engine::Button* button = _closeButton.Get()) {
        _closeClick = button->onClick().Subscribe([this] { OnCloseClick(); });
    }
}

void ToastController::OnUnsubscribe() {
    _closeClick = {};
}

// A tap does not hide the card by itself; the owner's callback has to call PlayHide.
void ToastController::OnCloseClick() {
    if (_settings.OnClickEvent) {
        _settings.OnClickEvent();
    }
}

void ToastController::KillSequences() {
    // Killing without completing: the replaced animation's onComplete never runs.
    for (std::optional<Engine::Sequence>* sequence : {&_showSequence, &_hideSequence}) {
        // A sequence that is no longer active is just dropped, without a kill.
        if (*sequence && (*sequence)->IsActive()) {
            Engine::Sequence running = **sequence;
            running.Kill(false);
        }
        sequence->reset();
    }
}

// Puts the card at the start values at once, so no frame shows the old ones, then joins movement
// and fade to run side by side. A missing rect or group leaves out its half. The link ties the
// sequence to the life of the game object.
Engine::Sequence ToastController::Slide(Engine::Vector2 from, Engine::Vector2 to, float fromAlpha,
                                        float toAlpha) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    if (Engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(from);
        Engine::Tween move = Engine::Tweens::AnchoredPosition(rect, to, Duration);
        move.SetEase(_easeCurve);
        sequence.Join(move);
    }
    if (Engine::CanvasGroup* group = _group.Get()) {
        group->SetAlpha(fromAlpha);
        Engine::Tween fade = Engine::Tweens::Alpha(group, toAlpha, Duration);
        fade.SetEase(_easeCurve);
        sequence.Join(fade);
    }
    return sequence;
}

// Heights come after width and text because wrapped text grows taller in a narrower card. The
// settings are applied before the animation choice, so a show without animation looks the same at
// rest.
void ToastController::PlayShow(std::function<void()> onComplete, bool needAnimation) {
    gameObject()->SetActive(true);
    ConfigureLayoutWidth();
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
    ConfigureColors();
    if (Engine::Image* icon = _iconOffline.Get(); icon && _settings.Icon) {
        icon->SetSprite(_settings.Icon);
    }
    KillSequences();
    if (!needAnimation) {
        if (Engine::RectTransform* rect = Rect())
            rect->SetAnchoredPosition(_startAnchoredPosition);
        if (Engine::CanvasGroup* group = _group.Get())
            group->SetAlpha(1);
        if (onComplete)
            onComplete();
        return;
    }
    // Starts above the resting place even if the card is already visible. With a resting y of 0 it
    // jumps to 142 and alpha 0, then reaches 0 and alpha 1 after 0.3 seconds.
    Engine::Sequence sequence =
        Slide(_startAnchoredPosition + Engine::Vector2{0, AnimationOffset}, _startAnchoredPosition, 0, 1);
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, which may itself start a show or hide; clearing afterwards
        // could drop the sequence it had just stored.
        _showSequence.reset();
        if (onComplete)
            onComplete();
    });
    _showSequence = sequence;
}

void ToastController::PlayHide(std::function<void()> onComplete, bool needAnimation) {
    KillSequences();
    if (!needAnimation) {
        // Without animation the hidden card is left at its resting place, whereas an animated hide
        // leaves it 142 above. After the latter, the owner must move it back before calling OnInit
        // again.
        if (Engine::RectTransform* rect = Rect())
            rect->SetAnchoredPosition(_startAnchoredPosition);
        if (Engine::CanvasGroup* group = _group.Get())
            group->SetAlpha(0);
        if (onComplete)
            onComplete();
        gameObject()->SetActive(false);
        return;
    }
    // Leaves from wherever the card is, so a hide that interrupts a show does not jump to the
    // resting place first. Only the position carries over: the fade starts from alpha 1.
    const Engine::Vector2 from = Rect() ? Rect()->anchoredPosition() : _startAnchoredPosition;
    Engine::Sequence sequence =
        Slide(from, _startAnchoredPosition + Engine::Vector2{0, AnimationOffset}, 1, 0);
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        _hideSequence.reset();
        if (onComplete)
            onComplete();
        // Switched off after the callback, so a show started inside the callback would be hidden
        // again by this line.
        gameObject()->SetActive(false);
    });
    _hideSequence = sequence;
}

void ToastController::OnUnload() {
    // The killed animation's completion does not run, so a hide cut short here leaves the object
    // active.
    KillSequences();
}

void ToastController::OnDestroy() {
    _closeClick = {};
    KillSequences();
}

// Sets the plain strings from _settings again, so the Arabic pass starts from them and not from
// its own earlier result.
void ToastController::OnOrientationChanged() {
    ConfigureText();
    ConfigureLayoutWidth();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

// Stored in _settings as well, so a later show or rotation keeps the new language's texts. The
// width does not depend on the text and is left alone.
void ToastController::OnLanguageChange(std::string title, std::string description) {
    _settings.TitleText = std::move(title);
    _settings.DescriptionText = std::move(description);
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

// Phones keep the anchors and width they were authored with. On tablets both anchors meet at the
// top centre, which makes the size delta the card's real size. The height of 70 is provisional:
// callers run ConfigureLayoutHeight next, which replaces it.
void ToastController::ConfigureLayoutWidth() {
    Engine::RectTransform* rect = Rect();
    if (!rect || !Utils::ScreenUtils::IsTablet()) {
        return;
    }
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({_tabletContentWidth, 70});
}

void ToastController::ConfigureText() {
    if (Engine::TextComponent* title = _title.Get())
        title->SetText(_settings.TitleText);
    if (Engine::TextComponent* description = _description.Get())
        description->SetText(_settings.DescriptionText);
    // Fonts are updated before the callers measure, since a change of font can change the
    // preferred heights.
    if (auto* font = _titleFont.Get())
        font->UpdateFonts();
    if (auto* font = _descriptionFont.Get())
        font->UpdateFonts();
}

void ToastController::ConfigureLayoutHeight() {
    Engine::TextComponent* title = _title.Get();
    Engine::TextComponent* description = _description.Get();
    // A missing text counts as 0 high, but ComputeLayout still reserves the title's minimum
    // height, so the description keeps its place below it.
    const ToastLayout layout =
        ComputeLayout(title ? title->preferredHeight() : 0, description ? description->preferredHeight() : 0);
    using Axis = Engine::RectTransform::Axis;
    if (title) {
        title->rectTransform()->SetSizeWithCurrentAnchors(Axis::Vertical, layout.TitleHeight);
    }
    if (description) {
        Engine::RectTransform* rect = description->rectTransform();
        // Only y is computed; x stays as authored.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, layout.DescriptionY});
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, layout.DescriptionHeight);
    }
    if (Engine::RectTransform* rect = Rect()) {
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, layout.ToastHeight);
    }
}

void ToastController::ConfigureTextArabic() {
    if (!IsArabic()) {
        return;
    }
    FixLines(_title.Get());
    FixLines(_description.Get());
}

void ToastController::ConfigureColors() {
    if (!_settings.OverrideColors) {
        return;
    }
    Recolor(_background.Get(), _settings.BackgroundColor);
    Recolor(_iconOfflineBackground.Get(), _settings.BackgroundIconColor);
    Recolor(_buttonCloseBackground.Get(), _settings.CloseButtonBackgroundColor);
    Recolor(_iconOffline.Get(), _settings.IconOfflineColor);
    Recolor(_iconClose.Get(), _settings.CloseButtonCrossIconColor);
    Recolor(_title.Get(), _settings.TitleColor);
    Recolor(_description.Get(), _settings.DescriptionColor);
    if (Engine::Button* button = _closeButton.Get()) {
        // The close button shows its background only while pressed.
        Engine::Color hidden = _settings.CloseButtonBackgroundColor;
        hidden.a = 0;
        Engine::ColorBlock block = button->colors();
        // Same colour with alpha 0 for all states but pressed. Selected is included because a
        // button can stay selected after a tap, which would otherwise leave the background
        // showing.
        block.normalColor = hidden;
        block.highlightedColor = hidden;
        block.selectedColor = hidden;
        block.disabledColor = hidden;
        block.pressedColor = _settings.CloseButtonBackgroundColor;
        block.colorMultiplier = 1;
        // With no fade the background appears and disappears at once with the press.
        block.fadeDuration = 0;
        button->SetColors(block);
    }
}

} // namespace Corvane::UiElements
