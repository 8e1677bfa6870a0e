/*
 * Adapts CVR::ContentFileReader to the reader interface by handing each call the error sender kept
 * since construction. Bytes, files and text are passed straight through, while JSON is built on
 * ReadString and then parsed here.
 */
#include "net/content/CvrReader.h"

#include "core/api/NoGameErrors.h"
#include "storage/packages/ContentFileReader.h"

#include <nlohmann/json.hpp>

namespace Corvane::Net::Content {

// The substitution for a missing sender matters because the reads below dereference `_errors`
// without a check.
CvrReader::CvrReader(std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

std::optional<std::vector<std::uint8_t>> CvrReader::Read(std::span<const std::uint8_t> fileBytes,
                                                         std::string_view resName) const {
    return CVR::ContentFileReader::Read(fileBytes, resName, *_errors);
}

std::optional<std::vector<std::uint8_t>> CvrReader::Read(const std::filesystem::path& file,
                                                         std::string_view resName) const {
    return CVR::ContentFileReader::Read(file, resName, *_errors);
}

std::optional<std::string> CvrReader::ReadString(std::span<const std::uint8_t> fileBytes,
                                                 std::string_view resName) const {
    return CVR::ContentFileReader::ReadString(fileBytes, resName, *_errors);
}

std::optional<nlohmann::json> CvrReader::ReadJson(std::span<const std::uint8_t> fileBytes,
                                                  std::string_view resName, std::string_view typeName) const {
    const std::string prefix = "Cannot parse json [" + std::string(resName) + "]: ";
    const auto text = ReadString(fileBytes, resName);
    // A failed text read is reported here under `typeName` as well, with the prefix a parse
    // failure gets.
    if (!text) {
        CVR::ContentFileReader::ReportContentError(*_errors, typeName, prefix + "Value cannot be null.");
        return std::nullopt;
    }
    try {
        // Malformed or empty text throws and becomes a report plus nullopt. The text "null" is
        // valid JSON, so it returns a value holding JSON null, not nullopt.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        CVR::ContentFileReader::ReportContentError(*_errors, typeName, prefix + e.what());
        return std::nullopt;
    }
}

} // namespace Corvane::Net::Content
