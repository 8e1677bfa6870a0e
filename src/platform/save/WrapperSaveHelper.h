#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// The wrapper modules' few small saved values: one folder per key under
// <save folder>/com.corvane.wrappers, holding slot files "0.bytes" to
// "<backupCount>.bytes", each a whole copy of the value. Writes go to the
// oldest slot through the core's atomic file and are stamped later than
// every other slot, so the newest copy is always the last one written even
// when two saves fall in one clock tick. Reads take the newest copy that
// holds data. Every failure is reported (module "wrapper", source
// "WrapperSaveHelper"), never thrown. Main thread; no locking.
class WrapperSaveHelper {
public:
    static constexpr std::string_view Folder = "com.corvane.wrappers";
    static constexpr std::string_view Extension = "bytes";

    explicit WrapperSaveHelper(std::int32_t backupCount);

    // An empty value deletes the key instead.
    void Save(const std::string& key, std::span<const std::uint8_t> bytes);
    void Save(const std::string& key, std::string_view text);
    void Save(const std::string& key, const Core::DateTime& date);
    // Deletes every file of the key's folder; the folder stays.
    void Delete(const std::string& key);

    std::optional<std::vector<std::uint8_t>> TryToReadBytes(const std::string& key);
    std::optional<std::string> TryToReadText(const std::string& key);
    // Only an 8-byte copy is a date.
    std::optional<Core::DateTime> TryToReadDate(const std::string& key);

    // <save folder>/com.corvane.wrappers; the save folder is read when asked.
    static std::filesystem::path Directory();
    std::filesystem::path GetDirectory(const std::string& key) const;
    // Creates the key's folder when missing; the first missing slot, else
    // the oldest (on equal times the lower).
    std::filesystem::path GetFileNameToSave(const std::string& key) const;

    // The 8-byte binary form of a date: kind in the top two bits, ticks
    // (of the UTC instant, for a local date) in the low 62.
    static std::int64_t ToBinary(const Core::DateTime& date);
    static Core::DateTime FromBinary(std::int64_t binary);

private:
    void Write(const std::string& key, std::span<const std::uint8_t> bytes);

    std::int32_t _backupCount;
};

} // namespace Corvane::Platform
