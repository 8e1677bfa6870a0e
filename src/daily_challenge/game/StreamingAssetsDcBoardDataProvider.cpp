/*
 * Turns a date into the board shipped for that day, in a task that is already finished.
 * GetBoardData wraps ReadBoard, which goes from the date to a path and a resource name, then from
 * the package's bytes to the resource's text and on to a board object. Every failure on that way
 * ends in a null board. A file that cannot be read or parsed passes through Report first, while an
 * absent file, an empty file and an empty resource stay silent.
 */
#include "daily_challenge/game/StreamingAssetsDcBoardDataProvider.h"

#include "base/Exceptions.h"
#include "board/format/CustomLevelBoardData.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/RegularFile.h"
#include "daily_challenge/game/DcLevels.h"
#include "storage/packages/CVRPackageParser.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;
namespace RegularFile = DataManagement::RegularFile;

StreamingAssetsDcBoardDataProvider::StreamingAssetsDcBoardDataProvider(
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errorSender,
    const fs::path& shippedFiles)
    : _errors(std::move(errorSender)), _boardDataDirectoryPath(shippedFiles / "board_data") {
    // Tests the member, because the parameter is already null once it has been moved from.
    if (!_errors) {
        throw Base::ArgumentNullException("errorSender");
    }
}

Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>
StreamingAssetsDcBoardDataProvider::GetBoardData(const Core::DateTime& date) {
    return Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>::FromResult(ReadBoard(date));
}

std::shared_ptr<Gameplay::IBoardData>
StreamingAssetsDcBoardDataProvider::ReadBoard(const Core::DateTime& date) const {
    // For 7 March 2024 this is board_data/dc_2024_03.cvr and the resource "7": the month is padded
    // to two digits, the day is not.
    const fs::path path = _boardDataDirectoryPath / DcLevels::BoardPackName(date);
    const std::string resource = std::to_string(date.Day());

    auto read = RegularFile::TryReadAll(path, RegularFile::Limits::Package, RegularFile::Links::Follow);
    if (!read) {
        // Most months ship no boards: only a file that is there and cannot be
        // read is worth a report.
        if (read.Error().reason != RegularFile::ReadFailure::Missing) {
            Report("ReadCvrBytesAndroid: " + read.Error().message);
        }
        return nullptr;
    }
    const std::vector<std::uint8_t>& bytes = *read;
    if (bytes.empty()) {
        return nullptr;
    }
    std::string text;
    try {
        CVR::CVRPackageParser parser;
        if (!parser.Initialize(std::span<const std::uint8_t>(bytes))) {
            // Thrown only to reach the handler below, so that a refused package, a missing day and
            // an exception from the parser share one report and one null return.
            throw std::runtime_error("Initialize returned FALSE at \"" + path.string() + "\"");
        }
        auto found = parser.TryGetResourceString(resource);
        if (!found) {
            throw std::runtime_error("Failed to parse " + resource + " from " + path.string() + ": NULL");
        }
        text = std::move(*found);
    } catch (const std::exception& error) {
        Report(std::string("Cannot parse cvr: ") + error.what());
        return nullptr;
    }
    if (text.empty()) {
        return nullptr;
    }
    // The text is handed on as it was stored; no Base64 is decoded here, so bad Base64 is not
    // noticed at this point.
    return std::make_shared<Gameplay::CustomLevelBoardData>(std::move(text));
}

void StreamingAssetsDcBoardDataProvider::Report(const std::string& message) const {
    _errors->SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception,
                               "StreamingAssetsDcBoardDataProvider", message);
}

} // namespace Corvane::Tallyrun::DailyChallenge
