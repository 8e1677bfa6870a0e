#pragma once

#include "base/Result.h"
#include "storage/packages/CvrContentData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Json {
class IJsonProvider;
} // namespace Corvane::Json

namespace Corvane::CVR {

enum class PackFailureReason {
    WrongDataFolder,
    WrongPackerFolder,
    PackerNotFound,
    NoOutputFolder,
    PackerFailed
};
using PackResult = Base::Result<void, PackFailureReason>;

// The authoring side of packages: writes a content folder's listing
// ("cvr_content.json") and runs the packing tool (tallyrun-cvr) on folder and
// listing. Nothing in the shipped game calls it.
class CVRDataPacker {
public:
    using CvrContentData = CVR::CvrContentData;
    using CvrContentCategory = CVR::CvrContentCategory;
    using CvrContentResource = CVR::CvrContentResource;

    static constexpr std::string_view ContentFile = "cvr_content.json";
    static constexpr bool _CompressData = true;
    // The packing tool is the first file of the packer folder whose name
    // contains this.
    static constexpr std::string_view _PackerFileName = "tallyrun-cvr";

    // The listing's text comes from `jsonProvider`; a null provider throws
    // ArgumentNullException("jsonProvider").
    explicit CVRDataPacker(std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                           bool skipContentFile = false);
    // Writes the listing with the library's own JSON writer.
    explicit CVRDataPacker(bool skipContentFile = false);

    // Writes the listing of the content folder `dataPath` into it, replacing
    // an earlier one. Fails with "Wrong CvrData Directory" when `dataPath` is
    // not a folder. Folders that cannot be listed and a listing that cannot
    // be written throw.
    PackResult CreateCvrDataContentFileData(const std::filesystem::path& dataPath) const;

    // Writes the listing, then runs the packing tool found in `packerPath` to
    // write the package file `outputPath`, compressed, making its folder when
    // missing. Succeeds when the tool exits with 0; otherwise the
    // failure's message is the tool's whole output, or "Wrong CvrPacker
    // Directory", "Can't Find CvrPacker" or "Output directory was not
    // selected".
    PackResult PackData(const std::filesystem::path& packerPath, const std::filesystem::path& dataPath,
                        const std::filesystem::path& outputPath) const;

    // The first file (in name order) of the folder whose name contains
    // _PackerFileName; empty when none.
    static std::string GetPackerScriptPath(const std::filesystem::path& contentFolderPath);

    // The listing of a content folder as CreateCvrDataContentFileData writes
    // it, made in memory. `dataPath` must be a folder.
    CvrContentData MakeContentData(const std::filesystem::path& dataPath) const;

    // Appends the listing's own entry ("cvr_content", "/cvr_content.json").
    static void AddContentFile(CvrContentData& cvrContentData);
    // Appends the categories and resources of `source` and, recursively, its
    // subfolders (files and folders in name order, so listings are the same
    // on every machine). `rootDirectory` is the content folder's full path.
    static void HandleDirectory(const std::filesystem::path& source,
                                const std::filesystem::path& rootDirectory, CvrContentData& cvrContentData);

private:
    std::shared_ptr<const Json::IJsonProvider> _jsonProvider;
    bool _skipContentFile;
};

} // namespace Corvane::CVR
