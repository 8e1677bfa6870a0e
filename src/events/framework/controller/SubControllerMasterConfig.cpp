/*
 * Takes each server answer through a chain of checks, and only an answer that passes them all
 * replaces the current config, is saved and is announced as changed. Requests start at session
 * start or on a caller's demand, leave through the network sub-controller and come back to
 * OnMasterConfigReceived. The saved copy takes two steps: ReadCachedMasterConfig sets it without a
 * word, and RequestCachedMasterConfig announces it later, so listeners can subscribe in between.
 * All paths share _current, an immutable object that listeners may hold on to after it is
 * replaced.
 */
#include "events/framework/controller/SubControllerMasterConfig.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

namespace {

using Analytics::ExceptionReason;
namespace Report = Analytics::EventsCoreAnalytics;

// Names the source in reports about the saved file; reports about a server answer give its address
// instead.
constexpr const char* FileSource = PackagesUtils::MasterConfigFile;
constexpr const char* SubjectConfig = "config";
constexpr const char* SubjectCachedConfig = "cached_config";

// The framework's record checks over the whole config: the config and
// each of its events.
bool PassesRecordChecks(const Records::MasterConfig* config) {
    // The config's own check comes first, so a null or broken config stops here before Content is
    // read. A config with no events passes, as all_of is true for an empty list.
    return Records::MasterConfigExt::IsValid(config) &&
           std::ranges::all_of(config->Content, [](const Records::MasterConfigEvent& event) {
               return static_cast<bool>(Records::MasterConfigEventExt::IsValid(&event));
           });
}

} // namespace

void SubControllerMasterConfig::Initialize(Platform::IVaneAppController& appController) {
    _sessionState = appController.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState state) { OnSessionStateChanged(state); });
}

void SubControllerMasterConfig::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state == Platform::VaneSessionState::started) {
        RequestMasterConfig();
    }
}

void SubControllerMasterConfig::RemoveCachedMasterConfig() {
    (void)PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::MasterConfigFile);
}

void SubControllerMasterConfig::ReadCachedMasterConfig() {
    // Filled from inside the callback, whose own result can only say whether the bytes decoded.
    std::optional<Records::MasterConfig> config;
    const auto read = PathFilesUtils::TryReadMirroredDownloadable(
        PackagesUtils::MasterConfigFile, [&config](std::span<const std::uint8_t> bytes) {
            auto decoded = Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(bytes);
            if (!decoded) {
                return false;
            }
            // Set only after a full decode, so bytes that fail leave config empty and the test at
            // the end sees it.
            config = std::move(*decoded);
            return true;
        });
    if (!read) {
        Report::GameHandledExceptionInternal(FileSource, ExceptionReason::read_exception, SubjectCachedConfig,
                                             read.Error().message);
        return;
    }
    // Damage is reported but does not end the read: usable content may still have come from the
    // good copy.
    if (read->FileDamage != DataManagement::CheckedSaveFile::Damage::None) {
        Report::DamagedCachedFile(FileSource, SubjectCachedConfig, read->FileDamage, read->Message,
                                  read->FromGoodCopy);
    }
    // Without content or a decoded config, _current keeps its value. The rule checks are not run
    // here, so a cached config can hold failing events; OnMasterConfigReceived tests for that
    // before it defends the current config.
    if (read->Content && config) {
        _current = std::make_shared<const Records::MasterConfig>(std::move(*config));
    }
}

void SubControllerMasterConfig::RequestCachedMasterConfig() {
    if (_current) {
        _received.Invoke(_current, true, false);
    }
}

void SubControllerMasterConfig::RequestMasterConfig() {
    if (!_controller->IsEnabled()) {
        return;
    }
    _controller->Network().RequestMasterConfig(
        [this](const LiveOpsAnswer& answer) { OnMasterConfigReceived(answer); });
}

void SubControllerMasterConfig::SaveMasterConfig(std::span<const std::uint8_t> bytes) {
    // A failed write undoes nothing in memory: the caller has already made the config current and
    // still announces it.
    if (const auto saved =
            PathFilesUtils::TrySaveMirroredDownloadable(PackagesUtils::MasterConfigFile, bytes);
        !saved) {
        Report::GameHandledExceptionInternal(FileSource, ExceptionReason::write_exception, SubjectConfig,
                                             saved.Error().message);
    }
}

void SubControllerMasterConfig::OnMasterConfigReceived(const LiveOpsAnswer& answer) {
    if (!answer.Success) {
        Report::DownloadError(SubjectConfig, answer.Reason, answer.Error, answer.Url);
        return;
    }
    auto parsed = Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(answer.Data);
    if (!parsed) {
        // On a successful download answer.Error carries the response code, so a 200 with an
        // unreadable body is reported as "response code: 200. parse exception: ...".
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::parse_error, SubjectConfig,
                                             "response code: " + answer.Error +
                                                 ". parse exception: " + parsed.Error().message);
        return;
    }
    auto config = std::make_shared<const Records::MasterConfig>(std::move(*parsed));
    // Looks at the config as a whole; failing events are weighed in the next step, against what is
    // held now.
    if (const auto valid = Records::MasterConfigExt::IsValid(config.get()); !valid) {
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::invalid_value, SubjectConfig,
                                             valid.Error().message);
        return;
    }
    // Refuses the new config only when there is something better to keep. With no current config,
    // or one that has failing events itself, an answer with one bad event among three is still
    // taken, and the events processor later skips just that event.
    if (_current && PassesRecordChecks(_current.get()) && !PassesRecordChecks(config.get())) {
        // Damaged on the way yet still decoding: the cached config the
        // running events stand on stays.
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::invalid_value, SubjectConfig,
                                             "an event fails its checks; the cached config stays");
        return;
    }
    if (!config->Success) {
        Report::DownloadError(SubjectConfig, "Backend", BackendErrorsMessage(config->Errors), answer.Url);
        return;
    }
    // The old object stays current and the file is not rewritten, but listeners still hear that an
    // answer came, with the changed flag false.
    if (_current && Records::MasterConfigExt::IsEquals(_current.get(), config.get())) {
        _received.Invoke(_current, false, false);
        return;
    }
    // Set before the announcement, because listeners may read CurrentMasterConfig while they
    // handle it, as the events processor does when it resends events.
    _current = config;
    SaveMasterConfig(answer.Data);
    _received.Invoke(_current, false, true);
}

// Skips the checks, the comparison and the saving: the flags are passed on as given, and a null
// config would become current and be announced too.
void SubControllerMasterConfig::Receive(std::shared_ptr<const Records::MasterConfig> config, bool isFromCache,
                                        bool isChanged) {
    _current = std::move(config);
    _received.Invoke(_current, isFromCache, isChanged);
}

} // namespace Corvane::Tallyrun::Events::Core
