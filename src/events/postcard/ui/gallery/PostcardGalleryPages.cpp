/*
 * Shows the postcard banners, popups and event screen on a gallery page with no module running.
 * BuildPage fills a services object, registers the templates, starts a windows manager and opens
 * the page's window; that window fills the banners and wires the buttons when it subscribes.
 * Window code and click handlers reach the services through a weak pointer kept in the runtime, so
 * they do nothing once the page's state is gone. The pointer BuildPage returns is what keeps the
 * services alive.
 */
#include "events/postcard/ui/gallery/PostcardGalleryPages.h"

#include "base/Subscription.h"
#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"
#include "events/framework/ui/gallery/EventKitBannerPage.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/postcard/ui/PostcardBannerGradients.h"
#include "events/postcard/ui/PostcardBannerTemplate.h"
#include "events/postcard/ui/PostcardEventBanner.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/gallery/PostcardGalleryPopups.h"
#include "events/postcard/ui/screen/PostcardEventScreenDebug.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

constexpr const char* PageTemplateName = "gallery.postcard.Page";
// Each id keys both a theme provider in BuildPage and a ShowBanner call, which is how a banner
// gets its own colours. The setting names in the JSON below carry the same ids.
constexpr std::uint32_t GradientEvent = 8001;
constexpr std::uint32_t SolidEvent = 8002;

// The banner themes of the two sample events, as their packages ship them:
// a top and a bottom colour, or the solid state with its one colour.
constexpr const char* GradientTheme = R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {
    "Setting": "um_events_107_8001_banner", "Colors": {
        "um_ev_postcard_banner_gradient_top": "#D6577F", "um_ev_postcard_banner_gradient_bottom": "#7E2447"}}}]})";
constexpr const char* SolidTheme = R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {
    "Setting": "um_events_107_8002_banner", "Colors": {"um_ev_postcard_banner_color_solid": "#2F80ED"},
    "States": {"um_ev_postcard_banner_solid": true}}}]})";

// What the page's window opens and reads, alive while it shows.
struct PostcardPageServices {
    // Set before the services are published through Services(), so Open can use it without a
    // check.
    VaneUI::WindowsManager* Manager = nullptr;
    std::function<void(const std::string&)> Print;
    // A module key in the page's language ("um_postcard_x" reads
    // "gallery_postcard_x"), shaped for display.
    std::function<std::string(const std::string&)> Text;
    bool IsArabic = false;
    std::filesystem::path Assets;
    Core::SubControllerThemes Themes;
    Core::CommonEventThemesController BannerThemes{107};
    // Shared because the reward pages are given a weak pointer to it.
    std::shared_ptr<Core::SubControllerAwards> Awards = std::make_shared<Core::SubControllerAwards>();
};
// A type of its own gives the page its own entry in the runtime. The pointer is weak so that the
// runtime does not keep a closed page alive.
struct PostcardPageSlot {
    std::weak_ptr<PostcardPageServices> Services;
};
// Answers a reference so that BuildPage can assign through it. Until then the pointer is empty and
// its lock gives null.
std::weak_ptr<PostcardPageServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PostcardPageSlot>().Services;
}

void Open(PostcardGalleryPopup popup) {
    // The locked pointer holds the services for the whole call, since `page` is built from their
    // members.
    if (const auto services = Services().lock()) {
        const PostcardGalleryPopups page{*services->Manager, services->Text,  services->IsArabic,
                                         services->Awards,   services->Print, services->Assets};
        OpenPopup(page, popup);
    }
}

class PostcardPageView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<PostcardPageView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&PostcardPageView::GradientBanner)
            .Reference(&PostcardPageView::SolidBanner)
            .Reference(&PostcardPageView::Buttons)
            .Reference(&PostcardPageView::Debug);
    }
    Handle<PostcardEventBanner> GradientBanner;
    Handle<PostcardEventBanner> SolidBanner;
    // A button's position is the PostcardGalleryPopup value it opens, so the order carries
    // meaning.
    std::vector<Handle<Button>> Buttons;
    // Where the developer's panel of the event screen goes.
    Handle<RectTransform> Debug;

protected:
    // The view holds no subscriptions of its own; the window keeps and clears them.
    void OnUnsubscribe() override {}
};

PostcardEventBanner* PlaceBanner(RectTransform* strip) {
    return Core::EventKit::PlaceBanner<PostcardEventBanner>(strip, BannerTemplateName);
}

