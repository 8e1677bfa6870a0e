#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Named resources of the game's content packages (.cvr), for its loaders. A
// package that cannot be read is reported as a "content_file" game data
// error (mode 1, converting_exception, the resource's name) and gives none;
// a resource the package does not hold, or a file that does not exist, gives
// none unreported. Reports go to `errors`. Nothing is kept between calls.
namespace Corvane::CVR::ContentFileReader {

std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> fileBytes,
                                              std::string_view resName,
                                              Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file, std::string_view resName,
                                              Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);
// The resource as UTF-8 text; none where Read gives none.
std::optional<std::string> ReadString(std::span<const std::uint8_t> fileBytes, std::string_view resName,
                                      Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

// The "content_file" report of a package or its resource that cannot be used.
void ReportContentError(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view object,
                        const std::string& message);

} // namespace Corvane::CVR::ContentFileReader
