/*
 * Fetches one named resource from a package given as bytes or as a file, and reports failures to
 * the analytics sender instead of throwing them. The file overload reads the whole file and passes
 * its bytes to the same helper as the byte overload, with an error text that also names the path.
 * The helper opens a parser for that one lookup and closes it again. ReadString builds on the byte
 * overload.
 */
#include "storage/packages/ContentFileReader.h"

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/RegularFile.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <stdexcept>

namespace Corvane::CVR::ContentFileReader {

namespace {

std::optional<std::vector<std::uint8_t>>
ReadResource(std::span<const std::uint8_t> bytes, std::string_view resName, const std::string& openError,
             Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    try {
        SimpleCvrPackageParser parser;
        // Empty input and a refused package are both thrown, so they share the report in the catch
        // below.
        if (bytes.empty() || !parser.Initialize(bytes)) {
            throw std::runtime_error(openError);
        }
        // A resource the parser does not deliver comes back as none without a report, unless the
        // lookup throws.
        auto resource = parser.ResourceBytes(resName);
        parser.Dispose();
        return resource;
    } catch (const std::exception& e) {
        ReportContentError(errors, resName, "Cannot parse cvr [" + std::string(resName) + "]: " + e.what());
        return std::nullopt;
    }
}

} // namespace

void ReportContentError(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view object,
                        const std::string& message) {
    errors.SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception, object,
                             message);
}

std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> fileBytes,
                                              std::string_view resName,
                                              Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    return ReadResource(fileBytes, resName, "Initialize returned FALSE", errors);
}

std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file, std::string_view resName,
                                              Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    namespace RegularFile = DataManagement::RegularFile;
    auto bytes = RegularFile::TryReadAll(file, RegularFile::Limits::Package, RegularFile::Links::Follow);
    // A missing file is an ordinary empty answer and is not reported; other read failures are.
    if (!bytes && bytes.Error().reason == RegularFile::ReadFailure::Missing) {
        return std::nullopt;
    }
    // Built before the check because an unreadable file and an unparsable package are reported
    // with the same text.
    const std::string openError = "Initialize returned FALSE at \"" + file.string() + "\"";
    if (!bytes) {
        ReportContentError(errors, resName, "Cannot parse cvr [" + std::string(resName) + "]: " + openError);
        return std::nullopt;
    }
    return ReadResource(bytes.Value(), resName, openError, errors);
}

std::optional<std::string> ReadString(std::span<const std::uint8_t> fileBytes, std::string_view resName,
                                      Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    auto bytes = Read(fileBytes, resName, errors);
    if (!bytes) {
        return std::nullopt;
    }
    // The bytes are copied as they are, with no decoding, so zero bytes and a leading byte order
    // mark stay in the string.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace Corvane::CVR::ContentFileReader