// A banner with no event behind it, coloured by its sample event's banner
// theme, with sample texts and a running countdown.
void ShowBanner(PostcardEventBanner* banner, std::uint32_t eventId, PostcardPageServices& services) {
    // A missing banner and a banner outside a holder both end here, with nothing written.
    auto* holder = banner ? banner->GetComponentInParent<Core::SimpleBannerHolder>() : nullptr;
    if (!holder) {
        return;
    }
    if (PostcardBannerGradients* gradients = banner->_gradients.Get()) {
        // The getter hands out a borrowed pointer into `services`, valid only while the page's
        // services live.
        const Core::CommonEventThemesController* themes = &services.BannerThemes;
        gradients->_themes = [themes] { return themes; };
    }
    banner->Configure(*holder, eventId);
    Core::EventKit::WriteText(banner->_localizedHeader, services.Text("um_postcard_banner_header"));
    Core::EventKit::WriteText(banner->_localizedTitle, services.Text("um_postcard_title"));
    Core::EventKit::WriteText(banner->_localizedButton, services.Text("um_postcard_banner_play"));
    if (Core::CommonUiTimer* countdown = banner->_timer.Get()) {
        // Two days, five hours and ten minutes from now: 53 * 3600 + 600 = 191400 seconds.
        countdown->StartTimer(Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600), false);
    }
    banner->Show({});
    holder->DoAnimationShow(false, {});
}

class PostcardPageWindow final : public VaneUI::AbstractWindowController<PostcardPageView> {
public:
    std::string ScreenId() const override { return "PostcardGallery"; }

protected:
    // Runs again at every subscribe, so the banners are filled anew and their countdowns start
    // from the full time.
    void OnSubscribe() override {
        PostcardPageView* view = View();
        if (const auto services = Services().lock()) {
            ShowBanner(view->GradientBanner.Get(), GradientEvent, *services);
            ShowBanner(view->SolidBanner.Get(), SolidEvent, *services);
        }
        // The handles are copied into the pairs; a banner that was not placed, or has no button,
        // is skipped below.
        for (const auto& [banner, line] : {std::pair{view->GradientBanner, "gradient banner: play"},
                                           std::pair{view->SolidBanner, "solid banner: play"}}) {
            if (Button* play = banner ? banner->_button.Get() : nullptr) {
                // The handler owns its text and locks the services at each press, so it keeps
                // nothing of the page alive.
                _presses.push_back(play->onClick().Subscribe([said = std::string(line)] {
                    if (const auto services = Services().lock()) {
                        services->Print(said);
                    }
                }));
            }
        }
        for (std::size_t index = 0; index < view->Buttons.size(); ++index) {
            if (Button* button = view->Buttons[index].Get()) {
                // The index is captured by value and becomes the popup to open: the button
                // labelled "Finish win" has index 3.
                _presses.push_back(
                    button->onClick().Subscribe([index] { Open(static_cast<PostcardGalleryPopup>(index)); }));
            }
        }
        // The panel is built at the first subscribe and kept; later ones only subscribe it again.
        if (!_debug) {
            const auto printer = [](const char* line) {
                return [said = std::string(line)] {
                    if (const auto services = Services().lock()) {
                        services->Print(said);
                    }
                };
            };
            // There is no event to advance on this page, so the three actions just print a line.
            _debug = std::make_unique<PostcardEventScreenDebug>(view->Debug.Get(), GradientEvent,
                                                                printer("debug: +1"), printer("debug: -1"),
                                                                printer("debug: +all-1"));
        }
        _debug->Subscribe();
    }
    void OnUnsubscribe() override {
        // Dropping the subscriptions here keeps a later OnSubscribe from doubling each click. The
        // panel itself stays built.
        _presses.clear();
        if (_debug) {
            _debug->Unsubscribe();
        }
    }

private:
    std::vector<Base::Subscription> _presses;
    std::unique_ptr<PostcardEventScreenDebug> _debug;
};

// The page's own buttons, in English: the page is not mirrored, so their
// labels must not mirror themselves in a right-to-left language.
Button* PageButton(Transform* parent, const char* name, const char* text, Vector2 at) {
    Button* button = PlainButton(parent, text, at, {114, 44}, Color::FromBytes(0xC2, 0x45, 0x6E));
    // The `true` reaches inactive children as well, and the immediate destroy removes the fixers
    // before the button is handed on.
    for (auto* fixer : button->gameObject()->GetComponentsInChildren<Localization::TextArabicFixer>(true)) {
        Object::DestroyImmediate(fixer);
    }
    button->gameObject()->SetName(name);
    return button;
}

