/*
 * Builds the events framework's sub-controllers, decides whether the framework runs, and starts it
 * in one fixed sequence. Initialize validates the game's record and reads the remote switch, then
 * fills the data shared by all types, initialises the sub-controllers and after them the types,
 * and last turns to the master config. A failed check or a closed switch returns before any of
 * that, leaving _isEnabled false. The query methods test that flag first, so they are usable in
 * the disabled state too. The controller registers itself in a per-runtime slot, which Instance()
 * reads.
 */
#include "events/framework/controller/EventsController.h"

#include "base/TypeName.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "session/api/platform/IConfigController.h"

#include <exception>

namespace Corvane::Tallyrun::Events::Core {

namespace {

constexpr std::string_view RemoteSwitch = "events_core_enabled";
constexpr std::string_view ReportSource = "EventsController";

// The current runtime's first controller.
struct ControllerInstance {
    // Not owned: the controller's constructor writes it and its destructor clears it.
    EventsController* Value = nullptr;
};

// The slot lives in the current runtime rather than in a static, so a different runtime starts
// with an empty one.
ControllerInstance& Slot() {
    return Corvane::Core::Runtime::Current().GetOrCreate<ControllerInstance>();
}

} // namespace

EventsController::EventsController() {
    ControllerInstance& slot = Slot();
    // A later controller returns with every sub-controller pointer null. Initialize and the
    // enabled-type queries recognise it by the null _eventsProcessor.
    if (slot.Value) {
        return;
    }
    slot.Value = this;
    // Sub-controllers that take *this receive a controller whose later members are still null, so
    // their constructors may keep the reference but not reach siblings through it.
    _network = std::make_unique<SubControllerNetwork>(*this);
    _masterConfig = std::make_unique<SubControllerMasterConfig>(*this);
    _packages = std::make_unique<SubControllerPackages>(*this);
    _eventsProcessor = std::make_unique<SubControllerEventsProcessor>(*this);
    _bannersAdapter = std::make_unique<SubControllerBannersAdapter>(*this);
    _ui = std::make_unique<SubControllerUi>(*this);
    _localization = std::make_unique<SubControllerLocalization>();
    _themes = std::make_shared<SubControllerThemes>();
    _startConditions = std::make_unique<SubControllerStartConditions>();
    _sessionProcessor = std::make_unique<SubControllerSessionProcessor>();
    _avatars = std::make_unique<SubControllerAvatars>();
    _awards = std::make_shared<SubControllerAwards>();
    _rewards = std::make_unique<SubControllerRewards>();
    _client = std::make_unique<SubControllerClient>();
    _publicApi = std::make_unique<SubControllerPublicApi>(*this);
    _gradualLaunch = std::make_unique<SubControllerGradualLaunch>();
}

EventsController::~EventsController() {
    // Only the registered controller empties the slot. Destroying a later one leaves Instance()
    // pointing at the first.
    if (ControllerInstance& slot = Slot(); slot.Value == this) {
        slot.Value = nullptr;
    }
}

EventsController* EventsController::Instance() {
    return Slot().Value;
}

std::uint32_t EventsController::BannerSystemId() const {
    // Before a record is accepted there are no managers, and the answer is 0, the same as for
    // settings without a Ui part.
    const auto& settings = _initializationManagers ? _initializationManagers->Settings : nullptr;
    return settings && settings->Ui() ? settings->Ui()->BannerSystemId : 0;
}

// Collects every failure instead of stopping at the first, so one report names them all. Without
// AdapterUi and Zendesk the result is "AdapterUi is null. Zendesk is null. ". Localization and
// UiWindows are not checked, because both may be null.
std::string EventsController::ValidateManagers(const EventsControllerInitializationManagers& m) {
    std::string error;
    if (!m.Settings) {
        error += "Settings is null. ";
    } else {
        if (!m.Settings->Network()) {
            error += "Settings.Network is null. ";
        }
        if (!m.Settings->Scene()) {
            error += "Settings.Scene is null. ";
        }
        if (!m.Settings->Ui()) {
            error += "Settings.Ui is null. ";
        }
    }
    const auto check = [&error](bool present, std::string_view text) {
        if (!present) {
            error += text;
        }
    };
    check(m.AdapterUi != nullptr, "AdapterUi is null. ");
    check(m.AdapterLevels != nullptr, "AdapterLevels is null. ");
    check(m.AdapterTutorial != nullptr, "AdapterTutorial is null. ");
    check(m.AdapterBanner != nullptr, "AdapterBanner is null. ");
    check(m.AdapterRewards != nullptr, "AdapterRewards is null. ");
    check(m.AdapterGradual != nullptr, "AdapterGradual is null. ");
    check(m.AppController != nullptr, "AppController is null. ");
    check(m.ConfigController != nullptr, "ConfigController is null. ");
    check(m.AbController != nullptr, "AbController is null. ");
    check(m.VaneUtils != nullptr, "VaneUtils is null. ");
    check(m.CNetwork != nullptr, "CNetwork is null. ");
    check(m.Zendesk != nullptr, "Zendesk is null. ");
    check(m.Awards != nullptr, "Awards is null. ");
    check(m.WidgetSetup != nullptr, "WidgetSetup is null. ");
    // Avatar settings matter only when the game supplies an avatars service. With Avatars set and
    // Settings null, the text holds both the Settings failure and "Avatars scriptable is null. ".
    if (m.Avatars) {
        const auto avatars = m.Settings ? m.Settings->Avatars() : nullptr;
        if (!avatars) {
            error += "Avatars scriptable is null. ";
        } else if (const auto valid = avatars->IsValid(); !valid) {
            error += valid.Error().message;
        }
    }
    return error;
}

void EventsController::Initialize(std::optional<EventsControllerInitializationManagers> managers) {
    if (!_eventsProcessor || !managers) {
        _isEnabled = false;
        return;
    }
    // This must come before the record is stored and used: the code below dereferences these
    // services without further null checks.
    if (const std::string error = ValidateManagers(*managers); !error.empty()) {
        // The game runs without events; say why once, where it is seen.
        _isEnabled = false;
        Log::Write(Log::LogType::Warning, "EventsController: " + error);
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
            ReportSource, Analytics::ExceptionReason::no_data, {}, error);
        return;
    }
    // The record is moved into the member first and m refers to that member, so references passed
    // on from it stay valid after this call returns. BannerSystemId() also reads it from here.
    _initializationManagers = std::move(managers);
    const EventsControllerInitializationManagers& m = *_initializationManagers;
    // Before the first configuration arrives a lookup would throw: the
    // switch then has its default.
    _isEnabled =
        !m.ConfigController->IsConfigLoaded() || m.ConfigController->GetConfigValue(RemoteSwitch, 1) == 1;
    if (!_isEnabled) {
        return;
    }
    // The timers' host, made now.
    EventsTimerBehaviour& timers = EventsTimerBehaviour::Instance();
    // The callback holds a handle rather than the reference, so a state change arriving after the
    // timers' host is gone is ignored. The subscription is a member and therefore outlasts this
    // call.
    _timerSessionState = m.AppController->SessionStateChanged().Subscribe(
        [host = Engine::Handle<EventsTimerBehaviour>(&timers)](Platform::VaneSessionState state) {
            if (EventsTimerBehaviour* timer = host.Get()) {
                timer->OnSessionStateChanged(state);
            }
        });
    // Filled by position, so the order must match the fields of EventInitializationData. Awards
    // and themes appear twice, as a raw pointer and as the shared pointer itself. Timers() returns
    // the pointer stored here, which is why it is null until this point.
    _eventInitializationData = EventInitializationData{
        _packages.get(),
        _ui.get(),
        _localization.get(),
        _themes.get(),
        _startConditions.get(),
        _avatars.get(),
        _awards.get(),
        _rewards.get(),
        _client.get(),
        _gradualLaunch.get(),
        true,
        _awards,
        _themes,
        &timers,
        BannerSystemId(),
    };
    if (m.ClearCachedConfig) {
        _masterConfig->RemoveCachedMasterConfig();
    }
    // Sub-controllers come before types, since each type's Initialize receives pointers to them
    // and may use them at once.
    InitializeSubControllers(m, timers);
    const bool needClearConfig = InitializeTypes(m);
    // Follows InitializeTypes because a type's IsEnabled is settled only by its own Initialize.
    _eventsProcessor->SendAnalyticsInitialAvailability();
    // One type asking is enough: the saved config is then deleted instead of read, for all types.
    if (needClearConfig) {
        _masterConfig->RemoveCachedMasterConfig();
    } else {
        _masterConfig->ReadCachedMasterConfig();
    }
    // Set before the requests, so anything they trigger already sees IsInitialized() as true.
    _isInitialized = true;
    _masterConfig->RequestCachedMasterConfig();
    _masterConfig->RequestMasterConfig();
}

