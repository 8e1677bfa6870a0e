/*
 * Builds a window whose four buttons open three alerts and a loading screen. BuildEventsAlertsPage
 * reads the texts and colours, registers the templates under names, starts the windows manager
 * with them and makes the services before it opens the window. The window gets no services handed
 * to it: a tap looks them up through a weak pointer kept in the current runtime and calls their
 * UI, whose callbacks print a line. The caller owns the services, so once it lets go of them the
 * taps do nothing.
 */
#include "events/framework/ui/gallery/EventsAlertsPage.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/gallery/SampleEvent.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/NoSupportDesk.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Core::Gallery {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;
using Analytics::EventsAlertPopupType;

namespace {

// The page's colours, read once for the app theme it starts with.
struct Looks {
    // ReadLooks fills these by position and they share one type, so a field moved here without its
    // initializer there still compiles and swaps colours.
    Color Page, Header, HeaderText, Out, Card, Title, Text, Button, ButtonText, Contact;
};

// Asks a temporary themes controller for the sample event's colours and copies them out, so
// nothing refers to the controller afterwards. The templates capture the result, and a later
// change of theme does not repaint them.
Looks ReadLooks() {
    SubControllerThemes themes;
    themes.Initialize();
    themes.AddThemesProvider(SampleEvent::Type, SampleEvent::Id, SampleEvent::Themes());
    const auto color = [&](const char* key, Color otherwise) {
        // A key without a colour falls back to the one given beside it, so a missing header
        // colour, for example, gives the blue.
        return themes.GetColor(SampleEvent::Type, SampleEvent::Id, key, true, false).value_or(otherwise);
    };
    const Color blue = Color::FromBytes(0x2F, 0x80, 0xED);
    return {color("um_events_111_42_page", Color::FromBytes(0xF4, 0xF1, 0xEA)),
            color("um_events_111_42_header", blue),
            color("um_events_111_42_header_text", Color::white()),
            color("um_ev_core_popup_out", Color(0, 0, 0, 0.6f)),
            color("um_ev_core_popup_bg", Color::white()),
            color("um_ev_core_popup_title", Color::black()),
            color("um_ev_core_popup_text", Color::black()),
            color("um_ev_core_popup_btn_bg", blue),
            color("um_ev_core_popup_btn_text", Color::white()),
            color("um_events_111_42_contact", Color::FromBytes(0xEB, 0x57, 0x57))};
}

// Accepts null, so that the result of a Find can be passed straight in. An object without an image
// is left as it is.
void Paint(Engine::Transform* at, Color color) {
    if (at)
        if (auto* image = at->GetComponent<Image>())
            image->SetColor(color);
}

// Stands in for the device's support desk: opening the tickets is a line.
class PrintingSupportDesk final : public Platform::NoSupportDesk {
public:
    explicit PrintingSupportDesk(std::function<void(const std::string&)> print) : _print(std::move(print)) {}
    void ShowUserTickets(std::int32_t themeId) override {
        _print("support desk: ShowUserTickets " + std::to_string(themeId));
    }

private:
    std::function<void(const std::string&)> _print;
};

} // namespace

// What the page's buttons reach: the events' UI over the page's manager.
class EventsAlertsServices {
public:
    EventsAlertsServices(VaneUI::IWindowsManager& manager, std::function<void(const std::string&)> print)
        : Print(std::move(print)), Desk(Print), Adapter(manager) {
        // Ui is handed the addresses of this object's own members, so the object has to stay where
        // it was made; make_shared below sees to that.
        Ui.Initialize(nullptr, nullptr, &Adapter, &Desk);
    }
    // The order of these members matters. Desk copies Print, so Print comes first, and Ui is given
    // Desk and Adapter, so it is made after them and destroyed before them.
    std::function<void(const std::string&)> Print;
    PrintingSupportDesk Desk;
    ManagerAdapterUi Adapter;
    EventsUiWindows Ui;
    Analytics::AnalyticsEventMeta Meta{"um_events_111_42", 42, "sample", "1.0.0"};
};

