#include "net/content/CvrReader.h"

#include "core/data/RegularFile.h"
#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <stdexcept>
#include <system_error>

namespace Corvane::Net::Content {

namespace {

void ReportContentError(std::string_view object, const std::string& message) {
    if (const auto sender = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        sender->SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception, object, message);
    }
}

std::optional<std::vector<std::uint8_t>> ReadResource(std::span<const std::uint8_t> bytes, std::string_view resName,
                                                      const std::string& openError) {
    try {
        CVR::SimpleCvrPackageParser parser;
        if (bytes.empty() || !parser.Initialize(bytes)) {
            throw std::runtime_error(openError);
        }
        auto resource = parser.ResourceBytes(resName);
        parser.Dispose();
        return resource;
    } catch (const std::exception& e) {
        ReportContentError(resName, "Cannot parse cvr [" + std::string(resName) + "]: " + e.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> CvrReader::Read(std::span<const std::uint8_t> fileBytes,
                                                         std::string_view resName) const {
    return ReadResource(fileBytes, resName, "Initialize returned FALSE");
}

std::optional<std::vector<std::uint8_t>> CvrReader::Read(const std::filesystem::path& file,
                                                         std::string_view resName) const {
    namespace RegularFile = DataManagement::RegularFile;
    auto bytes = RegularFile::TryReadAll(file, RegularFile::Limits::Package, RegularFile::Links::Follow);
    if (!bytes && bytes.Error().reason == RegularFile::ReadFailure::Missing) {
        return std::nullopt;
    }
    const std::string openError = "Initialize returned FALSE at \"" + file.string() + "\"";
    if (!bytes) {
        ReportContentError(resName, "Cannot parse cvr [" + std::string(resName) + "]: " + openError);
        return std::nullopt;
    }
    return ReadResource(bytes.Value(), resName, openError);
}

std::optional<std::string> CvrReader::ReadString(std::span<const std::uint8_t> fileBytes,
                                                 std::string_view resName) const {
    auto bytes = Read(fileBytes, resName);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<nlohmann::json> CvrReader::ReadJson(std::span<const std::uint8_t> fileBytes, std::string_view resName,
                                                  std::string_view typeName) const {
    const std::string prefix = "Cannot parse json [" + std::string(resName) + "]: ";
    const auto text = ReadString(fileBytes, resName);
    if (!text) {
        ReportContentError(typeName, prefix + "Value cannot be null.");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        ReportContentError(typeName, prefix + e.what());
        return std::nullopt;
    }
}

} // namespace Corvane::Net::Content
