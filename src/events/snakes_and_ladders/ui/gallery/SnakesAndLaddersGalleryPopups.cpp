/*
 * Builds a gallery page with two buttons, each opening one of the race's popups over the page, and
 * prints a line when a popup callback runs. BuildPopupsPage registers the templates, starts a
 * windows manager and opens the page's window, whose presses lead to OpenNoDice and OpenRestart.
 * These free functions reach the manager and the printer through a weak pointer kept in the
 * current runtime. The strong pointer goes back to the caller as the page state, so once that is
 * released a late press or callback does nothing.
 */
#include "events/snakes_and_ladders/ui/gallery/SnakesAndLaddersGalleryPopups.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

constexpr const char* PageTemplateName = "gallery.snl.PopupsPage";

// What the page's window opens and where it reports, alive while it shows.
struct PopupsPageServices {
    // A plain pointer: letting go of the services does not delete the manager.
    VaneUI::WindowsManager* Manager = nullptr;
    std::function<void(const std::string&)> Print;
};
struct PopupsPageSlot {
    std::weak_ptr<PopupsPageServices> Services;
};
// Returns a reference into the runtime's slot, so BuildPopupsPage can assign through it and the
// callbacks can read it. A slot created here on first use holds an empty pointer, and lock() then
// gives null.
std::weak_ptr<PopupsPageServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PopupsPageSlot>().Services;
}

// Looks the services up at the time of the call, so a popup callback that runs after the page
// state is gone prints nothing.
void Report(const std::string& line) {
    if (const auto services = Services().lock()) {
        services->Print(line);
    }
}

void OpenNoDice() {
    // The locked pointer keeps the services alive until this function returns.
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    SnakesAndLaddersNoDicePopupSettings settings;
    settings.Title = "No dice left";
    settings.Text = "Win ordinary games to earn dice for the race.";
    settings.Button = "Play";
    // The callbacks capture nothing and go through Report, so the popup's settings never prolong
    // the life of the page's services.
    settings.SoundsClick = [] { Report("no dice: click"); };
    settings.OnGetClick = [] { Report("no dice: play"); };
    services->Manager->Open<SnakesAndLaddersNoDicePopupVc>(settings, true);
}

void OpenRestart() {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    SnakesAndLaddersRestartPopupSettings settings;
    settings.Title = "A new race";
    settings.Text = "The race has started again: the board is waiting.";
    settings.Ok = "OK";
    settings.ToEvent = "To the race";
    settings.SoundsClick = [] { Report("restart: click"); };
    settings.OnOpen = [] { Report("restart: open"); };
    settings.OnClosed = [] { Report("restart: closed"); };
    settings.OnToEventClick = [] { Report("restart: to event"); };
    services->Manager->Open<SnakesAndLaddersRestartPopupVc>(settings, true);
}

class PopupsPageView final : public VaneUI::AbstractWindowView {
public:
    // A further button handle on this view has to be listed here as well if copies of the template
    // are to carry it.
    static void DescribeCopy(CopyDescription<PopupsPageView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&PopupsPageView::NoDice)
            .Reference(&PopupsPageView::Restart);
    }
    Handle<Button> NoDice;
    Handle<Button> Restart;

protected:
    void OnUnsubscribe() override {}
};

class PopupsPageWindow final : public VaneUI::AbstractWindowController<PopupsPageView> {
public:
    std::string ScreenId() const override { return "SnlPopupsGallery"; }

protected:
    void OnSubscribe() override {
        PopupsPageView* view = View();
        // A handle without a button is skipped, and the other button still works.
        if (Button* noDice = view->NoDice.Get()) {
            _presses.push_back(noDice->onClick().Subscribe([] { OpenNoDice(); }));
        }
        if (Button* restart = view->Restart.Get()) {
            _presses.push_back(restart->onClick().Subscribe([] { OpenRestart(); }));
        }
    }
    // Destroys the subscriptions made in OnSubscribe, so subscribing again starts from an empty
    // list and a press does not open two popups.
    void OnUnsubscribe() override { _presses.clear(); }

private:
    std::vector<Base::Subscription> _presses;
};

GameObject* BuildWindow(Transform* parent) {
    auto* view = ViewRootObject("SnlPopupsPage", parent)->AddComponent<PopupsPageView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0x2F, 0x6B, 0x45));
    const Color green = Color::FromBytes(0x27, 0xAE, 0x60);
    // The buttons are 52 high and their positions 70 apart, which leaves a gap of 18 between them.
    view->NoDice = PlainButton(view->transform(), "No-dice popup", {0, -120}, {260, 52}, green);
    view->Restart = PlainButton(view->transform(), "Restart popup", {0, -190}, {260, 52}, green);
    return view->gameObject();
}

} // namespace

GalleryPageState BuildPopupsPage(const GalleryPageRun& run) {
    RegisterEventScreen(run.Assets);
    TemplateRegistry::Register<PopupsPageView>(PageTemplateName,
                                               [](Transform* parent) { return BuildWindow(parent); });
    auto services = std::make_shared<PopupsPageServices>();
    services->Print = run.Printer();
    // The manager is given the page's template by name, so that template is registered above
    // first.
    services->Manager = StartWindowsManager("SnlPopupsPage", {PageTemplateName});
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    for (const char* name :
         {SnakesAndLaddersNoDicePopupVc::TemplateName, SnakesAndLaddersRestartPopupVc::TemplateName}) {
        popups->Phone().AddViewController(TemplateReference::ByName(name));
    }
    services->Manager->AddUiSceneSettings(popups);
    // Published before the window opens, with Print and Manager already set, so that a press finds
    // complete services. Building the page again points the slot at the newer ones.
    Services() = services;
    services->Manager->Open<PopupsPageWindow>();
    // The slot holds only a weak pointer, so the services last as long as the caller keeps this
    // state.
    return services;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery
