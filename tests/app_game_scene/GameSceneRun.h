#pragma once

#include "app_run/ProjectRun.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::GameUi {
class GameWindowView;
}

namespace Corvane::Tallyrun::Testing {

// The whole game in this process, as the program runs it headless, in a
// window of the given size: a first run whose remote first-session board is
// `board` (digits in reading order, all open, 9 wide), from consent through
// the tutorial to the first default game's scene with its board shown. Each
// run has a runtime of its own, so runs of several sizes follow each other
// as separate starts of the program; end them in reverse order of making.
class GameSceneRun {
public:
    // `adjustSetup` (may be empty) changes the project context's setup;
    // `adds` is the field's count of add steps; `remote` adds values to the
    // remote configuration.
    GameSceneRun(int width, int height, const std::string& board,
                 const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup = {},
                 std::uint8_t adds = 0, const nlohmann::json& remote = nlohmann::json::object());
    GameSceneRun(const GameSceneRun&) = delete;
    GameSceneRun& operator=(const GameSceneRun&) = delete;

    // Frames of 1/60 s, the device's messages handled before each.
    void Frames(int count);

    Engine::HeadlessHarness& Harness() { return _run.Harness(); }
    Fakes::ScriptedNativeHost& Device() { return _run.Device(); }
    bool InGameScene() const;
    // The game window's view and the board's rectangles; null before the
    // game scene is built.
    GameUi::GameWindowView* Window() const;
    // The board's scroll content (its width is the board's), its viewport,
    // and the first cell's view.
    Engine::RectTransform* Board() const;
    Engine::RectTransform* BoardViewport() const;
    Engine::RectTransform* FirstCell() const { return Cell(0); }
    // The view of the cell of that id, or null.
    Engine::RectTransform* Cell(std::uint32_t id) const;
    // Taps the centre of `rect` as a player would, running the tap's frames.
    void Tap(const Engine::RectTransform& rect);
    // Taps the developer menu's Win (a run with the remote
    // "runtime_debug_menu"); false, with no tap, when it is not shown.
    bool TapDebugWin();

private:
    ProjectRun _run;
};

// The device's language for one scope, as the program reads it from its
// environment (LANG, with LC_ALL and LC_MESSAGES unset); make it before the
// run.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale);
    DeviceLanguage(const DeviceLanguage&) = delete;
    DeviceLanguage& operator=(const DeviceLanguage&) = delete;
    ~DeviceLanguage();

private:
    std::optional<std::string> _previous;
};

// The paths of the shown texts with content that are drawn mirrored (their
// world x scale is negative), and how many shown texts there are in all.
struct MirroredTexts {
    std::vector<std::string> Paths;
    int Shown = 0;
};
MirroredTexts FindMirroredTexts(GameSceneRun& run);

} // namespace Corvane::Tallyrun::Testing
