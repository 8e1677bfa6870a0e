/*
 * Finds which of a module's container kinds a file holds and hands the bytes to that kind's
 * reader. The payload type picks the candidates, and then the path or the description block
 * settles whether the file belongs to the module. A dump with no record means the reader refused
 * the bytes, while an empty optional means no kind fitted.
 */
#include "tools/events/ModuleRecordDump.h"

#include <algorithm>
#include <exception>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

// Where the header keeps the payload type and the description's length.
constexpr std::size_t PayloadAt = 1;
constexpr std::size_t DescriptionLengthAt = 9;

// Low byte first, so 0x2C 0x01 gives 300. The caller has to make sure that at + 1 lies inside
// bytes.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool HasDescription(std::span<const std::uint8_t> bytes, const std::vector<std::uint8_t>& description) {
    const std::size_t at = ModuleRecordDetail::DescriptionAt;
    // The size test comes first: it puts the end of bytes past offset 19, so the length at 9 and
    // 10 can be read.
    if (bytes.size() < at + description.size() || U16(bytes, DescriptionLengthAt) != description.size()) {
        return false;
    }
    return std::ranges::equal(bytes.subspan(at, description.size()), description);
}

} // namespace

// The reader fails only with the format's own errors, all std::exception.
std::string ModuleRecordDetail::MessageOf(const std::exception_ptr& error, const std::string& fallback) {
    // Rethrowing a null exception_ptr is undefined behaviour, so that case has to leave here.
    if (!error) {
        return fallback;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::optional<ModuleDump> DumpModuleRecord(const std::string& path, std::span<const std::uint8_t> bytes,
                                           std::string_view moduleFolder,
                                           const std::vector<ContainerKind>& kinds) {
    if (bytes.size() < PayloadAt + 2) {
        return std::nullopt;
    }
    const std::uint16_t payload = U16(bytes, PayloadAt);
    const bool inFolder = path.find(moduleFolder) != std::string::npos;
    for (const ContainerKind& kind : kinds) {
        // Inside the folder the payload type alone decides, so if two kinds shared a type the
        // earlier one in the list would win.
        if (kind.PayloadType == payload && (inFolder || HasDescription(bytes, kind.Description))) {
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools
