/*
 * Drives a game host without a window, drawing into an offscreen target the harness owns. Input
 * helpers queue events on the host and step frames so the game takes them in; the object helpers
 * find their targets in a fresh description of the scene tree. RunScript reads a text script line
 * by line and maps each command onto these same helpers. Once the host asks to quit, Step runs no
 * more frames, and the loops that wait or read a script end too.
 */
#include "engine/HeadlessHarness.h"

#include "core/data/AtomicFile.h"
#include "engine/SceneTree.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <istream>
#include <span>
#include <sstream>
#include <thread>
#include <utility>

namespace Corvane::Engine {

HeadlessHarness::HeadlessHarness(const DeviceProfile& profile)
    : _host(std::make_unique<Gamehost>(profile)),
      _target(RenderTarget::CreateOffscreen(profile.width, profile.height)) {
    // The host gets a plain pointer while the harness keeps ownership, so the target must be
    // detached from the host before it is replaced or freed.
    _host->SetRenderTarget(_target.get());
}

HeadlessHarness::~HeadlessHarness() {
    // Detaches the target and ends the host here, while the target still exists, whatever order
    // the members are declared in.
    _host->SetRenderTarget(nullptr);
    _host.reset();
}

void HeadlessHarness::Step(int frames, float seconds) {
    // Quit is checked before each frame, so a quit raised by the callback or the frame itself
    // still lets that frame finish.
    for (int i = 0; i < frames && !_host->QuitRequested(); ++i) {
        if (_beforeEachFrame) {
            _beforeEachFrame();
        }
        _host->Step(seconds);
    }
}

// Press and release go into separate frames, so the game sees one frame with the pointer down
// before it goes up.
void HeadlessHarness::Tap(Vector2 point) {
    _host->QueuePointer({PointerInput::Phase::Down, 0, point});
    Step();
    _host->QueuePointer({PointerInput::Phase::Up, 0, point});
    Step();
}

// Takes steps + 2 frames: one for the press, one for each move and one for the release. A step
// count below 1 counts as 1, which also keeps the division below valid.
void HeadlessHarness::Drag(Vector2 from, Vector2 to, int steps) {
    steps = steps < 1 ? 1 : steps;
    _host->QueuePointer({PointerInput::Phase::Down, 0, from});
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1 / steps and ends at exactly 1: from 0 to 100 in 4 steps the moves go to 25,
        // 50, 75 and 100, so the release happens where the last move ended.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        _host->QueuePointer({PointerInput::Phase::Move, 0, from + (to - from) * t});
        Step();
    }
    _host->QueuePointer({PointerInput::Phase::Up, 0, to});
    Step();
}

void HeadlessHarness::PressKey(KeyCode key) {
    _host->QueueKey(key, true);
    Step();
    _host->QueueKey(key, false);
    Step();
}

void HeadlessHarness::Type(const std::string& text) {
    _host->input().QueueText(text);
    Step();
}

void HeadlessHarness::MovePointer(Vector2 point) {
    _host->QueuePointer({PointerInput::Phase::Move, 0, point});
    Step();
}

void HeadlessHarness::ApplyDeviceProfile(const DeviceProfile& profile) {
    // The assignment below frees the old target, so the host must let go of it first. The new one
    // is attached only after the host has taken the new profile.
    _host->SetRenderTarget(nullptr);
    _target = RenderTarget::CreateOffscreen(profile.width, profile.height);
    _host->ApplyDeviceProfile(profile);
    _host->SetRenderTarget(_target.get());
}

Base::Result<void, SaveFailure> HeadlessHarness::Screenshot(const std::string& path) const {
    return _target->SavePng(path);
}

Base::Result<void, SaveFailure> HeadlessHarness::WriteTree(const std::string& path) const {
    auto entries = SceneTree::Describe(*_host);
    // Must come before ToJson, since it fills in the reachable marks that are written out.
    SceneTree::MarkReachable(*_host, entries);
    const std::string json = SceneTree::ToJson(entries);
    // The writer reports failure by throwing; it is turned into a Result here so callers have one
    // way to check both kinds of output.
    try {
        DataManagement::AtomicFile::WriteAllBytes(
            path, std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
    } catch (const std::exception& e) {
        return Base::Fail(SaveFailure::CannotWrite, e.what());
    }
    return {};
}

// True means the object was found and tapped, not that the tap had an effect: something may cover
// its centre. WaitReady is the check for that.
bool HeadlessHarness::Press(const std::string& path) {
    // The found entry points into this list, so the list has to be kept for as long as the entry
    // is used.
    const auto entries = SceneTree::Describe(*_host);
    const SceneTree::Entry* entry = SceneTree::Find(entries, path);
    if (entry == nullptr) {
        return false;
    }
    Tap(entry->ScreenRect.center());
    return true;
}

// Waits on the wall clock, not on a frame count, for things that finish outside the game. An
// object already shown returns true without running a frame.
bool HeadlessHarness::AwaitShown(const std::string& path, std::chrono::milliseconds limit) {
    constexpr float FrameSeconds = 1.0f / 60.0f;
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(FrameSeconds));
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    // The described list lives only to the end of this condition, so the result is compared with
    // null and not kept.
    while (SceneTree::Find(SceneTree::Describe(*_host), path) == nullptr) {
        if (_host->QuitRequested() || std::chrono::steady_clock::now() - start > limit) {
            return false;
        }
        std::this_thread::sleep_until(next);
        // Moves the deadline on by a fixed amount instead of counting from now, so time spent in a
        // frame does not add up as drift; after a slow frame the next sleeps are short or none
        // until it has caught up.
        next += frame;
        Step(1, FrameSeconds);
    }
    return true;
}

