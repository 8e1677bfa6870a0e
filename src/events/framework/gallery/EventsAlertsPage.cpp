/*
 * Builds a gallery page whose buttons open the events' alert popups and their loading screen, and
 * prints a line when a popup callback runs. BuildEventsAlertsPage registers the templates by name,
 * starts a windows manager over them, builds the services, publishes them in the current runtime
 * and then opens the window. The window's click handlers find the services through that runtime
 * slot, which holds them weakly. The returned pointer therefore decides how long the buttons work:
 * once the last owner lets go, a click does nothing.
 */
#include "events/framework/gallery/EventsAlertsPage.h"

#include <vector>

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/NoSupportDesk.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;
using Analytics::EventsAlertPopupType;

namespace {

const Color Blue = Color::FromBytes(0x2F, 0x80, 0xED);

// Stands in for the device's support desk: opening the tickets is a line.
class PrintingSupportDesk final : public Platform::NoSupportDesk {
public:
    explicit PrintingSupportDesk(std::function<void(const std::string&)> print) : _print(std::move(print)) {}
    void ShowUserTickets(std::int32_t themeId) override { _print("support desk: ShowUserTickets " + std::to_string(themeId)); }

private:
    std::function<void(const std::string&)> _print;
};

} // namespace

// What the page's buttons reach: the events' UI over the page's manager.
class EventsAlertsServices {
public:
    // Members are built in declaration order, so Print must stay declared before Desk: Desk copies
    // the member, because the parameter has already been moved from. Ui is given the addresses of
    // Adapter and Desk and is declared after them, so it is destroyed first. Those addresses also
    // tie the object to its place in memory, so it must not be copied or moved.
    EventsAlertsServices(VaneUI::IWindowsManager& manager, std::function<void(const std::string&)> print)
        : Print(std::move(print)), Desk(Print), Adapter(manager) {
        Ui.Initialize(nullptr, nullptr, &Adapter, &Desk);
    }
    std::function<void(const std::string&)> Print;
    PrintingSupportDesk Desk;
    ManagerAdapterUi Adapter;
    EventsUiWindows Ui;
    Analytics::AnalyticsEventMeta Meta{"um_events_111_42", 42, "sample", "1.0.0"};
};

namespace {

// The page's services as its window finds them (the manager makes the window).
struct PageServices {
    // Weak, so that the runtime does not keep a page's services alive after the page's owner has
    // dropped them.
    std::weak_ptr<EventsAlertsServices> Services;
};
std::weak_ptr<EventsAlertsServices>& Services() { return Corvane::Core::Runtime::Current().GetOrCreate<PageServices>().Services; }

struct PageTexts {
    std::string Title, SomethingWrong, NoInternet, StorageFull, Loading, LoadingText, Close;
};

class EventsAlertsView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<EventsAlertsView>& d) { d.Base<VaneUI::AbstractWindowView>().Reference(&EventsAlertsView::Buttons); }
    std::vector<Handle<Button>> Buttons;

protected:
    void OnUnsubscribe() override {}
};

class EventsAlertsWindow final : public VaneUI::AbstractWindowController<EventsAlertsView> {
public:
    std::string ScreenId() const override { return "EventsAlerts"; }

protected:
    // A button's position is its meaning: 0 to 2 pick an alert kind and 3 opens the loading
    // screen, in the order in which BuildWindow adds the labels. Clearing first keeps a repeated
    // call from leaving two handlers on one button. The loop ends at the first empty handle, so
    // buttons after it get no handler.
    void OnSubscribe() override {
        _subscriptions.clear();
        const EventsAlertPopupType kinds[] = {EventsAlertPopupType::SomethingWrong, EventsAlertPopupType::NoInternet, EventsAlertPopupType::NoDiskSpace};
        const auto& buttons = View()->Buttons;
        for (std::size_t i = 0; i < buttons.size() && buttons[i].Get(); ++i) {
            // The bound check keeps index 3 from reading past the three kinds. It takes kinds[0]
            // instead, which goes unused because the loading branch returns first.
            _subscriptions.push_back(buttons[i]->onClick().Subscribe([i, kind = i < 3 ? kinds[i] : kinds[0]] {
                // The lock is taken at each click and held to its end, so the services cannot go
                // away while a popup is being opened.
                auto services = Services().lock();
                if (!services)
                    return;
                // The callbacks get their own copy of the printer, so they can still run after the
                // services are gone.
                const auto print = services->Print;
                if (i == 3) {
                    services->Ui.ShowLoadingScreen([print] { print("loading screen: closed"); }, services->Meta);
                    return;
                }
                services->Ui.ShowAlertPopup(
                    kind, [print] { print("alert: ok"); }, [print] { print("alert: contact us"); }, Analytics::OpenPlacement::ge_screen,
                    services->Meta, 0, {}, false, 0, true);
            }));
        }
    }
    void OnUnsubscribe() override { _subscriptions.clear(); }

private:
    std::vector<Base::Subscription> _subscriptions;
};

