// The avatars controllers' reads of their files from arbitrary bytes: the
// module's "ModuleData" and the three saved catalogs, each with or without
// a checksum list (also arbitrary) beside it, read through the game's disk
// as the controllers do at start. No input may crash or escape as an
// exception; whatever was read or started afresh is saved, and a second
// start reads back the same state.
//
// The first byte chooses the file and whether a list is written, the next
// ones (with a list) its text; the rest is the file.

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/IAvatarsCatalogBackend.h"
#include "core/data/ChecksumList.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane;
using namespace Corvane::Avatars;
using Bytes = std::vector<std::uint8_t>;

// Asks nothing: the start's update request stays unanswered.
class SilentBackend final : public IAvatarsCatalogBackend {
public:
    void GetCatalog(AvatarType, const std::string&, bool, std::function<void(const AvatarsCatalogReply&)>,
                    std::function<void()>) override {}
    void GetAvatarsWithIds(AvatarType, const std::vector<std::uint32_t>&, bool,
                           std::function<void(const AvatarsCatalogReply&)>, std::function<void()>) override {}
    void AbortCatalogUpdating(AvatarType) override {}
    void ForceGetCatalogLastAttempt(AvatarType) override {}
    std::string CatalogUrl(AvatarType) const override { return "https://avatars.test/catalog"; }
};

const fs::path& Scratch() {
    static const fs::path path =
        fs::temp_directory_path() / ("tallyrun-fuzz-avatars-" + std::to_string(::getpid()));
    return path;
}

void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

template <class Catalog>
void StartCatalog(AvatarsDataController& data, Tallyrun::DataSave::IDiskOperations<Bytes>& disk) {
    SilentBackend backend;
    AvatarsCatalogController<Catalog> controller(data, backend, disk);
    controller.Init();
    if (const auto& held = controller.HeldCatalog()) {
        (void)controller.ProvideCdns();
        for (const auto& entry : held->models) {
            (void)controller.GetAvatarMeta(entry.avatar_id);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The controllers report through the process-wide services.
    static Core::InstalledRuntime runtime;
    Utils::ApplicationUtils::SetPersistentDirectory((Scratch() / "persistent").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
    const std::string list = (choice & 4) ? input.ConsumeRandomLengthString(64) : std::string();
    const std::string content = input.ConsumeRemainingBytesAsString();

    std::error_code ignored;
    fs::remove_all(Scratch() / "persistent", ignored);
    const fs::path saves =
        fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / AvatarsDataController::FolderName;
    const fs::path catalogs =
        fs::path(Utils::ApplicationUtils::OpsResources()) / AvatarsDataController::FolderName;
    fs::path file;
    switch (choice % 4) {
    case 0:
        file = saves / AvatarsDataController::FileName;
        break;
    case 1:
        file = catalogs / AvatarsBasicCatalogController::FileName();
        break;
    case 2:
        file = catalogs / AvatarsSpecialCatalogController::FileName();
        break;
    default:
        file = catalogs / AvatarsGeneralCatalogController::FileName();
        break;
    }
    Write(file, content);
    if (choice & 4) {
        Write(DataManagement::ChecksumList::PathOf(file), list);
    }

    using namespace Tallyrun::DataSave;
    DiskOperationsSafeDecorator<Bytes> disk(std::make_shared<FileDiskOperationsBinary>(Scratch(), nullptr));
    AvatarsDataController first(disk);
    StartCatalog<AvatarsCatalogResponseBasicModel>(first, disk);
    StartCatalog<AvatarsCatalogResponseSpecialModel>(first, disk);
    StartCatalog<AvatarsCatalogResponseGeneralModel>(first, disk);
    // What the first start holds, it saved: the next start reads the same.
    const AvatarsDataModel held = first.Data();
    AvatarsDataController second(disk);
    if (!(second.Data() == held)) {
        std::abort();
    }
    return 0;
}
