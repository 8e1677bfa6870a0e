#include "storage/packages/CvrFolderPacker.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/data/RegularFile.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/PackageFiles.h"

#include <limits>
#include <unordered_map>

namespace Corvane::CVR {

std::vector<std::uint8_t> CvrFolderPacker::Pack(const std::filesystem::path& folder,
                                                const CvrContentData& listing,
                                                const std::optional<std::string>& listingText,
                                                bool compress) {
    CvrPackageWriter writer(compress);
    for (const auto& category : listing.categories) {
        if (category.count < 0 || category.count > std::numeric_limits<std::uint16_t>::max()) {
            throw Base::InvalidOperationException(
                Base::Format("The category '{0}' lists {1} files; a package category holds 0 to 65535.",
                             category.category, category.count));
        }
        writer.AddCategory(HashValue::Hash(category.category), static_cast<std::uint16_t>(category.count));
    }

    std::unordered_map<std::uint32_t, const CvrContentResource*> byHash;
    const std::string ownEntry = "/cvr_content.json";
    for (const auto& resource : listing.resources) {
        const std::uint32_t hash = HashValue::Hash(resource.name);
        const auto [it, added] = byHash.emplace(hash, &resource);
        if (!added) {
            // The second could never be read: every lookup finds the first.
            throw Base::InvalidOperationException(
                Base::Format("The resources '{0}' ({1}) and '{2}' ({3}) have the same name hash {4}.",
                             it->second->name, it->second->path, resource.name, resource.path, hash));
        }
        if (listingText && resource.path == ownEntry) {
            writer.AddResource(hash, std::span(reinterpret_cast<const std::uint8_t*>(listingText->data()),
                                               listingText->size()));
            continue;
        }
        const auto file = Detail::ResolveInside(folder, resource.path);
        if (!file) {
            throw Base::InvalidOperationException(
                Base::Format("The listed path '{0}' of resource '{1}' is outside the content folder.",
                             resource.path, resource.name));
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(*file, error)) {
            throw Base::InvalidOperationException(Base::Format(
                "The listed file '{0}' of resource '{1}' does not exist.", file->string(), resource.name));
        }
        // The package is built in memory: one resource is held to the
        // limit of a package read whole, so a huge file is refused, not read.
        writer.AddResource(hash, DataManagement::RegularFile::ReadAll(
                                     *file, DataManagement::RegularFile::Limits::Package));
    }
    return writer.Build();
}

} // namespace Corvane::CVR
