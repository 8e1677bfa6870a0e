#pragma once

#include "platform/screencast/IIteratorProvider.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Corvane::Platform {

// Writes a run's images under PathToSave() in the folder
// "Screencast_dd-MM-yyyy-HH-mm" (local time at the run's start), laid out
// by the mode, and packs them into that folder's ".zip" beside it at the
// end; the folder stays. Images are taken by the capture function, given
// the full path of a ".jpg" file whose folder exists.
class IteratorMock : public IIteratorProvider {
public:
    using Capture = std::function<ScreencastResult(const std::filesystem::path& file)>;

    // Empty `capture`: the engine's last frame as JPEG (JpegCapture).
    explicit IteratorMock(Capture capture = {});

    void PrepareFullScreenSet() override;
    ScreencastResult OnStartLocale(const std::string& locale) override;
    ScreencastResult OnScreenChanged(const std::string& screenName) override;
    ScreencastResult OnFinished() override { return ArchiveScreencasterResult(); }
    virtual std::filesystem::path PathToSave() const { return "."; }

    // Every character a file name may not hold ('/', '\\', ':', '*', '?',
    // '"', '<', '>', '|' and control characters) becomes '_'.
    static std::string EscapePathCharacters(const std::string& fileName);
    // The archive's full path, after OnFinished.
    const std::filesystem::path& ArchivePath() const { return _archivePath; }

    std::int32_t overallScreensNumberLocale = 0;
    std::map<std::string, std::int32_t> screenNamesWithIndexes;
    std::string screencastName;
    std::string currLocale;
    std::int32_t noneGroupIndex = 0;

protected:
    ScreencastResult ArchiveScreencasterResult();

private:
    Capture _capture;
    std::filesystem::path _archivePath;
};

// The game's own: saves under the current folder.
using IteratorMockLocal = IteratorMock;

} // namespace Corvane::Platform
