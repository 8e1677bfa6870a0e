#include "events/framework/common/CommonEventPackagesController.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

void CommonEventPackagesController::Initialize(ICommonEventPackages& packages,
                                               const Analytics::AnalyticsEventMeta& analyticsEventMeta,
                                               std::span<const Package> originalPackages,
                                               std::span<const Package> updatePackages, Validators validators,
                                               std::optional<CrossValidators> crossValidators,
                                               Platform::IVaneUtils* vaneUtils) {
    _validators = std::move(validators);
    _crossValidators = std::move(crossValidators);
    _vaneUtils = vaneUtils;
    for (const Package& package : originalPackages) {
        const auto type = static_cast<PackageType>(package.PackageType);
        if (_filesControllers.contains(type)) {
            continue;
        }
        const auto update = std::ranges::find(updatePackages, package.PackageType, &Package::PackageType);
        auto controller = std::make_unique<CommonEventPackageFileController>(
            package, update == updatePackages.end() ? std::nullopt : std::optional<Package>(*update),
            packages, analyticsEventMeta);
        controller->Initialize(
            [] {}, [this, type] { OnPackageDownloaded(type); },
            [this](PackageCallbackReason reason) { OnDownloadProblemReceived(reason); },
            [this](PackageCallbackReason reason) { _downloadAttemptFailReceived.Invoke(reason); });
        _filesControllers.emplace(type, std::move(controller));
    }
    for (const auto& [type, validator] : _validators) {
        _failSubscriptions.push_back(validator->Fail().Subscribe([this] {
            _validatorsHaveInvalid = true;
            _validationFailReceived.Invoke();
        }));
    }
    if (_crossValidators) {
        for (const auto& [validator, types] : *_crossValidators) {
            _failSubscriptions.push_back(validator->Fail().Subscribe([this] {
                _crossValidatorsHaveInvalid = true;
                _crossValidationFailReceived.Invoke();
            }));
        }
    }
}

void CommonEventPackagesController::StartDownload() {
    for (const auto& [type, controller] : _filesControllers) {
        controller->StartDownload();
    }
}

void CommonEventPackagesController::ForceRunLastAttempt() {
    for (const auto& [type, controller] : _filesControllers) {
        controller->ForceRunLastAttempt();
    }
}

void CommonEventPackagesController::StopDownload() {
    for (const auto& [type, controller] : _filesControllers) {
        controller->StopDownload();
    }
}

void CommonEventPackagesController::RestartDownload() {
    for (const auto& [type, controller] : _filesControllers) {
        controller->RestartDownload();
    }
}

bool CommonEventPackagesController::IsAllDownloadRequestFinished() const {
    return std::ranges::all_of(_filesControllers,
                               [](const auto& entry) { return entry.second->IsDownloadRequestFinished(); });
}

bool CommonEventPackagesController::IsAllDownloaded() const {
    return std::ranges::all_of(_filesControllers,
                               [](const auto& entry) { return entry.second->IsDownloaded(); });
}

bool CommonEventPackagesController::IsHaveSpaceToDownload() const {
    if (!_vaneUtils) {
        return true;
    }
    std::int64_t needed = 0;
    for (const auto& [type, controller] : _filesControllers) {
        if (!controller->IsDownloaded()) {
            needed += controller->MainPackage().SizeBytes;
        }
    }
    return _vaneUtils->GetAvailableDiskMemoryBytes() >= needed;
}

CommonEventPackageFileController*
CommonEventPackagesController::GetPackageFileController(PackageType type) const {
    const auto it = _filesControllers.find(type);
    return it == _filesControllers.end() ? nullptr : it->second.get();
}

std::shared_ptr<ICommonEventPackageValidator>
CommonEventPackagesController::GetPackageValidator(PackageType type) const {
    const auto it = _validators.find(type);
    return it == _validators.end() ? nullptr : it->second;
}

void CommonEventPackagesController::SetNewUpdates(std::span<const Package> updatePackages) {
    for (const auto& [type, controller] : _filesControllers) {
        const auto update =
            std::ranges::find(updatePackages, static_cast<std::uint32_t>(type), &Package::PackageType);
        controller->StartDownloadUpdates(update == updatePackages.end() ? std::nullopt
                                                                        : std::optional<Package>(*update));
    }
}

void CommonEventPackagesController::AllowValidations() {
    _isValidationAllowed = true;
    TryValidateAll();
}

bool CommonEventPackagesController::IsAllValid() const {
    const bool packagesValid =
        std::ranges::all_of(_validators, [](const auto& entry) { return entry.second->IsPackageValid(); });
    const bool crossValid =
        !_crossValidators ||
        std::ranges::all_of(*_crossValidators, [](const auto& entry) { return entry.first->IsValid(); });
    return packagesValid && crossValid;
}

void CommonEventPackagesController::TryValidateAll() {
    bool anyValid = false;
    for (const auto& [type, validator] : _validators) {
        const CommonEventPackageFileController* controller = GetPackageFileController(type);
        if (controller && controller->IsDownloaded() && !validator->IsPackageValidated()) {
            validator->Validate();
            anyValid = anyValid || validator->IsPackageValid();
        }
    }
    if (anyValid) {
        TryCrossValidateAll();
    }
}

void CommonEventPackagesController::TryValidatePackage(PackageType type) {
    const auto validator = GetPackageValidator(type);
    if (validator && !validator->IsPackageValidated()) {
        validator->Validate();
        if (validator->IsPackageValid()) {
            TryCrossValidateAll();
        }
    }
}

void CommonEventPackagesController::TryCrossValidateAll() {
    if (!_crossValidators) {
        return;
    }
    for (const auto& [crossValidator, types] : *_crossValidators) {
        if (crossValidator->IsValidated()) {
            continue;
        }
        const bool ready = std::ranges::all_of(types, [this](PackageType type) {
            const auto validator = GetPackageValidator(type);
            return validator && validator->IsPackageValid();
        });
        if (ready) {
            crossValidator->Validate();
        }
    }
}

void CommonEventPackagesController::OnPackageDownloaded(PackageType type) {
    _packageDownloaded.Invoke(type);
    if (_isValidationAllowed) {
        TryValidatePackage(type);
    }
}

void CommonEventPackagesController::OnDownloadProblemReceived(PackageCallbackReason reason) {
    switch (reason) {
    case PackageCallbackReason::NoSpace:
        _downloadHasSpaceError = true;
        break;
    case PackageCallbackReason::NoInternet:
        _downloadHasOfflineError = true;
        break;
    default:
        _downloadHasOtherError = true;
        break;
    }
    _downloadFailReceived.Invoke(reason);
}

} // namespace Corvane::Tallyrun::Events::Core
