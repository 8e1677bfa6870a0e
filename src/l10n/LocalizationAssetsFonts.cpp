#include "core/data/ContainedPath.h"
#include "core/runtime/Runtime.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "l10n/AssetSettings.h"
#include "l10n/LocalizationAssets.h"

#include <nlohmann/json.hpp>
#include <optional>

// The font files per language and the shipped fonts they name.
namespace Corvane::Localization {

namespace fs = std::filesystem;

using namespace AssetSettings;

namespace {

// The Arabic font's bold, for the bold styles of Arabic texts, loaded once
// per runtime. A font of its own rather than the regular one's bold
// variant: the Latin letters and digits of an Arabic bold text must fall
// back to the Latin bold.
struct ArabicBoldFont {
    std::optional<std::shared_ptr<Engine::FontAsset>> Font;
};

std::shared_ptr<Engine::FontAsset> ArabicBold() {
    auto& slot = Core::Runtime::Current().GetOrCreate<ArabicBoldFont>();
    if (slot.Font) {
        return *slot.Font;
    }
    std::shared_ptr<Engine::FontAsset> font;
    if (const std::string path = Engine::DefaultFonts::FindFile("NotoSansArabic-Bold.ttf"); !path.empty()) {
        if (auto loaded = Engine::FontAsset::LoadFromFile(path)) {
            font = *loaded;
            if (auto latin = Engine::DefaultFonts::Load("DejaVuSans-Bold.ttf")) {
                font->AddFallbackFontAsset(latin);
            }
        }
    }
    // Without the bold file the regular Arabic font draws, as before.
    slot.Font = font ? font : Engine::DefaultFonts::Arabic();
    return *slot.Font;
}

std::shared_ptr<Engine::FontAsset> ShippedFont(std::string_view fileName) {
    // The defaults carry their style variants and fallbacks.
    if (fileName == "DejaVuSans.ttf") {
        return Engine::DefaultFonts::Sans();
    }
    if (fileName == "NotoSansArabic-Regular.ttf") {
        return Engine::DefaultFonts::Arabic();
    }
    if (fileName == "NotoSansArabic-Bold.ttf") {
        return ArabicBold();
    }
    if (fileName.find('/') != std::string_view::npos ||
        Engine::DefaultFonts::FindFile(std::string(fileName)).empty()) {
        return nullptr;
    }
    return Engine::DefaultFonts::Load(std::string(fileName));
}

} // namespace

std::shared_ptr<TextFontsControllerSettings> LocalizationAssets::LoadFontsSettings(const fs::path& assets) {
    auto fonts = std::make_shared<TextFontsControllerSettings>();
    const auto settings =
        ReadSettings(assets / "settings" / "TextFontsControllerSettings.json", "TextFontsControllerSettings");
    if (!settings) {
        return fonts;
    }
    for (const nlohmann::json& entry : settings->value("Fonts", nlohmann::json::array())) {
        if (!entry.is_object()) {
            continue;
        }
        auto meta = std::make_shared<TextFontFileMeta>();
        for (const nlohmann::json& code : entry.value("Languages", nlohmann::json::array())) {
            if (code.is_string()) {
                meta->Languages.push_back(code.get<std::string>());
            }
        }
        meta->IsDynamic = !entry.contains("IsDynamic") || Flag(entry, "IsDynamic");
        meta->CgasLink = Text(entry, "CgasLink");
        if (const std::string file = Text(entry, "FontFile"); !file.empty()) {
            const std::optional<fs::path> path = DataManagement::ContainedPath(assets, file);
            meta->FontFileReference = [path, file]() -> std::shared_ptr<TextFontFile> {
                const std::optional<std::string> text = path ? ReadText(*path) : std::nullopt;
                if (!text) {
                    LocalizationAnalytics::SendHandledException("TextFontFile", Reason::no_file, file);
                    return nullptr;
                }
                auto parsed = TextFontFile::Parse(*text, ShippedFont);
                if (!parsed) {
                    LocalizationAnalytics::SendHandledException("TextFontFile", Reason::parse_error, file,
                                                                parsed.Error().message);
                    return nullptr;
                }
                return std::make_shared<TextFontFile>(std::move(parsed).Value());
            };
        }
        fonts->Fonts.push_back(std::move(meta));
    }
    return fonts;
}

} // namespace Corvane::Localization
