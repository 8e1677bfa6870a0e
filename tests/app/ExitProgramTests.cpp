#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Corvane::Tallyrun::Testing {
namespace {

// A loopback port that refuses connections: bound once to learn a free
// number, then closed.
int ClosedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// The game closes whatever frame it is told to, with a content download
// still pending against a server that refuses it: the cancelled download
// must not hold the exit. A run that hangs is stopped after a minute and
// shows as exit 124.
TEST(ProgramExit, AGameClosedWithAContentDownloadPendingExitsAtAnyFrame) {
    const Corvane::Tests::TempDirectory dir;
    const std::filesystem::path data = dir.Path() / "d";
    std::filesystem::create_directories(data / "native");
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "GameContent", "link": "http://127.0.0.1:)" << ClosedLoopbackPort()
        << R"("}]})";
    std::ofstream(data / "native" / "remote_config.json") << R"({"balance_version": 3})";
    for (const int frames : {1, 2, 3, 5, 8, 13, 30, 60, 120, 300, 600}) {
        const auto outcome = Corvane::Tests::RunProgram(
            "/usr/bin/timeout", {"60", TALLYRUN_PROGRAM, "--headless", "--frames", std::to_string(frames),
                                 "--data-dir", data.string()});
        EXPECT_EQ(outcome.ExitCode, 0) << "closed after " << frames << " frames\n" << outcome.Err;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
