// Both forms of a language file from arbitrary bytes: the binary container
// and the JSON text. Either parses into a dictionary that matches its list,
// or fails with a message; nothing reads past the input.

#include "l10n/files/LocalizationTextFileUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

using namespace Corvane::Localization;

namespace {

void Check(const LanguageFileResult& result) {
    if (!result) {
        if (result.Error().message.empty()) {
            std::abort();
        }
        return;
    }
    if (result->LocalizationDictionary.size() != result->LocalizationList.size()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(data, size), false, false));
    Check(LocalizationTextFileUtils::TryParse(std::string_view(reinterpret_cast<const char*>(data), size),
                                              true, true));
    return 0;
}
