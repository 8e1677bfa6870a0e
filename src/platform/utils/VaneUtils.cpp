/*
 * Answers questions about the device and keeps the app's latest deep link, mostly by static calls
 * into the Android plugins through AndroidInvoker. VaneUtils is the bound front: it makes a
 * VaneUtilsAndroid in Initialize, relays its events and forwards calls, throwing if used earlier.
 * Plugin messages travel the other way, through VaneDispatcher listeners keyed by the object's
 * address and removed in its destructor. VaneStaticUtils needs no such initialisation and creates
 * its implementation per runtime on demand. VaneDeeplinkProvider takes the launch link from it,
 * then listens for newer links and parses each one with VaneDeeplink.
 */
#include "platform/utils/VaneUtils.h"

#include "base/Exceptions.h"
#include "core/extensions/CoreDictionaryExt.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/native/INativeRuntime.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr std::string_view UtilsTag = "[utils]";

// Changes ASCII letters alone, whatever the locale. Bytes of multi-byte UTF-8 characters pass
// through, so the length stays the same and positions match the original text.
std::string ToLowerInvariant(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// The match is exact and case-sensitive: "Shown" gives none, and OnMessage then raises no event.
std::optional<RateDialogState> RateDialogStateOf(const std::string& name) {
    if (name == "shown")
        return RateDialogState::shown;
    if (name == "closed")
        return RateDialogState::closed;
    if (name == "rated")
        return RateDialogState::rated;
    if (name == "canceled")
        return RateDialogState::canceled;
    return std::nullopt;
}

// Longer texts are no links: nothing the game sends is near it, and the
// parse below stays cheap.
constexpr std::size_t MaxDeeplinkLength = 2048;

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Some "://" with a character after it (not a line end) and, right before
// it, a run of word characters that is not only h, t, p and s: the web
// schemes are not links. One pass over the text: a pattern engine would
// recurse once per character.
bool LooksLikeDeeplink(std::string_view text) {
    // Whether the run of word characters that ends at the current place has
    // one that is not h, t, p or s.
    bool runHasOther = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool afterRun = i > 0 && IsWordCharacter(text[i - 1]);
        if (IsWordCharacter(c)) {
            runHasOther = (afterRun && runHasOther) || (c != 'h' && c != 't' && c != 'p' && c != 's');
        } else if (afterRun && runHasOther && text.compare(i, 3, "://") == 0 && i + 3 < text.size() &&
                   text[i + 3] != '\n' && text[i + 3] != '\r') {
            return true;
        }
    }
    return false;
}

// A missing member and one of another type both read as empty text, so malformed plugin data does
// not throw here.
std::string TextOr(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace

VaneUtilsAndroid::~VaneUtilsAndroid() {
    // The registered listener captures this, so it must be gone before the object is.
    VaneDispatcher::UnregisterListener(this);
}

void VaneUtilsAndroid::Initialize() {
    if (_isInitialized.load()) {
        return;
    }
    // The listener is in place before the rate module starts, so a message sent during RateInit
    // finds it. The flag is set before the event, so a handler that asks IsInitialized gets true.
    VaneDispatcher::RegisterListener(
        this, [this](const std::string& message, const std::string& data) { OnMessage(message, data); });
    AndroidInvoker::CallStatic(AndroidModule::Rate, "RateInit", UtilsTag);
    _isInitialized.store(true);
    _initialized.Invoke(this);
}

// Handles two messages and ignores the rest. Data that is not a JSON object is dropped without an
// event.
void VaneUtilsAndroid::OnMessage(const std::string& message, const std::string& data) {
    if (message == "CRDialogStateChanged") {
        // Without subscribers the text is not even parsed.
        if (_rateDialogStateChanged.Empty()) {
            return;
        }
        const nlohmann::json json = Json::ParseLimited(data);
        if (json.is_discarded() || !json.is_object()) {
            return;
        }
        if (const std::optional<RateDialogState> state = RateDialogStateOf(TextOr(json, "state"))) {
            _rateDialogStateChanged.Invoke(*state);
        }
    } else if (message == "CPermissionRequestResult") {
        const nlohmann::json json = Json::ParseLimited(data);
        if (json.is_discarded() || !json.is_object()) {
            return;
        }
        // The event needs both the notifications permission and a boolean result. A result of
        // "true" as text, or an answer about another permission, raises nothing.
        const auto result = json.find("result");
        if (TextOr(json, "permission") == NotificationsPermission && result != json.end() &&
            result->is_boolean()) {
            _requestForNotificationsResult.Invoke(result->get<bool>());
        }
    }
}

void VaneUtilsAndroid::SetStatusBar(Core::StatusBarStyle style) {
    // Default is remembered too, but ApplyStatusBarStyle sends nothing for it, so the bar keeps
    // the look it had.
    _statusBarStyle = style;
    ApplyStatusBarStyle();
}

void VaneUtilsAndroid::ApplyStatusBarStyle() {
    if (_statusBarStyle == Core::StatusBarStyle::Default) {
        return;
    }
    // The plugin takes a boolean: true for Light, false for any other style that gets this far.
    AndroidInvoker::CallStatic(AndroidModule::VaneUtils, "SetStatusBarStyle", UtilsTag,
                               {_statusBarStyle == Core::StatusBarStyle::Light});
}

// Throws on each call, and VaneUtils forwards to it, so callers of the bound utilities must expect
// the exception as well.
std::string VaneUtilsAndroid::GetRemoteNotificationsToken() {
    throw Base::NotImplementedException(
        "Method GetRemoteNotificationsToken is not implemented for current platform.");
}

bool VaneUtilsAndroid::ShowRateDialog(std::int32_t delayMilliseconds) {
    // The plugin takes its settings as JSON text: a delay of 500 becomes {"show_delay_ms":500}.
    const std::string settings = "{\"show_delay_ms\":" + std::to_string(delayMilliseconds) + "}";
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Rate, "RateDialogShow", UtilsTag, {settings});
}