namespace {

// The page's services as its window finds them (the manager makes the window).
struct PageServices {
    std::weak_ptr<EventsAlertsServices> Services;
};
// Returns a reference so that BuildEventsAlertsPage can assign through it. The pointer is weak, so
// the runtime's entry does not keep the services alive once the page's owner drops them.
std::weak_ptr<EventsAlertsServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PageServices>().Services;
}

// Filled by position in BuildEventsAlertsPage, so the order here and there must agree.
struct PageTexts {
    std::string Title, SomethingWrong, NoInternet, StorageFull, Loading, LoadingText, Close;
};

class EventsAlertsView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<EventsAlertsView>& d) {
        d.Base<VaneUI::AbstractWindowView>().Reference(&EventsAlertsView::Buttons);
    }
    // The position is the meaning: 0 to 2 are the alerts in the order of `kinds`, and 3 is the
    // loading screen. BuildWindow fills the list in that order.
    std::vector<Handle<Button>> Buttons;

protected:
    // Nothing to drop here, as the controller holds the subscriptions to the buttons.
    void OnUnsubscribe() override {}
};

class EventsAlertsWindow final : public VaneUI::AbstractWindowController<EventsAlertsView> {
public:
    std::string ScreenId() const override { return "EventsAlerts"; }

protected:
    void OnSubscribe() override {
        // Drops earlier subscriptions first, so that a repeated call does not make one tap open
        // two alerts.
        _subscriptions.clear();
        const EventsAlertPopupType kinds[] = {EventsAlertPopupType::SomethingWrong,
                                              EventsAlertPopupType::NoInternet,
                                              EventsAlertPopupType::NoDiskSpace};
        const auto& buttons = View()->Buttons;
        // Stops at the first empty handle instead of skipping it, so buttons after a gap get no
        // listener.
        for (std::size_t i = 0; i < buttons.size() && buttons[i].Get(); ++i) {
            // `kinds` has three entries, so the fourth button must not index it. It takes kinds[0]
            // merely as a filler, since its tap goes to the loading screen and returns before
            // `kind` is used.
            _subscriptions.push_back(buttons[i]->onClick().Subscribe([i, kind = i < 3 ? kinds[i] : kinds[0]] {
                // Looked up at the tap, not at subscription. The local pointer also keeps the
                // services alive until the call into their UI returns.
                auto services = Services().lock();
                if (!services)
                    return;
                // The callbacks below copy the printer rather than the services, so an alert left
                // open does not prolong the services' life and can still print after them.
                const auto print = services->Print;
                if (i == 3) {
                    services->Ui.ShowLoadingScreen([print] { print("loading screen: closed"); },
                                                   services->Meta);
                    return;
                }
                services->Ui.ShowAlertPopup(
                    kind, [print] { print("alert: ok"); }, [print] { print("alert: contact us"); },
                    Analytics::OpenPlacement::ge_screen, services->Meta, 0, {}, false, 0, true);
            }));
        }
    }
    void OnUnsubscribe() override { _subscriptions.clear(); }

private:
    std::vector<Base::Subscription> _subscriptions;
};

GameObject* BuildWindow(Transform* parent, const PageTexts& texts, const Looks& looks) {
    auto* view = MirroredViewRootObject("EventsAlerts", parent)->AddComponent<EventsAlertsView>();
    Fill(Stretched("Background", view->transform()), looks.Page);
    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {0, -72}, {0, 0});
    Fill(header, looks.Header);
    Label(Stretched("Title", header), texts.Title, 26, looks.HeaderText);
    // The buttons are 52 high and 72 apart, which leaves 20 between them: y runs -120, -192, -264,
    // -336.
    float y = -120;
    // This order decides what a button does, because OnSubscribe goes by index. A label moved here
    // needs the same move in `kinds`, and the loading screen has to stay at index 3.
    for (const std::string* label :
         {&texts.SomethingWrong, &texts.NoInternet, &texts.StorageFull, &texts.Loading}) {
        view->Buttons.push_back(PlainButton(view->transform(), *label, {0, y}, {260, 52}, looks.Button));
        y -= 72;
    }
    return view->gameObject();
}

