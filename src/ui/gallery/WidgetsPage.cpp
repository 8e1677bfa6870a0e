/*
 * Builds a page with a header and a column of two promo cards and a gradient banner. Card makes
 * each promo card: it takes a standard card from the templates, initialises it with the shared
 * body and its data, tints the resulting content, and then shows and subscribes it. The second
 * card also has a timer and a button, whose label and press meet in one shared flag. The banner is
 * put together from components by hand and then follows the same order of Initialize, Show and
 * Subscribe.
 */
#include "ui/gallery/WidgetsPage.h"

#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UIGradient.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetTemplates.h"
#include "ui/windows/widgets/banners/BannerBackgrounds.h"
#include "ui/windows/widgets/banners/VaneBannerButton.h"
#include "ui/windows/widgets/banners/VaneBannerView.h"

#include <memory>

namespace Corvane::Gallery {

namespace {

using namespace Engine;
namespace Widgets = VaneUI::Widgets;
namespace Banners = VaneUI::Banners;

// Arabic changes the font and moves the text to the right edge; the 16 units kept free on both
// sides give either alignment the same margin. The text is shown as given, so callers pass it
// through PageText first.
TextComponent* WidgetLabel(const char* name, Transform* parent, const std::string& text, float size,
                           bool arabic) {
    RectTransform* rect = Box(name, parent, {0, 0}, {1, 1}, {16, 0}, {-16, 0});
    auto* label = rect->gameObject()->AddComponent<TextComponent>();
    label->SetFont(arabic ? DefaultFonts::Arabic() : DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetText(text);
    label->SetColor(Color::white());
    label->SetAlignment(arabic ? TextAlignmentOptions::MidlineRight : TextAlignmentOptions::MidlineLeft);
    return label;
}

// One of the game's event drawings ("sprites/events/NAME.png"); null
// without the asset tree.
std::shared_ptr<Engine::Sprite> WidgetsPagePicture(const std::filesystem::path& assets,
                                                   const std::string& name) {
    const std::string file = (assets / "sprites" / "events" / (name + ".png")).string();
    const auto loaded = Engine::TextureLoader::FromPngFile(file);
    // A file that does not load gives null, which Card takes as a plain block of colour; a
    // placeholder sprite would be treated as a real picture.
    return loaded ? Engine::TextureLoader::SpriteOrPlaceholder(loaded, name) : nullptr;
}

// The pictures the page's cards show.
struct WidgetsPagePictures {
    std::shared_ptr<Engine::Sprite> Clock;
    std::shared_ptr<Engine::Sprite> Promo;
    std::shared_ptr<Engine::Sprite> Event;
};

// A card of the column with a promo body from the page's templates, its
// picture `picture` in `tint` (none: a block of `tint`).
Widgets::VaneBaseWidgetController*
Card(const char* name, Transform* column, Widgets::VanePromoWidgetContent* body, std::uint32_t item,
     const std::string& title, const std::string& text, Color tint,
     const std::shared_ptr<Engine::Sprite>& picture, const std::shared_ptr<Engine::Sprite>& clock,
     std::shared_ptr<Widgets::VaneWidgetTimerData> timer,
     std::shared_ptr<Widgets::VaneWidgetButtonData> button, bool arabic,
     std::shared_ptr<const Localization::ILocalizationController> localization) {
    Widgets::VaneBaseWidgetController* card =
        Widgets::WidgetTemplates::StandardCard(column, arabic, nullptr, clock);
    card->gameObject()->SetName(name);
    // The content and the card data share this one id object, so both name the same item. Callers
    // give each card its own number, here 1 and 2.
    auto id = std::make_shared<Widgets::VaneWidgetId>(1, 1, item);
    auto content = std::make_shared<Widgets::VanePromoWidgetContentData>(id, 0, false);
    content->Title = title;
    content->Text = text;
    // The fixed size gives drawings of different dimensions the same room in their cards.
    content->OverrideSpriteSize = true;
    content->CustomSpriteSize = {48, 48};
    content->Localization = std::move(localization);
    card->Initialize(std::make_shared<Widgets::VaneBaseWidgetData>(
        id, Widgets::VaneWidgetContentDataPair{body, content}, std::move(timer), std::move(button),
        std::make_shared<Widgets::VaneWidgetAnalyticsData>()));
    // The colour goes on the card's own content, after Initialize has made it, and not on `body`,
    // which is the template both cards copy. Content of another type is left as it is.
    if (auto* promo = dynamic_cast<Widgets::VanePromoWidgetContent*>(card->Content())) {
        promo->Image.Get()->SetColor(tint);
        // A picture is drawn in the tint, and keeping its aspect avoids distortion in the 48 by 48
        // frame: a drawing twice as wide as high is fitted to 48 by 24. Without one the image
        // stays a block.
        if (picture) {
            promo->Image.Get()->SetSprite(picture);
            promo->Image.Get()->SetPreserveAspect(true);
        }
    }
    card->Show();
    card->Subscribe();
    return card;
}

} // namespace

GameObject* BuildWidgetsPage(Localization::LocalizationControllerBase& localization,
                             const std::filesystem::path& assets) {
    const bool arabic = localization.IsArabic();
    const WidgetsPagePictures pictures{WidgetsPagePicture(assets, "stopwatch"),
                                       WidgetsPagePicture(assets, "chest"),
                                       WidgetsPagePicture(assets, "gift")};
    GameObject* canvasObject = GameObject::Create("WidgetsPage");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    canvasObject->AddComponent<GraphicRaycaster>();

    RectTransform* background = Box("Background", canvasObject->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    background->gameObject()->AddComponent<Image>()->SetColor({0.09f, 0.11f, 0.18f, 1});
    RectTransform* header = Box("Header", background, {0, 1}, {1, 1}, {0, -64}, {0, 0});
    WidgetLabel("Title", header, PageText(localization, "gallery_widgets_title"), 24, arabic);

    // The body template the cards copy, kept out of sight.
    GameObject* templates = GameObject::Create("Templates", canvasObject->transform());
    templates->SetActive(false);
    Widgets::VanePromoWidgetContent* body =
        Widgets::WidgetTemplates::PromoContent(templates->transform(), arabic);

    // The column starts 72 below the top, which is 8 under the 64-high header, and keeps 20 free
    // on the other sides.
    RectTransform* column = Box("Column", background, {0, 0}, {1, 1}, {20, 20}, {-20, -72});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    // Forced expansion would share spare height among the children and stretch the cards; here
    // they keep their preferred heights, while their widths do fill the column.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(true);

    // The two null arguments are the timer and the button, which this card goes without.
    Card("PromoCard", column, body, 1, PageText(localization, "gallery_widget_promo_title"),
         PageText(localization, "gallery_widget_promo_text"), {1, 0.55f, 0.3f, 1}, pictures.Promo,
         pictures.Clock, nullptr, nullptr, arabic, localization.shared_from_this());

    // The button's label is read at every update; a press claims the reward.
    auto claimed = std::make_shared<bool>(false);
    const std::string play = PageText(localization, "gallery_widget_play");
    const std::string done = PageText(localization, "gallery_widget_claimed");
    auto button = std::make_shared<Widgets::VaneWidgetButtonData>(
        std::function<std::string()>([claimed, play, done] { return *claimed ? done : play; }),
        [claimed](const Widgets::VaneAbstractWidgetControllerData&) { *claimed = true; });
    button->Localization = localization.shared_from_this();
    // The timer ends 2 days, 5 hours and 30 seconds from now, 190830 seconds in all. The extra
    // half minute keeps the time left above 2 days and 5 hours during the page's first 30 seconds.
    auto* timed = Card("EventCard", column, body, 2, PageText(localization, "gallery_widget_event_title"),
                       PageText(localization, "gallery_widget_event_text"), {0.4f, 0.8f, 0.5f, 1},
                       pictures.Event, pictures.Clock,
                       std::make_shared<Widgets::VaneWidgetTimerData>(
                           Core::CTime::Now() + Core::TimeSpan::FromDays(2) + Core::TimeSpan::FromHours(5) +
                               Core::TimeSpan::FromSeconds(30),
                           localization.shared_from_this()),
                       button, arabic, localization.shared_from_this());
    // The label follows the claim at once.
    Widgets::VaneWidgetButton* widgetButton = timed->Button.Get();
    auto* engineButton = widgetButton->Button.Get();
    // UpdateText makes the button take its text again from the label function above. The handler
    // holds a plain pointer, so it does not keep the widget button alive.
    engineButton->onClick().Subscribe([widgetButton] { widgetButton->UpdateText(); }).Detach();

    // The banner: a gradient from the theme's main colour down to its second
    // background, with a button across it.
    RectTransform* bannerRect = Box("Banner", column, {0, 0}, {1, 0}, {0, 0}, {0, 96});
    // The column sets its children's heights from what they prefer, so the 96 in the box's offsets
    // is not enough by itself. Without this element the banner could collapse.
    bannerRect->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(96);
    GameObject* bannerObject = bannerRect->gameObject();
    bannerObject->AddComponent<Image>();
    auto* gradient = bannerObject->AddComponent<UiElements::UIGradient>();
    auto* backgroundComponent = bannerObject->AddComponent<Banners::GradientBannerBackground>();
    // The gradient and both colour keys are set, and the view is given its background and button,
    // before view->Initialize runs, so that it finds its parts complete.
    backgroundComponent->_gradient = gradient;
    backgroundComponent->_topColorKey = "MainColor";
    backgroundComponent->_downColorKey = "Background2";
    auto* bannerButton = bannerObject->AddComponent<Banners::VaneBannerButton>();
    auto* view = bannerObject->AddComponent<Banners::VaneBannerView>();
    view->BannerBackground = backgroundComponent;
    view->BannerButton = bannerButton;
    WidgetLabel("Text", bannerRect, PageText(localization, "gallery_banner_title"), 20, arabic);
    view->Initialize(std::make_shared<Banners::BannerData>(1, false, Banners::VaneBannerId{1, 1, 1}, 0), {},
                     {});
    view->Show();
    view->Subscribe();
    return canvasObject;
}

} // namespace Corvane::Gallery
