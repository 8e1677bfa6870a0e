/*
 * Shows a gallery page whose four buttons open the water sort popups over a made-up running event.
 * BuildPopupsPage registers the templates, starts a windows manager and gathers everything into
 * one PopupsServices, which it returns as the page's state and also leaves in the runtime as a
 * weak pointer. A press goes from PopupsWindow through that weak pointer to PopupsServices::Open,
 * which picks the popup by the button's index; the callbacks then print a line. Bundle paths,
 * asset names and text keys are matched as plain strings, so a name changed in one table must
 * change in the others.
 */
#include "events/water_sort/gallery/WaterSortPopupsPage.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/gallery/SampleFramework.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationListener.h"
#include "platform/api/NoRemoteConfig.h"
#include "platform/api/NoSupportDesk.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

// Shared by the event, its analytics meta and the text provider, so the texts are registered for
// the same event the popups are opened with.
constexpr std::uint32_t SampleId = 42;

// The sample event's resources bundle: the popups' assets, by name.
const std::map<std::string, std::string, std::less<>>& SampleAssets() {
    // Built once, on the first call, and returned by reference, so the two calls in LoadBytes
    // compare iterators of the same map. The LocalizationKey values must be keys of SampleTexts.
    static const std::map<std::string, std::string, std::less<>> assets = {
        {"ws_tutorials", R"({"TutorialPages": [{"LocalizationKey": "um_sort_tutorial_page_1"},
                                               {"LocalizationKey": "um_sort_tutorial_page_2"}]})"},
        {"ws_rewards", R"({"AwardPageSolo": {"LocalizationKey": "um_sort_reward_page"}})"},
        {"ws_finish_lose", R"({"Height": 156})"},
        {"ws_more_moves", R"({})"}};
    return assets;
}

// A flat object of key to text, handed whole to the localization provider in PopupsServices.
const nlohmann::json& SampleTexts() {
    static const nlohmann::json texts = {
        {"um_sort_title", "Water sort"},
        {"um_sort_continue", "Next"},
        {"um_sort_ok", "OK"},
        {"um_sort_tutorial_title", "How to play"},
        {"um_sort_tutorial_page_1", "Tap a flask, then another, to pour the top colour."},
        {"um_sort_tutorial_page_2", "Every pour costs a move. Win games to get more moves!"},
        {"um_sort_finish_win_title", "Well done!"},
        {"um_sort_reward_page", "You sorted every level. Here is your reward!"},
        {"um_sort_finish_time_desc", "The water sort event is over."},
        {"um_sort_finish_lose_timer", "Time is up"},
        {"um_sort_more_moves_title", "Out of moves"},
        {"um_sort_more_moves_text", "Win a game to get more moves."},
        {"um_sort_more_moves_play", "Play"},
        {"um_sort_more_moves_cancel", "Later"}};
    return texts;
}

