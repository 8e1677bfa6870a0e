/*
 * Gives the data tests repeatable noise bytes and a way to run an outside program by fork and
 * exec, with its standard streams tied to files.
 */
#include "core/data/TestFiles.h"

#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace Corvane::Tests {

Bytes NoiseBytes(std::size_t count, std::uint32_t seed) {
    // The standard fixes this engine's output, so a seed gives the same bytes on any platform.
    std::mt19937 engine(seed);
    Bytes bytes(count);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(engine());
    }
    return bytes;
}

namespace {
void RedirectOrDie(const std::filesystem::path& file, int flags, int target) {
    if (file.empty()) {
        return;
    }
    const int fd = open(file.c_str(), flags, 0644);
    if (fd < 0 || dup2(fd, target) < 0) {
        // This runs in the forked child, where _exit skips the exit handlers and stream buffers
        // copied from the test process.
        _exit(127);
    }
    close(fd);
}
} // namespace

int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile,
               const std::filesystem::path& stdoutFile) {
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        RedirectOrDie(stdinFile, O_RDONLY, STDIN_FILENO);
        RedirectOrDie(stdoutFile, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        execvp(args[0], args.data());
        // Reached only when execvp fails.
        _exit(127);
    }
    int status = 0;
    // A child ended by a signal has no exit status and also gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace Corvane::Tests
