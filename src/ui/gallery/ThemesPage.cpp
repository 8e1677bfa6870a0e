/*
 * Starts the theme services and lays out a page of themed panels, labels and buttons. StartThemes
 * reads both content files, then makes the manager, picks the theme and binds the controller; call
 * it before BuildThemesPage, whose buttons look up a theme sprite while they are being built. The
 * page is assembled under an inactive canvas from small helpers, each adding components to a box,
 * and is switched on at the end. After that a HoldLook on every button acts once, putting the
 * button in the look of its column. PageText serves other pages as well.
 */
#include "ui/gallery/ThemesPage.h"

#include "core/di/ProjectContext.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/themes/CommonThemeColor.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemedColorBase.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/gallery/MemoryDataProvider.h"
#include "ui/gallery/PageParts.h"

#include <map>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using UiElements::ButtonStyle;
using UiElements::VaneButtonState;

// The project context of the gallery: the kit's controller, as the
// application's UI elements context binds it.
class GalleryContext final : public Core::DI::ProjectContext {
public:
    explicit GalleryContext(std::shared_ptr<UiElements::UiElementsController> controller)
        : _controller(std::move(controller)) {}

protected:
    // The container gets the same shared controller that StartThemes returns, so both sides work
    // on one object.
    void InitContainer() override { Bind<UiElements::UiElementsController>(_controller); }

private:
    std::shared_ptr<UiElements::UiElementsController> _controller;
};

// Holds its button in one look once the button has started.
class HoldLook final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<HoldLook>& d) { d.Base<Behaviour>(); }
    Handle<UiElements::VaneAnimatedButton> Button;
    VaneButtonState Look = VaneButtonState::Normal;

protected:
    void Update() override {
        // The counter equals 2 just once, so the look is applied in the second Update: the first
        // call leaves with 1, later ones with 3 and more. If Button is empty at that second call,
        // the look is not applied at all. Normal matches neither branch below and leaves the
        // button as it started.
        if (++_frames != 2 || !Button) {
            return;
        }
        if (Look == VaneButtonState::Disabled) {
            Button->SetInteractable(false);
        } else if (Look == VaneButtonState::Pressed) {
            Button->Animation->TransitionToPressed(*Button.Get(), true);
            // Else the release of a press animates it back to normal.
            Button->EnableAnimations = false;
        }
    }

private:
    int _frames = 0;
};

