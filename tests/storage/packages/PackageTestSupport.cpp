#include "PackageTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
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

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes RawPackage::Build() const {
    Bytes out;
    PutU16(out, Magic);
    PutU16(out, Version);
    out.push_back(DataType);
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

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallyrun-cvr-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relative, std::string_view content) const {
    const auto path = _path / relative;
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path, ToBytes(content));
    return path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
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
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

} // namespace PackageTests
