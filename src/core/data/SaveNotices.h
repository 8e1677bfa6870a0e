#pragma once

#include <functional>
#include <string_view>

// Where saved files outside the game's save stack (CheckedSaveFile's) tell a
// save that failed or a file found damaged, so that the player hears of them
// as of the game's own: the program installs a sink that hands them to its
// record of save failures (toast, log line, exit status). Without a sink
// nothing more is told than the callers' own reports. Any thread.
namespace Corvane::DataManagement::SaveNotices {

struct Sink {
    std::function<void(std::string_view path, std::string_view message)> WriteFailed;
    std::function<void(std::string_view path)> FileDamaged;
};

void WriteFailed(std::string_view path, std::string_view message);
void FileDamaged(std::string_view path);

// Installs `sink` in the current runtime (an empty one removes it) and
// returns the one before.
Sink SetSink(Sink sink);

} // namespace Corvane::DataManagement::SaveNotices
