/*
 * Carries lifecycle, consent and identity traffic between the Android plugins and the game. Plugin
 * messages reach VaneAppControllerAndroid::OnMessage as a name with JSON text and become events,
 * some raised at once and some queued for the main thread; VaneAppController subscribes to these
 * and raises its own for the program. Calls travel the other way, through AndroidInvoker to static
 * plugin methods. The outer controller creates the inner one in OnInitialize, so its forwarding
 * methods must not be called before Initialize. User-data removal also needs an answer, sent once
 * as many callbacks have come in as there were listeners.
 */
#include "platform/app/VaneAppController.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/save/WrapperSaveHelper.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace Corvane::Platform {

namespace {

// Passed with the AndroidInvoker calls below, whose definitions leave that parameter unnamed, so
// it does not reach the plugin.
constexpr std::string_view AppTag = "[app]";

// Gives nullopt both for text the parser discards and for valid JSON that is no object, such as
// [1]. Callers can therefore look up members by key without another check.
std::optional<nlohmann::json> ParseObject(const std::string& data) {
    nlohmann::json json = Json::ParseLimited(data);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

// A missing member or one of another type gives nullopt. The type check comes before get, which
// would throw on a number, as in {"state":1}.
std::optional<std::string> TextMember(const std::string& data, const char* name) {
    const std::optional<nlohmann::json> json = ParseObject(data);
    if (!json) {
        return std::nullopt;
    }
    const auto member = json->find(name);
    if (member == json->end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

// The match is exact and case-sensitive: "started" is known, "Started" gives nullopt, and
// OnMessage then drops the message.
std::optional<VaneSessionState> SessionStateOf(const std::string& name) {
    if (name == "started")
        return VaneSessionState::started;
    if (name == "merged")
        return VaneSessionState::merged;
    if (name == "may_stop")
        return VaneSessionState::may_stop;
    if (name == "stopped")
        return VaneSessionState::stopped;
    return std::nullopt;
}

std::optional<VaneAppState> AppStateOf(const std::string& name) {
    if (name == "background")
        return VaneAppState::background;
    if (name == "foreground")
        return VaneAppState::foreground;
    return std::nullopt;
}

// The folder's birth time where the file system keeps one, else its last
// change; in local time.
Core::DateTime FolderCreationTime(const std::string& folder) {
    struct statx info {};
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    // statx can succeed on a file system that keeps no birth time, so the returned mask, not the
    // return code, decides which stamp is filled in.
    if (statx(AT_FDCWD, folder.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
        seconds = stamp.tv_sec;
        nanoseconds = stamp.tv_nsec;
    } else {
        // Without any stamp, for example when the folder does not exist, the current time stands
        // in.
        return Core::CTime::Now();
    }
    // A tick is 100 ns, so a second has 10,000,000 and nanoseconds are divided by 100: 1 s and
    // 500,000,000 ns make 10,000,000 + 5,000,000 = 15,000,000 ticks after the epoch.
    return Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks + seconds * 10'000'000 +
                                         nanoseconds / 100,
                                     Core::DateTimeKind::Utc)
        .ToLocalTime();
}

} // namespace

// Runs while VaneAppControllerAndroid is being constructed, before its Initialize. When no date is
// saved it calls a plugin, so a native runtime must be installed by then or the call throws.
InstallDateHolder::InstallDateHolder() {
    WrapperSaveHelper helper(0);
    if (const std::optional<Core::DateTime> saved = helper.TryToReadDate(std::string(SaveKey))) {
        _value = *saved;
        return;
    }
    const auto millis =
        AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::VaneUtils, "GetInstallDate", AppTag);
    if (millis == -1) {
        _value = FolderCreationTime(Utils::ApplicationUtils::PersistentDirectory());
    } else {
        // A millisecond is 10,000 ticks: 1,000 ms become 10,000,000 ticks, one second.
        _value = Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks + millis * 10'000,
                                           Core::DateTimeKind::Utc);
    }
    // Saving fixes the answer. The folder's last-change time can move, so without this the install
    // date could differ from one start to the next.
    helper.Save(std::string(SaveKey), _value);
}

// Writes through under the key the constructor reads, so the next start takes this value instead
// of asking the device.
void InstallDateHolder::SetValue(Core::DateTime value) {
    _value = value;
    WrapperSaveHelper(0).Save(std::string(SaveKey), _value);
}

VaneAppControllerAndroid::VaneAppControllerAndroid() = default;

VaneAppControllerAndroid::~VaneAppControllerAndroid() {
    // Queued main-thread actions share ownership of this flag, so they can still read it once this
    // object is gone, and then skip their work.
    _alive->Value.store(false);
    VaneDispatcher::UnregisterListener(this);
}

// Leaves the module uninitialised; OnMessage completes that when "CConsent" arrives. The listener
// is registered before the plugins are started, because a message sent during ConsentInit would
// otherwise find nobody.
void VaneAppControllerAndroid::OnInitialize() {
    VaneDispatcher::RegisterListener(
        this, [this](const std::string& message, const std::string& data) { OnMessage(message, data); });
    // Raised during Initialize itself, so only handlers subscribed before that call hear it.
    _events.ConsentShown.Invoke();
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ConsentInit", AppTag);
    AndroidInvoker::CallStatic(AndroidModule::Lifecycle, "LifecycleInit", AppTag);
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SubscribeOnConsentChanges", AppTag);
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SubscribeOnDeleteUserData", AppTag);
}

// Parses on the delivering thread and queues only the decoded values, so the main thread does not
// need the message text.
void VaneAppControllerAndroid::OnMessage(const std::string& message, const std::string& data) {
    // A copy of the pointer, because reading _alive through this inside a queued action would need
    // the object to exist still.
    const std::shared_ptr<Alive> alive = _alive;
    const auto onMain = [alive](std::function<void()> action) {
        Core::GamehostMainThreadDispatcher::EnqueueStatic([alive, action = std::move(action)] {
            // Tested when the action runs, not when it is queued, since the module may be
            // destroyed in between.
            if (alive->Value.load()) {
                action();
            }
        });
    };
    if (message == "CConsent") {
        // Stays empty when "consent" is missing or not a boolean. The module still becomes
        // initialised then, but ConsentAccepted is not raised.
        std::optional<bool> consent;
        if (const std::optional<nlohmann::json> json = ParseObject(data)) {
            if (const auto member = json->find("consent"); member != json->end() && member->is_boolean()) {
                consent = member->get<bool>();
            }
        }
        onMain([this, consent] {
            // Later consent messages find the module initialised and only raise the event.
            // Initialisation comes first so that ConsentAccepted listeners already see a ready
            // module.
            if (!IsInitialized()) {
                SetInitialized();
            }
            if (consent) {
                _events.ConsentAccepted.Invoke(*consent);
            }
        });
    } else if (message == "CLApplicationStateChanged") {
        const std::optional<std::string> name = TextMember(data, "state");
        const std::optional<VaneAppState> state = name ? AppStateOf(*name) : std::nullopt;
        // Listeners are looked for on arrival: one that subscribes after this check does not get a
        // foreground event that was dropped here.
        if (!state || _events.AppStateChanged.Empty()) {
            return;
        }
        if (*state == VaneAppState::foreground) {
            onMain([this] { _events.AppStateChanged.Invoke(VaneAppState::foreground); });
        } else {
            // Runs the listeners before returning to the plugin, on whatever thread delivered the
            // message, so they must not assume the main thread.
            _events.AppStateChanged.Invoke(*state);
        }
    } else if (message == "CLSessionStateChanged") {
        const std::optional<std::string> name = TextMember(data, "state");
        const std::optional<VaneSessionState> state = name ? SessionStateOf(*name) : std::nullopt;
        if (!state || _events.SessionStateChanged.Empty()) {
            return;
        }
        // For example, {"state":"merged"} is queued, while {"state":"may_stop"} takes the other
        // branch and has reached its listeners by the time this method returns.
        if (*state == VaneSessionState::started || *state == VaneSessionState::merged) {
            onMain([this, state] { _events.SessionStateChanged.Invoke(*state); });
        } else {
            _events.SessionStateChanged.Invoke(*state);
        }
    } else if (message == "CContactSupport") {
        onMain([this] { _events.ContactSupport.Invoke(); });
    } else if (message == "CDeleteUserData") {
        onMain([this] {
            if (_events.RemoveUserData.Empty()) {
                return;
            }
            // The callback captures nothing, so a listener may keep it and call it later, even
            // after this module is gone.
            _events.RemoveUserData.Invoke(
                [] { AndroidInvoker::CallStatic(AndroidModule::Consent, "DeleteUserDataFinished", AppTag); });
        });
    }
    // "WrapperApplicationStateChanged" and every other name: ignored.
}

// A null plugin result arrives as the type's default: 0 for these numbers, empty text for the ids
// below and false for HasConsent.
std::int32_t VaneAppControllerAndroid::SessionNumber() {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Lifecycle, "GetCurrentSessionId", AppTag);
}
std::int32_t VaneAppControllerAndroid::SessionNs() {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Lifecycle, "GetCurrentSessionNs", AppTag);
}
std::string VaneAppControllerAndroid::Caid() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetVaneAppId", AppTag);
}
std::string VaneAppControllerAndroid::InstallationId() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetInstallationId", AppTag);
}
std::string VaneAppControllerAndroid::AdvertisingId() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetAdvertisingId", AppTag);
}
std::string VaneAppControllerAndroid::Cuid() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetCuid", AppTag);
}
// Keeps no copy: the plugin holds the id and Cuid() asks for it each time. CuidUpdated is not
// raised here.
void VaneAppControllerAndroid::SetCuid(const std::string& cuid) {
    AndroidInvoker::CallStatic(AndroidModule::Id, "SetCuid", AppTag, {cuid});
}
bool VaneAppControllerAndroid::IsConsentAccepted() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Consent, "HasConsent", AppTag);
}
void VaneAppControllerAndroid::ShowPrivacyRights() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacySettings", AppTag);
}
void VaneAppControllerAndroid::ShowPrivacyPreferences() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacyPreferences", AppTag);
}
void VaneAppControllerAndroid::ShowPrivacyPolicy() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacyPolicy", AppTag);
}
void VaneAppControllerAndroid::ShowTerms() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowTerms", AppTag);
}
void VaneAppControllerAndroid::SendEventWithConsentParams(const std::string& eventId) {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", AppTag, {eventId});
}
VaneRegion VaneAppControllerAndroid::GetRegion() {
    return RegionOf(AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Consent, "GetApplies", AppTag));
}
// The cast relies on VaneRegion's numeric values matching the plugin's codes. 2 is cast, while -1
// and 3 give Other instead of an enum value without a name.
VaneRegion VaneAppControllerAndroid::RegionOf(std::int32_t applies) {
    return applies >= 0 && applies <= 2 ? static_cast<VaneRegion>(applies) : VaneRegion::Other;
}
void VaneAppControllerAndroid::AppSettingsPressed() {
    CorvaneAnalytics::Create("app_settings_click").Send(true, "AppSettingsPressed");
}
void VaneAppControllerAndroid::AppSettingsAboutPressed() {
    CorvaneAnalytics::Create("app_settings_about_click").Send(true, "AppSettingsAboutPressed");
}

