#pragma once

#include <unistd.h>
#include <utility>

namespace Corvane::DataManagement {

// Owns one POSIX file descriptor and closes it when it goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : _fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other._fd, -1));
        }
        return *this;
    }
    ~UniqueFd() { Reset(); }

    bool Valid() const { return _fd >= 0; }
    int Get() const { return _fd; }
    // Gives up ownership without closing.
    int Release() { return std::exchange(_fd, -1); }
    void Reset(int fd = -1) {
        if (_fd >= 0) {
            ::close(_fd);
        }
        _fd = fd;
    }

private:
    int _fd = -1;
};

} // namespace Corvane::DataManagement
