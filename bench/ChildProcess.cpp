/*
 * Forks a child that sends its measurements through a pipe as raw doubles, which the parent
 * collects before reaping the child.
 */
#include "ChildProcess.h"

#include "core/runtime/Runtime.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Corvane::Bench {

std::vector<double> MeasureInChild(const std::function<std::vector<double>()>& measure, std::size_t count) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::vector<double> seconds;
        {
            // This scope ends the runtime before the result is sent, because _exit below runs no
            // destructors.
            const Core::InstalledRuntime runtime;
            seconds = measure();
        }
        const auto bytes = static_cast<ssize_t>(seconds.size() * sizeof(double));
        const bool written = ::write(pipeEnds[1], seconds.data(), static_cast<std::size_t>(bytes)) == bytes;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::vector<double> seconds(count);
    const auto expected = static_cast<ssize_t>(seconds.size() * sizeof(double));
    ssize_t got = 0;
    // A pipe read may return only part of the data, so the bytes are gathered piece by piece.
    while (got < expected) {
        const ssize_t n = ::read(pipeEnds[0], reinterpret_cast<char*>(seconds.data()) + got,
                                 static_cast<std::size_t>(expected - got));
        // Zero means every write end is closed, the parent's own included, so a child that dies
        // early cannot leave this loop waiting.
        if (n <= 0) {
            break;
        }
        got += n;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // With a count of 8, 64 bytes must arrive; a child whose measure returned nothing leaves got
    // at 0.
    return got == expected ? seconds : std::vector<double>{};
}

} // namespace Corvane::Bench
