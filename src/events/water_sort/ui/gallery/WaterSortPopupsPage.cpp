/*
 * Builds a gallery page with four buttons that open the sample event's popups. The builder
 * registers the templates, starts a windows manager, adds the popups to its settings, creates the
 * sample and finally opens the page's window. A press travels from the window's controller through
 * a weak pointer stored in the current runtime to the sample's Open, while the returned page state
 * owns the sample. Buttons are known by position alone, so their order in BuildWindow must match
 * the cases in Open.
 */
#include "events/water_sort/ui/gallery/WaterSortPopupsPage.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/gallery/SampleFramework.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "events/water_sort/ui/gallery/WaterSortPopupsSample.h"
#include "l10n/LocalizationListener.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

// Weak on purpose of ownership: the runtime's slot must not keep the sample alive after the page's
// state has let it go.
struct PageServices {
    std::weak_ptr<WaterSortPopupsSample> Services;
};
// Returns a reference to the slot, so the page builder can assign it and the press handlers can
// read it later.
std::weak_ptr<WaterSortPopupsSample>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PageServices>().Services;
}

class PopupsView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<PopupsView>& d) {
        d.Base<VaneUI::AbstractWindowView>().Reference(&PopupsView::Buttons);
    }
    std::vector<Handle<Button>> Buttons;

protected:
    // The view subscribes to nothing; the subscriptions to its buttons belong to PopupsWindow.
    void OnUnsubscribe() override {}
};

class PopupsWindow final : public VaneUI::AbstractWindowController<PopupsView> {
public:
    std::string ScreenId() const override { return "WsPopups"; }

protected:
    void OnSubscribe() override {
        // Starts from an empty list, so subscribing again cannot leave two handlers on a button
        // and open a popup twice.
        _presses.clear();
        const auto& buttons = View()->Buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // An empty handle is skipped but still uses up its index, so the buttons after it keep
            // their popups.
            if (Button* button = buttons[i].Get()) {
                // Captures only the index and looks the sample up at press time. Once the sample
                // is gone the lock fails and the press does nothing.
                _presses.push_back(button->onClick().Subscribe([i] {
                    if (auto services = Services().lock()) {
                        services->Open(i);
                    }
                }));
            }
        }
    }
    void OnUnsubscribe() override { _presses.clear(); }

private:
    std::vector<Base::Subscription> _presses;
};

GameObject* BuildWindow(Transform* parent) {
    auto* view = ViewRootObject("WsPopups", parent)->AddComponent<PopupsView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xE8, 0xF4, 0xFC));
    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {0, -72}, {0, 0});
    Fill(header, Color::FromBytes(0x1F, 0x5F, 0xB8));
    Label(Stretched("Title", header), "Water sort popups", 24, Color::white());
    const char* names[] = {"Tutorial", "Reward", "Time over", "More moves"};
    // The first button's top edge is 120 below the window's top, 48 under the 72-high header. Each
    // step of 72 is a 52-high button plus a gap of 20, giving tops at -120, -192, -264 and -336.
    float y = -120;
    for (const char* name : names) {
        Button* button =
            PlainButton(view->transform(), name, {0, y}, {260, 52}, Color::FromBytes(0x3E, 0xA8, 0xE6));
        // Anchors and pivot all sit at the top centre, so `y` is the distance from the window's
        // top to the button's top edge, and the column stays centred at any width.
        RectTransform* rt = button->gameObject()->rectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        button->gameObject()->SetName(name);
        // The position in this list becomes the number passed to Open: "Tutorial" is 0 and "More
        // moves" is 3.
        view->Buttons.push_back(button);
        y -= 72;
    }
    return view->gameObject();
}

std::shared_ptr<WaterSortPopupsSample> BuildPopupsPage(const GalleryPageRun& run) {
    // The name has to equal the one in the list given to StartWindowsManager below.
    TemplateRegistry::Register<PopupsView>("gallery.ws.Popups", BuildWindow);
    RegisterGetMoreMovesPopup();
    VaneUI::WindowsManager* manager =
        StartWindowsManager("WsPopupsPage", {"gallery.ws.Popups"},
                            std::make_shared<Localization::LocalizationListener>(run.Texts));
    auto framework =
        Corvane::Core::Runtime::Current().GetOrCreate<Core::Gallery::SampleFramework>().Framework(run.Texts);
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    Core::CommonSliderPopupTemplates::AddTo(*popups, framework.get());
    Core::CommonFinishPopupTemplates::AddTo(*popups, framework.get());
    const auto moreMoves = TemplateReference::ByName(WaterSortGetMoreMovesPopupController::TemplateName);
    // Added to both the phone and the tablet sets, so the popup is listed whichever of the two is
    // in use.
    popups->Phone().AddViewController(moreMoves);
    popups->Tablet().AddViewController(moreMoves);
    manager->AddUiSceneSettings(popups);
    // The first member takes shared ownership of the framework, which keeps the three references
    // after it valid for as long as the sample holds this struct.
    WaterSortPopupsSampleFramework parts{framework, framework->Ui(), framework->Localization(),
                                         framework->Themes()};
    auto services = MakeWaterSortPopupsSample(std::move(parts), *manager, run.Printer());
    // Filled before the window opens, so the slot is ready by the time a button can be pressed.
    Services() = services;
    manager->Open<PopupsWindow>();
    return services;
}

} // namespace

void RegisterWaterSortPopupsPage(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "ws-popups", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPopupsPage(run); },
        "--headless --script tests/data/ws_popups.script"));
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