// Looks before it steps, so a limit of 3 means up to 4 looks with 3 frames between them, and a
// limit of 0 looks once at the present state.
bool HeadlessHarness::WaitReady(const std::string& path, int frames) {
    for (int frame = 0;; ++frame) {
        auto entries = SceneTree::Describe(*_host);
        SceneTree::MarkReachable(*_host, entries);
        const SceneTree::Entry* entry = SceneTree::Find(entries, path);
        // An object with no interactable fact is no control and is ready once shown. A control
        // must be interactable and also reachable, where a missing reachable mark counts as no.
        if (entry != nullptr && (!entry->Facts.Interactable ||
                                 (*entry->Facts.Interactable && entry->Reachable.value_or(false)))) {
            return true;
        }
        if (frame == frames || _host->QuitRequested()) {
            return false;
        }
        Step();
    }
}

// This text is kept by hand beside RunScript: a command added or changed there needs its line
// here, and so do the 30 seconds of await and the 3600 frames of wait. The extra commands are put
// in after the built-in ones, ahead of the note on object paths.
std::string HeadlessHarness::ScriptHelp(const std::string& extraCommands) {
    return R"(An input script (with --headless) has one command a line ('#' starts a
comment). Points are pixels from the bottom-left corner of the screen:
  step N                   run N frames
  tap X Y                  press and release at X,Y (two frames)
  drag X1 Y1 X2 Y2 STEPS   press at X1,Y1, move to X2,Y2 over STEPS frames, release
  move X Y                 move the pointer to X,Y (one frame)
  wheel X Y LINES          turn the mouse wheel LINES (up is positive) over X,Y
                           (two frames)
  resize WIDTH HEIGHT      resize the screen, as a window resized (one frame)
  key NAME                 press and release a key: escape (or back), return
                           (or enter), space, backspace, delete, left, right,
                           or a letter a to z
  type TEXT                type the rest of the line (one frame)
  screenshot PATH          save the frame as a PNG file
  tree FILE                write the shown objects as a JSON array: each one's
                           "path", "rect" (x, y, width, height in pixels, as
                           taps), "interactable" and "text" where it has them,
                           for a text "fontSize" and "textRect" (the box its
                           glyphs are drawn in, as "rect"; past "rect" the
                           text overflows), "clip" (as "rect") where masks
                           above it cut what it shows, and for a control
                           "reachable": whether a tap at its centre reaches it
  press OBJECT             tap the centre of the shown object at that path
  await OBJECT             run frames at the real frame rate until the object
                           at that path shows (an answer from outside the
                           game, such as a download), at most 30 seconds
  wait OBJECT              run frames until the object at that path shows
                           and, when it is a control, takes a tap at its
                           centre (the game's own animations done), at most
                           3600 frames
)" + extraCommands +
           R"(
An object's path is the names from its root down, joined by '/'
("GameScene/Canvas/Play"); siblings of one name are told apart by their rank
from 0 ("Cell[2]" is the third of the siblings named Cell).
)";
}

namespace {
// A minute of the game's clock: longer than any of its animations.
constexpr int WaitFrames = 3600;

// Case does not matter. On an unknown name it returns false and leaves the output unset, so the
// caller must not read it then.
bool ParseKey(std::string name, KeyCode& out) {
    for (char& c : name) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (name == "escape" || name == "back") {
        out = KeyCode::Escape;
    } else if (name == "return" || name == "enter") {
        out = KeyCode::Return;
    } else if (name == "space") {
        out = KeyCode::Space;
    } else if (name == "backspace") {
        out = KeyCode::Backspace;
    } else if (name == "delete") {
        out = KeyCode::Delete;
    } else if (name == "left") {
        out = KeyCode::LeftArrow;
    } else if (name == "right") {
        out = KeyCode::RightArrow;
    } else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Counts on the letter codes following each other from A: 'c' is 2 past 'a', so it becomes
        // A + 2.
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    } else {
        return false;
    }
    return true;
}
// The rest of the line as an object's path: names may hold spaces.
std::string PathOfLine(std::istream& in) {
    std::string path;
    std::getline(in >> std::ws, path);
    // Drops blanks left before a cut-off comment, and the carriage return of a line that ends in
    // CR LF; either would keep the path from matching.
    while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back()))) {
        path.pop_back();
    }
    return path;
}

} // namespace

