/*
 * Answers the game's calls to native plugin classes on a desktop. CallStatic goes to Answer, which
 * picks a branch by class name and returns a value at once; news for the game travels the other
 * way, through Emit into a queue that the host's own thread empties into the registered handler.
 * _mutex guards the queues, their counters, the handler, the deeplink and the cuid, while
 * _logMutex guards writing to the logs. Ids and settings are loaded in the constructor before that
 * thread starts.
 */
#include "platform/native/desktop/DesktopNativeHost.h"

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace Corvane::Platform {

namespace fs = std::filesystem;

namespace {

// Compared in full with the class name of a call. A name that matches no branch of Answer gets the
// empty value, so a mistyped one here raises no error.
constexpr std::string_view AdsClass = "com.corvane.ads.gamehost.AdsPlugin";
constexpr std::string_view AbClass = "com.corvane.abtest.gamehost.AbTestPlugin";
constexpr std::string_view AnalyticsClass = "com.corvane.analytics.gamehost.AnalyticsPlugin";
constexpr std::string_view ConfigClass = "com.corvane.config.gamehost.ConfigPlugin";
constexpr std::string_view ConsentClass = "com.corvane.consent2.gamehost.ConsentPlugin";
constexpr std::string_view CrashlyticsClass = "com.corvane.wrappers.Crashlytics";
constexpr std::string_view CrossPromoClass = "com.corvane.crosspromo.gamehost.CrossPromoPlugin";
constexpr std::string_view GamehostClass = "com.corvane.modules.gamehost.GamehostPlugin";
constexpr std::string_view IdClass = "com.corvane.identification.gamehost.IdentificationPlugin";
constexpr std::string_view LifecycleClass = "com.corvane.lifecycle.gamehost.LifecyclePlugin";
constexpr std::string_view NotificationsClass = "com.corvane.notifications.gamehost.NotificationsPlugin";
constexpr std::string_view MetricsClass = "com.corvane.metrics.gamehost.MetricsPlugin";
constexpr std::string_view MiniGamesClass = "com.corvane.minigames.MiniGamesPlugin";
constexpr std::string_view RateClass = "com.corvane.rate.gamehost.RateDialogPlugin";
constexpr std::string_view StoreReviewClass = "com.corvane.gamehost.RateUsHelper";
constexpr std::string_view StabilityClass = "com.corvane.stability.gamehost.StabilityPlugin";
constexpr std::string_view UtilsClass = "com.corvane.wrappers.VaneUtils";
constexpr std::string_view WrapperClass = "com.corvane.wrappers.WrapperAndroid";
constexpr std::string_view ZendeskClass = "com.corvane.wrappers.ZendeskUtils";

// Drawn straight from the system's entropy: two ids a start, so nothing is
// kept between calls.
std::string NewUuid() {
    std::random_device device;
    // Two 32-bit draws make one 64-bit half of the id.
    const auto draw64 = [&device] {
        return (static_cast<std::uint64_t>(device()) << 32) | static_cast<std::uint64_t>(device());
    };
    const std::uint64_t high = draw64();
    const std::uint64_t low = draw64();
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(high >> (8 * i));
        bytes[8 + i] = static_cast<unsigned char>(low >> (8 * i));
    }
    // Marks the id as a random (version 4) UUID: byte 6 keeps its low four bits below a 4, byte 8
    // its low six bits below binary 10. A byte 6 of 0xAB becomes 0x4B, and a byte 8 of 0xFF
    // becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // Thirty-two digits, four hyphens and the closing zero. LoadIds accepts an id only at these 36
    // characters, so the two must change together.
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Ticks are 100 nanoseconds long, so 10,000 make a millisecond; the division drops the rest, and
// 25,000 ticks after the epoch give 2.
std::int64_t NowMilliseconds() {
    return (Core::CTime::UtcNow().Ticks() - Core::DateTime::UnixEpochTicks) / 10'000;
}

// Every part has a fixed width, so the times in the logs also sort correctly as plain text.
std::string IsoNow() {
    const Core::DateTime now = Core::CTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second(), now.Millisecond());
    return text;
}

// A missing argument and one of another type both read as empty text. The static string gives
// those cases something lasting to refer to; otherwise the reference points into `args` and lives
// no longer than they do.
const std::string& TextArg(std::span<const NativeArg> args, std::size_t index) {
    static const std::string empty;
    if (index < args.size()) {
        if (const std::string* text = std::get_if<std::string>(&args[index])) {
            return *text;
        }
    }
    return empty;
}

nlohmann::json ArgsToJson(std::span<const NativeArg> args) {
    nlohmann::json list = nlohmann::json::array();
    for (const NativeArg& arg : args) {
        std::visit(
            [&list](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // A handler has no JSON form, so a fixed word marks its place and the other
                // arguments keep their positions in the log.
                if constexpr (std::is_same_v<V, std::shared_ptr<INativeMessageHandler>>) {
                    list.push_back("<handler>");
                } else {
                    list.push_back(value);
                }
            },
            arg);
    }
    return list;
}

// The locale's language as a preferred-languages list.
std::string PreferredLanguagesJson() {
    std::string locale;
    // The usual order of precedence for locale variables. One that is set but empty is passed over
    // like one that is not set.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Cuts off the encoding and the modifier: "de_AT.UTF-8" becomes "de_AT", then code "de" and
    // country "AT". Without either mark find_first_of gives npos and the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string code = locale.substr(0, locale.find('_'));
    std::string country =
        locale.find('_') == std::string::npos ? std::string() : locale.substr(locale.find('_') + 1);
    // The plain C locale names no language, and neither does an unset one. "C.UTF-8" arrives here
    // as "C" too, since its encoding is already cut off.
    if (code.empty() || code == "C" || code == "POSIX") {
        code = "en";
        country = "US";
    }
    nlohmann::json language = {{"Code", code}, {"Country", country}, {"Variant", ""}, {"Script", ""}};
    return nlohmann::json{{"Languages", nlohmann::json::array({language})}}.dump();
}

} // namespace

