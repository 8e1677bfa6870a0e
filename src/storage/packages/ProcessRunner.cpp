#include "storage/packages/ProcessRunner.h"

#include "storage/packages/PackageErrors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Corvane::CVR {

namespace {

class Pipe {
public:
    Pipe() {
        if (pipe2(_fds, O_CLOEXEC) != 0) {
            const int error = errno;
            throw IOException(std::string("Could not make a pipe: ") + std::strerror(error));
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return _fds[0]; }
    int WriteEnd() const { return _fds[1]; }
    void CloseRead() { Close(_fds[0]); }
    void CloseWrite() { Close(_fds[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
    int _fds[2] = {-1, -1};
};

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

} // namespace

ProcessRunner::Result ProcessRunner::Run(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments) {
    Pipe output;
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), output.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.Get(), output.WriteEnd(), STDERR_FILENO);
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> argvText;
    argvText.reserve(arguments.size() + 1);
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
    if (rc != 0) {
        throw IOException("Could not start '" + program.string() + "': " + std::strerror(rc));
    }
    output.CloseWrite();

    Result result;
    char buffer[4096];
    while (true) {
        const ssize_t got = read(output.ReadEnd(), buffer, sizeof buffer);
        if (got > 0) {
            result.Output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            const int error = errno;
            throw IOException(std::string("Could not wait for the packer: ") + std::strerror(error));
        }
    }
    if (WIFEXITED(status)) {
        result.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.ExitCode = 128 + WTERMSIG(status);
    }
    return result;
}

} // namespace Corvane::CVR
