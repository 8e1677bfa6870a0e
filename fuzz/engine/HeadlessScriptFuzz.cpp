// Runs arbitrary text as a headless script (the taps, drags, keys, typing,
// frame steps and presses of the scripted checks) on an offscreen host with
// a small scene. A script runs or stops with the line that is wrong; it may
// not crash. Lines that would write files (screenshot, tree) are left out,
// and so are frame counts above a thousand, which only cost time.

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Transform.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace Corvane;

bool Runnable(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "screenshot" || command == "tree") {
        return false;
    }
    if (command == "step" || command == "drag") {
        for (std::string word; words >> word;) {
            if (word.size() > 4 || (word.size() == 4 && word > "1000")) {
                return false;
            }
        }
    }
    return true;
}

struct Host {
    Core::InstalledRuntime Runtime;
    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(64, 96, 160)};
    Host() {
        Engine::GameObject* root = Engine::GameObject::Create("Root");
        Engine::GameObject::Create("Button")->transform()->SetParent(root->transform());
        Harness.Step();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Host host;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string script;
    for (std::string line; std::getline(input, line);) {
        if (Runnable(line)) {
            script += line + "\n";
        }
    }
    std::istringstream lines(script);
    (void)host.Harness.RunScript(lines);
    return 0;
}