class SampleBundles final : public Core::ICommonEventBundles {
public:
    // The name alone decides; package and event id are ignored. A known name gives its JSON text
    // as bytes without a closing zero, so "ws_more_moves" gives the two bytes of {}, and an
    // unknown name gives nullopt.
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                                       const std::string& name) override {
        const auto found = SampleAssets().find(name);
        return found == SampleAssets().end()
                   ? std::nullopt
                   : std::optional(std::vector<std::uint8_t>(found->second.begin(), found->second.end()));
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

// A running event as the popups read it.
class SampleEvent final : public IWaterSortEvent, public WaterSortAnalyticsSource {
public:
    // _banner is built from _meta, so _meta must stay declared before it: members are initialised
    // in declaration order, whatever this list says.
    SampleEvent() : _banner(_meta, [] { return 1u; }) {
        _record.EventId = SampleId;
        _record.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        // The packages model has to exist before the resources package is pushed into it below.
        _record.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
        Core::Records::MasterConfigEventPackage resources;
        resources.PackageType = static_cast<std::uint32_t>(Core::Records::EventPackageType::Resources);
        resources.PackageId = 2;
        _record.PackagesData->Current.push_back(resources);
        // These four paths must be keys of SampleAssets; for a path without an entry there
        // LoadBytes answers nullopt.
        _bundle.TutorialsPath = "ws_tutorials";
        _bundle.RewardsPath = "ws_rewards";
        _bundle.FinishContentLosePath = "ws_finish_lose";
        _bundle.MoreMovesPopupContentPath = "ws_more_moves";
    }
    std::uint32_t EventId() const override { return SampleId; }
    WaterSortGeneralState GeneralState() const override { return _record.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsCanShowFullUi() const override { return true; }
    // Both MetaData overloads give the same record, this one as a pointer that allows changes, the
    // const one as a read-only reference. Whether the object is const picks between them.
    WaterSortEventMetaDataModel* MetaData() override { return &_record; }
    const WaterSortEventBundleData* BundleData() const override { return &_bundle; }
    // The event is its own analytics source, so the pointer lasts only as long as the event.
    const WaterSortAnalyticsSource* Reports() const override { return this; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _meta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return _record; }
    const WaterSortEventDataModel* EventData() const override { return &_data; }
    WaterSortPackagesState Packages() const override { return {}; }

private:
    Core::Analytics::AnalyticsEventMeta _meta{"ws_sample", SampleId, "watersort", "1.5.0"};
    WaterSortEventMetaDataModel _record;
    WaterSortEventDataModel _data;
    WaterSortEventBundleData _bundle;
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

// The page's services: the framework's windows over the page's manager and
// the module's door to them, over a module that opens no file.
class PopupsServices {
public:
    // Wires the module in steps that build on each other: the framework's windows, the module over
    // them, its texts, the event, and last the door that opens popups.
    PopupsServices(std::shared_ptr<Core::EventsController> framework, VaneUI::IWindowsManager& manager,
                   std::function<void(const std::string&)> print)
        : Print(std::move(print)), Framework(std::move(framework)), Adapter(manager) {
        // The members are used from here on, not the parameters: print and framework were moved
        // from in the initialiser list.
        Framework->Ui().Initialize(nullptr, nullptr, Adapter, Desk, &Windows);
        WaterSortControllerInitializationData data{Config, std::nullopt, false, nullptr};
        // Must be set before the next line moves the data into the controller. The controller gets
        // only an address, so Bundles has to live longer than it.
        data.Bundles = &Bundles;
        Controller = std::make_unique<WaterSortController>(std::move(data));
        Core::EventInitializationData init;
        init.Ui = &Framework->Ui();
        init.Localization = &Framework->Localization();
        init.Themes = &Framework->Themes();
        Controller->Initialize(init);
        auto& texts = Framework->Localization();
        // The texts are in place before a button can be pressed, as the page's window is opened
        // only after this constructor has returned.
        texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(
            111, SampleId, Core::LocalizationUtils::FlatTextFiles(SampleTexts(), "ws_sample_texts"), "", 1, true));
        // Event already exists here, because its default member initialiser runs before the
        // constructor's body.
        Controller->Processor().AddEvent(Event);
        Ui = std::make_unique<SubControllerUi>(*Controller);
        // A request to start a level starts no game and only prints; for the sample event the line
        // ends in "event 42". The handler owns a copy of the printer and does not reach into this
        // object.
        _games = Controller->ProviderLevels().RequestLevelStart().Subscribe([print = Print](const EventPlayRequest& r) {
            print("more moves: a game for event " + std::to_string(r.EventId));
        });
    }

    // The page's buttons, in order.
    void Open(std::size_t button) {
        // Makes a callback that owns its line and a copy of the printer, so a popup may call it
        // long after Open has returned.
        const auto said = [print = Print](std::string line) { return [print, line] { print(line); }; };
        // The cases follow the order of the names in BuildWindow. Index 3 and anything above it
        // open the get-more-moves popup.
        switch (button) {
        case 0:
            Ui->OpenTutorial(*Event, 0, said("tutorial: closed"), true);
            break;
        case 1:
            Ui->OpenRewardPopup(*Event, "g_startscreen", said("reward: open"), said("reward: closed"), true);
            break;
        case 2:
            Ui->OpenFinishPopupLose(*Event, "g_startscreen", said("time over: open"), said("time over: closed"), true);
            break;
        default:
            Ui->OpenGetMoreMovesPopup(*Event);
            break;
        }
    }

    // Declaration order sets lifetime here. Members are destroyed from the bottom up: _games
    // first, then Ui before the Controller it was built on, and Controller before the Bundles
    // whose address it was given.
    std::function<void(const std::string&)> Print;
    std::shared_ptr<Core::EventsController> Framework;
    Platform::NoSupportDesk Desk;
    Core::ManagerAdapterUi Adapter;
    Core::EventsUiWindows Windows;
    Platform::NoRemoteConfig Config;
    SampleBundles Bundles;
    std::unique_ptr<WaterSortController> Controller;
    std::shared_ptr<SampleEvent> Event = std::make_shared<SampleEvent>();
    std::unique_ptr<SubControllerUi> Ui;

private:
    Base::Subscription _games;
};

// A type of its own, so that the runtime can find the slot by type. The pointer is weak, which
// leaves ownership with the page's state.
struct PageServices {
    std::weak_ptr<PopupsServices> Services;
};
// Returns the runtime's slot itself, so BuildPopupsPage can assign through it.
std::weak_ptr<PopupsServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<PageServices>().Services;
}

class PopupsView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<PopupsView>& d) {
        d.Base<VaneUI::AbstractWindowView>().Reference(&PopupsView::Buttons);
    }
    // The position in this list is the meaning of a button: PopupsWindow passes it to
    // PopupsServices::Open as the index.
    std::vector<Handle<Button>> Buttons;

