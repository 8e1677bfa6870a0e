/*
 * Forks and executes a program with input from /dev/null and its output and error sent to two
 * files in a temporary folder. The parent waits for the child before it reads the files back, so a
 * program that prints a lot can't stall on a full pipe. The folder goes when RunProgram returns.
 */
#include "support/Program.h"

#include "support/TempFiles.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Corvane::Tests {
namespace {

void RedirectOrDie(const std::filesystem::path& path, int flags, int fd) {
    const int opened = ::open(path.c_str(), flags, 0600);
    if (opened < 0 || ::dup2(opened, fd) < 0) {
        ::_exit(126);
    }
    ::close(opened);
}

} // namespace

ProgramOutcome RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& workingDir) {
    const TempDirectory temp;
    const auto outFile = temp / "out";
    const auto errFile = temp / "err";
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) {
        raw.push_back(a.data());
    }
    // execv needs a null pointer after the last argument. The pointers lead into `argv`, so its
    // strings must stay unchanged from here on.
    raw.push_back(nullptr);
    ProgramOutcome outcome;
    const pid_t pid = ::fork();
    if (pid < 0) {
        return outcome;
    }
    if (pid == 0) {
        RedirectOrDie("/dev/null", O_RDONLY, STDIN_FILENO);
        RedirectOrDie(outFile, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        RedirectOrDie(errFile, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) {
            ::_exit(126);
        }
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    int status = 0;
    // A failed redirect or chdir arrives here as 126, a failed execv as 127.
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        outcome.ExitCode = WEXITSTATUS(status);
    }
    outcome.Out = ReadFileText(outFile);
    outcome.Err = ReadFileText(errFile);
    return outcome;
}

} // namespace Corvane::Tests
