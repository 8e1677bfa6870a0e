#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/common/CommonEventPackageFileController.h"
#include "events/framework/common/ICommonEventPackageValidator.h"
#include "session/api/platform/IVaneUtils.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The packages of one event instance: drives their downloads, gathers the
// failures into flags that are never cleared for the controller's life,
// runs the module's validators once validation is allowed and answers
// whether everything is downloaded, valid and fits on the disk. One file
// controller per package type; of two packages of one type the first is
// used. The door and the device utilities (may be null) must outlive it.
// Main thread.
class CommonEventPackagesController {
public:
    using Package = Records::MasterConfigEventPackage;
    using PackageType = Records::EventPackageType;
    using Validators = std::map<PackageType, std::shared_ptr<ICommonEventPackageValidator>>;
    using CrossValidators =
        std::vector<std::pair<std::shared_ptr<ICommonEventCrossValidator>, std::vector<PackageType>>>;

    CommonEventPackagesController() = default;
    CommonEventPackagesController(const CommonEventPackagesController&) = delete;
    CommonEventPackagesController& operator=(const CommonEventPackagesController&) = delete;
    virtual ~CommonEventPackagesController() = default;

    void Initialize(ICommonEventPackages& packages, const Analytics::AnalyticsEventMeta& analyticsEventMeta,
                    std::span<const Package> originalPackages, std::span<const Package> updatePackages,
                    Validators validators, std::optional<CrossValidators> crossValidators,
                    Platform::IVaneUtils* vaneUtils);

    void StartDownload();
    void ForceRunLastAttempt();
    void StopDownload();
    void RestartDownload();
    bool IsAllDownloadRequestFinished() const;
    bool IsAllDownloaded() const;
    // The missing main packages' sizes, summed in 64 bits, against the free bytes.
    bool IsHaveSpaceToDownload() const;
    CommonEventPackageFileController* GetPackageFileController(PackageType type) const;
    std::shared_ptr<ICommonEventPackageValidator> GetPackageValidator(PackageType type) const;
    std::optional<CrossValidators> GetCrossValidators() const { return _crossValidators; }
    // An empty list cancels and removes every pending update.
    void SetNewUpdates(std::span<const Package> updatePackages);
    void AllowValidations();
    bool IsAllValid() const;

    bool DownloadHasOfflineError() const { return _downloadHasOfflineError; }
    bool DownloadHasSpaceError() const { return _downloadHasSpaceError; }
    bool DownloadHasOtherError() const { return _downloadHasOtherError; }
    bool ValidatorsHaveInvalid() const { return _validatorsHaveInvalid; }
    bool CrossValidatorsHaveInvalid() const { return _crossValidatorsHaveInvalid; }

    Base::Event<PackageType>& PackageDownloaded() { return _packageDownloaded; }
    Base::Event<PackageCallbackReason>& DownloadFailReceived() { return _downloadFailReceived; }
    Base::Event<PackageCallbackReason>& DownloadAttemptFailReceived() { return _downloadAttemptFailReceived; }
    Base::Event<>& ValidationFailReceived() { return _validationFailReceived; }
    Base::Event<>& CrossValidationFailReceived() { return _crossValidationFailReceived; }

private:
    void TryValidateAll();
    void TryValidatePackage(PackageType type);
    void TryCrossValidateAll();
    void OnPackageDownloaded(PackageType type);
    void OnDownloadProblemReceived(PackageCallbackReason reason);

    std::map<PackageType, std::unique_ptr<CommonEventPackageFileController>> _filesControllers;
    Validators _validators;
    std::optional<CrossValidators> _crossValidators;
    Platform::IVaneUtils* _vaneUtils = nullptr;
    bool _isValidationAllowed = false;
    bool _downloadHasOfflineError = false;
    bool _downloadHasSpaceError = false;
    bool _downloadHasOtherError = false;
    bool _validatorsHaveInvalid = false;
    bool _crossValidatorsHaveInvalid = false;
    Base::Event<PackageType> _packageDownloaded;
    Base::Event<PackageCallbackReason> _downloadFailReceived;
    Base::Event<PackageCallbackReason> _downloadAttemptFailReceived;
    Base::Event<> _validationFailReceived;
    Base::Event<> _crossValidationFailReceived;
    std::vector<Base::Subscription> _failSubscriptions;
};

} // namespace Corvane::Tallyrun::Events::Core