GameObject* BuildWindow(Transform* parent, const PageTexts& texts) {
    auto* view = MirroredViewRootObject("EventsAlerts", parent)->AddComponent<EventsAlertsView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xF4, 0xF1, 0xEA));
    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {0, -72}, {0, 0});
    Fill(header, Blue);
    Label(Stretched("Title", header), texts.Title, 26, Color::white());
    // The buttons sit at y -120, -192, -264 and -336; with a height of 52, a step of 72 leaves a
    // gap of 20.
    float y = -120;
    // This order fixes the button indexes that OnSubscribe reads, so a new label in the middle
    // would shift the actions of those after it.
    for (const std::string* label : {&texts.SomethingWrong, &texts.NoInternet, &texts.StorageFull, &texts.Loading}) {
        view->Buttons.push_back(PlainButton(view->transform(), *label, {0, y}, {260, 52}, Blue));
        y -= 72;
    }
    return view->gameObject();
}

// The loading screen: its own view, a dimmed page with a text and a close button.
GameObject* BuildLoading(Transform* parent, const PageTexts& texts) {
    auto* screen = MirroredViewRootObject("Loading", parent)->AddComponent<UiElements::LoadingScreen>();
    // An alpha of 0.85 lets the page beneath show through faintly.
    Fill(Stretched("Back", screen->transform()), Color(0.1f, 0.12f, 0.2f, 0.85f));
    Label(Placed("Text", screen->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {320, 40}), texts.LoadingText, 20, Color::white());
    // The screen is assembled in code, so its button field has to be set by hand.
    screen->_backButton = PlainButton(screen->transform(), texts.Close, {0, -440}, {200, 48}, Color::FromBytes(0xEB, 0x57, 0x57));
    return screen->gameObject();
}

} // namespace

// The caller must keep the result for as long as the page is to react to clicks.
std::shared_ptr<EventsAlertsServices> BuildEventsAlertsPage(const Localization::LocalizationControllerBase& localization,
                                                            std::function<void(const std::string&)> print) {
    const auto text = [&](const char* key) { return PageText(localization, key); };
    // The values fill PageTexts by position and are all strings, so swapping two of them compiles
    // and merely shows the wrong text. They are looked up once, here; a later change of language
    // does not reach them.
    const PageTexts texts{text("gallery_events_alerts_title"), text("gallery_events_smth_wrong"),   text("gallery_events_no_internet"),
                          text("gallery_events_storage_full"), text("gallery_events_loading"),     text("gallery_events_loading_text"),
                          text("gallery_events_close")};
    // The texts are captured by value because the builder can run after this function's locals are
    // gone.
    TemplateRegistry::Register<EventsAlertsView>("gallery.events.Alerts", [texts](Transform* parent) { return BuildWindow(parent, texts); });
    TemplateRegistry::Register<UiElements::VanePopupView>("gallery.events.Message", Corvane::Gallery::BuildMessage);
    TemplateRegistry::Register<UiElements::LoadingScreen>("gallery.events.Loading",
                                                          [texts](Transform* parent) { return BuildLoading(parent, texts); });
    VaneUI::WindowsManager* manager = StartWindowsManager("EventsAlertsPage", {"gallery.events.Alerts", "gallery.events.Message"});
    auto loading = std::make_shared<VaneUI::UiSceneSettings>();
    loading->Phone().AddViewController(TemplateReference::ByName("gallery.events.Loading"));
    manager->AddUiSceneSettings(loading);
    // The manager is passed by reference and is not owned by the services.
    auto services = std::make_shared<EventsAlertsServices>(*manager, std::move(print));
    // Published before the window opens, so that the first click already finds the services. The
    // runtime has one slot: building the page again in the same runtime points it at the newer
    // services.
    Services() = services;
    manager->Open<EventsAlertsWindow>();
    return services;
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery
