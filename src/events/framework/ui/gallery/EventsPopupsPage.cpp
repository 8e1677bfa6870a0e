/*
 * Builds the page that shows one named popup over a sample window and lets it be opened again.
 * BuildEventsPopupsPage looks the name up in Entries, starts a windows manager with the page's
 * window and the popup's templates, and puts the context into a services object. The caller owns
 * those services; the runtime keeps just a weak reference, through which the window's button and
 * the first opening after layout reach them. The services must therefore be stored before the
 * window opens, and their Templates field set before an entry runs.
 */
#include "events/framework/ui/gallery/EventsPopupsPage.h"

#include "base/Exceptions.h"
#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/gallery/EventsPopupsLockedAvatars.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationListener.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core::Gallery {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

namespace {

// The page's popups by name; a new popup is one more line.
// clang-format off
const EventsPopupEntry* const Entries[] = {
    &EventsPopupEntries::Promo,
    &EventsPopupEntries::PromoCross,
    &EventsPopupEntries::PromoGradient,
    &EventsPopupEntries::Tutorial,
    &EventsPopupEntries::Reward,
    &EventsPopupEntries::Finish,
    &EventsPopupEntries::FinishWin,
    &EventsPopupEntries::Locked,
    &EventsPopupEntries::AvatarPromotion,
    &EventsPopupEntries::AvatarReward,
};
// clang-format on

const EventsPopupEntry* FindEntry(const std::string& name) {
    // Compares the text exactly, so "Promo" does not find "promo". A miss gives null, which the
    // caller has to check.
    const auto found =
        std::ranges::find_if(Entries, [&](const EventsPopupEntry* e) { return name == e->Name; });
    return found == std::end(Entries) ? nullptr : *found;
}

} // namespace

std::string EventsPopupsContext::Text(const char* key) const {
    return PageText(Texts, key);
}

// What the page keeps alive: the framework the popups ask about their
// animation, and the context the entries open them with.
class EventsPopupsServices {
public:
    // The windows manager, the texts and the entry are taken by reference. The entry is a
    // namespace-scope object; the manager and the texts must outlive the services.
    EventsPopupsServices(std::shared_ptr<IEventsFramework> framework, VaneUI::IWindowsManager& windows,
                         const Localization::LocalizationControllerBase& texts,
                         std::function<void(const std::string&)> print, const EventsPopupEntry& entry)
        : Controller(std::move(framework)), Context{windows, texts, Controller->Themes(), std::move(print),
                                                    *Controller},
          Entry(entry) {}
    std::shared_ptr<IEventsFramework> Controller;
    EventsPopupsContext Context;
    const EventsPopupEntry& Entry;

    // Runs the entry again on the same context, so the settings and sample templates are made anew
    // at each opening.
    void Open() { Entry.Open(Context); }
};

namespace {

struct PopupsPageServices {
    std::weak_ptr<EventsPopupsServices> Services;
};
// Returns the slot itself, so the page can assign to it. The slot belongs to the current runtime
// and starts empty; until a page fills it, or once the services are gone, lock() gives null and
// callers do nothing.
std::weak_ptr<EventsPopupsServices>& PopupsServices() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PopupsPageServices>().Services;
}

class EventsPopupsView final : public VaneUI::AbstractWindowView {
public:
    // Names Reopen as a reference for the copying of the view. The window's code reads that field,
    // so a copied view needs it to be set.
    static void DescribeCopy(CopyDescription<EventsPopupsView>& d) {
        d.Base<VaneUI::AbstractWindowView>().Reference(&EventsPopupsView::Reopen);
    }
    Handle<Button> Reopen;

protected:
    void OnUnsubscribe() override {}
};

// The sample event's page under the popup; its button opens the popup again.
class EventsPopupsWindow final : public VaneUI::AbstractWindowController<EventsPopupsView> {
public:
    std::string ScreenId() const override { return "EventsPopups"; }

protected:
    void OnSubscribe() override {
        if (auto* reopen = View()->Reopen.Get())
            _reopen = reopen->onClick().Subscribe([] {
                if (auto services = PopupsServices().lock())
                    services->Open();
            });
    }
    // Assigning an empty subscription lets go of the one made in OnSubscribe.
    void OnUnsubscribe() override { _reopen = {}; }

private:
    Base::Subscription _reopen;
};

// Builds the window's template from texts that are already translated. The header is a strip 72
// high across the top, and the title stretches over it.
GameObject* BuildWindow(Transform* parent, const std::string& title, const std::string& reopen) {
    // The manager mirrors its windows in a right-to-left language.
    auto* view = ViewRootObject("EventsPopups", parent)->AddComponent<EventsPopupsView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xF4, 0xF1, 0xEA));
    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {0, -72}, {0, 0});
    Fill(header, SampleBlue);
    Label(Stretched("Title", header), title, 26, Color::white());
    view->Reopen = PlainButton(view->transform(), reopen, {0, 16}, {260, 52}, SampleGreen);
    // At the page's foot, below every popup, so the backdrop alone covers it.
    auto* reopenRt = view->Reopen->gameObject()->rectTransform();
    // Both anchors and the pivot sit at the bottom centre, so the button stays at the foot
    // whatever the height of the window.
    reopenRt->SetAnchorMin({0.5f, 0});
    reopenRt->SetAnchorMax({0.5f, 0});
    reopenRt->SetPivot({0.5f, 0});
    return view->gameObject();
}

} // namespace

std::vector<std::string> EventsPopupNames() {
    std::vector<std::string> names;
    for (const EventsPopupEntry* entry : Entries)
        names.emplace_back(entry->Name);
    return names;
}

std::shared_ptr<EventsPopupsServices>
BuildEventsPopupsPage(std::shared_ptr<IEventsFramework> framework,
                      std::shared_ptr<Localization::LocalizationControllerBase> localization,
                      const std::string& popup, std::function<void(const std::string&)> print) {
    const EventsPopupEntry* entry = FindEntry(popup);
    // Checked before anything is registered or created, so a wrong name leaves no half-built page
    // behind.
    if (!entry)
        throw Base::ArgumentException("No events popup is named \"" + popup + "\".", "popup");
    const std::string title = PageText(*localization, "gallery_events_popups_title");
    const std::string reopen = PageText(*localization, "gallery_events_popups_open");
    // The two texts are captured by value because the registry keeps this builder after the
    // function has returned. The name must be the same as the one given to StartWindowsManager
    // below.
    TemplateRegistry::Register<EventsPopupsView>("gallery.events.Popups", [title, reopen](Transform* parent) {
        return BuildWindow(parent, title, reopen);
    });
    VaneUI::WindowsManager* manager =
        StartWindowsManager("EventsPopupsPage", {"gallery.events.Popups"},
                            std::make_shared<Localization::LocalizationListener>(localization));
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    // Uses the raw framework pointer, so it has to come before the move into the services.
    entry->Register(*popups, framework.get());
    manager->AddUiSceneSettings(popups);
    auto services = std::make_shared<EventsPopupsServices>(std::move(framework), *manager, *localization,
                                                           std::move(print), *entry);
    // Takes the printer from the context, since print itself was moved there. These sample awards
    // answer the reward popup's requests for pictures.
    services->Controller->Awards().Initialize(std::make_shared<SampleAwards>(services->Context.Print));
    GameObject* templates = GameObject::Create("SampleTemplates", manager->transform());
    // Inactive, so the templates made under it are not shown on the page themselves.
    templates->SetActive(false);
    services->Context.Templates = templates->transform();
    // Must precede the opening of the window and the layout callback, which both find the services
    // through this slot.
    PopupsServices() = services;
    manager->Open<EventsPopupsWindow>();
    // Opened once the page is laid out, so the popup measures its parent.
    manager->gameObject()->AddComponent<AfterLayout>()->Run = [] {
        if (auto shown = PopupsServices().lock())
            shown->Open();
    };
    // The caller must hold on to the result: if it is dropped, the slot goes empty and neither the
    // layout callback nor the button opens a popup.
    return services;
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery
