// Any bytes as a play-test tests file give settings or an error naming the
// line, never a crash, an uncaught exception or an allocation sized by a
// number in the file; any line as a results line reads back or is refused.
#include "../FuzzFile.h"
#include "base/Exceptions.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path& file = WriteFuzzFile(".csv", data, size);
    try {
        const auto settings = PlayTest::PlayTestRunnerUtils::CreateSettingsFromCsv(file, {});
        for (const auto& test : settings.Tests.value_or(decltype(settings.Tests)::value_type{})) {
            if (test.Adds < 0 || test.Adds > 255 || test.Tries < 1) {
                __builtin_trap();
            }
        }
    } catch (const Corvane::Base::Exception&) {
    }
    for (const auto& line : PlayTest::SplitLines(text)) {
        try {
            (void)PlayTest::PlayTestRunnerUtils::RunResultFromCsvLine(line);
        } catch (const Corvane::Base::Exception&) {
        }
    }
    return 0;
}