// Binds the controller but does not initialise it; the caller still has to call Initialize before
// using the forwarding methods.
std::shared_ptr<VaneAppController> VaneAppController::Create() {
    auto controller = std::make_shared<VaneAppController>();
    WrapperContext::Bind<IVaneAppController>(controller);
    return controller;
}

std::shared_ptr<IVaneAppController> VaneAppController::GetInstance() {
    return WrapperContext::GetInstance<IVaneAppController>();
}

// Called from OnInitialize rather than a constructor, so an override in a derived class takes
// effect.
std::shared_ptr<IVaneAppControllerImpl> VaneAppController::GetImplementation() {
    return std::make_shared<VaneAppControllerAndroid>();
}

// Subscribes to everything before starting the implementation, because that raises ConsentShown
// while it initialises.
void VaneAppController::OnInitialize() {
    _implementation = GetImplementation();
    IVaneAppControllerImpl& impl = *_implementation;
    _subscriptions.push_back(
        impl.SessionStateChanged().Subscribe([this](VaneSessionState s) { OnSessionStateChanged(s); }));
    _subscriptions.push_back(
        impl.ConsentAccepted().Subscribe([this](bool accepted) { OnConsentAccepted(accepted); }));
    _subscriptions.push_back(impl.ConsentShown().Subscribe([this] { _events.ConsentShown.Invoke(); }));
    _subscriptions.push_back(
        impl.AppStateChanged().Subscribe([this](VaneAppState s) { OnAppStateChanged(s); }));
    _subscriptions.push_back(impl.RemoveUserData().Subscribe(
        [this](RemoveUserDataCallback cb) { OnRemoveUserData(std::move(cb)); }));
    _subscriptions.push_back(impl.ContactSupport().Subscribe([this] { OnContactSupport(); }));
    _subscriptions.push_back(
        impl.CuidUpdated().Subscribe([this](const std::string& cuid) { OnCuidUpdated(cuid); }));
    // Focus changes are forwarded only when a Gamehost exists; without one GamehostFocusChanged
    // stays silent.
    if (Engine::Gamehost::CurrentOrNull()) {
        _focusSubscription = Engine::Application::focusChanged().Subscribe(
            [this](bool focus) { _focusChanged.Invoke(focus); });
        // Both subscriptions are dropped on quitting, so later focus changes are no longer
        // forwarded.
        _quitSubscription = Engine::Application::quitting().Subscribe([this] {
            _focusSubscription.Reset();
            _quitSubscription.Reset();
        });
    }
    // Held through a shared pointer made beforehand, because the handler must capture its own
    // subscription before Subscribe has returned it.
    auto initialized = std::make_shared<Base::Subscription>();
    *initialized = impl.Initialized().Subscribe([this, initialized](Core::ICInitialize*) {
        // Moved into a local so that the subscription lasts until the handler ends, which makes
        // this a one-time handler.
        Base::Subscription done = std::move(*initialized);
        if (!IsInitialized()) {
            SetInitialized();
        }
    });
    // Must stay last: events raised during this call would miss any subscription made after it.
    impl.Initialize();
}

