#include "storage/packages/CVRDataPacker.h"

#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/json/IJsonProvider.h"
#include "core/json/JsonForm.h"
#include "storage/packages/DataUtils.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageFiles.h"
#include "storage/packages/ProcessRunner.h"

#include <algorithm>
#include <vector>

namespace Corvane::CVR {

namespace {

namespace fs = std::filesystem;

fs::path FullFolderPath(const fs::path& path) {
    auto full = fs::absolute(path).lexically_normal();
    if (!full.has_filename() && full != full.root_path()) {
        full = full.parent_path();
    }
    return full;
}

// The extension as the authoring tools see it: from the last "." of the name
// on, empty when there is none or the name ends with it.
std::string ExtensionOf(const std::string& fileName) {
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == fileName.size()) {
        return {};
    }
    return fileName.substr(dot);
}

std::string RemoveAll(std::string text, const std::string& part) {
    if (part.empty()) {
        return text;
    }
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

// The text of `path` after the root and one separator.
std::string RelativeText(const fs::path& path, const fs::path& root) {
    const std::string& full = path.native();
    const std::string& base = root.native();
    if (full.size() <= base.size()) {
        return {};
    }
    return full.substr(base.size() + (base.back() == '/' ? 0 : 1));
}

void SortedEntries(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_symlink() ? fs::is_regular_file(entry.path()) : entry.is_regular_file()) {
            files.push_back(entry.path());
        } else if (!entry.is_symlink() && entry.is_directory()) {
            // Linked folders are not followed, so a link loop cannot recurse.
            folders.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
}

} // namespace

void CVRDataPacker::AddContentFile(CvrContentData& cvrContentData) {
    cvrContentData.resources.push_back({"cvr_content", "/" + std::string(ContentFile)});
}

void CVRDataPacker::HandleDirectory(const fs::path& source, const fs::path& rootDirectory,
                                    CvrContentData& cvrContentData) {
    const fs::path folder = FullFolderPath(source);
    const fs::path root = FullFolderPath(rootDirectory);
    const bool isRoot = folder.native().size() <= root.native().size();
    CvrContentCategory category{isRoot ? std::string() : RelativeText(folder, root), 0};

    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    SortedEntries(folder, files, folders);
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        if (isRoot && fileName == ContentFile) {
            continue;
        }
        ++category.count;
        const std::string rel = RelativeText(file, root);
        const std::string extension = ExtensionOf(fileName);
        if (!extension.empty() && extension == fileName) {
            continue;
        }
        cvrContentData.resources.push_back({RemoveAll(rel, extension), "/" + rel});
    }
    cvrContentData.categories.push_back(std::move(category));
    for (const auto& sub : folders) {
        HandleDirectory(sub, root, cvrContentData);
    }
}

CVRDataPacker::CvrContentData CVRDataPacker::MakeContentData(const fs::path& dataPath) const {
    const fs::path folder = FullFolderPath(dataPath);
    CvrContentData listing;
    listing.package_name = DataUtils::GetDirectoryName(folder.string());
    listing.compress = _CompressData;
    if (!_skipContentFile) {
        AddContentFile(listing);
    }
    HandleDirectory(folder, folder, listing);
    return listing;
}

CVRDataPacker::CVRDataPacker(std::shared_ptr<const Json::IJsonProvider> jsonProvider, bool skipContentFile)
    : _jsonProvider(std::move(jsonProvider)), _skipContentFile(skipContentFile) {
    if (!_jsonProvider) {
        throw Base::ArgumentNullException("jsonProvider");
    }
}

CVRDataPacker::CVRDataPacker(bool skipContentFile) : _skipContentFile(skipContentFile) {}

PackResult CVRDataPacker::CreateCvrDataContentFileData(const fs::path& dataPath) const {
    std::error_code error;
    if (dataPath.empty() || !fs::is_directory(dataPath, error)) {
        return Base::Fail(PackFailureReason::WrongDataFolder, "Wrong CvrData Directory");
    }
    const CvrContentData listing = MakeContentData(dataPath);
    const std::string json = _jsonProvider ? _jsonProvider->ToJson(listing) : listing.ToJson();
    DataManagement::AtomicFile::WriteAllBytes(
        FullFolderPath(dataPath) / ContentFile,
        std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
    return {};
}

std::string CVRDataPacker::GetPackerScriptPath(const fs::path& contentFolderPath) {
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(contentFolderPath, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) &&
            it->path().filename().string().find(_PackerFileName) != std::string::npos) {
            files.push_back(it->path());
        }
    }
    if (files.empty()) {
        return {};
    }
    return std::min_element(files.begin(), files.end())->string();
}

PackResult CVRDataPacker::PackData(const fs::path& packerPath, const fs::path& dataPath,
                                   const fs::path& outputPath) const {
    if (PackResult listed = CreateCvrDataContentFileData(dataPath); !listed) {
        return listed;
    }
    std::error_code error;
    if (packerPath.empty() || !fs::is_directory(packerPath, error)) {
        return Base::Fail(PackFailureReason::WrongPackerFolder, "Wrong CvrPacker Directory");
    }
    const std::string packer = GetPackerScriptPath(packerPath);
    if (packer.empty()) {
        return Base::Fail(PackFailureReason::PackerNotFound, "Can't Find CvrPacker");
    }
    if (outputPath.empty()) {
        return Base::Fail(PackFailureReason::NoOutputFolder, "Output directory was not selected");
    }
    const fs::path folder = FullFolderPath(dataPath);
    // The tool refuses an output folder that does not exist; here the
    // package's folder was chosen on purpose, so it is made.
    try {
        if (outputPath.has_parent_path()) {
            Detail::CreateDirectories(outputPath.parent_path());
        }
    } catch (const IOException& folderError) {
        return Base::Fail(PackFailureReason::NoOutputFolder, folderError.Message(), std::current_exception());
    }
    const fs::path& package = outputPath;
    std::vector<std::string> arguments{"pack", folder.string(), package.string(), "--listing",
                                       (folder / ContentFile).string()};
    if (_CompressData) {
        arguments.emplace_back("--gzip");
    }
    ProcessRunner::Result result;
    try {
        result = ProcessRunner::Run(packer, arguments);
    } catch (const IOException& startError) {
        return Base::Fail(PackFailureReason::PackerFailed, startError.Message(), std::current_exception());
    }
    if (result.ExitCode != 0) {
        return Base::Fail(PackFailureReason::PackerFailed, result.Output);
    }
    return {};
}

} // namespace Corvane::CVR
