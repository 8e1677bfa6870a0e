// A child process writes one file over and over. Beside the writes, a thread
// of the child sends ticks on a pipe as fast as the parent reads them; the
// parent kills the child after a random number of ticks, so the kill lands
// at a random point of some write. The child reports each finished write on
// a second pipe. The file must then hold one whole value: the last finished
// one or the one being written.
#include "core/data/AtomicFile.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "core/data/TestFiles.h"
#include "core/utils/ApplicationUtils.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
namespace ApplicationUtils = Corvane::Utils::ApplicationUtils;

namespace {

constexpr int Rounds = 50;
// Generations of one round start here times the round number.
constexpr long RoundStride = 1000;

// A self-checking value of generation n: its text names n and its length,
// and its filler depends on n, so a mix of two generations is detected.
std::string ValueOf(long n) {
    const std::size_t length = 60'000 + static_cast<std::size_t>(n % 7) * 20'000;
    std::string value = "gen=" + std::to_string(n) + ";len=" + std::to_string(length) + ";";
    std::string filler(length, ' ');
    for (std::size_t i = 0; i < 26 && i < length; ++i) {
        filler[i] = static_cast<char>('a' + (n + static_cast<long>(i)) % 26);
    }
    // Doubling copies keep the child's time in the write, not in making the value.
    for (std::size_t done = 26; done < length; done *= 2) {
        const std::size_t count = std::min(done, length - done);
        filler.replace(done, count, filler, 0, count);
    }
    return value + filler;
}

std::optional<long> GenerationOf(const std::string& value) {
    const auto semicolon = value.find(';');
    if (value.rfind("gen=", 0) != 0 || semicolon == std::string::npos) {
        return std::nullopt;
    }
    const long n = std::stol(value.substr(4, semicolon - 4));
    return value == ValueOf(n) ? std::optional(n) : std::nullopt;
}

struct CrashCase {
    const char* Name;
    // Writes generation n to the file under `dir`.
    std::function<void(const std::filesystem::path& dir, long n)> Write;
    // The generation the file holds, NoFile before the first write, nullopt
    // when it is not one whole value.
    std::function<std::optional<long>(const std::filesystem::path& dir)> Read;
};

constexpr long NoFile = -1;

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.Name;
}

class CrashSafety : public testing::TestWithParam<CrashCase> {};

[[noreturn]] void RunChild(const CrashCase& c, const std::filesystem::path& dir, long first, int ticks,
                           int done) {
    std::thread([ticks] {
        while (::write(ticks, "t", 1) == 1) {
        }
    }).detach();
    for (long n = first;; ++n) {
        try {
            c.Write(dir, n);
        } catch (...) {
            _exit(3);
        }
        if (::write(done, "d", 1) != 1) {
            _exit(4);
        }
    }
}

// Reads one byte at a time until `count` came or the pipe closed.
int ReadBytes(int fd, int count) {
    int received = 0;
    char byte = 0;
    while ((count < 0 || received < count) && ::read(fd, &byte, 1) == 1) {
        ++received;
    }
    return received;
}

TEST_P(CrashSafety, KillDuringWritesLeavesOneWholeValue) {
    const CrashCase& c = GetParam();
    TempDirectory dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> tickCount(1, 20'000);

    std::optional<long> previous = NoFile;
    for (int round = 1; round <= Rounds; ++round) {
        const long first = round * RoundStride;
        int tickPipe[2];
        int donePipe[2];
        ASSERT_EQ(::pipe(tickPipe), 0);
        ASSERT_EQ(::pipe(donePipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(tickPipe[0]);
            ::close(donePipe[0]);
            RunChild(c, dir.Path(), first, tickPipe[1], donePipe[1]);
        }
        ::close(tickPipe[1]);
        ::close(donePipe[1]);
        const int wanted = tickCount(random);
        const int ticked = ReadBytes(tickPipe[0], wanted);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int finished = ReadBytes(donePipe[0], -1);
        ::close(tickPipe[0]);
        ::close(donePipe[0]);
        ASSERT_EQ(ticked, wanted) << "the writer stopped on its own, status " << status;

        const auto held = c.Read(dir.Path());
        ASSERT_TRUE(held.has_value())
            << "round " << round << " after " << finished << " writes: the file is not one whole value";
        if (finished == 0) {
            // Killed inside the round's first write: the old value or the new one.
            EXPECT_TRUE(held == previous || *held == first) << "round " << round << " holds " << *held;
        } else {
            EXPECT_GE(*held, first + finished - 1) << "round " << round;
            EXPECT_LE(*held, first + finished) << "round " << round;
        }
        previous = held;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, CrashSafety,
    testing::Values(CrashCase{"AtomicFile",
                              [](const std::filesystem::path& dir, long n) {
                                  const std::string value = ValueOf(n);
                                  AtomicFile::WriteAllBytes(
                                      dir / "value",
                                      std::span(reinterpret_cast<const std::uint8_t*>(value.data()),
                                                value.size()));
                              },
                              [](const std::filesystem::path& dir) -> std::optional<long> {
                                  if (!std::filesystem::exists(dir / "value")) {
                                      return NoFile;
                                  }
                                  const Bytes bytes = ReadFileBytes(dir / "value");
                                  return GenerationOf(std::string(bytes.begin(), bytes.end()));
                              }},
                    CrashCase{"FileBinaryDataProvider",
                              [](const std::filesystem::path& dir, long n) {
                                  ApplicationUtils::SetPersistentDirectory(dir.string());
                                  const std::string value = ValueOf(n);
                                  FileBinaryDataProvider provider(FileDataType::GameSave, "records");
                                  if (!provider.SaveData("record.bin", Bytes(value.begin(), value.end()))) {
                                      throw std::runtime_error("SaveData failed");
                                  }
                              },
                              [](const std::filesystem::path& dir) -> std::optional<long> {
                                  const auto file = dir / "save" / "records" / "record.bin";
                                  if (!std::filesystem::exists(file)) {
                                      return NoFile;
                                  }
                                  const Bytes bytes = ReadFileBytes(file);
                                  return GenerationOf(std::string(bytes.begin(), bytes.end()));
                              }},
                    CrashCase{"PreferencesStore",
                              [](const std::filesystem::path& dir, long n) {
                                  PreferencesStore store(dir / "prefs.json");
                                  store.SetString("value", ValueOf(n));
                                  store.SetString("other", "kept");
                                  store.Save();
                              },
                              [](const std::filesystem::path& dir) -> std::optional<long> {
                                  const PreferencesStore store(dir / "prefs.json");
                                  if (store.Status() == PreferencesStore::LoadStatus::Missing) {
                                      return NoFile;
                                  }
                                  if (store.Status() != PreferencesStore::LoadStatus::Loaded ||
                                      store.GetString("other") != "kept") {
                                      return std::nullopt;
                                  }
                                  return GenerationOf(store.GetString("value").value_or(""));
                              }}),
    CaseName());

} // namespace