// The loading screen: its own view, a dimmed page with a text and a close button.
GameObject* BuildLoading(Transform* parent, const PageTexts& texts, const Looks& looks) {
    auto* screen = MirroredViewRootObject("Loading", parent)->AddComponent<UiElements::LoadingScreen>();
    Fill(Stretched("Back", screen->transform()), looks.Card);
    Label(Placed("Text", screen->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {320, 40}),
          texts.LoadingText, 20, looks.Title);
    screen->_backButton = PlainButton(screen->transform(), texts.Close, {0, -440}, {200, 48}, looks.Contact);
    return screen->gameObject();
}

// The kit's message popup in the event's looks.
GameObject* BuildMessage(Transform* parent, const Looks& looks) {
    // Qualified in full because this function's own name hides the kit's function.
    GameObject* made = Corvane::Gallery::BuildMessage(parent);
    auto* view = made->GetComponent<UiElements::VanePopupView>();
    // The backdrop and the card are optional, as Paint ignores a missing one. The title, the text
    // and both buttons are used unchecked below, so the kit's template has to have them.
    Paint(made->transform()->Find("Back"), looks.Out);
    if (Transform* parentRect = made->transform()->Find("Parent"))
        Paint(parentRect->Find("Card"), looks.Card);
    view->Title->SetColor(looks.Title);
    view->Text->SetColor(looks.Text);
    // The first button takes the event's button colour and the second the contact colour; both
    // share one text colour.
    for (auto [button, colour] :
         {std::pair{view->_button1.Get(), looks.Button}, std::pair{view->_button2.Get(), looks.Contact}}) {
        button->Background->SetColor(colour);
        button->Text->SetColor(looks.ButtonText);
    }
    return made;
}

} // namespace

std::shared_ptr<EventsAlertsServices>
BuildEventsAlertsPage(const Localization::LocalizationControllerBase& localization,
                      std::function<void(const std::string&)> print) {
    const auto text = [&](const char* key) { return PageText(localization, key); };
    const PageTexts texts{text("gallery_events_alerts_title"), text("gallery_events_smth_wrong"),
                          text("gallery_events_no_internet"),  text("gallery_events_storage_full"),
                          text("gallery_events_loading"),      text("gallery_events_loading_text"),
                          text("gallery_events_close")};
    const Looks looks = ReadLooks();
    // The builders capture texts and looks by value, because a template may be built after this
    // function has returned and its locals are gone.
    TemplateRegistry::Register<EventsAlertsView>("gallery.events.Alerts", [texts, looks](Transform* parent) {
        return BuildWindow(parent, texts, looks);
    });
    TemplateRegistry::Register<UiElements::VanePopupView>(
        "gallery.events.Message", [looks](Transform* parent) { return BuildMessage(parent, looks); });
    TemplateRegistry::Register<UiElements::LoadingScreen>(
        "gallery.events.Loading",
        [texts, looks](Transform* parent) { return BuildLoading(parent, texts, looks); });
    VaneUI::WindowsManager* manager =
        StartWindowsManager("EventsAlertsPage", {"gallery.events.Alerts", "gallery.events.Message"});
    // The loading screen reaches the manager through settings of its own, added before the window
    // opens and its button can be tapped.
    auto loading = std::make_shared<VaneUI::UiSceneSettings>();
    loading->Phone().AddViewController(TemplateReference::ByName("gallery.events.Loading"));
    manager->AddUiSceneSettings(loading);
    // The services are given the manager by reference, so the manager has to exist first.
    auto services = std::make_shared<EventsAlertsServices>(*manager, std::move(print));
    // Stored before the window opens, so that its first tap already finds them. This does not own
    // them: the returned pointer does, and a caller that discards it leaves the buttons without
    // effect.
    Services() = services;
    manager->Open<EventsAlertsWindow>();
    return services;
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery
