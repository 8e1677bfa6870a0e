/*
 * Runs one fixed event through a WaterSortController so that its popups can be opened on demand.
 * The event supplies its record and asset names, the bundles answer those names from JSON held in
 * memory, and PopupsServices joins both to the framework's windows and texts. Its constructor
 * initializes the framework's UI, then the controller, then adds the texts and the event, and last
 * makes the SubControllerUi that Open calls. Results come back as printed lines, through callbacks
 * or the level start subscription.
 */
#include "events/water_sort/ui/gallery/WaterSortPopupsSample.h"

#include "base/Subscription.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "platform/api/NoSupportDesk.h"
#include "session/api/platform/NoRemoteConfig.h"

#include <map>
#include <span>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

namespace {

// One id is used for the event, its record, its analytics meta and its added texts, so a change
// here keeps them in step.
constexpr std::uint32_t SampleId = 42;

// The sample event's resources bundle: the popups' assets, by name.
const std::map<std::string, std::string, std::less<>>& SampleAssets() {
    // Each name must equal a path set in SamplePopupsEvent's constructor, and each LocalizationKey
    // must be a key of SampleTexts. The map is built on first use and then shared.
    static const std::map<std::string, std::string, std::less<>> assets = {
        {"ws_tutorials", R"({"TutorialPages": [{"LocalizationKey": "um_sort_tutorial_page_1"},
                                               {"LocalizationKey": "um_sort_tutorial_page_2"}]})"},
        {"ws_rewards", R"({"AwardPageSolo": {"LocalizationKey": "um_sort_reward_page"}})"},
        {"ws_finish_lose", R"({"Height": 156})"},
        {"ws_more_moves", R"({})"}};
    return assets;
}

// The sample event's texts, as a texts bundle holds them.
constexpr std::string_view SampleTexts = R"({
    "um_sort_title": "Water sort", "um_sort_continue": "Next", "um_sort_ok": "OK",
    "um_sort_tutorial_title": "How to play",
    "um_sort_tutorial_page_1": "Tap a flask, then another, to pour the top colour.",
    "um_sort_tutorial_page_2": "Every pour costs a move. Win games to get more moves!",
    "um_sort_finish_win_title": "Well done!",
    "um_sort_reward_page": "You sorted every level. Here is your reward!",
    "um_sort_finish_time_desc": "The water sort event is over.", "um_sort_finish_lose_timer": "Time is up",
    "um_sort_more_moves_title": "Out of moves", "um_sort_more_moves_text": "Win a game to get more moves.",
    "um_sort_more_moves_play": "Play", "um_sort_more_moves_cancel": "Later"})";

class SampleBundles final : public Core::ICommonEventBundles {
public:
    // Only the name decides; package and number are ignored. The text is copied into bytes without
    // a terminator, so "ws_more_moves" yields the two bytes of "{}", and an unknown name yields no
    // value.
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string& name) override {
        const auto found = SampleAssets().find(name);
        return found == SampleAssets().end()
                   ? std::nullopt
                   : std::optional(std::vector<std::uint8_t>(found->second.begin(), found->second.end()));
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        // Answers false and leaves the caller's map untouched.
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    // The assets are a static map, so there is nothing to unload.
    void UnloadUnusedAssets() override {}
};

