/*
 * Deletes copies or moves them to the one name "<fullPath>.corrupt", and drops a copy's checksum
 * list along with it. File system errors are taken as error codes, so a failed step leads to a
 * fallback or a report, not an exception. SetAside turns to DeleteFile when the move fails, while
 * SetAsideFolder leaves the folder in place. IsNewDamage uses the same name as its memory of
 * damage already told.
 */
#include "storage/store/DataRemover.h"

#include "core/data/ChecksumList.h"
#include "storage/store/AnalyticEvents.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace Corvane::LocalDataStorage {

namespace {

// Compared a block at a time: a damaged copy can be as large as any file.
bool SameBytes(const std::string& left, const std::string& right) {
    std::error_code error;
    const auto leftSize = std::filesystem::file_size(left, error);
    if (error) {
        return false;
    }
    const auto rightSize = std::filesystem::file_size(right, error);
    // With no ".corrupt" file yet, the size query fails and the files count as different.
    if (error || leftSize != rightSize) {
        return false;
    }
    std::ifstream a(left, std::ios::binary);
    std::ifstream b(right, std::ios::binary);
    std::array<char, 4096> blockA{};
    std::array<char, 4096> blockB{};
    // A 5000-byte file takes two rounds: 4096 bytes, then 904 with end-of-file set, which ends the
    // loop.
    while (a && b) {
        a.read(blockA.data(), blockA.size());
        b.read(blockB.data(), blockB.size());
        if (a.gcount() != b.gcount() ||
            !std::equal(blockA.begin(), blockA.begin() + a.gcount(), blockB.begin())) {
            return false;
        }
    }
    // A stream that did not open or broke off has no eof set, so the files count as different.
    return a.eof() && b.eof();
}

} // namespace

void DataRemover::DeleteFile(const std::string& file) const {
    if (file.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    DataManagement::ChecksumList::Remove(file);
    if (error && _analytic) {
        // Built for its message only, not thrown.
        const std::filesystem::filesystem_error failure("cannot delete file", file, error);
        _analytic->SendDeleteFailure(failure.what(), file);
    }
}

void DataRemover::SetAside(const std::string& copy, const std::string& fullPath) const {
    std::error_code error;
    // Fails when a folder stands at the target, since a file cannot replace one; the copy is then
    // deleted.
    std::filesystem::rename(copy, fullPath + ".corrupt", error);
    if (error) {
        DeleteFile(copy);
        return;
    }
    DataManagement::ChecksumList::Remove(copy);
}

bool DataRemover::SetAsideFolder(const std::string& folder, const std::string& fullPath) const {
    const std::string aside = fullPath + ".corrupt";
    std::error_code error;
    // A file cannot be replaced by a folder, nor a full folder by another:
    // the older generation of damage goes first.
    std::filesystem::remove_all(aside, error);
    // Sets `error` anew, so a failed removal above matters only if it makes this move fail.
    std::filesystem::rename(folder, aside, error);
    if (error) {
        if (_analytic) {
            const std::filesystem::filesystem_error failure("cannot set aside folder", folder, error);
            _analytic->SendDeleteFailure(failure.what(), folder);
        }
        return false;
    }
    DataManagement::ChecksumList::Remove(folder);
    return true;
}

void DataRemover::DeleteFiles(const std::vector<std::string>& files) const {
    for (const std::string& file : files) {
        DeleteFile(file);
    }
}

bool DataRemover::IsNewDamage(const std::string& copy, const std::string& fullPath) const {
    const std::string aside = fullPath + ".corrupt";
    // Must come before the removal below, which destroys the bytes it compares with.
    if (SameBytes(copy, aside)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    std::filesystem::copy_file(copy, aside, std::filesystem::copy_options::overwrite_existing, error);
    // Told even when the copy could not be kept: better twice than never.
    return true;
}

} // namespace Corvane::LocalDataStorage