// A panel coloured by a common theme key.
Image* ThemedPanel(RectTransform* rect, const char* key, bool rounded) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    auto* themed = rect->gameObject()->AddComponent<Localization::ThemedColorCommon>();
    themed->SetKey(key);
    if (rounded) {
        auto* sprite = rect->gameObject()->AddComponent<Localization::ThemedSpriteCommon>();
        sprite->SetKey("Background");
        // Sliced keeps the sprite's corners at their own size while the middle stretches, so one
        // sprite serves both a 35-unit swatch and the wide card.
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

// The label fills its parent, so callers size the parent box and not the text. A null key adds no
// themed colour and leaves the colour to others: the page title is set to white by its caller, and
// a button's label is handed to its VaneAnimatedButton.
TextComponent* ThemeLabel(const char* name, Transform* parent, const std::string& text, float size,
                          const char* key) {
    GameObject* go = GameObject::Create(name, parent);
    go->rectTransform()->Stretch();
    auto* label = go->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(TextAlignmentOptions::Center);
    label->SetText(text);
    if (key) {
        go->AddComponent<Localization::ThemedColorCommon>()->SetKey(key);
    }
    return label;
}

// `at` is the button's top left corner, measured from the parent's top left with y negative
// downwards. For {240, -82} the root spans x 240 to 344 and y -122 to -82, that is 104 by 40.
void AddButton(Transform* parent, ButtonStyle style, VaneButtonState look, const std::string& text,
               Vector2 at) {
    RectTransform* root = Box("Button", parent, {0, 1}, {0, 1}, {at.x, at.y - 40}, {at.x + 104, at.y});
    // Both vertical offsets are -3, so the shadow keeps the root's size and sits 3 units lower. It
    // is created before the body so that the body draws over it.
    RectTransform* shadow = Box("Shadow", root, {0, 0}, {1, 1}, {0, -3}, {0, -3});
    auto* shadowImage = shadow->gameObject()->AddComponent<Image>();
    RectTransform* body = Box("Body", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* background = body->gameObject()->AddComponent<Image>();
    const auto rounded =
        Localization::ThemeManager::GetSpriteStatic(Localization::CommonThemeSprite::Background);
    for (Image* image : {shadowImage, background}) {
        image->SetSprite(rounded.value_or(nullptr));
        image->SetType(Image::Type::Sliced);
    }
    TextComponent* label = ThemeLabel("Label", body, text, 15, nullptr);
    RectTransform* labelRect = label->rectTransform();
    // ThemeLabel has stretched the label over the body; this replaces those anchors with the
    // centre point, so its size no longer follows the body's.
    labelRect->SetAnchorMin({0.5f, 0.5f});
    labelRect->SetAnchorMax({0.5f, 0.5f});
    auto* button = root->gameObject()->AddComponent<UiElements::VaneAnimatedButton>();
    // VaneAnimatedButton drives the look through the parts assigned below, so the Selectable's own
    // transition is turned off and does not act on the same images.
    button->SetTransition(Selectable::Transition::None);
    button->Root = root;
    button->AnimationRect = body;
    button->Background = background;
    button->Shadow = shadowImage;
    button->Text = label;
    button->LayoutType = UiElements::ButtonLayoutType::Medium;
    button->Style = style;
    auto* hold = root->gameObject()->AddComponent<HoldLook>();
    hold->Button = button;
    hold->Look = look;
}

} // namespace

std::string PageText(const Localization::LocalizationControllerBase& localization, const char* key) {
    std::string text = localization.GetValueByKey(key);
    return localization.IsArabic() ? Localization::ArabicSupport::Fix(text, false, localization.UseHindu())
                                   : text;
}

// Both files are read before anything is created or bound, so a failure returns Content with the
// reader's message and leaves the project context as it was.
Base::Result<GalleryThemes, GalleryFailure> StartThemes(const std::filesystem::path& assets, int theme) {
    auto catalog =
        Localization::ThemeAssets::LoadCatalog(assets, assets / "settings" / "themes" / "catalog.json",
                                               UiElements::ThemeSettingsUiElements::Makers());
    if (!catalog) {
        return Base::Fail(GalleryFailure::Content,
                          std::string("the themes cannot be read: ") + catalog.Error().message);
    }
    auto settings = UiElements::LoadUiElementsSettings(assets / "settings" / "ui_elements.json");
    if (!settings) {
        return Base::Fail(GalleryFailure::Content,
                          std::string("the kit's settings cannot be read: ") + settings.Error().message);
    }
    GalleryThemes started;
    started.Manager = std::make_shared<Localization::ThemeManager>();
    started.Manager->Init(std::make_shared<MemoryDataProvider>(),
                          std::make_shared<const Localization::ThemesCatalog>(std::move(catalog).Value()));
    started.Manager->SetTheme(theme);
    started.Controller = std::make_shared<UiElements::UiElementsController>(std::move(settings).Value());
    // The factory captures its own reference to the controller, so it can still make a context
    // after `started` has been handed over or dropped.
    Core::DI::ProjectContext::SetTemplate(
        [controller = started.Controller] { return std::make_shared<GalleryContext>(controller); });
    // The returned controller is not used here. The request goes through the context set up just
    // above, so it must follow SetTemplate.
    Core::DI::ProjectContext::GetInstance<UiElements::UiElementsController>();
    return started;
}

GameObject* BuildThemesPage(const Localization::LocalizationControllerBase& localization) {
    // Built inactive: themed components apply their keys when enabled, so
    // the keys must be set first.
    GameObject* canvasObject = PageCanvas("ThemesPage");

    RectTransform* background = Box("Background", canvasObject->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ThemedPanel(background, "Background", false);
    RectTransform* header = Box("Header", background, {0, 1}, {1, 1}, {0, -72}, {0, 0});
    ThemedPanel(header, "MainColor", false);
    ThemeLabel("Title", header, PageText(localization, "gallery_themes_title"), 26, nullptr)
        ->SetColor(Color::white());

    RectTransform* card = Box("Card", background, {0, 1}, {1, 1}, {12, -300}, {-12, -88});
    ThemedPanel(card, "Background2", true);
    const char* columns[] = {"gallery_look_normal", "gallery_look_pressed", "gallery_look_disabled"};
    // Headings step by 114, the 104 of a box plus a gap of 10, which is also the step given to
    // AddButton, so each stays above its buttons. The third runs from 12 + 228 = 240 to 344.
    for (int c = 0; c < 3; ++c) {
        RectTransform* heading =
            Box("Heading", card, {0, 1}, {0, 1}, {12.0f + 114.0f * static_cast<float>(c), -34},
                {116.0f + 114.0f * static_cast<float>(c), -8});
        ThemeLabel("Text", heading, PageText(localization, columns[c]), 14, "Label2");
    }
    const std::pair<ButtonStyle, const char*> styles[] = {{ButtonStyle::Filled, "gallery_style_filled"},
                                                          {ButtonStyle::Elevated, "gallery_style_elevated"},
                                                          {ButtonStyle::Tonal, "gallery_style_tonal"},
                                                          {ButtonStyle::Text, "gallery_style_text"}};
    const VaneButtonState looks[] = {VaneButtonState::Normal, VaneButtonState::Pressed,
                                     VaneButtonState::Disabled};
    // Rows step by 42 for buttons 40 high. The last one starts at -40 - 126 = -166 and ends at
    // -206, just inside the card's height of 212, so a fifth row needs a taller card.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            AddButton(card, styles[r].first, looks[c], PageText(localization, styles[r].second),
                      {12.0f + 114.0f * static_cast<float>(c), -40.0f - 42.0f * static_cast<float>(r)});
        }
    }

    // Panels in the common colours: the theme's palette.
    const char* swatches[] = {"VaneBlue", "VaneGreen",  "VaneOrange", "VaneRed",
                              "VanePink", "VaneIndigo", "VaneYellow", "VaneGray"};
    RectTransform* palette = Box("Palette", background, {0, 1}, {1, 1}, {12, -420}, {-12, -316});
    ThemedPanel(palette, "Background2", true);
    // Swatches are 35 wide with gaps of 8; the last runs from 12 + 301 = 313 to 348. They stop 40
    // units above the panel's bottom, which leaves room for the note.
    for (int i = 0; i < 8; ++i) {
        const float x = 12.0f + 43.0f * static_cast<float>(i);
        RectTransform* swatch = Box("Swatch", palette, {0, 0}, {0, 1}, {x, 40}, {x + 35, -12});
        ThemedPanel(swatch, swatches[i], true);
    }
    RectTransform* note = Box("Note", palette, {0, 0}, {1, 0}, {12, 6}, {-12, 34});
    ThemeLabel("Text", note, PageText(localization, "gallery_themes_palette"), 14, "Label");
    RectTransform* separator = Box("Separator", background, {0, 1}, {1, 1}, {24, -437}, {-24, -435});
    ThemedPanel(separator, "Separator", false);
    RectTransform* callout = Box("Callout", background, {0, 1}, {1, 1}, {12, -490}, {-12, -450});
    ThemeLabel("Text", callout, PageText(localization, "gallery_themes_callout"), 16, "CalloutText");
    canvasObject->SetActive(true);
    return canvasObject;
}

} // namespace Corvane::Gallery
