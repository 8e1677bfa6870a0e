#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/api/IBoardDataProvider.h"

#include <filesystem>
#include <memory>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

namespace Corvane::Tallyrun::DailyChallenge {

// The fixed boards shipped with the game: one package a month,
// "board_data/dc_YYYY_MM.cvr" under the shipped files, whose resource named by
// the day ("7") holds the day's board as Base64 text. A month without a file
// has no boards; a file that does not read, or lacks the day, is reported as
// daily-challenge content and gives no board, so the day's stages are
// generated. The task is finished when it is returned.
class StreamingAssetsDcBoardDataProvider final : public IBoardDataProvider<Core::DateTime> {
public:
    // A null `errorSender` throws ArgumentNullException("errorSender").
    StreamingAssetsDcBoardDataProvider(
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errorSender,
        const std::filesystem::path& shippedFiles);

    Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>
    GetBoardData(const Core::DateTime& date) override;

    const std::filesystem::path& BoardDataDirectoryPath() const { return _boardDataDirectoryPath; }

private:
    std::shared_ptr<Gameplay::IBoardData> ReadBoard(const Core::DateTime& date) const;
    void Report(const std::string& message) const;

    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    std::filesystem::path _boardDataDirectoryPath;
};

} // namespace Corvane::Tallyrun::DailyChallenge