// The path is made absolute first, so that even a relative path of one part has a parent folder to
// use.
fs::path DesktopNativeHost::DefaultFolder() {
    // Beside the persistent folder, as the modules' data folder is.
    return fs::absolute(fs::path(Utils::ApplicationUtils::PersistentDirectory())).parent_path() / "native";
}

// The order matters: the folder must exist before LoadIds writes to it, and the settings must be
// read before the notifications and adverts are built from them. The thread starts last, because
// Run uses the members at once.
DesktopNativeHost::DesktopNativeHost(Options options)
    : _options(std::move(options)), _deeplink(_options.LaunchLink) {
    fs::create_directories(_options.Folder);
    LoadIds();
    _services = HostSettings::Read(_options.Folder / HostSettings::FileName);
    _notifications = std::make_unique<DesktopNotifications>(
        _options.Folder / "notifications.json", _services.Notifications, _services.LaunchNotification);
    // The adverts report through Emit, so their messages join the same queue as all others and
    // reach the handler on the host's thread, not on the one that draws.
    _adverts = std::make_unique<DesktopAdverts>(
        [this](std::string message, std::string data) { Emit(std::move(message), std::move(data)); },
        _services.AdvertSeconds,
        _services.Rewarded == HostSettings::RewardedFill::Fail ? DesktopAdverts::RewardedEnd::Fail
                                                               : DesktopAdverts::RewardedEnd::Complete);
    _log = DataManagement::AppendOnlyFile(AnalyticsLogPath());
    _thread = std::thread([this] { Run(); });
}

// The flag is set under the lock so that Run cannot miss it between its check and its wait.
// Messages already queued are still delivered before the join returns; timed ones that are not yet
// due are dropped.
DesktopNativeHost::~DesktopNativeHost() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

