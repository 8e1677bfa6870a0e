/*
 * Implements a small event type that exercises the events framework from end to end. SetEvents
 * supplies the configured events, and most later calls ask Running() which of them covers the
 * current time. From there the type offers a banner, start-screen popups and the event screen,
 * fetching missing packages before that screen opens. Small helper classes hand the win screen its
 * card and wallet and pass level results back to the type, which counts the tokens. Install must
 * create the type in a shared_ptr, as the banner's callback relies on a weak reference to it.
 */
#include "fakes/events/TestEventType.h"

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/packages/SubControllerPackages.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/banners/BannerMetaUtils.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "fakes/events/TestEventViews.h"
#include "session/api/events/EventPlayRequest.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing::TestEvent {

namespace {

namespace E = Events::Core;
namespace Unix = Corvane::Extensions::DateTimeUnix::CoreDateTimeUnixExt;

// Declared ahead so that the helpers can hold a pointer to it; those of their methods that call
// into it are defined after the full class.
class TestEventType;

// Holds no state of its own: both answers are worked out by the type at the time of the call. The
// pointer back is not owning, so the type must outlive calls made here.
class WinCards final : public E::IEventTypeFeatureWinScreenWidgets {
public:
    explicit WinCards(TestEventType& type) : _type(&type) {}
    std::optional<E::WinScreenWidgetPairs> GetWidgets(std::int32_t gameMode) override;
    std::optional<E::WalletDataPairs> GetWalletsList(std::int32_t gameMode) override;

private:
    TestEventType* _type;
};

// Feeds level starts and results into the type's token count. The using lines keep the base
// class's other overloads of these names visible, which the overrides would otherwise hide.
class Tokens final : public E::IEventTypeFeatureAnyLevels {
public:
    using E::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using E::IEventTypeFeatureAnyLevels::AnyLevelStarted;

