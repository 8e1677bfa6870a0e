/*
 * Runs one content update outside the game and reports how it ended. RunContentUpdate points the
 * global folders and server settings at the given paths, builds the network, data, cache and
 * resource manager, and starts the update. StepUntil then supplies the frames that the game's loop
 * would, while event handlers note success, errors and failed packs in local variables. The
 * outcome is worked out from those variables once the stepping has ended.
 */
#include "daily_challenge/tools/DailyChallengeUpdate.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeSettings.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"
#include "net/CNetwork.h"
#include "net/ServerSettings.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "net/install/NetInstall.h"
#include "platform/api/NoAbTests.h"
#include "platform/api/NoVaneApp.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

namespace {

namespace fs = std::filesystem;

// The player's id from the desktop host's ids file, read only; empty
// without one.
std::string ReadCuid(const fs::path& ids) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(ids, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    if (!text) {
        return {};
    }
    const nlohmann::json read = Json::ParseLimited(*text);
    // On a constant value the library's operator[] requires the key to exist, so contains is asked
    // first. A "cuid" that is a number gives an empty id, not an exception.
    return read.is_object() && read.contains("cuid") && read["cuid"].is_string()
               ? read["cuid"].get<std::string>()
               : std::string();
}

// The request headers' device values, as the game's headers provider reads
// them from the engine.
class ToolDevice final : public CGAS::IRequestsHeadersProvider {
public:
    // Keeps a plain pointer and does not own the controller, which must outlive this object. The
    // ids are asked for on each call, so a later change in the controller shows up here.
    explicit ToolDevice(Corvane::Platform::IVaneAppController& app) : _app(&app) {}
    std::string CAID() const override { return _app->Caid(); }
    std::string CUID() const override { return _app->Cuid(); }
    std::int32_t RAM() const override { return Engine::Application::systemMemorySize(); }
    // A fixed value, like the locale and the status below, whatever machine the tool runs on.
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return Engine::Application::version(); }
    std::string ScreenResolution() const override {
        return std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height());
    }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return "published"; }

private:
    Corvane::Platform::IVaneAppController* _app;
};

// Frames at the pace of the wall clock, as the game's loop runs them,
// until `done` holds; false after `limit` of wall time.
template <class Done> bool StepUntil(Engine::Gamehost& host, Done done, std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    // The steady clock is unaffected when the system time is changed, so neither the limit nor the
    // frame times can jump.
    const auto deadline = Clock::now() + limit;
    auto last = Clock::now();
    // The condition is tested before the deadline, so one that already holds returns true without
    // a single step, even if the time has run out.
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        // Keeps the loop from spinning and holds it to at most about 200 frames a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        // The step gets the time that really passed, in seconds: 5 ms becomes 0.005. As `now` is
        // taken before the step, the time the step itself needs is counted in the next frame.
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return true;
}

} // namespace

UpdateOutcome RunContentUpdate(const fs::path& dataDir, const fs::path& assets, std::ostream& err) {
    const fs::path persistent = dataDir / "persistent";
    Utils::ApplicationUtils::SetPersistentDirectory(persistent.string());
    // Must precede GetLink below, which looks the link up in the installed server settings.
    Net::Install(Net::ServerSettingsInstallDeps{assets, persistent, nullptr});
    const DailyChallengeSettings settings = DailyChallengeSettings::Read(assets);
    const std::optional<std::string> endpoint = Net::ServerSettings::GetLink(settings.ServerLink);

    Engine::Gamehost host;
    Net::CNetwork network;
    DailyChallengeDataProvider provider;
    DailyChallengeDataController data(settings, provider);
    // The controller is initialized before the cache and the manager are built on it.
    data.Initialize();
    DailyChallengeCacheManager cache(data);
    Platform::NoVaneApp app;
    app.SetCuid(ReadCuid(dataDir / "native" / "ids.json"));
    Platform::NoAbTests ab;
    const ToolDevice device(app);
    DailyChallengeBackendApi api({settings, network, app, ab, device});
    DailyChallengeResourceManager manager(
        {settings, data, cache, api, endpoint, Engine::Application::version(),
         DailyChallengeLocalContentSettings::Read(assets), assets, [] { return true; }, nullptr});
    bool updated = false;
    std::shared_ptr<Core::IFallbackData> failure;
    int packsFailed = 0;
    // The subscriptions are made before StartUpdate, so an event raised during that call is not
    // lost. They are also declared after the variables their handlers capture by reference, so
    // they are destroyed before them.
    const Base::Subscription onUpdated = manager.ContentUpdated().Subscribe([&] { updated = true; });
    const Base::Subscription onError = manager.DownloadError().Subscribe(
        [&](PopupReason, const std::shared_ptr<Core::IFallbackData>& error) {
            // Keeps the latest error that is present; an event without one leaves the earlier
            // error in place.
            failure = error ? error : failure;
        });
    const Base::Subscription onPack =
        manager.CvrDownloaded().Subscribe([&](const DailyChallengeBackendFileModel& file, bool saved) {
            if (!saved) {
                ++packsFailed;
                err << "tallyrun-dc: pack " << file.FileId << " (" << file.Url
                    << ") could not be downloaded\n";
            }
        });
    manager.StartUpdate();
    const auto idle = [&] { return network.RequestsInProcessNow() == 0 && network.WaitingCount() == 0; };
    // An event alone is not enough, since requests or pack downloads may still be under way. The
    // wait ends only when an update or an error was noted, the network is idle and the manager has
    // stopped downloading.
    const bool ended = StepUntil(
        host, [&] { return (updated || failure) && idle() && !manager.IsDownloading(); },
        std::chrono::seconds(300));
    // The packs a completed catalogue asks for are queued a frame later.
    StepUntil(
        host, [&, frames = 0]() mutable { return idle() && ++frames > 10; }, std::chrono::seconds(300));
    // Only the first wait decides this. The second one ends at its eleventh idle check, because
    // `frames` grows only while the network is idle, which gives newly queued packs time to start.
    if (!ended) {
        err << "tallyrun-dc: the content update did not end within 5 minutes\n";
        return UpdateOutcome::Failed;
    }
    // Tested before the update flag and the pack count, because without a link there is no service
    // whose answer could be judged.
    if (!endpoint || endpoint->empty()) {
        return UpdateOutcome::ShippedOnly;
    }
    if (!updated) {
        err << "tallyrun-dc: the content service at " << *endpoint << " gave no usable catalogue ("
            << (failure ? failure->ToString() : std::string("no answer")) << ")\n";
        return UpdateOutcome::Failed;
    }
    // One pack that could not be saved is enough for a failed outcome, even though the catalogue
    // itself arrived.
    return packsFailed == 0 ? UpdateOutcome::Updated : UpdateOutcome::Failed;
}

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