// Fills the ids from ids.json, or makes a new set when the file is missing, unreadable or no JSON
// object. Both ways end in SaveIds, so the next start finds what this one used.
void DesktopNativeHost::LoadIds() {
    const fs::path path = _options.Folder / "ids.json";
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    // A missing file is simply the first start and gets no warning.
    if (!text && text.Error().reason != RegularFile::ReadFailure::Missing) {
        Log::Write(Log::LogType::Warning, "tallyrun: " + text.Error().message);
    }
    if (text) {
        const nlohmann::json ids = Json::ParseLimited(*text);
        if (ids.is_object()) {
            // A damaged field is made anew on its own: the ids that are still
            // good are the player's and must not change.
            std::string damaged;
            // Returns the stored value when `valid` accepts it, else a new one from `fresh`, and
            // collects the name for a single warning. With a bad cuid alone, the installation id
            // and the install time stay as they were.
            const auto field = [&](const char* name, auto valid, auto fresh) {
                const auto found = ids.find(name);
                if (found != ids.end() && valid(*found)) {
                    return *found;
                }
                damaged += damaged.empty() ? name : std::string(", ") + name;
                return nlohmann::json(fresh());
            };
            // Checks length only, not the digits, so any text of 36 characters is kept.
            const auto isId = [](const nlohmann::json& v) {
                return v.is_string() && v.get_ref<const std::string&>().size() == 36;
            };
            _installationId = field("installation_id", isId, NewUuid).get<std::string>();
            _cuid = field("cuid", isId, NewUuid).get<std::string>();
            _installTimeMs =
                field(
                    "install_time_ms", [](const nlohmann::json& v) { return v.is_number_integer(); },
                    NowMilliseconds)
                    .get<std::int64_t>();
            // A count of the wrong kind restarts at one instead of throwing here.
            const auto sessions = ids.find("sessions");
            // The upper bound keeps the + 1 below within 32 bits: 2147483646 still counts on to
            // 2147483647, while a stored 2147483647 starts again at 1.
            const bool counted = sessions != ids.end() && sessions->is_number_integer() &&
                                 sessions->get<std::int64_t>() >= 0 &&
                                 sessions->get<std::int64_t>() < std::numeric_limits<std::int32_t>::max();
            _session = counted ? sessions->get<std::int32_t>() + 1 : 1;
            if (!damaged.empty()) {
                Log::Write(Log::LogType::Warning, "tallyrun: " + path.string() + " is damaged (" + damaged +
                                                      "); this start makes new values for them.");
            }
            // Written straight away, so the session number is used up even if this run ends
            // abruptly.
            SaveIds();
            return;
        }
        Log::Write(Log::LogType::Warning, "tallyrun: the device ids in " + path.string() +
                                              " could not be read; this start uses new ids.");
    }
    _installationId = NewUuid();
    _cuid = NewUuid();
    _installTimeMs = NowMilliseconds();
    _session = 1;
    SaveIds();
}

