/*
 * Builds a page that shows one of two award lists at a time and drives their sample data frame by
 * frame. BuildAwardsListsPage makes the services, canvas, buttons, row templates and tabs and
 * wires them to one PageDriver, which shares ownership of the services. Button handlers switch
 * tabs or change the sample state, while the driver's Update ticks the services and reports where
 * scrolling settles. The first list is shown from a callback after layout, because its rows need
 * the area's measured height.
 */
#include "awards/ui/gallery/AwardsListsPage.h"

#include "awards/ui/gallery/SampleListServices.h"
#include "awards/ui/rows/AwardsListTemplates.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "awards/ui/tabs/AwardsTabView.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/gallery/PageParts.h"

#include <cmath>
#include <string>

namespace Corvane::Awards::UI::Gallery {

namespace {

using namespace Engine;
using Corvane::Gallery::Box;
using Corvane::Gallery::Fill;
using Corvane::Gallery::Label;

using Print = std::function<void(const std::string&)>;

// Drives the sample sources each frame and prints where a list settles.
// It destroys the lists before letting go of their services.
class PageDriver final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<PageDriver>& d) { d.Base<Behaviour>(); }

    std::shared_ptr<SampleListServices> Services;
    AwardsTabView* Tabs[2] = {nullptr, nullptr};
    GameObject* Lists = nullptr;
    Print Out;

    AwardsTabView* Shown() const {
        for (AwardsTabView* tab : Tabs) {
            if (tab && tab->IsShowed()) {
                return tab;
            }
        }
        return nullptr;
    }
    // Both entries of Tabs must be set before this runs, as the loop uses them unchecked. The
    // other tab is hidden first, so the two are not showing together when `shown` opens; a false
    // answer from OnShow leaves it to this method to set up the scroller.
    void Show(AwardsTabView* shown) {
        for (AwardsTabView* tab : Tabs) {
            if (tab != shown && tab->IsShowed()) {
                tab->OnHide();
                tab->gameObject()->SetActive(false);
            }
        }
        shown->gameObject()->SetActive(true);
        if (!shown->OnShow()) {
            shown->SetupScroller();
        }
    }
    // Only the shown tab is set up again; with none shown this does nothing.
    void Rebuild() {
        if (AwardsTabView* tab = Shown()) {
            tab->SetupScroller();
        }
    }
    void Line(const std::string& text) const {
        if (Out) {
            Out(text);
        }
    }

protected:
    void Update() override {
        Services->Tick();
        // The sample sources count frames: keep them coming in a window.
        if (Services->Busy()) {
            Gamehost::Current().RequestFrame();
        }
        AwardsTabView* tab = Shown();
        VaneScrollV2* list = tab ? tab->Scroller() : nullptr;
        if (!list) {
            return;
        }
        // A stop is reported once: a change above 0.001 sets _moving, and the first later frame
        // with no change, no drag and no vertical velocity prints the line and clears it.
        // _lastOffset is shared by both tabs, so going from a list at 300 to one at 0 also counts
        // as movement.
        const float offset = list->ScrollOffset();
        if (std::fabs(offset - _lastOffset) > 0.001f) {
            _moving = true;
        } else if (_moving && !list->Dragging() && list->Velocity().y == 0) {
            _moving = false;
            Line("list " + std::string(tab->Tab() == AwardsTab::Challenges ? "Challenges" : "Events") +
                 " offset " + std::to_string(static_cast<int>(std::lround(offset))) + " rows " +
                 std::to_string(list->CurrentTopIndex()) + "-" + std::to_string(list->CurrentBottomIndex()) +
                 " of " + std::to_string(list->TotalCount()));
        }
        _lastOffset = offset;
    }
    void OnDestroy() override {
        if (Lists) {
            // The destroy is immediate so that the tabs are gone while Services still holds the
            // object they were set up with.
            Object::DestroyImmediate(Lists);
        }
    }

private:
    float _lastOffset = 0;
    bool _moving = false;
};

// Anchors are fractions of the parent and offsets are distances from them: anchors 0 and 0.5 with
// offsets 12 and -4 in a parent 400 wide span 12 to 196.
Button* TextButton(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 offsetMin, Vector2 offsetMax, const std::string& text) {
    RectTransform* rect = Box(name, parent, anchorMin, anchorMax, offsetMin, offsetMax);
    Fill(rect, Color(0.18f, 0.53f, 0.93f), true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    Label(Box("Label", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0}), text, 14, Color::white());
    return button;
}

AwardsTabView* MakeTab(AwardsTab tab, Transform* area, SampleListServices& services,
                       const AwardsListTemplates& templates) {
    const char* name = tab == AwardsTab::Challenges ? "Challenges" : "Events";
    RectTransform* holder = Box(name, area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    const PooledListParts parts = MakePooledList(holder);
    auto* view = holder->gameObject()->AddComponent<AwardsTabView>();
    view->Setup(tab, services, parts.List, templates.ForTab(tab));
    holder->gameObject()->SetActive(false);
    return view;
}

} // namespace

