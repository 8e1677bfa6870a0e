/*
 * Brings the installed balance package in line with the wanted one. It picks a target name, stops
 * early if that package is already in place, clears old files, then downloads, checks and writes
 * the new package and stores its name. Failures are reported or lead back to the shipped package.
 */
#include "records/settings/GameBalanceUpdater.h"

#include "core/api/NoGameErrors.h"
#include "core/data/AtomicFile.h"
#include "core/data/CoreDataValues.h"
#include "records/settings/PlainName.h"
#include "storage/packages/PackageCheck.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::GameBalanceUpdater {
namespace {

using namespace GameBalanceConstants;

// The extended parameters win over the remote version, and their name is used as it is, without
// adding ".cvr". Otherwise version 7 gives "7.cvr"; an unloaded configuration or a missing value
// gives -1 and so no target.
std::optional<std::string> TargetName(Platform::IConfigController& config,
                                      const Economy::IExtendedParamsProvider& params) {
    if (params.GetIsNewFieldEnabled()) {
        return params.GetNewFieldBalance();
    }
    const std::int32_t version =
        config.IsConfigLoaded() ? config.GetConfigValue(GameBalanceVersionContentKey, -1) : -1;
    if (version == -1) {
        return std::nullopt;
    }
    return std::to_string(version) + ".cvr";
}

void DeleteOldFiles(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors,
                    const GameBalanceFolders& folders) {
    for (const auto& path : folders.OldFileSavePaths()) {
        // A fresh code for each path, so a failure on one file neither stops nor marks the next. A
        // file that does not exist is no error.
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            std::filesystem::remove(path, error);
        }
        if (error) {
            ReportException(errors, error.message(), path.string());
        }
    }
}

// Removes the folder with its contents and makes it again, since the package is written into it
// next. A failure is reported but does not stop the caller.
void EmptyFolder(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors,
                 const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!error) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        ReportException(errors, error.message(), folder.string());
    }
}

} // namespace

// Takes the message before the object, while the sender wants the object first; the two are both
// strings, so the compiler would not notice a swap.
void ReportException(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view message,
                     std::string_view obj) {
    errors.SendGameHandledException("GameBalanceUpdater", Platform::ExceptionReason::write_exception, obj,
                                    message);
}

// The parameters are taken by value because the coroutine uses them after it resumes from the
// download, when references to the caller's objects might be dangling.
Core::Tasks::Task<>
UpdateGameBalance(std::shared_ptr<Net::IResourceProvider> webResourceProvider,
                  std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                  std::shared_ptr<Platform::IConfigController> configController,
                  std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
                  GameBalanceFolders folders,
                  std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors) {
    errors = Platform::NoGameErrors::Or(std::move(errors));
    const std::optional<std::string> target = TargetName(*configController, *extendedParamsProvider);
    // The name becomes part of a file path and of the request, so it is checked before anything is
    // deleted or loaded.
    if (target && !IsPlainFileName(*target)) {
        ReportException(*errors, "Refused a balance package name that is not a plain file name", *target);
        co_return;
    }
    const std::string stored = dataProvider->GetValue<std::string>(GameBalanceVersionKey, std::string());
    std::error_code error;
    // A matching stored name is not enough: the file may be gone, and then it is downloaded again.
    // The shipped package needs no such check, as it does not lie in this folder.
    if (target && stored == *target &&
        (*target == DefaultGameBalanceCvr ||
         std::filesystem::is_regular_file(folders.FolderSavePath() / *target, error))) {
        co_return;
    }
    DeleteOldFiles(*errors, folders);
    // Without a target only the old files are cleaned up; the installed package and its stored
    // name stay.
    if (!target) {
        co_return;
    }
    if (*target == DefaultGameBalanceCvr) {
        EmptyFolder(*errors, folders.FolderSavePath());
        co_return;
    }

    const std::optional<Net::LoadResult> result =
        co_await webResourceProvider->Load(std::string(ContentUrl) + "/" + *target, {});
    if (!result || result->Data.empty()) {
        // The provider has reported the failure; the next load uses the
        // shipped package.
        dataProvider->SetValue<std::string>(GameBalanceVersionKey, DefaultGameBalanceCvr);
        co_return;
    }
    // A reply that is no package would replace the installed balance with
    // the built-in defaults at every start; the installed one (or the
    // shipped one) stays, and the next online start asks again.
    if (const std::optional<std::string> fault = CVR::FindPackageFault(result->Data)) {
        ReportException(*errors, "The downloaded balance is dropped: " + *fault, *target);
        co_return;
    }
    // Waits until the download has passed its check, so a failed or damaged reply does not cost
    // the player the installed package.
    EmptyFolder(*errors, folders.FolderSavePath());
    const std::filesystem::path file = folders.FolderSavePath() / *target;
    try {
        DataManagement::AtomicFile::WriteAllBytes(file, result->Data);
    } catch (const std::exception& failure) {
        ReportException(*errors, failure.what(), file.string());
        co_return;
    }
    // Stored only after the write has succeeded; the next run compares this name with its target
    // and can stop early.
    dataProvider->SetValue<std::string>(GameBalanceVersionKey, *target);
}

} // namespace Corvane::Tallyrun::GameBalanceUpdater
