#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::LocalDataStorage {

// The free-space query that the writer and the write-failure report share.
// It asks the file system directly on the calling thread (any thread), so a
// failed write on a worker never waits for the main thread to learn how much
// room is left.
class Disk {
public:
    // Free bytes for a path (a folder that exists, or a file in one); none
    // when the figure cannot be had.
    using Query = std::function<std::optional<std::int64_t>(const std::string& path)>;

    // Without a query, std::filesystem::space of the nearest existing folder.
    explicit Disk(Query query = {});

    std::optional<std::int64_t> GetAvailableBytes(const std::string& path) const;

    // The default query.
    static std::optional<std::int64_t> FileSystemAvailableBytes(const std::string& path);

private:
    Query _query;
};

} // namespace Corvane::LocalDataStorage