AwardsListsPage BuildAwardsListsPage(const Localization::LocalizationControllerBase& localization,
                                     const std::filesystem::path& assets, Print print) {
    auto services = std::make_shared<SampleListServices>(localization, assets);
    services->AddSampleAwards();

    GameObject* canvas = Corvane::Gallery::PageCanvas("AwardsListsPage");
    canvas->AddComponent<GraphicRaycaster>();
    const Color page = Localization::ThemeManager::GetColorStatic("Background2").value_or(Color::white());
    Fill(Box("Background", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), page);
    GameObject* view = Corvane::Gallery::MirroredViewRootObject("View", canvas->transform());
    view->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    Transform* top = view->transform();
    Button* challenges =
        TextButton("ChallengesTab", top, {0, 1}, {0.5f, 1}, {12, -48}, {-4, -12}, "Challenges");
    Button* events = TextButton("EventsTab", top, {0.5f, 1}, {1, 1}, {4, -48}, {-12, -12}, "Events");
    Button* noTrophies =
        TextButton("NoTrophies", top, {0, 1}, {0.25f, 1}, {12, -84}, {-3, -56}, "No trophies");
    Button* noCatalog =
        TextButton("NoCatalog", top, {0.25f, 1}, {0.5f, 1}, {3, -84}, {-3, -56}, "No catalog");
    Button* offline = TextButton("Offline", top, {0.5f, 1}, {0.75f, 1}, {3, -84}, {-3, -56}, "Offline");
    Button* serverUp = TextButton("ServerUp", top, {0.75f, 1}, {1, 1}, {3, -84}, {-12, -56}, "Server up");
    RectTransform* area = Box("Lists", top, {0, 0}, {1, 1}, {0, 0}, {0, -92});

    GameObject* templateHolder = GameObject::Create("Templates", area);
    // The holder is inactive before the templates are built under it, so they are not drawn
    // themselves. Being inside the area, they go when the driver destroys Lists.
    templateHolder->SetActive(false);
    const AwardsListTemplates templates = BuildAwardsListTemplates(templateHolder->transform(), *services);

    auto* driver = canvas->AddComponent<PageDriver>();
    driver->Services = services;
    driver->Lists = area->gameObject();
    driver->Out = std::move(print);
    driver->Tabs[0] = MakeTab(AwardsTab::Challenges, area, *services, templates);
    driver->Tabs[1] = MakeTab(AwardsTab::Events, area, *services, templates);

    // The action runs before its text is printed, so a line reports a finished change. Detach
    // keeps the subscription after the returned handle is gone.
    const auto bind = [driver](Button* button, std::function<std::string()> act) {
        button->onClick().Subscribe([driver, act] { driver->Line(act()); }).Detach();
    };
    bind(challenges, [driver] {
        driver->Show(driver->Tabs[0]);
        return std::string("tab Challenges");
    });
    bind(events, [driver] {
        driver->Show(driver->Tabs[1]);
        return std::string("tab Events");
    });
    // A plain pointer is enough for the handlers, as the driver on the same canvas owns a share of
    // the services.
    SampleListServices* s = services.get();
    bind(noTrophies, [driver, s] {
        s->Trophies.clear();
        driver->Rebuild();
        return std::string("trophies none");
    });
    bind(noCatalog, [driver, s] {
        // Both flags change before the rebuild: while the catalog counts as downloaded,
        // UpdateAwardsCatalog returns without starting a request.
        s->CatalogDownloaded = false;
        s->ServerDown = true;
        driver->Rebuild();
        return std::string("catalog none, server down");
    });
    bind(offline, [driver, s] {
        s->NetworkReachable = !s->NetworkReachable;
        driver->Rebuild();
        return std::string(s->NetworkReachable ? "network on" : "network off");
    });
    bind(serverUp, [s] {
        // No rebuild here: the flag is read when a request ends, so one already running succeeds
        // too if the network is on.
        s->ServerDown = false;
        return std::string("server up");
    });

    // The rows are sized from the laid-out list.
    auto* start = canvas->AddComponent<Corvane::Gallery::AfterLayout>();
    start->Run = [driver, area] {
        for (AwardsTabView* tab : driver->Tabs) {
            TabListLayout layout;
            // The area ends 92 below the top, so a view 800 high gives a list height of 708. Both
            // tabs get it before Show opens the first list.
            layout.ListHeight = area->rect().height;
            tab->SetLayout(layout);
        }
        driver->Show(driver->Tabs[0]);
    };
    canvas->SetActive(true);
    return {canvas, services};
}

} // namespace Corvane::Awards::UI::Gallery