void VaneUtilsAndroid::ShowStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::GamehostPlugin, "ShowStatusBar", UtilsTag);
    // The flag records which of the two calls came last, not whether the bar is really visible.
    // The remembered style is applied again after the bar is shown.
    _isStatusBarShowLastInvoke = true;
    ApplyStatusBarStyle();
}

void VaneUtilsAndroid::HideStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::GamehostPlugin, "HideStatusBar", UtilsTag);
    // The style is left stored, so the next ShowStatusBar can restore it.
    _isStatusBarShowLastInvoke = false;
}

void VaneUtilsAndroid::SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", UtilsTag,
                               {toLowerCase ? ToLowerInvariant(screenId) : screenId});
}

std::int64_t VaneUtilsAndroid::SecondsFromLastAnr() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval", UtilsTag);
}

std::int64_t VaneUtilsAndroid::SecondsFromLastCrash() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval", UtilsTag);
}

// Keeps the order of the list, which matters because GetLocalizationCode takes the first entry.
// Items that are not objects are skipped, and an object without some member still counts, with
// empty text in its place.
std::vector<Language> VaneUtilsAndroid::ReadPreferredLanguages(const std::string& json) {
    const nlohmann::json document = Json::ParseLimited(json);
    std::vector<Language> languages;
    if (document.is_discarded() || !document.is_object()) {
        return languages;
    }
    const auto list = document.find("Languages");
    if (list == document.end() || !list->is_array()) {
        return languages;
    }
    for (const nlohmann::json& item : *list) {
        if (item.is_object()) {
            // The values fill Language by position, so their order must follow the order of its
            // fields.
            languages.push_back({TextOr(item, "Code"), TextOr(item, "Country"), TextOr(item, "Variant"),
                                 TextOr(item, "Script")});
        }
    }
    return languages;
}

std::vector<Language> VaneUtilsAndroid::GetDevicePreferredLanguages() {
    return ReadPreferredLanguages(
        AndroidInvoker::CallStatic<std::string>(AndroidModule::VaneUtils, "GetPreferredLanguages", UtilsTag));
}

void VaneUtilsAndroid::RequestPermissionForNotifications() {
    AndroidInvoker::CallStatic(AndroidModule::VaneUtils, "RequestNotificationPermission", UtilsTag);
}

// Asks the engine's host, not a plugin. Without a host the answer is (0, 0), so check it before
// dividing by it.
std::pair<std::int32_t, std::int32_t> VaneUtilsAndroid::GetScreenSizePoints() {
    const Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull();
    return host ? std::pair(host->screenWidth(), host->screenHeight()) : std::pair(0, 0);
}

