#pragma once

#include "events/tools/BookRecordsJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A module's containers that share payload types with other modules': a
// file is one of them when its payload type matches and its description
// block is exactly the one the module writes, or when it lies under the
// module's folder (then a damaged one still names the module's reader error).
namespace Corvane::Tallyrun::Events::Tools::DescribedRecords {

using Bytes = std::span<const std::uint8_t>;

// Where the header keeps the payload type and the description's length.
inline constexpr std::size_t PayloadAt = 1;
inline constexpr std::size_t DescriptionLengthAt = 9;
inline constexpr std::size_t DescriptionAt = 19;

inline std::uint16_t U16(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The reader fails only with the format's own errors, all std::exception.
inline std::string MessageOf(const std::exception_ptr& error, const std::string& fallback) {
    if (!error) {
        return fallback;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

inline bool HasDescription(Bytes bytes, const std::vector<std::uint8_t>& description) {
    if (bytes.size() < DescriptionAt + description.size() || U16(bytes, DescriptionLengthAt) != description.size()) {
        return false;
    }
    return std::ranges::equal(bytes.subspan(DescriptionAt, description.size()), description);
}

template <class T> std::optional<BookDump> TryDump(bool inModuleFolder, Bytes bytes) {
    using Container = Serialization::GeneratedContainer<T>;
    if (U16(bytes, PayloadAt) != Serialization::ContainerTraits<T>::ContainerId ||
        !(inModuleFolder || HasDescription(bytes, Container::Info().Description()))) {
        return std::nullopt;
    }
    auto read = Container::DeserializeContainerSafe(bytes);
    if (!read) {
        return BookDump{std::nullopt, MessageOf(read.Error().exception, read.Error().message)};
    }
    return BookDump{DumpedRecord{Serialization::RecordTraits<T>::Name, Serialization::ToJson(*read)}, {}};
}

// The first of Roots the bytes are; none when they are none of them.
template <class... Roots>
std::optional<BookDump> Dump(std::string_view moduleFolder, const std::string& path, Bytes bytes) {
    if (bytes.size() < PayloadAt + 2) {
        return std::nullopt;
    }
    const bool inModuleFolder = path.find(moduleFolder) != std::string::npos;
    std::optional<BookDump> found;
    (void)((found = TryDump<Roots>(inModuleFolder, bytes)).has_value() || ...);
    return found;
}

} // namespace Corvane::Tallyrun::Events::Tools::DescribedRecords