// A running event as the popups read it.
class SamplePopupsEvent final : public IWaterSortEvent, public WaterSortAnalyticsSource {
public:
    // The analytics object receives `_meta`, which is declared before it and so is already
    // constructed at this point.
    SamplePopupsEvent() : _banner(_meta, [] { return 1u; }) {
        _record.EventId = SampleId;
        _record.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        // The packages model has to exist before the resources package is pushed into it below.
        _record.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
        Core::Records::MasterConfigEventPackage resources;
        resources.PackageType = static_cast<std::uint32_t>(Core::Records::EventPackageType::Resources);
        resources.PackageId = 2;
        _record.PackagesData->Current.push_back(resources);
        // These names are looked up in SampleAssets; a name missing there would make LoadBytes
        // return no value.
        _bundle.TutorialsPath = "ws_tutorials";
        _bundle.RewardsPath = "ws_rewards";
        _bundle.FinishContentLosePath = "ws_finish_lose";
        _bundle.MoreMovesPopupContentPath = "ws_more_moves";
    }
    std::uint32_t EventId() const override { return SampleId; }
    WaterSortGeneralState GeneralState() const override { return _record.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsCanShowFullUi() const override { return true; }
    // This overload and the const one below expose the same record, one as a changeable pointer
    // and the other as a read-only reference, so an edit made through the first is seen through
    // the second.
    WaterSortEventMetaDataModel* MetaData() override { return &_record; }
    const WaterSortEventBundleData* BundleData() const override { return &_bundle; }
    // The event is its own analytics source, so the pointer is valid only as long as the event is.
    const WaterSortAnalyticsSource* Reports() const override { return this; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _meta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return _record; }
    // Never filled in here: readers get a default-constructed model.
    const WaterSortEventDataModel* EventData() const override { return &_data; }
    WaterSortPackagesState Packages() const override { return {}; }

private:
    Core::Analytics::AnalyticsEventMeta _meta{"ws_sample", SampleId, "watersort", "1.5.0"};
    WaterSortEventMetaDataModel _record;
    WaterSortEventDataModel _data;
    WaterSortEventBundleData _bundle;
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

// The framework's windows over the page's manager and the module's door to
// them, over a module that opens no file.
class PopupsServices final : public WaterSortPopupsSample {
public:
    PopupsServices(WaterSortPopupsSampleFramework framework, VaneUI::IWindowsManager& manager,
                   std::function<void(const std::string&)> print)
        : Print(std::move(print)), Framework(std::move(framework)), Adapter(manager) {
        // Adapter, Desk and Windows are passed as members of this object, already constructed when
        // the body runs, so they last as long as the object does.
        Framework.Ui.Initialize(nullptr, nullptr, Adapter, Desk, &Windows);
        WaterSortControllerInitializationData data{Config, std::nullopt, false, nullptr};
        // The controller is given the address of a member. Bundles is declared before Controller
        // and is therefore destroyed after it.
        data.Bundles = &Bundles;
        Controller = std::make_unique<WaterSortController>(std::move(data));
        Core::EventInitializationData init;
        init.Ui = &Framework.Ui;
        init.Localization = &Framework.Texts;
        init.Themes = &Framework.Themes;
        Controller->Initialize(init);
        auto& texts = Framework.Texts;
        // The texts are parsed from the constant above rather than from a file; the cast only
        // views its characters as the bytes the reader takes.
        texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(
            111, SampleId,
            Core::LocalizationUtils::ReadFlatTextFiles(
                std::span(reinterpret_cast<const std::uint8_t*>(SampleTexts.data()), SampleTexts.size()),
                "ws_sample_texts"),
            "", 1, true));
        // Comes after Initialize, so the controller already has its UI, texts and themes when the
        // event arrives.
        Controller->Processor().AddEvent(Event);
        Ui = std::make_unique<SubControllerUi>(*Controller);
        // A request to start a level is only printed, and no game begins. The handler holds its
        // own copy of `print`, so it does not depend on this object.
        _games = Controller->ProviderLevels().RequestLevelStart().Subscribe(
            [print = Print](const EventPlayRequest& r) {
                print("more moves: a game for event " + std::to_string(r.EventId));
            });
    }

    void Open(std::size_t button) override {
        // Makes a callback that owns copies of both the printer and its line, so a popup may call
        // it long after Open has returned.
        const auto said = [print = Print](std::string line) { return [print, line] { print(line); }; };
        switch (button) {
        case 0:
            Ui->OpenTutorial(*Event, 0, said("tutorial: closed"), true);
            break;
        case 1:
            Ui->OpenRewardPopup(*Event, "g_startscreen", said("reward: open"), said("reward: closed"), true);
            break;
        case 2:
            Ui->OpenFinishPopupLose(*Event, "g_startscreen", said("time over: open"),
                                    said("time over: closed"), true);
            break;
        // Button 3 lands here, and so does any higher number.
        default:
            // Takes no callbacks; a game requested from this popup is reported by the subscription
            // made in the constructor.
            Ui->OpenGetMoreMovesPopup(*Event);
            break;
        }
    }

    // Members are destroyed in reverse order: the subscription, Ui, Event and Controller go before
    // the bundles, windows, adapter and framework they were built on. Keep that order when adding
    // a member.
    std::function<void(const std::string&)> Print;
    WaterSortPopupsSampleFramework Framework;
    Platform::NoSupportDesk Desk;
    Core::ManagerAdapterUi Adapter;
    Core::EventsUiWindows Windows;
    Platform::NoRemoteConfig Config;
    SampleBundles Bundles;
    std::unique_ptr<WaterSortController> Controller;
    // Created by its initializer, so it exists before the constructor's body adds it to the
    // controller.
    std::shared_ptr<SamplePopupsEvent> Event = std::make_shared<SamplePopupsEvent>();
    std::unique_ptr<SubControllerUi> Ui;

private:
    // Declared last so that it is released first, while the controller whose event it listens to
    // still exists.
    Base::Subscription _games;
};

} // namespace

// Callers see only the interface; the returned pointer owns the services and, through `Keep`, a
// share of the framework.
std::shared_ptr<WaterSortPopupsSample>
MakeWaterSortPopupsSample(WaterSortPopupsSampleFramework framework, VaneUI::IWindowsManager& manager,
                          std::function<void(const std::string&)> print) {
    return std::make_shared<PopupsServices>(std::move(framework), manager, std::move(print));
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
