#pragma once

#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/KeyCode.h"
#include "engine/RenderTarget.h"
#include "engine/Vector2.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

namespace Corvane::Engine {

// A host that draws offscreen, steps frames on a scripted clock and takes
// scripted input: for tests and the headless program. No display is needed.
// Why a script stopped: a line it cannot run, or a screenshot it cannot write.
enum class ScriptFailure { BadLine, CannotWrite };

class HeadlessHarness {
public:
    explicit HeadlessHarness(const DeviceProfile& profile = DeviceProfile::PhonePortrait());
    ~HeadlessHarness();

    Gamehost& host() { return *_host; }
    RenderTarget& target() { return *_target; }

    // Runs `frames` frames of `seconds` each, or fewer: a run ends with the
    // frame in which the program quit (Application::Quit,
    // ApplicationUtils::Quit), and later steps do nothing.
    void Step(int frames = 1, float seconds = 1.0f / 60.0f);
    // Called before every frame this harness runs (a program hands queued
    // device messages over there, so a run repeats exactly); may be empty.
    void SetBeforeEachFrame(std::function<void()> call) { _beforeEachFrame = std::move(call); }
    // Presses at a screen point (origin bottom-left) in the next frame and
    // releases in the one after; runs both frames.
    void Tap(Vector2 point);
    // Presses at `from`, moves to `to` over `steps` frames, releases; runs
    // every frame of it.
    void Drag(Vector2 from, Vector2 to, int steps);
    // Types `text` (UTF-8) in the next frame; runs it.
    void Type(const std::string& text);
    // Moves the pointer to `point` without pressing; runs one frame.
    void MovePointer(Vector2 point);
    // Key down in the next frame, up in the one after; runs both.
    void PressKey(KeyCode key);
    // Replaces the screen and resizes the offscreen target to match.
    void ApplyDeviceProfile(const DeviceProfile& profile);
    Base::Result<void, SaveFailure> Screenshot(const std::string& path) const;
    // Writes the scene's active objects as JSON (see SceneTree::ToJson).
    Base::Result<void, SaveFailure> WriteTree(const std::string& path) const;
    // Taps the centre of the active object at `path` (see SceneTree), as Tap
    // does; false, with no frame run, when there is none.
    bool Press(const std::string& path);
    // Runs frames of a frame's length, each no sooner than that much real
    // time after the one before, until the object at `path` shows: for an
    // answer from outside the game (a download), which unpaced frames would
    // outrun on a loaded machine, running the game's clock past its
    // time-outs. False once `limit` of real time passed without it.
    bool AwaitShown(const std::string& path, std::chrono::milliseconds limit);
    // Runs frames, unpaced, until the object at `path` shows and, when it is
    // a control, is interactable and takes a tap at its centre (see
    // SceneTree::MarkReachable): a script waits for the game's own
    // animations this way instead of guessing their length. False after
    // `frames` frames without it.
    bool WaitReady(const std::string& path, int frames);

    // Runs a script of one command a line: "step N", "tap X Y",
    // "drag X1 Y1 X2 Y2 STEPS", "move X Y", "wheel X Y LINES", "resize
    // WIDTH HEIGHT" (ApplyDeviceProfile for a window), "key NAME" (escape,
    // return, space, backspace, delete, left, right or a letter), "type TEXT" (the rest
    // of the line), "screenshot PATH", "tree PATH" (WriteTree), "press
    // OBJECT_PATH" (Press; the rest of the line), "await OBJECT_PATH"
    // (AwaitShown for at most 30 s), "wait OBJECT_PATH" (WaitReady for at
    // most 3600 frames); '#' starts a comment.
    // Answers nothing, or what was wrong and on which line ("line 2: ..."):
    // a file that cannot be written is CannotWrite, anything else (a missing
    // object included) BadLine. Stops early once the host quits.
    // `commands` adds a program's own commands by name: each runs the rest
    // of its line and answers what was wrong without the line, which the
    // harness adds.
    using ScriptCommand = std::function<Base::Result<void, ScriptFailure>(std::istream& rest)>;
    Base::Result<void, ScriptFailure> RunScript(std::istream& script,
                                                const std::map<std::string, ScriptCommand>& commands = {});

    // The script's syntax for a program's --help, with `extraCommands` (a
    // program's own lines, laid out alike) before the notes on paths.
    static std::string ScriptHelp(const std::string& extraCommands = {});

private:
    std::unique_ptr<Gamehost> _host;
    std::unique_ptr<RenderTarget> _target;
    std::function<void()> _beforeEachFrame;
};

} // namespace Corvane::Engine
