#pragma once

#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/CommonEventScreenOpenerBase.h"

#include <memory>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The framework's screen opener over one croco event: the screen rules and
// its packages' downloads and checks decide between the screen, the
// loading screen while they download, and an alert.
class CrocoQuestEventScreenOpener final : public Core::CommonEventScreenOpenerBase<CrocoQuestEvent> {
public:
    explicit CrocoQuestEventScreenOpener(std::shared_ptr<CrocoQuestEvent> ev)
        : CommonEventScreenOpenerBase(Constants::Module::EventTypeId, std::move(ev)) {}

protected:
    bool IsCanTryOpenEventScreen() override;
    bool IsHasValidationError() override { return Ev().PackagesController().ValidatorsHaveInvalid(); }
    bool IsHasCrossValidationError() override {
        return Ev().PackagesController().CrossValidatorsHaveInvalid();
    }
    Core::CommonEventDownloadInfo GetDownloadInfo() override;
    bool IsHaveSpaceToDownload() override { return Ev().PackagesController().IsHaveSpaceToDownload(); }
    void ResetFailsAndRestartDownload() override { Ev().PackagesController().RestartDownload(); }
    std::vector<Base::Subscription> SubscribeToFails(FailCallbacks downloadFail,
                                                     std::function<void()> validationFail,
                                                     std::function<void()> combinationFail) override;
    bool IsNetworkReachable() override;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
