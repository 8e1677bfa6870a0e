#include "l10n/LocalizationAssets.h"

#include "base/Result.h"
#include "core/data/ContainedPath.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "l10n/LocalizationAnalytics.h"
#include "l10n/LocalizationSettingsChecker.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

namespace Corvane::Localization {

namespace fs = std::filesystem;

namespace {

using Reason = LocalizationAnalytics::ExceptionReason;

std::optional<std::string> ReadText(const fs::path& path) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        return std::nullopt;
    }
    return std::move(*text);
}

// A shipped file that is there but cannot be used: a handled exception and
// one line in the log, both naming it.
void ReportDamaged(std::string_view source, Reason reason, const fs::path& path, const std::string& message) {
    LocalizationAnalytics::SendHandledException(source, reason, path.filename().string(), message);
    const bool named = message.find(path.string()) != std::string::npos; // a read failure names its file
    Log::Write(Log::LogType::Warning,
               "tallyrun: " + (named ? message : path.string() + " cannot be used: " + message + "."));
}

enum class SettingsFailure { Missing, Damaged };

// The settings object of `path`, or why not after a report.
Base::Result<nlohmann::json, SettingsFailure> ReadSettings(const fs::path& path, std::string_view source) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        // A missing file is the usual case of a build without it; anything else
        // there (a folder, a FIFO, a file too large) says what it is.
        if (text.Error().reason == RegularFile::ReadFailure::Missing) {
            LocalizationAnalytics::SendHandledException(source, Reason::no_file, path.filename().string());
            return Base::Fail(SettingsFailure::Missing);
        }
        ReportDamaged(source, Reason::read_exception, path, text.Error().message);
        return Base::Fail(SettingsFailure::Damaged);
    }
    nlohmann::json json = Json::ParseLimited(*text);
    if (json.is_discarded() || !json.is_object()) {
        ReportDamaged(source, Reason::parse_error, path, "The settings file is not a JSON object");
        return Base::Fail(SettingsFailure::Damaged);
    }
    return json;
}

std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::vector<LocalizationLanguage> Languages(const nlohmann::json& entry) {
    std::vector<LocalizationLanguage> languages;
    const auto list = entry.find("Languages");
    if (list == entry.end() || !list->is_array()) {
        return languages;
    }
    for (const nlohmann::json& language : *list) {
        if (language.is_object()) {
            languages.emplace_back(Text(language, "Code"), Text(language, "Country"),
                                   Text(language, "Script"));
        }
    }
    return languages;
}

// One package shared by the entries, opened on the first read. A package
// that cannot be opened, or that lacks a listed file (cut short), is
// reported once, and every language then shows its keys.
class PackageTexts {
public:
    PackageTexts(fs::path package, std::weak_ptr<LocalizationFiles> files)
        : _package(std::move(package)), _files(std::move(files)) {}

    std::optional<std::string> Read(const std::string& name) {
        const std::lock_guard lock(_mutex);
        if (_unreadable) {
            return std::nullopt;
        }
        if (!_parser) {
            _parser = std::make_unique<CVR::SimpleCvrPackageParser>();
            if (!_parser->Initialize(_package)) {
                _parser.reset();
                _unreadable = true;
                SetDamaged("the package cannot be read");
                return std::nullopt;
            }
        }
        std::optional<std::vector<std::uint8_t>> bytes = _parser->ResourceBytes(name);
        if (!bytes) {
            SetDamaged("it has no readable " + name);
            return std::nullopt;
        }
        return std::string(bytes->begin(), bytes->end());
    }

    // Whether the package was found damaged (and that reported).
    bool Damaged() const {
        const std::lock_guard lock(_mutex);
        return _damaged;
    }

private:
    void SetDamaged(const std::string& message) {
        if (_damaged) {
            return;
        }
        _damaged = true;
        ReportDamaged("LocalizationTextComponentFiles", Reason::read_exception, _package, message);
        if (const auto files = _files.lock()) {
            files->ShowKeys = true;
        }
    }

    fs::path _package;
    std::weak_ptr<LocalizationFiles> _files;
    mutable std::mutex _mutex;
    std::unique_ptr<CVR::SimpleCvrPackageParser> _parser;
    bool _unreadable = false;
    bool _damaged = false;
};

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

std::shared_ptr<LocalizationFiles> LocalizationAssets::LoadComponentFiles(const fs::path& assets) {
    auto files = std::make_shared<LocalizationFiles>();
    const auto settings = ReadSettings(assets / "settings" / "LocalizationTextComponentFiles.json",
                                       "LocalizationTextComponentFiles");
    if (!settings) {
        files->ShowKeys = settings.Error().reason == SettingsFailure::Damaged;
        return files;
    }
    files->UseHindu = Flag(*settings, "UseHindu");
    files->UseHijriCalendar = Flag(*settings, "UseHijriCalendar");
    auto package = std::make_shared<PackageTexts>(assets / "l10n.cvr", files);
    for (const nlohmann::json& entry : settings->value("FilesList", nlohmann::json::array())) {
        if (!entry.is_object()) {
            continue;
        }
        const std::string name = Text(entry, "File");
        auto asset = std::make_shared<TextAsset>(
            name, [package, name] { return package->Read(name); }, [package] { return package->Damaged(); });
        files->Files.push_back(std::make_shared<LocalizationTextTextFile>(
            Languages(entry), Text(entry, "LanguageCode"), std::move(asset), Flag(entry, "IsArabic"),
            Flag(entry, "IsDefault")));
    }
    return files;
}