std::int64_t VaneUtilsAndroid::GetAvailableDiskMemoryBytes() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes",
                                                    UtilsTag);
}

bool VaneUtilsAndroid::IsStreamMute(std::int32_t streamType) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::GamehostPlugin, "isStreamMute", UtilsTag,
                                            {streamType});
}

std::int32_t VaneUtilsAndroid::GetStreamVolume(std::int32_t streamType) {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::GamehostPlugin, "getStreamVolume",
                                                    UtilsTag, {streamType});
}

// Makes and binds the front without initialising it. Until Initialize runs, calls that reach Impl
// throw.
std::shared_ptr<VaneUtils> VaneUtils::Create() {
    auto utils = std::make_shared<VaneUtils>();
    WrapperContext::Bind<IVaneUtils>(utils);
    return utils;
}

// Called from Initialize and not from a constructor, so a derived class's override takes effect.
std::shared_ptr<IVaneUtils> VaneUtils::CreateImplementation() {
    return std::make_shared<VaneUtilsAndroid>();
}

IVaneUtils& VaneUtils::Impl() {
    if (!_implementation) {
        throw Base::InvalidOperationException("VaneUtils is used before Initialize.");
    }
    return *_implementation;
}

void VaneUtils::Initialize() {
    if (IsInitialized()) {
        return;
    }
    // Stored before the events are wired, so handlers that call back into this object during
    // initialisation get past Impl.
    _implementation = CreateImplementation();
    IVaneUtils& impl = *_implementation;
    // Callers subscribe to this object's own events, which exist before there is an
    // implementation; these relays pass on what the implementation raises.
    _subscriptions.push_back(impl.RateDialogStateChanged().Subscribe(
        [this](RateDialogState s) { _rateDialogStateChanged.Invoke(s); }));
    _subscriptions.push_back(impl.RequestForNotificationsResult().Subscribe(
        [this](bool r) { _requestForNotificationsResult.Invoke(r); }));
    _subscriptions.push_back(
        impl.AdidUpdated().Subscribe([this](const std::string& id) { _adidUpdated.Invoke(id); }));
    _subscriptions.push_back(impl.RemoteNotificationsTokenUpdated().Subscribe(
        [this](const std::string& t) { _tokenUpdated.Invoke(t); }));
    // A one-time relay. The handler shares ownership of its own subscription; on the first event
    // it moves it into a local, which ends when the handler returns. Without the move, the handler
    // would go on holding the subscription that keeps it registered.
    auto initialized = std::make_shared<Base::Subscription>();
    *initialized = impl.Initialized().Subscribe([this, initialized](Core::ICInitialize*) {
        Base::Subscription done = std::move(*initialized);
        _initialized.Invoke(this);
    });
    // Comes last because VaneUtilsAndroid raises its event inside Initialize; a later subscription
    // would miss it.
    impl.Initialize();
}

void VaneUtils::SetStatusBar(Core::StatusBarStyle style) {
    // Default stops here, so after Light then Default, StatusBar still reports Light. It also
    // means that Default does not throw before Initialize, while other styles do.
    if (style != Core::StatusBarStyle::Default) {
        Impl().SetStatusBar(style);
    }
}

namespace VaneUtilsObsoleteExtensions {

std::vector<std::string> GetPreferredLanguages(IVaneUtils& utils) {
    std::vector<std::string> codes;
    for (const Language& language : utils.GetDevicePreferredLanguages()) {
        // Both underscores are written even for empty parts: code "en", country "US" and no script
        // give "en_US_". The variant is left out.
        codes.push_back(language.Code + "_" + language.Country + "_" + language.Script);
    }
    return codes;
}

std::string GetLocalizationCode(IVaneUtils& utils) {
    const std::vector<std::string> codes = GetPreferredLanguages(utils);
    if (codes.empty()) {
        throw Base::InvalidOperationException("The device reports no preferred language.");
    }
    return codes.front();
}

} // namespace VaneUtilsObsoleteExtensions

