#pragma once

#include "core/log/Logging.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/common/CommonEventPackagesController.h"
#include "events/framework/common/CommonEventScreenOpenerBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The screen opener of a module whose event answers its own screen rules
// (`ScreenRefusal()`: why not, or none) and holds a framework packages
// controller (`PackagesController()`): its downloads and checks decide
// between the screen, the loading screen and an alert. A refusal is logged
// under `moduleName`.
template <class T> class CommonEventScreenOpener final : public CommonEventScreenOpenerBase<T> {
public:
    using Opener = CommonEventScreenOpenerBase<T>;

    CommonEventScreenOpener(std::uint32_t eventTypeId, std::shared_ptr<T> ev, std::string moduleName)
        : Opener(eventTypeId, std::move(ev)), _moduleName(std::move(moduleName)) {}

protected:
    bool IsCanTryOpenEventScreen() override {
        if (const auto refusal = this->Ev().ScreenRefusal()) {
            Log::Write(Log::LogType::Log, _moduleName + ": no screen for event " +
                                              std::to_string(this->Ev().EventId()) + ": " +
                                              std::string(*refusal));
            return false;
        }
        return true;
    }
    bool IsHasValidationError() override { return Packages().ValidatorsHaveInvalid(); }
    bool IsHasCrossValidationError() override { return Packages().CrossValidatorsHaveInvalid(); }
    CommonEventDownloadInfo GetDownloadInfo() override {
        const CommonEventPackagesController& packages = Packages();
        return {packages.DownloadHasOfflineError(), packages.DownloadHasSpaceError(),
                packages.DownloadHasOtherError(), packages.IsAllDownloadRequestFinished()};
    }
    bool IsHaveSpaceToDownload() override { return Packages().IsHaveSpaceToDownload(); }
    void ResetFailsAndRestartDownload() override { Packages().RestartDownload(); }
    std::vector<Base::Subscription> SubscribeToFails(typename Opener::FailCallbacks downloadFail,
                                                     std::function<void()> validationFail,
                                                     std::function<void()> combinationFail) override {
        CommonEventPackagesController& packages = Packages();
        std::vector<Base::Subscription> subscriptions;
        subscriptions.push_back(packages.DownloadFailReceived().Subscribe(std::move(downloadFail)));
        subscriptions.push_back(packages.ValidationFailReceived().Subscribe(std::move(validationFail)));
        subscriptions.push_back(packages.CrossValidationFailReceived().Subscribe(std::move(combinationFail)));
        return subscriptions;
    }
    bool IsNetworkReachable() override { return Corvane::Utils::ApplicationUtils::IsInternetConnection(); }

private:
    CommonEventPackagesController& Packages() { return this->Ev().PackagesController(); }

    std::string _moduleName;
};

// A module's openers, one per event id, made at an event's first use and
// told when it is terminated (`EventTerminated()`); a new instance under
// the same id gets a new opener, and openers of terminated events go once
// none of them waits. Main thread.
template <class T> class CommonEventScreenOpeners {
public:
    using Opener = CommonEventScreenOpener<T>;

    CommonEventScreenOpeners(std::uint32_t eventTypeId, std::string moduleName)
        : _eventTypeId(eventTypeId), _moduleName(std::move(moduleName)) {}

    Opener& For(const std::shared_ptr<T>& ev) {
        std::erase_if(_openers, [](const auto& entry) {
            return entry.second->Opener.Ev().IsTerminated() && !entry.second->Opener.IsWaitOnLoadingScreen();
        });
        auto& held = _openers[ev->EventId()];
        if (!held || &held->Opener.Ev() != ev.get()) {
            held = std::make_unique<Held>(_eventTypeId, ev, _moduleName);
            held->Terminated =
                ev->EventTerminated().Subscribe([opener = &held->Opener] { opener->OnTerminated(); });
        }
        return held->Opener;
    }

private:
    struct Held {
        Held(std::uint32_t eventTypeId, std::shared_ptr<T> ev, std::string moduleName)
            : Opener(eventTypeId, std::move(ev), std::move(moduleName)) {}
        CommonEventScreenOpener<T> Opener;
        Base::Subscription Terminated;
    };

    std::uint32_t _eventTypeId;
    std::string _moduleName;
    std::map<std::uint32_t, std::unique_ptr<Held>> _openers;
};

} // namespace Corvane::Tallyrun::Events::Core
