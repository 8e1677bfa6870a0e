/*
 * Builds the test doubles' worth of plumbing that the record tests share: byte and hex helpers, a
 * bounded dispatcher loop and the two save stacks over a temporary folder. Text and binary values
 * take separate disks, but both disks post to one queue and report to one error recorder and one
 * failure sink. Since writes are queued, code that looks at the folder itself has to wait for the
 * queue first.
 */
#include "RecordsTestSupport.h"

#include "core/data/ChecksumList.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <algorithm>
#include <cstdio>

namespace Corvane::Tallyrun::Testing {

using namespace DataSave;

Bytes Hex(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    Bytes bytes;
    // Takes two digits at a time, so a lone last digit is dropped: "01 0" gives {0x01}.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const Bytes& bytes) {
    std::string text;
    // Two digits, a blank and the terminator fill the four characters exactly.
    char pair[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X ", b);
        text += pair;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

Bytes PackageOf(const std::string& name, const std::string& text) {
    CVR::CvrPackageWriter writer(false);
    const Bytes bytes(text.begin(), text.end());
    writer.AddResource(CVR::HashValue::Hash(name), bytes);
    return writer.Build();
}

// Checks `done` before each drain, so finished work costs 0 drains. A result equal to `frames` can
// also mean it gave up; ask `done` again to tell.
int RunFrames(const std::function<bool()>& done, int frames) {
    int drains = 0;
    while (!done() && drains < frames) {
        Core::GamehostMainThreadDispatcher::Drain();
        ++drains;
    }
    return drains;
}

SaveStacks::SaveStacks(DataManagement::AtomicFile::WriteOptions writeOptions,
                       std::shared_ptr<const IStorageInfoProvider> storageInfo)
    : Queue(std::make_shared<SaveWriteQueue>()),
      Json(std::make_shared<JsonProviderTallyrun>(Errors.Shared())) {
    auto textFiles = std::make_shared<FileDiskOperationsString>(Dir.Path(), storageInfo, writeOptions);
    auto textDisk = std::make_shared<QueuedDiskOperations<std::string>>(
        std::make_shared<DiskOperationsSafeDecorator<std::string>>(textFiles, Errors.Shared(), Failures),
        Queue);
    Text = std::make_shared<DataProvider<std::string>>(Json, textDisk, Errors.Shared());

    auto binaryFiles = std::make_shared<FileDiskOperationsBinary>(Dir.Path(), storageInfo, writeOptions);
    auto binaryDisk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(binaryFiles, Errors.Shared(), Failures), Queue);
    Binary = std::make_shared<DataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), binaryDisk,
                                                   Errors.Shared());
    // Shares binaryDisk with Binary, so a test can look through Binary at the files this provider
    // writes.
    BinaryBackup = std::make_shared<BackupDataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(),
                                                               binaryDisk, Errors.Shared());
}

SaveStacks::~SaveStacks() {
    // Queued jobs still write below Dir and report to Errors, so they must end before the members
    // are destroyed.
    Queue->WaitForAll();
}

std::vector<std::string> SaveStacks::Files() const {
    Queue->WaitForAll();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir.Path())) {
        const std::string name = entry.path().filename().string();
        // Both conditions must hold, so other hidden files, such as leftovers of a failed write,
        // still show up.
        const bool checksums = name.front() == '.' && name.ends_with(DataManagement::ChecksumList::Suffix);
        if (entry.is_regular_file() && !checksums) {
            files.push_back(std::filesystem::relative(entry.path(), Dir.Path()).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Corvane::Tallyrun::Testing