bool VaneStaticUtilsAndroid::IsDarkMode() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::VaneUtils, "GetIsDarkMode", UtilsTag);
}
float VaneStaticUtilsAndroid::GetDeviceScale() {
    return AndroidInvoker::CallStatic<float>(AndroidModule::VaneUtils, "GetDeviceScale", UtilsTag);
}
std::string VaneStaticUtilsAndroid::GetLaunchParametersJson() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::VaneUtils, "GetLaunchParameters", UtilsTag);
}
std::string VaneStaticUtilsAndroid::GetDeeplink() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::VaneUtils, "GetDeeplink", UtilsTag);
}
void VaneStaticUtilsAndroid::ResetDeeplink() {
    AndroidInvoker::CallStatic(AndroidModule::VaneUtils, "ResetDeeplink", UtilsTag);
}
bool VaneStaticUtilsAndroid::IsDebugBuild() {
    const std::shared_ptr<INativeRuntime> runtime = NativeRuntime::Get();
    if (!runtime) {
        throw Base::InvalidOperationException(
            "No native runtime is installed to read the build's DEBUG flag");
    }
    // Read by reflection-like field access from the app's BuildConfig class, not through a plugin.
    // A value that is not a boolean counts as false.
    const NativeValue flag = runtime->GetStaticField(std::string(AppIdentifier) + ".BuildConfig", "DEBUG");
    const bool* debug = std::get_if<bool>(&flag);
    return debug && *debug;
}

namespace VaneStaticUtils {

namespace {
// The current runtime's.
struct Installed {
    // Guards Implementation, both for creation on demand and for replacement.
    std::mutex Mutex;
    std::shared_ptr<IVaneStaticUtils> Implementation;
};
Installed& TheInstalled() {
    return Core::Runtime::Current().GetOrCreate<Installed>();
}
} // namespace

// The lock covers the check and the creation together, so simultaneous first calls get one object.
// It is released on return and the reference does not own the object, so don't keep it across a
// SetImplementation.
IVaneStaticUtils& Implementation() {
    Installed& installed = TheInstalled();
    const std::lock_guard lock(installed.Mutex);
    if (!installed.Implementation) {
        installed.Implementation = std::make_shared<VaneStaticUtilsAndroid>();
    }
    return *installed.Implementation;
}

void SetImplementation(std::shared_ptr<IVaneStaticUtils> implementation) {
    Installed& installed = TheInstalled();
    const std::lock_guard lock(installed.Mutex);
    // Passing null brings back the default: the next Implementation call finds nothing stored and
    // makes a VaneStaticUtilsAndroid.
    installed.Implementation = std::move(implementation);
}

// This and the following forwards look the implementation up on each call, so a replacement
// applies from the next one.
bool IsDarkMode() {
    return Implementation().IsDarkMode();
}
float GetDeviceScale() {
    return Implementation().GetDeviceScale();
}
std::string GetLaunchParametersJson() {
    return Implementation().GetLaunchParametersJson();
}
std::string GetDeeplink() {
    return Implementation().GetDeeplink();
}
void ResetDeeplink() {
    Implementation().ResetDeeplink();
}
bool IsDebugBuild() {
    return Implementation().IsDebugBuild();
}
bool IsDebugModuleApi() {
    return Implementation().IsDebugModuleApi();
}

// Values stay JSON values with their own types, so a number is not turned into text. Text that
// does not parse gives the same empty map as an object without members.
std::map<std::string, nlohmann::json> GetLaunchParametersDictionary() {
    const nlohmann::json json = Json::ParseLimited(GetLaunchParametersJson());
    std::map<std::string, nlohmann::json> parameters;
    if (!json.is_discarded() && json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            parameters.emplace(key, value);
        }
    }
    return parameters;
}

} // namespace VaneStaticUtils