// Builds the tree only and reads no services; texts, themes and handlers come later, in the
// window's OnSubscribe.
GameObject* BuildWindow(Transform* parent) {
    auto* view = ViewRootObject("PostcardPage", parent)->AddComponent<PostcardPageView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xFB, 0xF1, 0xF4));
    view->GradientBanner =
        PlaceBanner(Placed("Gradient", view->transform(), {0.5f, 1}, {0.5f, 1}, {0, -70}, {335, 110}));
    // Placed 125 units below the first banner, which at a height of 110 leaves a gap of 15.
    view->SolidBanner =
        PlaceBanner(Placed("Solid", view->transform(), {0.5f, 1}, {0.5f, 1}, {0, -195}, {335, 110}));
    // Labels, PopupNames and the PostcardGalleryPopup values run in parallel by index, so an entry
    // added or moved in one must be matched in the others.
    const char* labels[] = {"Promo",   "With cross", "Gradient", "Finish win", "Finish lose",
                            "Rewards", "Tutorial",   "Screen",   "Screen win"};
    // The column goes through a signed int before 1 is taken off; unsigned, the first column would
    // wrap to a huge number instead of -1.
    for (std::size_t index = 0; index < std::size(labels); ++index) {
        // Three a row, under the banners.
        const float x = static_cast<float>(static_cast<int>(index % 3) - 1) * 120;
        // The division is a whole-number one, done before the cast: index 4 is row 1, giving y =
        // -378 and, in the middle column, x = 0. Rows 48 apart leave 4 units between buttons 44
        // high.
        const float y = -330 - static_cast<float>(index / 3) * 48;
        view->Buttons.emplace_back(PageButton(view->transform(), PopupNames[index], labels[index], {x, y}));
    }
    // The panel turns itself over in a right-to-left language, as in the
    // game's mirrored windows; this page is not mirrored, so its holder is.
    RectTransform* holder = Placed("DebugHolder", view->transform(), {0.5f, 0}, {0.5f, 0}, {0, 2}, {64, 204});
    holder->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    view->Debug = Stretched("Debug", holder);
    return view->gameObject();
}

// "um_postcard_x" as the page's "gallery_postcard_x"; other keys as they are.
std::string SampleKey(const std::string& key) {
    constexpr std::string_view Module = "um_postcard_";
    // Only a leading prefix is swapped, and the rest of the key is kept whole:
    // "um_postcard_banner_play" reads "gallery_postcard_banner_play".
    return key.starts_with(Module) ? "gallery_postcard_" + key.substr(Module.size()) : key;
}

// The order matters: the services are filled and the templates registered first, then the manager
// starts, the popups are added, the services are published, and the window opens last.
std::shared_ptr<PostcardPageServices> BuildPage(const GalleryPageRun& run) {
    auto services = std::make_shared<PostcardPageServices>();
    services->Print = run.Printer();
    const std::shared_ptr<const Localization::LocalizationControllerBase> texts = run.Texts;
    // The handler shares ownership of the texts, so they last as long as it does, whatever happens
    // to `run`.
    services->Text = [texts](const std::string& key) { return PageText(*texts, SampleKey(key).c_str()); };
    services->IsArabic = texts->IsArabic();
    services->Assets = run.Assets;
    // The themes are initialized before the banner themes, which take them as their argument.
    services->Themes.Initialize();
    services->BannerThemes.Initialize(services->Themes);
    services->BannerThemes.AddThemesProvider(
        GradientEvent, 0, Core::EventThemesJson::ReadSimple({}, GradientTheme, "gradient banner"));
    services->BannerThemes.AddThemesProvider(
        SolidEvent, 0, Core::EventThemesJson::ReadSimple({}, SolidTheme, "solid banner"));
    services->Awards->Initialize(std::make_shared<Core::Gallery::SampleAwards>(run.Printer()));

    // No module runs here: the views find none and keep what the page gives.
    RegisterBanner({});
    const Core::AwardLookSprites looks = Core::LoadAwardLookSprites(run.Assets);
    RegisterPopupContents({}, looks, Core::LoadEventPicture(run.Assets, DrawnPostcardPicture));
    RegisterEventScreen();
    // Copied out so that the registered callback below holds a plain flag and not the services.
    const bool arabic = services->IsArabic;
    // The awards are passed weakly, so this registration does not keep them alive after the page.
    PostcardRewardPages::Register([awards = std::weak_ptr(services->Awards)] { return awards; },
                                  [arabic] { return arabic; }, looks,
                                  Core::LoadEventPicture(run.Assets, "postcard"));
    // Registered before the manager starts, because the next line gives the manager this
    // template's name.
    TemplateRegistry::Register<PostcardPageView>(PageTemplateName, BuildWindow);
    services->Manager = StartWindowsManager("PostcardPage", {PageTemplateName});
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    Core::CommonPromoPopupTemplates::AddTo(*popups, nullptr);
    Core::CommonFinishPopupTemplates::AddTo(*popups, nullptr);
    Core::CommonSliderPopupTemplates::AddTo(*popups, nullptr);
    // Phone and tablet use the same event screen template.
    popups->Phone().AddViewController(TemplateReference::ByName(PostcardEventScreenVc::TemplateName));
    popups->Tablet().AddViewController(TemplateReference::ByName(PostcardEventScreenVc::TemplateName));
    // Added before the page's window opens, so the popups are there for the first button press.
    services->Manager->AddUiSceneSettings(popups);
    // Must come before Open: OnSubscribe locks this slot and would leave the banners unfilled if
    // it were still empty.
    Services() = services;
    services->Manager->Open<PostcardPageWindow>();
    return services;
}

} // namespace

void RegisterPostcardGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    // Registering builds nothing; the page is made when the gallery runs the callback, and its
    // state then owns the services.
    pages.Register(MakeGalleryPage(
        "postcard", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPage(run); },
        "--headless --script tests/data/postcard_gallery.script"));
}

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