void EventsController::InitializeSubControllers(const EventsControllerInitializationManagers& m,
                                                EventsTimerBehaviour& timers) {
    const auto done = [this](std::string_view name) { _subControllerInitialized.Invoke(name); };
    const auto& settings = *m.Settings;
    _network->Initialize(*m.CNetwork, settings.Network(), *m.AppController, *m.AbController,
                         *m.AdapterBanner);
    done("Network");
    _masterConfig->Initialize(*m.AppController);
    done("MasterConfig");
    _packages->Initialize(*m.AppController, *m.VaneUtils);
    done("Packages");
    // Has to precede the banners adapter, which walks the processor's types to subscribe to them,
    // and the session processor, which is handed the processor itself.
    _eventsProcessor->Initialize(m.EventTypeControllers, m.DisabledNewEventsSubs, m.TemporarilyDisabledSubs);
    done("EventsProcessor");
    _bannersAdapter->Initialize();
    done("BannersAdapter");
    _ui->Initialize(settings.Scene(), settings.Ui(), *m.AdapterUi, *m.Zendesk, m.UiWindows.get());
    done("Ui");
    _localization->Initialize(m.Localization);
    done("Localization");
    _themes->Initialize();
    done("Themes");
    _startConditions->Initialize(*m.AppController, *m.AdapterTutorial, *m.AdapterLevels, timers);
    done("StartConditions");
    _sessionProcessor->Initialize(*m.AppController, *_eventsProcessor);
    done("SessionProcessor");
    _avatars->Initialize(m.Avatars.get(), settings.Avatars());
    done("Avatars");
    _awards->Initialize(*m.Awards);
    done("Awards");
    _rewards->Initialize(*m.AdapterRewards);
    done("Rewards");
    _client->Initialize(*m.AdapterLevels);
    done("Client");
    _publicApi->Initialize(*m.AdapterLevels);
    done("PublicApi");
    _gradualLaunch->Initialize(*m.AdapterGradual);
    done("GradualLaunch");
}