std::shared_ptr<LocalizationFiles> LocalizationAssets::TextFilesFromJson(const nlohmann::json& settings,
                                                                         const TextFileReader& read) {
    auto files = std::make_shared<LocalizationFiles>();
    if (!settings.is_object()) {
        return files;
    }
    files->UseHindu = Flag(settings, "UseHindu");
    files->UseHijriCalendar = Flag(settings, "UseHijriCalendar");
    const nlohmann::json list = settings.value("FilesList", nlohmann::json::array());
    if (!list.is_array()) {
        return files;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) {
            continue;
        }
        const std::string name = Text(entry, "File");
        auto asset =
            std::make_shared<TextAsset>(fs::path(name).stem().string(),
                                        [read, name]() -> std::optional<std::string> { return read(name); });
        files->Files.push_back(std::make_shared<LocalizationTextFile>(
            Text(entry, "LanguageCode"), std::move(asset), Flag(entry, "IsArabic"), Flag(entry, "IsDefault"),
            Languages(entry)));
    }
    return files;
}

std::shared_ptr<LocalizationFiles> LocalizationAssets::LoadTextFiles(const fs::path& settingsFile,
                                                                     const fs::path& folder) {
    const auto settings = ReadSettings(settingsFile, "LocalizationTextFiles");
    if (!settings) {
        return std::make_shared<LocalizationFiles>();
    }
    return TextFilesFromJson(*settings, [folder](const std::string& name) -> std::optional<std::string> {
        // A listed name stays inside the folder.
        const std::optional<fs::path> path = DataManagement::ContainedPath(folder, name);
        return path ? ReadText(*path) : std::nullopt;
    });
}

std::shared_ptr<CultureInfoConfig> LocalizationAssets::LoadCultureInfoConfig(const fs::path& assets) {
    auto config = std::make_shared<CultureInfoConfig>();
    const auto settings = ReadSettings(assets / "settings" / "CultureInfoConfig.json", "CultureInfoConfig");
    if (!settings) {
        return config;
    }
    for (const nlohmann::json& entry : settings->value("CulturesInfo", nlohmann::json::array())) {
        if (!entry.is_object()) {
            continue;
        }
        CultureInfoData data;
        for (const nlohmann::json& code : entry.value("languageCodes", nlohmann::json::array())) {
            if (code.is_string()) {
                data.languageCodes.push_back(code.get<std::string>());
            }
        }
        for (const nlohmann::json& separator : entry.value("separators", nlohmann::json::array())) {
            if (!separator.is_object()) {
                continue;
            }
            const std::string type = Text(separator, "type");
            if (type != "NumberGroupSeparator" && type != "NumberDecimalSeparator") {
                continue;
            }
            data.separators.push_back({type == "NumberGroupSeparator" ? SeparatorType::NumberGroupSeparator
                                                                      : SeparatorType::NumberDecimalSeparator,
                                       Text(separator, "separator")});
        }
        config->CulturesInfo.push_back(std::move(data));
    }
    return config;
}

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

LocalizationAssets::Services
LocalizationAssets::Start(const fs::path& assets, std::shared_ptr<ILanguageDetector> detector,
                          std::shared_ptr<Net::IResourcesProvider> resourcesProvider) {
    return Start(assets, std::move(detector),
                 [&resourcesProvider](const std::shared_ptr<LocalizationListener>&) {
                     return std::move(resourcesProvider);
                 });
}

LocalizationAssets::Services
LocalizationAssets::Start(const fs::path& assets, std::shared_ptr<ILanguageDetector> detector,
                          const std::function<std::shared_ptr<Net::IResourcesProvider>(
                              const std::shared_ptr<LocalizationListener>&)>& makeResourcesProvider) {
    std::shared_ptr<TextFontsControllerSettings> fontsSettings = LoadFontsSettings(assets);
    auto checker = std::make_shared<LocalizationSettingsChecker>(fontsSettings);
    auto provider = std::make_shared<LocalizationTextFileProvider>(LoadComponentFiles(assets), detector,
                                                                   LoadCultureInfoConfig(assets), checker);
    Services services;
    services.Controller = std::make_shared<LocalizationController>(provider);
    provider->Initialize();
    services.Controller->Initialize();
    services.Listener = std::make_shared<LocalizationListener>(services.Controller);
    TextFontsControllerSetup setup;
    setup.ResourcesProvider = makeResourcesProvider(services.Listener);
    services.Fonts =
        std::make_shared<TextFontsController>(services.Controller, fontsSettings, std::move(setup));
    services.Fonts->Initialize();
    return services;
}

} // namespace Corvane::Localization
