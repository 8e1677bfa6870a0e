/*
 * Stores each key's value as a few rotating copies in a folder of its own, so a read can fall back
 * to an older copy when the newest is damaged. A save overwrites a free slot or the oldest one,
 * then stamps the file as the newest; a read tries the copies from newest to oldest. The files'
 * modification times are the only record of that order. Failures while saving or deleting go to
 * analytics and are not passed to the caller.
 */
#include "platform/save/WrapperSaveHelper.h"

#include "base/Exceptions.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/data/AtomicFile.h"
#include "core/data/ChecksumList.h"
#include "core/data/RegularFile.h"
#include "core/data/SaveNotices.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Corvane::Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Source = "WrapperSaveHelper";

// Ticks are 100 ns units, hence the 1/10,000,000 ratio: 10,000,000 ticks past the Unix epoch
// become 1,000,000,000 ns. The file clock may count from another epoch, so the value goes through
// from_sys.
fs::file_time_type ToFileTime(const Core::DateTime& utc) {
    using namespace std::chrono;
    const auto sinceEpoch =
        duration<std::int64_t, std::ratio<1, 10'000'000>>(utc.Ticks() - Core::DateTime::UnixEpochTicks);
    return file_clock::from_sys(sys_time<nanoseconds>(duration_cast<nanoseconds>(sinceEpoch)));
}

std::string ErrorText(const std::exception_ptr& error) {
    return Base::ExceptionMessage(error);
}

} // namespace

// A negative count becomes 0. Slots run from 0 to the count inclusive, so a count of 2 keeps three
// copies and 0 still keeps one.
WrapperSaveHelper::WrapperSaveHelper(std::int32_t backupCount) : _backupCount(std::max(backupCount, 0)) {}

fs::path WrapperSaveHelper::Directory() {
    return fs::path(Utils::ApplicationUtils::SaveDirectory()) / Folder;
}

fs::path WrapperSaveHelper::GetDirectory(const std::string& key) const {
    return Directory() / key;
}

// With slots 0, 1 and 2 stamped 10:00, 10:20 and 10:10, slot 0 is returned and overwritten next.
// The folder is created first, so the write that follows has a place to go.
fs::path WrapperSaveHelper::GetFileNameToSave(const std::string& key) const {
    const fs::path folder = GetDirectory(key);
    fs::create_directories(folder);
    fs::path oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (std::int32_t slot = 0; slot <= _backupCount; ++slot) {
        const fs::path file = folder / (std::to_string(slot) + "." + std::string(Extension));
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(file, error);
        // Any failure to read the time counts as a free slot, which is how a slot not yet written
        // is found.
        if (error) {
            return file;
        }
        if (time < oldestTime) {
            oldestTime = time;
            oldest = file;
        }
    }
    return oldest;
}

void WrapperSaveHelper::Write(const std::string& key, std::span<const std::uint8_t> bytes) {
    try {
        const fs::path file = GetFileNameToSave(key);
        // The list lets a read pass over a copy whose bits flipped but still
        // make a plausible date.
        DataManagement::ChecksumList::WriteWithList(file, bytes, {},
                                                    DataManagement::RegularFile::Limits::SavedValue);
        // Later than every other copy, whatever the clock's resolution.
        fs::file_time_type stamp = ToFileTime(Core::CTime::UtcNow());
        // If the clock was set back, the new copy would look older than the last one and reads
        // would return the old value. With another copy at 12:00:05 and the clock at 12:00:03, the
        // stamp becomes one microsecond after 12:00:05.
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path() != file && entry.path().extension() == ".bytes") {
                stamp = std::max(stamp, entry.last_write_time() + std::chrono::microseconds(1));
            }
        }
        // Must follow the write, which sets a modification time of its own.
        fs::last_write_time(file, stamp);
    } catch (const std::exception&) {
        CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::write_exception, key,
                                            ErrorText(std::current_exception()));
    }
}

void WrapperSaveHelper::Save(const std::string& key, std::span<const std::uint8_t> bytes) {
    // An empty copy would be refused on reading as having no data, so saving nothing removes the
    // value instead; it then reads back as none, not as empty.
    if (bytes.empty()) {
        Delete(key);
        return;
    }
    Write(key, bytes);
}