// Takes _mutex through Cuid(), so a caller must not hold it.
void DesktopNativeHost::SaveIds() {
    const nlohmann::json ids = {{"installation_id", _installationId},
                                {"cuid", Cuid()},
                                {"install_time_ms", _installTimeMs},
                                {"sessions", _session}};
    // The replace handler swaps invalid UTF-8 for a substitute character; the default would throw,
    // and the cuid can be any text the game has set.
    const std::string text = ids.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A failed write is only logged: the run goes on with the ids in memory, and the file is left
    // for the next start to judge.
    try {
        DataManagement::AtomicFile::WriteAllBytes(
            _options.Folder / "ids.json",
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        Log::Write(Log::LogType::Error,
                   std::string("tallyrun: the device ids could not be saved: ") + e.what());
    }
}

// Returns a copy made under the lock, since SetCuid may change the text from another thread.
std::string DesktopNativeHost::Cuid() const {
    const std::lock_guard lock(_mutex);
    return _cuid;
}

// Returns the text as it stands, without checking that it is JSON; that is left to whoever uses
// it. A missing file gives an empty object silently, any other failure gives one with a warning.
std::string DesktopNativeHost::ReadJsonFile(const char* name) const {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(_options.Folder / name, RegularFile::Limits::NativeJson,
                                         RegularFile::Links::Follow);
    if (text) {
        return std::move(*text);
    }
    if (text.Error().reason != RegularFile::ReadFailure::Missing) {
        Log::Write(Log::LogType::Warning, "tallyrun: " + text.Error().message + " The defaults are used.");
    }
    return "{}";
}

// Calls can come from several threads, so each line is written whole under the lock.
void DesktopNativeHost::Log(const std::string& line) {
    const std::lock_guard lock(_logMutex);
    _log.WriteLine(line);
}

// The line is built before the lock is taken, so other threads wait only for the opening and
// writing of the file.
void DesktopNativeHost::LogService(std::string_view service, std::string_view call,
                                   std::span<const NativeArg> args) {
    const std::string line =
        nlohmann::json{{"time", IsoNow()}, {"service", service}, {"call", call}, {"args", ArgsToJson(args)}}
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::lock_guard lock(_logMutex);
    // Opened at the first line, so a run with no service leaves no file.
    if (!_servicesLog.IsOpen()) {
        _servicesLog = DataManagement::AppendOnlyFile(ServicesLogPath());
    }
    _servicesLog.WriteLine(line);
}

// The services host.json turns on; a service left off accepts its calls and
// drops them, and the support desk then never answers.
NativeValue DesktopNativeHost::AnswerService(std::string_view className, std::string_view method,
                                             std::span<const NativeArg> args) {
    // Here the class is matched first and the setting tested inside, for services whose calls are
    // recorded and nothing more. The result is the empty value whether the service is on or off.
    if (className == CrashlyticsClass) {
        if (_services.CrashReports) {
            LogService("crash_reports", method, args);
        }
    } else if (className == MetricsClass) {
        if (_services.Metrics) {
            LogService("metrics", method, args);
        }
    } else if (className == StoreReviewClass) {
        if (_services.StoreReview) {
            LogService("store_review", method, args);
        }
    } else if (className == MiniGamesClass && _services.MiniGames) {
        LogService("mini_game", method, args);
        if (method == "MiniGameShow") {
            const auto state = [](const char* name, std::int32_t points) {
                return nlohmann::json{{"state", name}, {"points", points}}.dump();
            };
            // With 5 seconds and 30 points set, "started" goes out now with 0 points, then
            // "completed" and "closed" five seconds later with 30 each. The two share one delay
            // and rely on EmitLater to keep them in the order of these calls.
            const std::int32_t points = _services.MiniGames->Points;
            Emit("CMiniGameCallback", state("started", 0));
            const std::chrono::seconds played(_services.MiniGames->Seconds);
            EmitLater(played, "CMiniGameCallback", state("completed", points));
            EmitLater(played, "CMiniGameCallback", state("closed", points));
        }
    } else if (className == ZendeskClass && _services.SupportDeskUnread) {
        LogService("support_desk", method, args);
        if (method == "CheckTickets") {
            const std::string count = std::to_string(*_services.SupportDeskUnread);
            const NativeArg answer[] = {count};
            // The answer is logged as well as the question, so the log shows what the game was
            // told.
            LogService("support_desk", "CTicketsCountUpdated", answer);
            Emit("CTicketsCountUpdated", count);
        }
    }
    return {};
}

// The adverts host.json gives a fill for; without one every ready ask is
// false and every show refused, with no message.
NativeValue DesktopNativeHost::AnswerAdverts(std::string_view className, std::string_view method,
                                             std::span<const NativeArg> args) {
    // The mediation debugger call is recorded even with no advert turned on.
    if (_services.AnyAdverts() || method == "ShowMaxMediationDebugger") {
        LogService(className == CrossPromoClass ? "cross_promo" : "ads", method, args);
    }
    // The height the game asked for, else a standard banner's 50 dp.
    const auto bannerHeight = [this] {
        if (_bannerHeight) {
            return *_bannerHeight;
        }
        const float dpi = Engine::Gamehost::CurrentOrNull() ? Engine::Screen::dpi() : 160.f;
        // Density-independent pixels are scaled from a base of 160 dpi: 320 dpi gives 100 pixels,
        // and 420 gives 131.25, rounded to 131. A density of zero or less counts as 160 and gives
        // 50.
        return static_cast<std::int32_t>(std::lround(50.f * (dpi > 0 ? dpi : 160.f) / 160.f));
    };
    if (className == CrossPromoClass) {
        if (method == "CrossPromoShow") {
            // The setting is tested first, so without a fill Play is not reached and sends
            // nothing. The result is false as well when another advert is still playing.
            return _services.CrossPromo && _adverts->Play(DesktopAdverts::Kind::CrossPromo, "cross_promo");
        }
        return {};
    }
    if (method == "AdsInit") {
        // With automatic messages off, the game hears of no initialisation until something else
        // emits it.
        if (_options.AutomaticMessages) {
            Emit("CASdkInitialized", "");
        }
    } else if (method == "IsInterstitialReady") {
        // Not ready while an advert of any kind plays, which agrees with Play refusing a second
        // one.
        return _services.Interstitial && !_adverts->IsPlaying();
    } else if (method == "ShowInterstitial") {
        return _services.Interstitial && _adverts->Play(DesktopAdverts::Kind::Interstitial, TextArg(args, 0));
    } else if (method == "IsRewardedCached") {
        return _services.Rewarded.has_value() && !_adverts->IsPlaying();
    } else if (method == "ShowRewarded") {
        return _services.Rewarded.has_value() &&
               _adverts->Play(DesktopAdverts::Kind::Rewarded, TextArg(args, 0));
    } else if (method == "GetBannerHeight") {
        if (!_services.Banner) {
            return std::int32_t{0};
        }
        // A positive height is remembered and used by later ShowBanner calls. Zero, a negative
        // number or another type leaves the earlier height in place, and with the banner off the
        // answer is 0 before anything is remembered.
        if (!args.empty()) {
            if (const auto* pixels = std::get_if<std::int32_t>(&args[0]); pixels && *pixels > 0) {
                _bannerHeight = *pixels;
            }
        }
        return bannerHeight();
    } else if (method == "ShowBanner") {
        if (_services.Banner) {
            // The third argument lifts the strip from its edge; missing or of another type, it
            // counts as 0. Any position text other than exactly "TOP" puts the strip at the
            // bottom.
            const auto* inset = args.size() > 2 ? std::get_if<std::int32_t>(&args[2]) : nullptr;
            _adverts->ShowBanner(TextArg(args, 0), TextArg(args, 1) == "TOP", bannerHeight(),
                                 inset ? *inset : 0);
        }
    } else if (method == "HideBanner") {
        _adverts->HideBanner();
    } else if (method == "GetLastAnrTimeInterval") {
        return _services.LastAnrSeconds;
    } else if (method == "GetLastCrashTimeInterval") {
        return _services.LastCrashSeconds;
    }
    return {};
}

// The number is given under the same lock as the push, so numbers rise in queue order. Flush
// depends on this: once number 7 is handled, 1 to 6 are handled too. It does not wait for the
// handler and may be called from within one.
void DesktopNativeHost::Emit(std::string message, std::string data) {
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back({std::move(message), std::move(data), ++_emitted});
    }
    _changed.notify_all();
}

