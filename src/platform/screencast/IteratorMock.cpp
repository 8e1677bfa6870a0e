/*
 * Turns the calls of a screenshot run into files: a name is fixed at the start, each image gets a
 * path from the mode and the counters, and the finished folder is packed into a zip.
 * PrepareFullScreenSet must come first, since every later path is built on screencastName, and
 * OnStartLocale must precede the images of its language, since it sets currLocale. File system and
 * zip errors come back as CannotWrite results.
 */
#include "platform/screencast/IteratorMock.h"

#include "base/Format.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/CTime.h"
#include "platform/screencast/JpegCapture.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>
#include <zip.h>

namespace Corvane::Platform {

namespace fs = std::filesystem;

namespace {

// A folder that already exists is a success, so this can be called again for every language and
// image.
ScreencastResult MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return Base::Fail(ScreencastFailure::CannotWrite,
                          "cannot make " + folder.string() + ": " + error.message());
    }
    return {};
}

std::string TwoDigits(int value) {
    return Base::Format("{0:00}", value);
}

} // namespace

IteratorMock::IteratorMock(Capture capture) : _capture(std::move(capture)) {
    // Tests the member, since the parameter has been moved from by now.
    if (!_capture) {
        _capture = JpegCapture::SaveLastFrame;
    }
}

void IteratorMock::PrepareFullScreenSet() {
    noneGroupIndex = 0;
    screenNamesWithIndexes.clear();
    const Core::DateTime now = Core::CTime::Now();
    // Built once so that all paths of the run agree: 5 March 2024 at 09:07 gives
    // "Screencast_05-03-2024-09-07".
    screencastName = "Screencast_" + TwoDigits(now.Day()) + "-" + TwoDigits(now.Month()) + "-" +
                     std::to_string(now.Year()) + "-" + TwoDigits(now.Hour()) + "-" + TwoDigits(now.Minute());
}

ScreencastResult IteratorMock::OnStartLocale(const std::string& locale) {
    // Numbering restarts per language because LocaleGroupBy gives each its own folder;
    // noneGroupIndex runs on, as there all languages share one.
    overallScreensNumberLocale = 0;
    currLocale = locale;
    const fs::path folder = PathToSave() / screencastName;
    if (auto made = MakeFolder(folder); !made) {
        return made;
    }
    if (mode == ScreenCasterGroupByMode::LocaleGroupBy) {
        if (auto made = MakeFolder(folder / EscapePathCharacters(locale)); !made) {
            return made;
        }
    }
    Log::EngineConsole::Log("Path: \n'" + screencastName + "'");
    return {};
}

ScreencastResult IteratorMock::OnScreenChanged(const std::string& screenName) {
    std::string name = EscapePathCharacters(screenName);
    const std::string locale = EscapePathCharacters(currLocale);
    std::string path;
    switch (mode) {
    case ScreenCasterGroupByMode::NoneGroupBy:
        ++noneGroupIndex;
        path = Base::Format("{0}/{1}.{2}_{3}.jpg", screencastName, noneGroupIndex, name, locale);
        break;
    // Repeats of a screen within one language get a numbered folder instead of overwriting the
    // first image. For "Shop" in "en" the paths are "Shop/en.jpg", then "1. Shop/en.jpg", then "2.
    // Shop/en.jpg". The key is built before the name gains its number, so repeats keep finding the
    // same entry.
    case ScreenCasterGroupByMode::ScreenGroupBy: {
        const std::string key = name + "_" + currLocale;
        if (const auto found = screenNamesWithIndexes.find(key); found != screenNamesWithIndexes.end()) {
            name = Base::Format("{0}. {1}", found->second, name);
            ++found->second;
        } else {
            screenNamesWithIndexes[key] = 1;
        }
        path = screencastName + "/" + name + "/" + locale + ".jpg";
        break;
    }
    case ScreenCasterGroupByMode::LocaleGroupBy:
        ++overallScreensNumberLocale;
        path = Base::Format("{0}/{1}/{2}.{3}.jpg", screencastName, locale, overallScreensNumberLocale, name);
        break;
    }
    const fs::path file = PathToSave() / path;
    // In ScreenGroupBy the folder depends on the screen name, so it can only be made here.
    if (auto made = MakeFolder(file.parent_path()); !made) {
        return made;
    }
    return _capture(file);
}

std::string IteratorMock::EscapePathCharacters(const std::string& fileName) {
    std::string escaped = fileName;
    for (char& c : escaped) {
        // Works byte by byte; the unsigned cast keeps the bytes of multi-byte UTF-8 characters,
        // 0x80 and up, from counting as control characters. "a/b:c" becomes "a_b_c", so a name
        // cannot add a folder level.
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return escaped;
}

ScreencastResult IteratorMock::ArchiveScreencasterResult() {
    Log::EngineConsole::Log(
        Base::Format("All screens was captured: {0} ({1})", screencastName, overallScreensNumberLocale));
    const fs::path folder = PathToSave() / screencastName;
    std::error_code error;
    _archivePath = fs::absolute(PathToSave() / (screencastName + ".zip"), error).lexically_normal();
    std::vector<fs::path> files;
    // A failed step ends the loop with `error` still set, and the check below reports it instead
    // of packing a partial list.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().filename().string().find('.') != std::string::npos) {
            files.push_back(it->path());
        }
    }
    if (error) {
        return Base::Fail(ScreencastFailure::CannotWrite,
                          "cannot read " + folder.string() + ": " + error.message());
    }
    // Directory iteration has no specified order; sorting makes the entry order repeatable.
    std::ranges::sort(files);
    int zipError = 0;
    zip_t* archive = zip_open(_archivePath.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!archive) {
        return Base::Fail(ScreencastFailure::CannotWrite, "cannot write " + _archivePath.string());
    }
    const std::string prefix = folder.string();
    for (const fs::path& file : files) {
        std::string entry = file.string();
        for (std::size_t at; (at = entry.find(prefix)) != std::string::npos;) {
            entry.erase(at, prefix.size());
        }
        // libzip reads the file only in zip_close, so the images must stay in place until then.
        zip_source_t* source = zip_source_file(archive, file.string().c_str(), 0, -1);
        if (!source ||
            zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A successful zip_file_add hands the source to the archive; after a failed one it is
            // still ours to free.
            if (source) {
                zip_source_free(source);
            }
            // Copied before zip_discard, which frees the archive that owns the message.
            const std::string reason = zip_strerror(archive);
            zip_discard(archive);
            return Base::Fail(ScreencastFailure::CannotWrite, "cannot pack " + file.string() + ": " + reason);
        }
    }
    // The archive is written here. On failure zip_close leaves the handle open, so it still has to
    // be discarded.
    if (zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        return Base::Fail(ScreencastFailure::CannotWrite,
                          "cannot write " + _archivePath.string() + ": " + reason);
    }
    return {};
}

} // namespace Corvane::Platform
