/*
 * Starts the running test program again with fork and execve, leaving the parent the read end of a
 * pipe and passing the child the write end's number in an environment variable.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

extern char** environ;

namespace Corvane::Tests {

ChildProcess StartSelfAsChild(const std::vector<std::pair<std::string, std::string>>& variables,
                              const std::string& pipeVariable) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    // Everything the child needs is built before fork: only exec follows it.
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : variables) {
        entries.push_back(name + "=" + value);
    }
    // The number means the same in the child, since a descriptor made by plain pipe stays open
    // across exec.
    entries.push_back(pipeVariable + "=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    // These pointers lead into the strings of `entries`, so nothing may be added to it from here
    // on.
    for (std::string& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::execve(self, argv, envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(fds[0]);
        return {};
    }
    // The caller now owns both the process to wait for and the descriptor to close.
    return {pid, fds[0]};
}

} // namespace Corvane::Tests