void DesktopNativeHost::EmitLater(std::chrono::steady_clock::duration delay, std::string message,
                                  std::string data) {
    // No delay means no detour: the message goes straight to the queue and gets its number now.
    if (delay <= std::chrono::steady_clock::duration::zero()) {
        Emit(std::move(message), std::move(data));
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        Timed timed{std::chrono::steady_clock::now() + delay, std::move(message), std::move(data)};
        // After every entry due no later, so equal delays keep their order.
        const auto at = std::upper_bound(_timed.begin(), _timed.end(), timed.Due,
                                         [](auto due, const Timed& entry) { return due < entry.Due; });
        _timed.insert(at, std::move(timed));
    }
    // Wakes Run even though nothing is queued yet, because the new entry may be due sooner than
    // the one it is sleeping towards.
    _changed.notify_all();
}

// The caller holds _mutex. Entries are sorted by due time, so the loop can stop at the first one
// still in the future. They are numbered only here, so Flush does not wait for messages that are
// not yet due.
void DesktopNativeHost::QueueDue() {
    const auto now = std::chrono::steady_clock::now();
    while (!_timed.empty() && _timed.front().Due <= now) {
        _queue.push_back({std::move(_timed.front().Message), std::move(_timed.front().Data), ++_emitted});
        _timed.pop_front();
    }
}

