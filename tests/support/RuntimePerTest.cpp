// The main of every test program: each test runs in a runtime of its own, so
// no test sees the dispatcher, clocks, services or fixed time of another, and
// none has to reset them.
#include "core/runtime/Runtime.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

class RuntimePerTest final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { _runtime.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { _runtime.reset(); }

private:
    std::optional<Corvane::Core::InstalledRuntime> _runtime;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests play through the silent backend, never a device: a driver of no
    // such name makes the sound device fail to open at once, without the
    // system's sound library searching for hardware (and its threads alive
    // at exit). A test that wants SDL's silent "dummy" driver sets it itself.
    ::setenv("SDL_AUDIODRIVER", "no-device-in-tests", 1);
    // What suites and environments set up outside a test lives here.
    const Corvane::Core::InstalledRuntime outer;
    // The listener list owns the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new RuntimePerTest);
    return RUN_ALL_TESTS();
}