bool EventsController::InitializeTypes(const EventsControllerInitializationManagers& m) {
    bool needClearConfig = false;
    // Walks the game's own list, so types are initialised in the order the game gave, with null
    // elements skipped.
    for (const auto& sub : m.EventTypeControllers) {
        if (!sub) {
            continue;
        }
        try {
            // The |= evaluates its right side even when the flag is already true, so a type asking
            // for a clear does not keep later ones from being initialised. If Initialize throws,
            // the flag keeps its earlier value.
            needClearConfig |= sub->Initialize(_eventInitializationData);
        } catch (const std::exception& e) {
            // One broken module must not take the others down with it.
            const auto& broken = *sub;
            Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
                ReportSource, Analytics::ExceptionReason::invalid_value, Base::TypeName(typeid(broken)),
                e.what());
            // A type that threw gets no widget setup, but it stays in the list.
            continue;
        }
        // Widgets are an optional feature. A type without it, without an entry under its id, or
        // with a null entry is left as it is.
        const auto widgets = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>();
        if (!widgets) {
            continue;
        }
        const auto list = m.WidgetSetup->find(sub->EventTypeId());
        if (list != m.WidgetSetup->end() && list->second) {
            widgets->SetupWidgetLogic(*list->second);
        }
    }
    return needClearConfig;
}

// With enabled types 3, 5 and 7, of which 5 is temporarily disabled, open = true gives 3 and 7,
// and open = false gives all three. The order is the processor's, and the pointers are borrowed,
// not owned.
std::vector<IEventTypeController*> EventsController::EnabledSubs(bool open) const {
    std::vector<IEventTypeController*> subs;
    if (!_isEnabled || !_eventsProcessor) {
        return subs;
    }
    for (const auto& sub : _eventsProcessor->Subs()) {
        if (sub && sub->IsEnabled() &&
            !(open && _eventsProcessor->IsTemporarilyDisabled(sub->EventTypeId()))) {
            subs.push_back(sub.get());
        }
    }
    return subs;
}

IEventTypeController* EventsController::EnabledSub(std::uint32_t eventType) const {
    if (!_isEnabled || !_eventsProcessor) {
        return nullptr;
    }
    // The lookup may find nothing, so the null test comes before IsEnabled. Temporary restrictions
    // are not consulted here, unlike in EnabledSubs(true).
    IEventTypeController* sub = _eventsProcessor->GetSub(eventType);
    return sub && sub->IsEnabled() ? sub : nullptr;
}

} // namespace Corvane::Tallyrun::Events::Core
