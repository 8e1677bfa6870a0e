#pragma once

#include "storage/packages/ReadStream.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Corvane::CVR {

// A stream over a file opened for reading; the file is closed when the
// stream is destroyed.
class FileReadStream final : public ReadStream {
public:
    // Throws IOException naming the path and the system's reason when the
    // file cannot be opened (missing, a folder, no permission).
    static std::unique_ptr<FileReadStream> Open(const std::filesystem::path& path);

    std::int64_t Length() const override { return _length; }
    std::int64_t Position() const override { return _position; }
    void SetPosition(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    FileReadStream(std::unique_ptr<std::FILE, FileCloser> file, std::int64_t length)
        : _file(std::move(file)), _length(length) {}

    std::unique_ptr<std::FILE, FileCloser> _file;
    std::int64_t _length = 0;
    std::int64_t _position = 0;
};

} // namespace Corvane::CVR
