/*
 * Answers loads from the shipped assets folder, reading on the calling thread and returning a
 * finished task. Nothing is reported: a cancelled load, a refused name and a failed read all look
 * the same to the caller.
 */
#include "net/content/StreamingAssetsFileProvider.h"

#include "core/data/RegularFile.h"
#include "net/content/ContentReports.h"

namespace Corvane::Net::Content {

StreamingAssetsFileProvider::StreamingAssetsFileProvider(std::filesystem::path assets)
    : _assets(std::move(assets)) {}

Core::Tasks::Task<std::optional<LoadResult>>
StreamingAssetsFileProvider::Load(const std::string& resourceName, Core::Tasks::CancellationToken token) {
    std::optional<LoadResult> result;
    // The name test comes before the join, so that ".." or an absolute name cannot lead outside
    // the assets folder.
    if (!token.IsCancellationRequested() && IsSafeRelativeName(resourceName)) {
        namespace RegularFile = DataManagement::RegularFile;
        // Shipped files may be linked into place (a build tree's assets).
        if (auto bytes = RegularFile::TryReadAll(_assets / resourceName, RegularFile::Limits::Package,
                                                 RegularFile::Links::Follow)) {
            result = LoadResult{std::move(bytes).Value(), resourceName};
        }
    }
    return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::move(result));
}

} // namespace Corvane::Net::Content