// Gives each request its own countdown. With two listeners it goes from 2 to 1 on the first answer
// and from 1 to 0 on the second, which runs the callback.
void VaneAppController::OnRemoveUserData(RemoveUserDataCallback callback) {
    const std::size_t listeners = _events.RemoveUserData.Count();
    if (listeners == 0) {
        if (callback) {
            callback();
        }
        return;
    }
    auto remaining = std::make_shared<std::atomic<std::int32_t>>(static_cast<std::int32_t>(listeners));
    {
        // The state is stored before the event is raised, since a listener may answer at once. The
        // lock ends before Invoke, because such an answer locks the same mutex on this thread.
        const std::lock_guard lock(_removalMutex);
        _userDataRemoved = std::move(callback);
        _removeUserDataListeners = remaining;
    }
    _events.RemoveUserData.Invoke([this, remaining] {
        // Only the call that takes the count from 1 to 0 finishes; later ones do nothing.
        std::int32_t expected = remaining->load();
        // A failed exchange reloads the current count into expected and the loop tests it again; a
        // successful one leaves the value from before the decrement. Of two threads racing at 2,
        // one therefore ends with 2 and returns, the other with 1 and goes on.
        while (expected > 0 && !remaining->compare_exchange_weak(expected, expected - 1)) {
        }
        if (expected != 1) {
            return;
        }
        RemoveUserDataCallback done;
        {
            const std::lock_guard lock(_removalMutex);
            // A late answer to an earlier request carries another counter, so it cannot finish the
            // current one.
            if (_removeUserDataListeners == remaining) {
                // Taking the callback out leaves the member empty, so it cannot run twice.
                done = std::exchange(_userDataRemoved, nullptr);
            }
        }
        // Called outside the lock, so the callback may itself start another removal.
        if (done) {
            done();
        }
    });
}

// Each search runs over text that earlier links have already changed, so the order of urls
// matters. A value that does not occur leaves the text as it is.
std::string VaneTextWithLinks::Message() const {
    std::string text = message;
    for (const VaneUrl& url : urls) {
        const auto first = url.value.find_first_not_of(" \t\r\n\f\v");
        // Skips empty and blank values; searching for an empty string would match at position 0
        // and insert an empty link there.
        if (first == std::string::npos) {
            continue;
        }
        const auto last = url.value.find_last_not_of(" \t\r\n\f\v");
        // For " ab " first is 1 and last is 2, which gives 2 characters.
        const std::string trimmed = url.value.substr(first, last - first + 1);
        const auto at = text.find(trimmed);
        if (at != std::string::npos) {
            text.replace(at, trimmed.size(), "<a>" + trimmed + "</a>");
        }
    }
    return text;
}

// Returns one key per link in order, including links Message() skipped, so positions match urls
// and not the links in the text.
std::vector<std::string> VaneTextWithLinks::Urls() const {
    std::vector<std::string> keys;
    for (const VaneUrl& url : urls) {
        keys.push_back(url.key);
    }
    return keys;
}

} // namespace Corvane::Platform