std::optional<VaneDeeplink> VaneDeeplink::TryParseDeeplink(const std::optional<std::string>& text) {
    if (!text || text->size() > MaxDeeplinkLength || !LooksLikeDeeplink(*text)) {
        return std::nullopt;
    }
    const std::string lower = ToLowerInvariant(*text);
    VaneDeeplink parsed;
    // LooksLikeDeeplink has already found a "://", so there is a colon to find.
    const auto colon = lower.find(':');
    parsed._urlScheme = lower.substr(0, colon);
    const std::size_t targetStart = std::min(colon + 3, lower.size());
    const auto question = lower.find('?', targetStart);
    parsed._target =
        lower.substr(targetStart, question == std::string::npos ? std::string::npos : question - targetStart);
    if (question == std::string::npos) {
        return parsed;
    }
    const std::string rest = lower.substr(question + 1);
    // A link ending in a bare question mark is treated like one without a query: no parameter list
    // at all.
    if (rest.empty()) {
        return parsed;
    }
    Parameters parameters;
    std::size_t start = 0;
    // The bound includes the end, so a trailing ampersand yields one last empty piece, which is
    // skipped below. After the final piece, start becomes size + 1 and the loop stops.
    while (start <= rest.size()) {
        const auto amp = rest.find('&', start);
        const std::string piece =
            rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        start = amp == std::string::npos ? rest.size() + 1 : amp + 1;
        const auto equals = piece.find('=');
        // A piece such as "=5" has no key and is dropped.
        if (equals == 0) {
            continue;
        }
        std::string key = equals == std::string::npos ? piece : piece.substr(0, equals);
        std::optional<std::string> value;
        // "id=" and "id" both leave the value unset. Only the first equals sign splits, so "a=b=c"
        // gives key a with value "b=c".
        if (equals != std::string::npos && equals + 1 < piece.size()) {
            value = piece.substr(equals + 1);
        }
        if (key.empty()) {
            continue;
        }
        // A repeated key keeps its last value, in its first place.
        Extensions::CoreDictionaryExt::AddSafely(parameters, std::move(key), std::move(value));
    }
    // Reached for any non-empty query, so "?&" gives a list that is present but empty.
    parsed._parameters = std::move(parameters);
    return parsed;
}

// The outer optional says whether the key was found, the inner one whether it has a value. Names
// are compared exactly against lower-cased keys, so ask for "id", not "Id".
std::optional<std::optional<std::string>> VaneDeeplink::TryGetParameter(std::string_view key) const {
    if (!_parameters) {
        return std::nullopt;
    }
    for (const auto& [name, value] : *_parameters) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

VaneDeeplinkProvider::VaneDeeplinkProvider(std::shared_ptr<IVaneAppController> appController)
    : _appController(std::move(appController)) {}

VaneDeeplinkProvider::~VaneDeeplinkProvider() {
    // The message listener captures this and must not outlive it.
    VaneDispatcher::UnregisterListener(this);
}

void VaneDeeplinkProvider::OnInitialize() {
    // The controller may be null; the stored link then survives a move to the background.
    if (_appController) {
        _appState = _appController->AppStateChanged().Subscribe([this](VaneAppState state) {
            if (state == VaneAppState::background) {
                // Both copies have to go: clearing the stored one alone would leave the plugin
                // still holding the link, for the next reader of GetDeeplink to pick up again.
                ClearDeeplink();
                VaneStaticUtils::ResetDeeplink();
            }
        });
    }
    VaneDispatcher::RegisterListener(this, [this](const std::string& message, const std::string& data) {
        if (message == "CDeeplinkActivated") {
            SetDeeplink(data);
        }
    });
    // The launch link is stored before SetInitialized, so code that waits for initialisation can
    // read it straight away.
    SetDeeplink(VaneStaticUtils::GetDeeplink());
    SetInitialized();
}

std::optional<std::string> VaneDeeplinkProvider::GetDeeplinkString() const {
    // The copy is made under the lock, so the caller's value stays unaffected by later links.
    const std::lock_guard lock(_mutex);
    return _deeplinkString;
}

std::optional<VaneDeeplink> VaneDeeplinkProvider::GetDeeplink() const {
    const std::lock_guard lock(_mutex);
    return _deeplink;
}

void VaneDeeplinkProvider::ClearDeeplink() {
    SetDeeplink(std::nullopt);
}

void VaneDeeplinkProvider::SetDeeplink(const std::optional<std::string>& text) {
    // Parsing is done before the lock is taken, so readers wait only for the two assignments.
    std::optional<VaneDeeplink> parsed =
        text && !text->empty() ? VaneDeeplink::TryParseDeeplink(text) : std::nullopt;
    const std::lock_guard lock(_mutex);
    // Text and parsed link change under one lock, so they always belong together in storage. Two
    // separate getter calls can still straddle an update. Text that is no link is kept as text
    // while the parsed link becomes none.
    _deeplinkString = text;
    _deeplink = std::move(parsed);
}

} // namespace Corvane::Platform
