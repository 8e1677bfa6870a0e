// Reads arbitrary bytes as the rate-us module's downloaded texts, the way
// the module takes them in: a resource package holding the language files'
// list ("RateUsLocalizationConfig") and the files it names. The input is
// the whole package, or the list or one language file inside an otherwise
// good package (so the readers behind the package are reached at once).
// Each file is then parsed as a window would ask for it; nothing may crash,
// read past its input or throw.
//
// The first byte chooses the form, the rest is the input.

#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "engine/packages/PackageAssetBundle.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationFiles.h"
#include "platform/rateus/RateUsLocalizationFacade.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Corvane;
using Platform::RateUsLocalizationFacade;

constexpr const char* List =
    R"({"UseHindu": false, "FilesList": [{"LanguageCode": "en", "File": "en.json", "IsDefault": true},)"
    R"( {"LanguageCode": "ar", "File": "ar.json", "IsArabic": true}]})";
constexpr const char* English = R"({"LocalizationList": [{"Key": "rate_us_title", "Value": "Rate us"}]})";

std::vector<std::uint8_t> Package(const std::vector<std::pair<std::string, std::string>>& resources) {
    CVR::CvrPackageWriter writer(false);
    for (const auto& [name, text] : resources) {
        writer.AddResource(CVR::HashValue::Hash(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    return writer.Build();
}

void ReadTexts(std::span<const std::uint8_t> bytes) {
    const auto bundle =
        Engine::PackageAssetBundle::LoadFromMemory(bytes, RateUsLocalizationFacade::TextsResource);
    if (!bundle) {
        return;
    }
    const auto text = bundle->LoadBytes(RateUsLocalizationFacade::ConfigResource);
    if (!text) {
        return;
    }
    const nlohmann::json config = Json::ParseLimited(std::string(text->begin(), text->end()));
    if (config.is_discarded() || !config.is_object()) {
        return;
    }
    const auto files = Localization::LocalizationAssets::TextFilesFromJson(
        config, [&bundle](const std::string& name) -> std::optional<std::string> {
            auto file = bundle->LoadBytes(name);
            if (!file) {
                return std::nullopt;
            }
            return std::string(file->begin(), file->end());
        });
    for (const auto& file : files->Files) {
        (void)file->LanguageCodes();
        (void)file->CreateData();
        file->UnloadFiles();
    }
    bundle->Unload(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A file that does not parse is reported through the process-wide services.
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string text(bytes.begin(), bytes.end());
    switch (data[0] % 3) {
    case 0:
        ReadTexts(bytes);
        break;
    case 1:
        ReadTexts(Package(
            {{RateUsLocalizationFacade::ConfigResource, text}, {"en.json", English}, {"ar.json", English}}));
        break;
    case 2:
        ReadTexts(Package(
            {{RateUsLocalizationFacade::ConfigResource, List}, {"en.json", English}, {"ar.json", text}}));
        break;
    }
    return 0;
}
