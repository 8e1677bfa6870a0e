/*
 * Answers loads from files below a base folder. The read happens on the calling thread, so the
 * returned task is already complete. Failures other than cancellation are reported and give an
 * empty result instead of an exception.
 */
#include "net/content/FileResourceProvider.h"

#include "core/data/RegularFile.h"
#include "net/content/ContentReports.h"

namespace Corvane::Net::Content {

namespace {
constexpr const char* Source = "FileResourceProvider.Load";
}

FileResourceProvider::FileResourceProvider(std::filesystem::path basePath) : _basePath(std::move(basePath)) {}

Core::Tasks::Task<std::optional<LoadResult>>
FileResourceProvider::Load(const std::string& resourceName, Core::Tasks::CancellationToken token) {
    using Platform::ExceptionReason;
    namespace RegularFile = DataManagement::RegularFile;
    // Stays empty on each path but a successful read.
    std::optional<LoadResult> result;
    if (token.IsCancellationRequested()) {
        // The caller stopped: nothing to report.
    } else if (!IsSafeRelativeName(resourceName)) {
        // Checked before the path is joined, so a name such as "../x" never reaches the file
        // system.
        Report(Source, ExceptionReason::invalid_value, resourceName, "Resource name is not a relative path");
    } else if (auto bytes = RegularFile::TryReadAll(_basePath / resourceName, RegularFile::Limits::Package)) {
        result = LoadResult{std::move(bytes).Value(), resourceName};
    } else {
        // Only a missing file counts as no_file; other read failures become read_exception.
        const bool missing = bytes.Error().reason == RegularFile::ReadFailure::Missing;
        Report(Source, missing ? ExceptionReason::no_file : ExceptionReason::read_exception, resourceName,
               bytes.Error().message);
    }
    return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::move(result));
}

} // namespace Corvane::Net::Content