// Not for use inside a message handler: that runs on the host's thread, which would then wait for
// itself.
void DesktopNativeHost::EmitAndWait(std::string message, std::string data) {
    Emit(std::move(message), std::move(data));
    Flush();
}

// Waits for what had been emitted by the time of the call, not for messages added afterwards.
// Since the target is fixed first, a steady stream of new messages cannot hold the caller;
// stopping the host also ends the wait.
void DesktopNativeHost::Flush() {
    std::unique_lock lock(_mutex);
    const std::uint64_t target = _emitted;
    _changed.wait(lock, [&] { return _handled >= target || _stopping; });
}

// The host's thread: moves due entries into the queue, then delivers one message per turn, or
// sleeps if there is none. The lock is held throughout except while a handler runs.
void DesktopNativeHost::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        QueueDue();
        if (_queue.empty()) {
            // Checked only with the queue empty, so stopping still lets the waiting messages out,
            // among them any that a handler adds meanwhile.
            if (_stopping) {
                return;
            }
            // Sleeps without limit when nothing is scheduled, else until the earliest entry is
            // due. A wake for any other reason is harmless, as the loop looks at everything
            // afresh.
            if (_timed.empty()) {
                _changed.wait(lock);
            } else {
                _changed.wait_until(lock, _timed.front().Due);
            }
            continue;
        }
        Pending next = std::move(_queue.front());
        _queue.pop_front();
        // The copy keeps the handler alive through the call, even if the game registers another
        // one in the meantime.
        const std::shared_ptr<INativeMessageHandler> handler = _handler;
        // Released for the call, since a handler may itself emit or call back into the host, and
        // both can take _mutex.
        lock.unlock();
        if (handler) {
            // An exception leaving a thread's function ends the program, so a failing handler
            // costs only its own message.
            try {
                handler->OnMessage(next.Message, next.Data);
            } catch (const std::exception& e) {
                Log::Write(Log::LogType::Error,
                           "tallyrun: the message " + next.Message + " failed: " + e.what());
            }
        }
        lock.lock();
        // Counted as handled even when no handler was registered or the handler threw. Otherwise a
        // Flush waiting for this number would not return.
        _handled = next.Number;
        _changed.notify_all();
    }
}

// As a phone pauses its main loop while the app goes to the background, the
// caller waits until both messages are handled (the notification plan runs
// on the host's thread meanwhile).
void DesktopNativeHost::Minimise() {
    Emit("CLApplicationStateChanged", R"({"state":"background"})");
    // Waiting for the second message covers the first, because the queue is worked through in
    // order.
    EmitAndWait("CLSessionStateChanged", nlohmann::json{{"state", "may_stop"}, {"id", _session}}.dump());
}

// Returns without waiting, unlike going to the background. The session keeps its number, so
// "merged" carries the same id that "may_stop" did.
void DesktopNativeHost::Restore() {
    Emit("CLApplicationStateChanged", R"({"state":"foreground"})");
    Emit("CLSessionStateChanged", nlohmann::json{{"state", "merged"}, {"id", _session}}.dump());
}

// A closing window goes to the background first, as a phone's app does
// before it is stopped.
void DesktopNativeHost::Quit() {
    Emit("CLApplicationStateChanged", R"({"state":"background"})");
    Emit("CLSessionStateChanged", nlohmann::json{{"state", "may_stop"}, {"id", _session}}.dump());
    // Only the last message is waited for, which is enough for all three; the game has then
    // handled "stopped" before the window goes on closing.
    EmitAndWait("CLSessionStateChanged", nlohmann::json{{"state", "stopped"}, {"id", _session}}.dump());
}

