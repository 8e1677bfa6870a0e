// Random bytes as the start-pattern package. Its reader takes a whole
// resource package, so the first byte picks the input's form: the bytes as
// they are (the package itself), or a valid raw or gzip package whose "data"
// resource is the rest (so the JSON and the pattern rules are reached at
// once). Besides memory errors, the target stops on a parsed package whose
// patterns break the rules the parser checks, or whose masks disagree with
// their text.

#include "core/api/NoGameErrors.h"
#include "core/runtime/Runtime.h"
#include "session/seeds/StartConditionsManager.h"
#include "session/seeds/api/StartConditionsPatternParser.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/PackageLog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using namespace Corvane::Tallyrun::Gameplay;

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Corvane::Core::InstalledRuntime runtime;
    static const bool quiet = (Corvane::CVR::SetPackageLogSink([](const std::exception&) {}), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::vector<std::uint8_t> package;
    if (data[0] % 3 == 0) {
        package.assign(rest.begin(), rest.end());
    } else {
        Corvane::CVR::CvrPackageWriter writer(data[0] % 3 == 2);
        writer.AddResource(Corvane::CVR::HashValue::Hash(StartConditionsManager::DataResourceName), rest);
        package = writer.Build();
    }
    Corvane::Platform::NoGameErrors reports;
    const auto parsed = StartConditionsManager::Parse(package, reports);
    if (!parsed || !parsed.Value().Patterns) {
        return 0;
    }
    for (const auto& pattern : *parsed.Value().Patterns) {
        Check(!pattern.Name.empty() && pattern.Weight >= 0 && !pattern.Pattern.empty() &&
              pattern.Pattern.size() <= StartConditionsManager::MaxPatternLength &&
              pattern.Pattern.find_first_not_of("01") == std::string::npos);
        const auto mask = StartConditionsPatternParser::Parse(pattern.Pattern);
        Check(mask.size() == pattern.Pattern.size());
        for (std::size_t i = 0; i < pattern.Pattern.size(); ++i) {
            Check(mask[i] == (pattern.Pattern[i] == '0'));
        }
    }
    return 0;
}