Base::Result<void, ScriptFailure>
HeadlessHarness::RunScript(std::istream& script, const std::map<std::string, ScriptCommand>& commands) {
    const auto bad = [](std::string message) {
        return Base::Fail(ScriptFailure::BadLine, std::move(message));
    };
    std::string line;
    int number = 0;
    // Stops at the first command that fails. The quit check comes first, so no further line is
    // read once the game has quit.
    while (!_host->QuitRequested() && std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in a message matches the script
        // file.
        ++number;
        // The cut is made before the command is known, so a typed text or an object's path also
        // ends at a '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream in(line);
        std::string command;
        if (!(in >> command)) {
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        // Looked up before the built-in commands, so a caller's command of the same name replaces
        // the built-in one. It receives the stream just past its name and reads its own arguments.
        if (const auto own = commands.find(command); own != commands.end()) {
            if (auto ran = own->second(in); !ran) {
                // Keeps the command's own reason and adds only the line number to the message.
                return Base::Fail(ran.Error().reason, where + ran.Error().message);
            }
        } else if (command == "step") {
            int n = 0;
            // 0 is accepted and runs no frame.
            if (!(in >> n) || n < 0) {
                return bad(where + "step needs a frame count");
            }
            Step(n);
        } else if (command == "tap") {
            float x, y;
            if (!(in >> x >> y)) {
                return bad(where + "tap needs X Y");
            }
            Tap({x, y});
        } else if (command == "drag") {
            float x1, y1, x2, y2;
            int steps;
            if (!(in >> x1 >> y1 >> x2 >> y2 >> steps)) {
                return bad(where + "drag needs X1 Y1 X2 Y2 STEPS");
            }
            Drag({x1, y1}, {x2, y2}, steps);
        } else if (command == "key") {
            std::string name;
            KeyCode key;
            if (!(in >> name) || !ParseKey(name, key)) {
                return bad(where + "unknown key");
            }
            PressKey(key);
        } else if (command == "type") {
            // The rest of the line, after one space, is the text.
            std::string text;
            std::getline(in >> std::ws, text);
            if (text.empty()) {
                return bad(where + "type needs a text");
            }
            Type(text);
        } else if (command == "resize") {
            int width = 0;
            int height = 0;
            if (!(in >> width >> height) || width < 1 || height < 1) {
                return bad(where + "resize needs a WIDTH and HEIGHT of 1 or more");
            }
            // As a desktop window resized by its user: the same pixel density.
            ApplyDeviceProfile(DeviceProfile::ForWindow(width, height, _host->deviceProfile().dpi));
            // Runs a frame so the next command meets a scene that has been stepped at the new
            // size.
            Step();
        } else if (command == "wheel") {
            float x, y, lines;
            if (!(in >> x >> y >> lines)) {
                return bad(where + "wheel needs X Y LINES");
            }
            // The pointer gets there in a frame of its own, so the wheel turn that follows is
            // queued with the pointer already in place.
            MovePointer({x, y});
            _host->QueueScroll({0, lines});
            Step();
        } else if (command == "move") {
            float x, y;
            if (!(in >> x >> y)) {
                return bad(where + "move needs X Y");
            }
            MovePointer({x, y});
        } else if (command == "press") {
            const std::string path = PathOfLine(in);
            if (path.empty()) {
                return bad(where + "press needs an object's path");
            }
            if (!Press(path)) {
                return bad(where + "no active object at " + path);
            }
        } else if (command == "await") {
            const std::string path = PathOfLine(in);
            if (path.empty()) {
                return bad(where + "await needs an object's path");
            }
            if (!AwaitShown(path, std::chrono::seconds(30))) {
                return bad(where + path + " did not show within 30 seconds");
            }
        } else if (command == "wait") {
            const std::string path = PathOfLine(in);
            if (path.empty()) {
                return bad(where + "wait needs an object's path");
            }
            if (!WaitReady(path, WaitFrames)) {
                return bad(where + path + " was not ready within " + std::to_string(WaitFrames) + " frames");
            }
        } else if (command == "screenshot" || command == "tree") {
            std::string path;
            // Reads a single word, so a file path cannot hold spaces, unlike the object paths read
            // by PathOfLine.
            if (!(in >> path)) {
                return bad(where + command + " needs a path");
            }
            // Only the chosen writer runs. Its failure is reported as CannotWrite, which lets a
            // caller tell an output problem from a bad line.
            if (auto written = command == "tree" ? WriteTree(path) : Screenshot(path); !written) {
                return Base::Fail(ScriptFailure::CannotWrite,
                                  where + "cannot write " + path + ": " + written.Error().message);
            }
        } else {
            return bad(where + "unknown command '" + command + "'");
        }
    }
    // Reached at the end of the script and also after a quit between commands; in both cases the
    // run counts as a success.
    return {};
}

} // namespace Corvane::Engine
