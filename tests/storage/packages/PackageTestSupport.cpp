/*
 * Builds package bytes by hand and watches what readers leave behind. RawPackage::Build writes
 * header, category table, resource table and data in that order, low byte first, without checking
 * that they agree. LogRecorder puts its own sink in place of the package log sink and gives the
 * old one back at its end, so nested recorders must end in reverse order.
 */
#include "PackageTestSupport.h"

#include <utility>

namespace PackageTests {

namespace {

void PutU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

} // namespace

Bytes RawPackage::Build() const {
    Bytes out;
    PutU16(out, Magic);
    PutU16(out, Version);
    out.push_back(DataType);
    // A negative count means unset. The field has 64 bits so that 0xFFFFFFFF can still be stated
    // as a count.
    PutU32(out, static_cast<std::uint32_t>(CategoriesCount >= 0 ? CategoriesCount
                                                                : std::int64_t(Categories.size())));
    PutU32(out,
           static_cast<std::uint32_t>(ResourcesCount >= 0 ? ResourcesCount : std::int64_t(Resources.size())));
    for (const auto& [hash, count] : Categories) {
        PutU32(out, hash);
        PutU16(out, count);
    }
    for (const auto& resource : Resources) {
        PutU32(out, resource.Hash);
        PutU32(out, resource.Offset);
        PutU32(out, resource.Length);
    }
    out.insert(out.end(), Data.begin(), Data.end());
    return out;
}

Bytes WorkedPackage() {
    return {0xE4, 0x07, 0xE8, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x93,
            0x47, 0x1E, 0x25, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x78, 0x79, 0x7A};
}

LogRecorder::LogRecorder() {
    _previous = Corvane::CVR::SetPackageLogSink(
        [this](const std::exception& error) { _messages.emplace_back(error.what()); });
}

LogRecorder::~LogRecorder() {
    Corvane::CVR::SetPackageLogSink(std::move(_previous));
}

std::vector<std::string> LogRecorder::Take() {
    return std::exchange(_messages, {});
}

int OpenFileCount() {
    int count = 0;
    // The iterator's own descriptor is counted too, so compare two calls rather than trust the
    // absolute number.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

} // namespace PackageTests
