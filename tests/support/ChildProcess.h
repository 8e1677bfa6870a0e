#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Crash tests start their own test program again as a child that works until
// it is killed; the child finds its job in environment variables, read before
// any test runs.
namespace Corvane::Tests {

struct ChildProcess {
    pid_t Pid = -1;
    // The read end of a pipe whose write end the child finds under the
    // variable named by StartSelfAsChild's `pipeVariable`.
    int Progress = -1;
};

// Runs this program again with the current environment plus `variables`
// (name, value) and `pipeVariable` set to the pipe's write end. A failure is
// added to the current test and gives Pid -1.
ChildProcess StartSelfAsChild(const std::vector<std::pair<std::string, std::string>>& variables,
                              const std::string& pipeVariable);

} // namespace Corvane::Tests