protected:
    void OnUnsubscribe() override {}
};

class PopupsWindow final : public VaneUI::AbstractWindowController<PopupsView> {
public:
    std::string ScreenId() const override { return "WsPopups"; }

protected:
    // Old subscriptions are dropped first, so subscribing again never leaves two handlers on one
    // button. An empty handle is skipped but still uses up its index, so the buttons after it keep
    // their own popups.
    void OnSubscribe() override {
        _presses.clear();
        const auto& buttons = View()->Buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (Button* button = buttons[i].Get()) {
                _presses.push_back(button->onClick().Subscribe([i] {
                    // The lock keeps the services alive while Open runs; once the page's state is
                    // gone, a press does nothing.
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
    // The order must match the switch in PopupsServices::Open, which sees only the index.
    const char* names[] = {"Tutorial", "Reward", "Time over", "More moves"};
    // The buttons start at -120, -192, -264 and -336. Each is 52 high and the step is 72, which
    // leaves gaps of 20; the first begins 48 below the header.
    float y = -120;
    for (const char* name : names) {
        Button* button = PlainButton(view->transform(), name, {0, y}, {260, 52}, Color::FromBytes(0x3E, 0xA8, 0xE6));
        RectTransform* rt = button->gameObject()->rectTransform();
        // Anchors and pivot at the top centre make y count down from the window's top edge to the
        // button's own top edge.
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        button->gameObject()->SetName(name);
        view->Buttons.push_back(button);
        y -= 72;
    }
    return view->gameObject();
}

// Builds the page from templates to open window; the order matters, since later steps look up by
// name what earlier ones registered.
std::shared_ptr<PopupsServices> BuildPopupsPage(const GalleryPageRun& run) {
    // Registered before the manager starts, because the manager is given this template by name.
    TemplateRegistry::Register<PopupsView>("gallery.ws.Popups", BuildWindow);
    RegisterGetMoreMovesPopup();
    VaneUI::WindowsManager* manager =
        StartWindowsManager("WsPopupsPage", {"gallery.ws.Popups"},
                            std::make_shared<Localization::LocalizationListener>(run.Texts));
    auto framework = Corvane::Core::Runtime::Current().GetOrCreate<Core::Gallery::SampleFramework>().Controller(run.Texts);
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    Core::CommonSliderPopupTemplates::AddTo(*popups, framework.get());
    Core::CommonFinishPopupTemplates::AddTo(*popups, framework.get());
    const auto moreMoves = TemplateReference::ByName(WaterSortGetMoreMovesPopupController::TemplateName);
    // The popup is listed for phone and tablet alike, so it can be found under either layout.
    popups->Phone().AddViewController(moreMoves);
    popups->Tablet().AddViewController(moreMoves);
    manager->AddUiSceneSettings(popups);
    // The framework is moved only now, since the AddTo calls above still needed its raw pointer.
    auto services = std::make_shared<PopupsServices>(std::move(framework), *manager, run.Printer());
    // This slot holds no ownership. The returned pointer does, and when the page's state lets go
    // of it the buttons fall silent.
    Services() = services;
    manager->Open<PopupsWindow>();
    return services;
}

} // namespace

// The lambda turns the shared services into the page's state, so they live as long as the gallery
// holds that state.
void RegisterWaterSortPopupsPage(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "ws-popups", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPopupsPage(run); },
        "--headless --script tests/data/ws_popups.script"));
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
