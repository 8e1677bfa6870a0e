/*
 * Answers the framework opener's questions about one croco event by asking the event and its
 * packages controller. It adds no state of its own, so each answer reflects the moment of the
 * call.
 */
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenOpener.h"

#include "core/log/Logging.h"
#include "core/utils/ApplicationUtils.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

bool CrocoQuestEventScreenOpener::IsCanTryOpenEventScreen() {
    // An empty result means the screen may open. The caller receives only a bool, so the reason is
    // logged here.
    if (const auto refusal = Ev().ScreenRefusal()) {
        Log::Write(Log::LogType::Log, "croco quest: no screen for event " + std::to_string(Ev().EventId()) +
                                          ": " + std::string(*refusal));
        return false;
    }
    return true;
}

Core::CommonEventDownloadInfo CrocoQuestEventScreenOpener::GetDownloadInfo() {
    const auto& packages = Ev().PackagesController();
    // The values are matched by position, so their order must follow the fields of
    // CommonEventDownloadInfo.
    return {packages.DownloadHasOfflineError(), packages.DownloadHasSpaceError(),
            packages.DownloadHasOtherError(), packages.IsAllDownloadRequestFinished()};
}

std::vector<Base::Subscription> CrocoQuestEventScreenOpener::SubscribeToFails(
    FailCallbacks downloadFail, std::function<void()> validationFail, std::function<void()> combinationFail) {
    auto& packages = Ev().PackagesController();
    std::vector<Base::Subscription> subscriptions;
    // Each callback gets its own signal, and the caller receives the subscriptions in the order
    // download, validation, cross-validation.
    subscriptions.push_back(packages.DownloadFailReceived().Subscribe(std::move(downloadFail)));
    subscriptions.push_back(packages.ValidationFailReceived().Subscribe(std::move(validationFail)));
    subscriptions.push_back(packages.CrossValidationFailReceived().Subscribe(std::move(combinationFail)));
    return subscriptions;
}

bool CrocoQuestEventScreenOpener::IsNetworkReachable() {
    return Corvane::Utils::ApplicationUtils::IsInternetConnection();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