    explicit Tokens(TestEventType& type) : _type(&type) {}
    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;

private:
    TestEventType* _type;
};

// The banners of the window kit's kind: the running event's.
class KitBanners final : public E::IEventTypeProviderUiBanner {
public:
    explicit KitBanners(TestEventType& type) : _type(&type) {}
    NewBannerShowEvent& NewBannerRequestShow() override { return _show; }
    std::vector<std::shared_ptr<const E::BannerCreationData>> GetVisibleBanners() override;

private:
    TestEventType* _type;
    NewBannerShowEvent _show;
};

// One object plays all four provider roles, so the Provider... methods return *this. The using
// lines keep inherited overloads visible beside the overrides. enable_shared_from_this serves
// weak_from_this() in OnInitialize.
class TestEventType final : public std::enable_shared_from_this<TestEventType>,
                            public E::EventTypeControllerBase,
                            public E::IEventTypeProviderBanner,
                            public E::IEventTypeProviderUi,
                            public E::IEventTypeProviderLevels,
                            public E::IEventTypeProviderEventsStates {
public:
    using E::IEventTypeProviderLevels::EventLevelCompleted;
    using E::IEventTypeProviderLevels::EventLevelLose;
    using E::IEventTypeProviderUi::OpenEventScreen;

    std::string EventTypeName() const override { return TypeName; }
    std::uint32_t EventTypeId() const override { return TypeId; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.corvane.events.test_event"; }
    E::IEventTypeProviderBanner& ProviderBanner() override { return *this; }
    E::IEventTypeProviderUi& ProviderUi() override { return *this; }
    E::IEventTypeProviderLevels& ProviderLevels() override { return *this; }
    E::IEventTypeProviderEventsStates& ProviderEventsStates() override { return *this; }

    void SetEvents(const std::optional<E::ConfiguredEvents>& events) override {
        // No value clears the list. _promoted and _finished are left alone, so an event that comes
        // back under the same id does not get its popups a second time.
        _events = events.value_or(E::ConfiguredEvents{});
    }
    std::vector<std::uint32_t> GetCachedEvents() override { return {}; }
    void OnSessionStateChanged(Platform::VaneSessionState) override {}

    // The banner is of the window kit's kind; its hide goes the modules' way.
    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const E::BannerRequestMeta>> GetVisibleBanners() override { return {}; }
    E::IEventTypeProviderUiBanner* UiBannerProvider() override { return &_kitBanners; }
    std::vector<std::shared_ptr<const E::BannerCreationData>> UiBanners() {
        // With no event running there is no banner; otherwise there is exactly one, identified by
        // the event's id and its update time.
        const auto* running = Running();
        if (!running) {
            return {};
        }
        return {std::make_shared<const E::BannerCreationData>(E::BannerCreationData{
            E::BannerMetaUtils::CreateBannerData(CoreInitializationData().BannerSystemId, TypeId,
                                                 running->EventId, running->UpdatedAtUnix),
            [banner = _banner]() -> VaneUI::Banners::IBannerView* {
                // The prototype is looked up when the view is asked for, not when the banner is
                // listed. The lambda owns a copy of the template reference, so it does not need
                // the type to be alive. A missing template or component gives null.
                Engine::GameObject* prototype = banner.Prototype(Engine::TemplateTarget{});
                return prototype ? prototype->GetComponent<TestEventBanner>() : nullptr;
            }})};
    }

    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override { return Title(eventId); }
    std::optional<Events::EventWinScreenData> GetWinScreenData(std::uint32_t) override {
        return std::nullopt;
    }
    std::shared_ptr<const E::EventActionSheetData> GetActionSheetData(std::uint32_t) override {
        return nullptr;
    }

    // The start screen's chance: the promo of a running event once per run
    // (again after its screen could not open), else the finish popup of an
    // event that ended, once.
    bool TryShowPopup(std::function<void()> onPopupClosed) override {
        VaneUI::IWindowsManager* windows = Windows();
        if (!windows) {
            return false;
        }
        // Left by the win screen's card. The request is cleared by OpenEventScreen when the screen
        // opens, not here; if the call returns false, the popups below get their turn instead.
        if (_openAtStart && OpenEventScreen(*_openAtStart, "win_screen")) {
            return true;
        }
        // insert() reports true only for an id that was not in the set, so the check and the
        // marking are one step. A failed download erases the id again, which brings the promo
        // back.
        if (const auto* running = Running(); running && _promoted.insert(running->EventId).second) {
            const std::uint32_t id = running->EventId;
            E::CommonPromoPopupSettings promo;
            promo.EventType = TypeId;
            promo.LocalizedTitle = Title(id);
            promo.LocalizedText = "Play the event's games";
            promo.LocalizedPlayButton = "Play";
            promo.LocalizedOkButton = "Later";
            // The timer ends at the moment Running() stops finding the event: an update time of
            // 1000 and a duration of 600 give 1600.
            promo.FinishDateTime = Unix::FromUnixTimestamp(running->UpdatedAtUnix + running->DurationSec);
            promo.LocDKey = "um_timer_d";
            promo.LocHKey = "um_timer_h";
            promo.LocMKey = "um_timer_m";
            promo.LocSKey = "um_timer_s";
            promo.OpenPlacement = "start_screen";
            // The popup goes back once its button has acted, so the screen
            // opens when it has closed.
            auto play = std::make_shared<bool>(false);
            // The two callbacks are separate lambdas, so the flag lives in a shared bool; a plain
            // bool captured by value would give each its own copy.
            promo.OnPlayPressed = [play] { *play = true; };
            // Moving the callback out is fine because this branch returns, so the finish popup
            // below cannot receive the emptied one.
            promo.OnClosed = [this, id, play, closed = std::move(onPopupClosed)] {
                if (closed) {
                    closed();
                }
                if (*play) {
                    // The event may have ended while the popup was open; OpenEventScreen checks
                    // again and then opens nothing.
                    OpenEventScreen(id, "promo");
                }
            };
            windows->Open<E::CommonPromoPopupVc, E::CommonPromoPopupSettings>(promo, true);
            return true;
        }
        for (const auto& event : _events) {
            const auto& meta = *event->Meta;
            // The time is tested first, so an event is marked as finished only once it is over.
            // With start 1000 and duration 600 that is from 1600 on. The loop shows one popup per
            // call; further ended events wait for the next one.
            if (Now() >= meta.UpdatedAtUnix + meta.DurationSec && _finished.insert(meta.EventId).second) {
                _bannerHide.Invoke(TypeId, meta.EventId);
                E::CommonFinishPopupSettings finish;
                finish.LocalizedTitle = Title(meta.EventId);
                finish.LocalizedText = "The event is over";
                finish.LocalizedButton = "OK";
                finish.OpenPlacement = "start_screen";
                // The callback is moved inside a loop, which holds only because the method returns
                // right after opening the popup.
                finish.OnClosed = std::move(onPopupClosed);
                windows->Open<E::CommonFinishPopupVc, E::CommonFinishPopupSettings>(finish, true);
                return true;
            }
        }
        return false;
    }

    // Opens just the event that is running now, and only while windows exist. True can also mean
    // that a download or its alert has taken over instead of the screen. The placement text is not
    // used here.
    bool OpenEventScreen(std::uint32_t eventId, const std::string&) override {
        VaneUI::IWindowsManager* windows = Windows();
        const auto* running = Running();
        if (!windows || !running || running->EventId != eventId) {
            return false;
        }
        // Only the first missing package is fetched. Its success callback calls this method again,
        // so with two missing packages the first is loaded, then the second is found and loaded,
        // and only then does the screen open.
        if (const auto* package = MissingPackage(eventId)) {
            return DownloadThenOpen(*running, *package);
        }
        CoreInitializationData().Ui->SetCurrent(TypeId, eventId);
        // Drops the card's pending request, so that the next visit to the start screen does not
        // open the event again.
        _openAtStart.reset();
        windows->Open<TestEventScreen, ScreenActions>(Actions(eventId));
        return true;
    }

    // What the card and the screen do: show the title, play a level.
    ScreenActions Actions(std::uint32_t eventId) {
        // The id is captured when the actions are made, so the level belongs to the event whose
        // screen was opened, even if another one runs by the time the button is pressed.
        return {Title(eventId), [this, eventId] {
                    Events::EventPlayRequest request;
                    request.EventType = TypeId;
                    request.EventId = eventId;
                    request.LevelMode = Events::EventLevelMode::Any;
                    _levelStart.Invoke(request);
                }};
    }
    // The event screen opens over the menu: from the win screen the card
    // goes there first.
    ScreenActions CardActions(std::uint32_t eventId) {
        return {Title(eventId), [this, eventId] {
                    // When the screen cannot open from here, the id is remembered before the start
                    // screen is requested; TryShowPopup picks it up there and tries again.
                    if (!OpenEventScreen(eventId, "win_screen")) {
                        _openAtStart = eventId;
                        CoreInitializationData().Ui->OpenStartScreen();
                    }
                }};
    }
    const E::Records::MasterConfigEventMeta* Running() const {
        const std::uint32_t now = Now();
        for (const auto& event : _events) {
            const auto& meta = *event->Meta;
            // The start counts and the end does not: start 1000 and duration 600 cover 1000 to
            // 1599. If two events overlap, the first in the list wins. The returned pointer leads
            // into _events, so do not keep it across SetEvents.
            if (meta.UpdatedAtUnix <= now && now < meta.UpdatedAtUnix + meta.DurationSec) {
                return &meta;
            }
        }
        return nullptr;
    }

    // An event with a package opens its screen once the package is here:
    // the framework's loading screen shows while it downloads, its alerts
    // say why it could not.
    const E::Records::MasterConfigEventPackage* MissingPackage(std::uint32_t eventId) const {
        E::SubControllerPackages* packages = CoreInitializationData().Packages;
        for (const auto& event : _events) {
            // Without a packages controller nothing can be reported missing, so the result is null
            // and the screen opens straight away.
            if (event->Meta->EventId != eventId || !packages) {
                continue;
            }
            for (const auto& package : event->Packages) {
                if (!packages->IsPackageDownloaded(&package, true)) {
                    return &package;
                }
            }
        }
        return nullptr;
    }
    // Shows the loading screen, requests the package and ends either in the event screen or in an
    // alert. The result arrives later in the callback, so the true returned at the end means that
    // the download was started, not that it worked.
    bool DownloadThenOpen(const E::Records::MasterConfigEventMeta& event,
                          const E::Records::MasterConfigEventPackage& package) {
        E::SubControllerUi& ui = *CoreInitializationData().Ui;
        const std::uint32_t id = event.EventId;
        const E::Analytics::AnalyticsEventMeta meta(event, TypeName, Version());
        // Offline nothing can come: say so at once, as the framework's
        // common opener does.
        if (!Corvane::Utils::ApplicationUtils::IsInternetConnection()) {
            // Forgetting the promo lets TryShowPopup offer the event again, so the player gets
            // another way to start the download.
            _promoted.erase(id);
            return ShowAlert(E::Analytics::EventsAlertPopupType::NoInternet, meta);
        }
        ui.ShowLoadingScreen([] {}, meta);
        // The callback owns copies of the id, the meta and the package, because SetEvents may
        // replace the list that the references point into while the download runs.
        CoreInitializationData().Packages->RequestDownloadPackage(
            &package,
            [this, id, meta, package](E::PackageCallbackReason reason) {
                E::SubControllerUi& windows = *CoreInitializationData().Ui;
                // Closed before the result is looked at, so that neither the event screen nor an
                // alert comes up with the loading screen still open.
                windows.CloseLoadingScreen();
                if (reason == E::PackageCallbackReason::Success) {
                    // Goes through all the checks again: the event may have ended meanwhile, or
                    // another of its packages may still be missing.
                    OpenEventScreen(id, "loading");
                    return;
                }
                // A failed request would wait for the next session and call
                // this again then; the player's next try starts afresh.
                CoreInitializationData().Packages->AbortDownloadPackage(&package);
                _promoted.erase(id);
                using Alert = E::Analytics::EventsAlertPopupType;
                // Lost connection and full disk have alerts of their own; the remaining reasons
                // share SomethingWrong.
                ShowAlert(reason == E::PackageCallbackReason::NoInternet ? Alert::NoInternet
                          : reason == E::PackageCallbackReason::NoSpace  ? Alert::NoDiskSpace
                                                                         : Alert::SomethingWrong,
                          meta);
            },
            meta);
        return true;
    }
    // The framework's alert; its button goes back to where the player was.
    bool ShowAlert(E::Analytics::EventsAlertPopupType type, const E::Analytics::AnalyticsEventMeta& meta) {
        return CoreInitializationData().Ui->ShowAlertPopup(
            type, {}, {}, E::Analytics::OpenPlacement::ge_screen, meta, 0, {}, false, 0, true);
    }

    LevelStartEvent& RequestLevelStart() override { return _levelStart; }
    std::optional<E::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t, std::uint32_t) override {
        return std::nullopt;
    }
    void EventLevelStarted(const Events::EventPlayRequest&) override {}
    void EventLevelCompleted(const Events::EventPlayRequest&, std::uint32_t,
                             const E::BoostersUsed&) override {}
    void EventLevelLose(const Events::EventPlayRequest&, std::uint32_t) override {}
    void EventLevelProgressChanged(const Events::EventPlayRequest&, float) override {}

    // Every game won while an event runs brings tokens; the win screen's
    // wallet shows what the game brought, in the chip and badge of the
    // framework's UI settings.
    void OnAnyLevelStarted() { _income = 0; }
    void OnAnyLevelWon() {
        // A win outside an event leaves the income at the 0 set when the level started, so the win
        // screen then shows no wallet.
        if (Running()) {
            _income = TokensPerWin;
            _tokens += _income;
        }
    }
    std::optional<E::WalletDataPairs> Wallets() const {
        const auto* running = Running();
        E::SubControllerUi* ui = CoreInitializationData().Ui;
        // No wallet without income from the last game, without a running event or without a UI. An
        // event that ends between the win and this call hides the wallet, though the tokens stay
        // counted.
        if (_income < 1 || !running || !ui) {
            return std::nullopt;
        }
        auto* chips = PrototypeOf<VaneUI::Wallet::VaneWalletChipsBehaviour>(ui->GetWalletChipsTemplate());
        auto* badge = PrototypeOf<VaneUI::Wallet::VaneRewardBadgeBehaviour>(ui->GetRewardBadgeTemplate());
        // The chip and the badge are shown as a pair, so if either prototype is missing the whole
        // wallet is left out.
        if (!chips || !badge) {
            return std::nullopt;
        }
        // The total already includes the last win, so the starting amount is the total less the
        // income: after a third win _tokens is 15 and _income 5, and the wallet goes from 10 by 5.
        // The lambda holds the total of this moment, which later wins do not change.
        auto wallet = std::make_shared<VaneUI::Wallet::VaneWalletData>(
            std::make_shared<const VaneUI::Widgets::VaneWidgetId>(ui->GetSystemId(), TypeId,
                                                                  running->EventId),
            nullptr, _tokens - _income, _income, false, nullptr,
            [tokens = _tokens](const VaneUI::Wallet::VaneWalletData&) { return tokens; },
            std::make_shared<VaneUI::Wallet::VaneWalletAnalyticsData>());
        return E::WalletDataPairs{std::make_shared<VaneUI::Wallet::VaneWalletDataPair>(
            VaneUI::Wallet::VaneWalletDataPair{chips, badge, wallet})};
    }

    E::EventInfoEvent& EventLaunched() override { return _launched; }

    E::EventInfoEvent& EventFinished() override { return _finishedEvent; }
    E::EventInfoEvent& EventLevelsValidated() override { return _validated; }
    bool IsLevelsValidated(std::uint32_t) override { return true; }
    std::vector<E::EventPlayInfo> GetEventsInfos() override { return {}; }

protected:
    bool OnInitialize() override {
        if (E::SubControllerUi* ui = CoreInitializationData().Ui) {
            // The banner may outlive the type (the scene's objects go last at exit).
            const auto open = [type = weak_from_this()](std::uint32_t eventId) {
                // Once the type is gone the lock fails and a tap on the banner does nothing.
                if (const auto held = type.lock()) {
                    held->OpenEventScreen(eventId, "banner");
                }
            };
            ui->AddSceneSettingsSub(TypeId, RegisterViews(open, CoreInitializationData().ThemesHandle));
        }
        // The features are added whether or not there is a UI; Wallets() checks for one itself.
        // Each gets a plain reference to this type.
        AddFeature<E::IEventTypeFeatureWinScreenWidgets>(std::make_shared<WinCards>(*this));
        AddFeature<E::IEventTypeFeatureAnyLevels>(std::make_shared<Tokens>(*this));
        return false;
    }

private:
    static constexpr int TokensPerWin = 5;

    // The single source of the current time for the start, end and finish checks, in Unix seconds
    // to match the configured times.
    static std::uint32_t Now() { return Unix::ToUnixTimestamp(Corvane::Core::CTime::UtcNow()); }
    // The component of a template's prototype; null when it has none.
    template <typename T> static T* PrototypeOf(const std::shared_ptr<const Engine::ViewTemplate>& view) {
        // A null view skips the lookup by name and gives null, just like a prototype without the
        // component.
        Engine::GameObject* prototype =
            view ? Engine::TemplateReference::ByName(view->Name).Prototype(Engine::TemplateTarget{})
                 : nullptr;
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }
    static std::string Title(std::uint32_t eventId) { return "Test event " + std::to_string(eventId); }
    // None while the game has no scene with windows open.
    VaneUI::IWindowsManager* Windows() const {
        E::SubControllerUi* ui = CoreInitializationData().Ui;
        return ui ? ui->GetWindowsManager() : nullptr;
    }

    E::ConfiguredEvents _events;
    // Event ids whose promo or finish popup has been shown. A failed download takes an id out of
    // _promoted; nothing is taken out of _finished.
    std::set<std::uint32_t> _promoted, _finished;
    // The event that the win screen's card could not open. It is set in CardActions, tried by
    // TryShowPopup and cleared once the event screen opens.
    std::optional<std::uint32_t> _openAtStart;
    // The tokens of every game won while an event ran, and the last game's.
    int _tokens = 0;
    int _income = 0;
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
    // Receives *this before the type is fully built, which works because the constructor only
    // stores the address.
    KitBanners _kitBanners{*this};
    // Only a reference by name; the prototype behind it is resolved in the callback made by
    // UiBanners().
    Engine::TemplateReference _banner = Engine::TemplateReference::ByName(BannerTemplate);
    LevelStartEvent _levelStart;
    E::EventInfoEvent _launched, _finishedEvent, _validated;
};

std::vector<std::shared_ptr<const E::BannerCreationData>> KitBanners::GetVisibleBanners() {
    return _type->UiBanners();
}

std::optional<E::WinScreenWidgetPairs> WinCards::GetWidgets(std::int32_t) {
    const auto* running = _type->Running();
    // Without a running event the win screen gets no card at all, whatever the game mode.
    if (!running) {
        return std::nullopt;
    }
    // std::any is read back by exact type, so the card's view has to ask for ScreenActions; a
    // change to what CardActions returns must be made on both sides.
    return E::WinScreenWidgetPairs{std::make_shared<E::WinScreenWidgetPair>(
        Engine::TemplateReference::ByName(CardTemplate), std::any(_type->CardActions(running->EventId)))};
}

std::optional<E::WalletDataPairs> WinCards::GetWalletsList(std::int32_t) {
    return _type->Wallets();
}

void Tokens::AnyLevelStarted(const std::string&, std::int32_t, std::int32_t) {
    _type->OnAnyLevelStarted();
}
// Neither the level id, the mode nor the difficulty matters: a completed level counts the same for
// tokens whichever it was.
void Tokens::AnyLevelCompleted(const std::string&, std::int32_t, std::int32_t) {
    _type->OnAnyLevelWon();
}

} // namespace

// Makes a new event type on each call, so token counts and shown popups are not shared between
// installs.
EventModuleInstalled Install(::Corvane::Core::ContextBase&, const EventModuleInstallDeps&) {
    VaneUI::Widgets::VaneWidgetSetup cards;
    // The same mode that Actions() puts into its play request, so the two should be changed
    // together.
    cards.SetupMode = static_cast<std::int32_t>(Events::EventLevelMode::Any);
    cards.GameModeForProgressWidget = std::vector<std::int32_t>{static_cast<std::int32_t>(TypeId)};
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{0};
    return {std::make_shared<TestEventType>(), {cards}};
}

} // namespace Corvane::Tallyrun::Testing::TestEvent
