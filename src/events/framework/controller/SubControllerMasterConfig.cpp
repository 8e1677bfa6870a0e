#include "events/framework/controller/SubControllerMasterConfig.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"

namespace Corvane::Tallyrun::Events::Core {

void SubControllerMasterConfig::Initialize(Platform::IVaneAppController& appController) {
    _sessionState = appController.SessionStateChanged().Subscribe([this](Platform::VaneSessionState state) {
        if (state == Platform::VaneSessionState::started) {
            RequestMasterConfig();
        }
    });
}

void SubControllerMasterConfig::DeleteCachedConfig() {
    _cached = nullptr;
    (void)PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::MasterConfigFile);
}

void SubControllerMasterConfig::ReadCachedConfig() {
    if (!PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::MasterConfigFile)) {
        return;
    }
    const auto bytes = PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::MasterConfigFile);
    if (!bytes) {
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
            "MasterConfig", Analytics::ExceptionReason::read_exception, PackagesUtils::MasterConfigFile,
            bytes.Error().message);
        return;
    }
    auto config = Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(*bytes);
    if (!config) {
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
            "MasterConfig", Analytics::ExceptionReason::parse_error, PackagesUtils::MasterConfigFile,
            config.Error().message);
        return;
    }
    _cached = std::make_shared<const Records::MasterConfig>(std::move(*config));
}

void SubControllerMasterConfig::AnnounceCachedConfig() {
    if (_cached) {
        Receive(_cached, true, false);
    }
}

void SubControllerMasterConfig::RequestMasterConfig() {
    if (_controller->IsEnabled() && _controller->EventsProcessor().IsAnySubEnabled()) {
        _requestAsked.Invoke();
    }
}

void SubControllerMasterConfig::Receive(std::shared_ptr<const Records::MasterConfig> config, bool isFromCache,
                                        bool isChanged) {
    _current = std::move(config);
    _received.Invoke(_current, isFromCache, isChanged);
}

} // namespace Corvane::Tallyrun::Events::Core