NativeValue DesktopNativeHost::CallStatic(std::string_view className, std::string_view method,
                                          std::span<const NativeArg> args) {
    return Answer(className, method, args);
}

// Knows one field, DEBUG of the app's build configuration. Anything else goes to the base version,
// which throws and names the field.
NativeValue DesktopNativeHost::GetStaticField(std::string_view className, std::string_view field) {
    if (className == std::string(AppIdentifier) + ".BuildConfig" && field == "DEBUG") {
        return _services.DebugBuild;
    }
    return INativeRuntime::GetStaticField(className, field);
}

// The order of the branches is part of the behaviour: the handler registration and the
// notifications come first, and GetModuleVersion is then answered alike for all remaining classes,
// before their own branches could see it.
NativeValue DesktopNativeHost::Answer(std::string_view className, std::string_view method,
                                      std::span<const NativeArg> args) {
    const bool automatic = _options.AutomaticMessages;
    if (className == WrapperClass && method == "SetGamehostMessageHandler") {
        // The handler is taken from the second argument and the first is ignored. A later call
        // replaces the earlier handler, and a null one leaves messages to be dropped by Run.
        if (args.size() >= 2) {
            if (const auto* handler = std::get_if<std::shared_ptr<INativeMessageHandler>>(&args[1])) {
                const std::lock_guard lock(_mutex);
                _handler = *handler;
            }
        }
        return {};
    }
    if (className == NotificationsClass) {
        return _notifications->Answer(method, args);
    }
    // The modules have no versions of their own here, so the application's stands for each.
    if (method == "GetModuleVersion") {
        return Engine::Application::version();
    }
    if (className == AnalyticsClass) {
        nlohmann::json line = {{"time", IsoNow()}, {"call", method}};
        if (method == "AnalyticsSendEvent") {
            line["event"] = TextArg(args, 0);
            nlohmann::json params = Json::ParseLimited(TextArg(args, 1));
            // Parameters that parse are logged as JSON, so they can be searched by field. Text
            // that does not parse is kept as a plain string, so the event is not lost.
            line["params"] = params.is_discarded() ? nlohmann::json(TextArg(args, 1)) : params;
        } else {
            line["args"] = ArgsToJson(args);
        }
        Log(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return {};
    }
    if (className == CrashlyticsClass || className == MetricsClass || className == ZendeskClass ||
        className == MiniGamesClass || className == StoreReviewClass) {
        return AnswerService(className, method, args);
    }
    if (className == ConsentClass) {
        // Consent is always given on the desktop. The init call answers by message, the direct
        // question by value, and the two must agree.
        if (method == "ConsentInit") {
            if (automatic) {
                Emit("CConsent", R"({"consent":true})");
            }
        } else if (method == "HasConsent") {
            return true;
        } else if (method == "GetApplies") {
            return std::int32_t{0};
        } else if (method == "SendEventWithConsentParams") {
            // These events go to the analytics log beside the ordinary ones, marked with the
            // consent they were sent under.
            Log(nlohmann::json{
                {"time", IsoNow()}, {"call", method}, {"event", TextArg(args, 0)}, {"consent", true}}
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        return {};
    }
    if (className == LifecycleClass) {
        if (method == "LifecycleInit" && automatic) {
            Emit("CLSessionStateChanged", nlohmann::json{{"state", "started"}, {"id", _session}}.dump());
        }
        // Both calls give the number LoadIds counted up for this start, the same one the session
        // messages carry as "id".
        if (method == "GetCurrentSessionId" || method == "GetCurrentSessionNs") {
            return _session;
        }
        return {};
    }
    if (className == IdClass) {
        if (method == "GetCuid") {
            return Cuid();
        }
        if (method == "SetCuid") {
            {
                // The inner block ends the lock before SaveIds, which takes _mutex again through
                // Cuid().
                const std::lock_guard lock(_mutex);
                _cuid = TextArg(args, 0);
            }
            SaveIds();
            return {};
        }
        if (method == "GetVaneAppId") {
            return std::string(AppIdentifier);
        }
        if (method == "GetInstallationId") {
            return _installationId;
        }
        if (method == "GetAdvertisingId") {
            // No adverts here: the zero id a device gives when ad tracking is off.
            return std::string("00000000-0000-0000-0000-000000000000");
        }
        return {};
    }
    if (className == ConfigClass && method == "ConfigInit") {
        if (automatic) {
            // A missing file reads as "{}" and passes as an empty configuration without a warning.
            // Text that fails to parse and JSON that is no object both end in an empty object,
            // with the cause in the log.
            auto parsed = Json::TryParseLimited(ReadJsonFile("remote_config.json"));
            nlohmann::json config = parsed ? std::move(*parsed) : nlohmann::json();
            if (!parsed || !config.is_object()) {
                // The warning names the cause: a number out of range is no
                // more a nesting fault than a text that is no object.
                Log::Write(Log::LogType::Warning,
                           "tallyrun: " + (_options.Folder / "remote_config.json").string() + " is " +
                               (parsed ? std::string("not a JSON object") : parsed.Error().message) +
                               "; the default configuration is used.");
                config = nlohmann::json::object();
            }
            // Added after the file is read, so the running version wins over a value the file may
            // hold, and the default configuration has it too.
            config["config_app_version"] = Engine::Application::version();
            // The configuration travels as text within the message, so it is written as JSON
            // twice: an object holding "a" as 1 arrives as "config" with the string {"a":1}, which
            // the receiver parses again.
            Emit("CConfigReceived", nlohmann::json{{"config", config.dump()}}.dump());
        }
        return {};
    }
    if (className == AbClass && method == "AbTestInit") {
        if (automatic) {
            // Passed on as read, without a parse here, so a malformed file reaches the game as it
            // is.
            Emit("CABTestUpdated", ReadJsonFile("ab_tests.json"));
        }
        return {};
    }
    if (className == UtilsClass) {
        if (method == "GetInstallDate") {
            return _installTimeMs;
        }
        if (method == "GetPreferredLanguages") {
            return PreferredLanguagesJson();
        }
        // No dialog is shown: the reply comes at once and carries the notifications setting as the
        // player's choice.
        if (method == "RequestNotificationPermission" && automatic) {
            Emit("CPermissionRequestResult",
                 nlohmann::json{{"permission", "android.permission.POST_NOTIFICATIONS"},
                                {"result", _services.Notifications}}
                     .dump());
        }
        if (method == "GetIsDarkMode") {
            return false;
        }
        if (method == "GetDeviceScale") {
            return 1.0F;
        }
        if (method == "GetLaunchParameters") {
            return _options.LaunchParametersJson;
        }
        if (method == "GetDeeplink") {
            // The link is copied into the result while the lock is held. Reading does not use it
            // up; it stays until ResetDeeplink.
            const std::lock_guard lock(_mutex);
            return _deeplink;
        }
        if (method == "ResetDeeplink") {
            const std::lock_guard lock(_mutex);
            _deeplink.clear();
        }
        return {};
    }
    if (className == StabilityClass && method == "GetAvailableDiskMemoryBytes") {
        // A figure from the settings takes the place of the real one, so low storage can be tried
        // out without filling a disk.
        if (_services.AvailableDiskBytes) {
            return *_services.AvailableDiskBytes;
        }
        // The overload with an error code does not throw; a folder whose disk cannot be asked
        // answers -1.
        std::error_code error;
        const fs::space_info space = fs::space(_options.Folder, error);
        return error ? std::int64_t{-1} : static_cast<std::int64_t>(space.available);
    }
    if (className == GamehostClass) {
        if (method == "isStreamMute") {
            return false;
        }
        if (method == "getStreamVolume") {
            return std::int32_t{10};
        }
        return {};
    }
    if (className == RateClass) {
        // No store to rate in: the dialog never shows.
        return method == "RateDialogShow" ? NativeValue(false) : NativeValue();
    }
    if (className == AdsClass || className == CrossPromoClass) {
        return AnswerAdverts(className, method, args);
    }
    // Every other call is accepted and answers the empty value of its type.
    return {};
}

} // namespace Corvane::Platform