void WrapperSaveHelper::Save(const std::string& key, std::string_view text) {
    Save(key, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The eight bytes go out lowest first, whatever the machine's byte order: 0x0102 is stored as 02
// 01 and six zeros. TryToReadDate puts them together in the same order.
void WrapperSaveHelper::Save(const std::string& key, const Core::DateTime& date) {
    const auto binary = static_cast<std::uint64_t>(ToBinary(date));
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(binary >> (8 * i));
    }
    Write(key, bytes);
}

void WrapperSaveHelper::Delete(const std::string& key) {
    try {
        const fs::path folder = GetDirectory(key);
        // Deleting a key that has no folder is reported like any other failure: the throw lands in
        // the catch below.
        if (!fs::is_directory(folder)) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                    "Could not find a part of the path '" + folder.string() + "'");
        }
        // The folder itself stays, so a later read finds it with no copies and returns none
        // without a damage notice.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory()) {
                // The copies' checksum lists go with them.
                fs::remove(entry.path());
            }
        }
    } catch (const std::exception&) {
        CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::write_exception, key,
                                            "Delete. " + ErrorText(std::current_exception()));
    }
}

std::optional<std::vector<std::uint8_t>> WrapperSaveHelper::TryToReadBytes(const std::string& key) {
    const fs::path folder = GetDirectory(key);
    std::error_code error;
    // No folder means no copy to read, which is not reported.
    if (!fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    struct Copy {
        fs::path Path;
        fs::file_time_type Time;
    };
    std::vector<Copy> copies;
    // A copy that was there but did not answer is damage: the player hears
    // of it once (the next save replaces it), as of the game's own files.
    bool damaged = false;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".bytes") {
                continue;
            }
            // Something with a copy's extension that is not a regular file, such as a directory,
            // counts as damage and is never opened.
            if (entry.is_regular_file()) {
                copies.push_back({entry.path(), entry.last_write_time()});
            } else {
                damaged = true;
            }
        }
    } catch (const std::exception&) {
        CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::read_exception, key,
                                            ErrorText(std::current_exception()));
        return std::nullopt;
    }
    // Newest first, so the first copy to pass the checks below is the latest usable value.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy& a, const Copy& b) { return a.Time > b.Time; });
    for (const Copy& copy : copies) {
        const std::string name = copy.Path.filename().string();
        namespace RegularFile = DataManagement::RegularFile;
        auto read = RegularFile::TryReadAll(copy.Path, RegularFile::Limits::SavedValue);
        // Each failed check reports the copy by its file name and moves on to the next older one.
        if (!read) {
            CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::read_exception, name,
                                                read.Error().message);
            damaged = true;
            continue;
        }
        std::vector<std::uint8_t> bytes = std::move(*read);
        if (bytes.empty()) {
            CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::no_data, name);
            damaged = true;
            continue;
        }
        if (!DataManagement::ChecksumList::Matches(copy.Path, bytes)) {
            CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::read_exception, name,
                                                "The copy does not match its checksum.");
            damaged = true;
            continue;
        }
        // Reached with the first good copy. If the newest failed and the second passed, the older
        // value is returned and the notice is raised; copies older than the good one are not
        // checked.
        if (damaged) {
            DataManagement::SaveNotices::FileDamaged(folder.string());
        }
        return bytes;
    }
    // Damage with no good copy left still raises the notice; an empty folder does not.
    if (damaged) {
        DataManagement::SaveNotices::FileDamaged(folder.string());
    }
    return std::nullopt;
}

std::optional<std::string> WrapperSaveHelper::TryToReadText(const std::string& key) {
    std::optional<std::vector<std::uint8_t>> bytes = TryToReadBytes(key);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<Core::DateTime> WrapperSaveHelper::TryToReadDate(const std::string& key) {
    const std::optional<std::vector<std::uint8_t>> bytes = TryToReadBytes(key);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<Core::DateTime> date;
    // Any other length cannot be a saved date. Older copies are not tried at this point, since
    // TryToReadBytes has already settled on one.
    if (bytes->size() == 8) {
        std::uint64_t binary = 0;
        for (int i = 0; i < 8; ++i) {
            // The byte is widened before the shift; as an int it could not be shifted by 32 or
            // more.
            binary |= static_cast<std::uint64_t>((*bytes)[static_cast<std::size_t>(i)]) << (8 * i);
        }
        date = Core::DateTime::TryFromBinary(static_cast<std::int64_t>(binary));
    }
    if (!date) {
        // Saved before lists were kept, and no date: the caller writes a
        // new one, which the player is told of.
        DataManagement::SaveNotices::FileDamaged(GetDirectory(key).string());
    }
    return date;
}

std::int64_t WrapperSaveHelper::ToBinary(const Core::DateTime& date) {
    return date.ToBinary();
}

Core::DateTime WrapperSaveHelper::FromBinary(std::int64_t binary) {
    return Core::DateTime::FromBinary(binary);
}

} // namespace Corvane::Platform
