/*
 * Removes a finished event's saved games by turning the type into a folder name and the id into a
 * file name prefix, then walking that one folder without descending. File system queries use error
 * codes, so a failure shortens the work instead of throwing.
 */
#include "events/framework/binding/FinishedEventGames.h"

#include "base/EnumNames.h"

#include <string>
#include <system_error>

namespace Corvane::Tallyrun::Events::Binding::FinishedEventGames {

std::size_t Delete(const std::filesystem::path& persistentDirectory, Gameplay::GameType eventType,
                   std::uint32_t eventId) {
    namespace fs = std::filesystem;
    const auto word = Base::NameIn(Gameplay::GameTypeExtensions::DataStrings, eventType);
    if (!word) {
        return 0;
    }
    const fs::path folder = persistentDirectory / "save" / "game" / std::string(*word);
    // The underscore closes the number: id 12 gives "12_", which matches "12_5.bin" but not
    // "123_5.bin".
    const std::string prefix = std::to_string(eventId) + "_";
    constexpr std::string_view suffix = ".bin";
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return 0;
    }
    std::size_t deleted = 0;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        // A failed step ends the walk, and the files deleted so far still count.
        if (error) {
            break;
        }
        const std::string name = it->path().filename().string();
        if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix)) {
            continue;
        }
        std::error_code statusError;
        // The link test comes first because is_regular_file follows links and would accept one
        // that points to a file. The error is local to each entry, so one stubborn file does not
        // stop the rest.
        if (!it->is_symlink(statusError) && it->is_regular_file(statusError) && !statusError &&
            fs::remove(it->path(), statusError)) {
            ++deleted;
        }
    }
    return deleted;
}

} // namespace Corvane::Tallyrun::Events::Binding::FinishedEventGames
