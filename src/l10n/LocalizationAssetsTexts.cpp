/*
 * Builds the language file lists and the number separators from JSON settings. The component files
 * take their texts from one shared package, the other text files from a reader given by the
 * caller. In both cases loading reads just the list, and each text is fetched later through a
 * callback held by its TextAsset. Damage found in the package at that later time reaches the
 * already returned LocalizationFiles through its ShowKeys flag.
 */
#include "core/data/ContainedPath.h"
#include "l10n/AssetSettings.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

// The language files and the number separators.
namespace Corvane::Localization {

namespace fs = std::filesystem;

using namespace AssetSettings;

namespace {

// A missing list, or one that is not an array, counts as no languages, and items that are not
// objects are skipped, so the entry itself is still usable.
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
        // The lock covers opening as well as reading, so two threads that ask for their first text
        // together open the package once and take turns with the parser.
        const std::lock_guard lock(_mutex);
        // A failed open is remembered: later reads return at once instead of trying the file
        // again.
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
            // Unlike a failed open, this leaves _unreadable false, so the other files of the
            // package can still be read although ShowKeys is now set for the whole list.
            SetDamaged("it has no readable " + name);
            return std::nullopt;
        }
        return std::string(bytes->begin(), bytes->end());
    }

    // Whether the package was found damaged (and that reported).
    bool Damaged() const {
        // Read changes the flag under the same mutex, which is mutable so that this const method
        // can take it.
        const std::lock_guard lock(_mutex);
        return _damaged;
    }

private:
    // Call this with _mutex held, as Read does. It must not take the lock itself, since std::mutex
    // is not recursive and the thread would block on itself. Just the first message is reported;
    // if one file is missing and then a second, the second adds no report.
    void SetDamaged(const std::string& message) {
        if (_damaged) {
            return;
        }
        _damaged = true;
        ReportDamaged("LocalizationTextComponentFiles", Reason::read_exception, _package, message);
        // The list may already be gone while a TextAsset still holds the package; then there is no
        // flag left to set.
        if (const auto files = _files.lock()) {
            files->ShowKeys = true;
        }
    }

    fs::path _package;
    // Weak because the list owns the files, their assets own the callbacks and the callbacks own
    // this package; a shared pointer back to the list would close a cycle and none of them would
    // be freed.
    std::weak_ptr<LocalizationFiles> _files;
    mutable std::mutex _mutex;
    std::unique_ptr<CVR::SimpleCvrPackageParser> _parser;
    // Set when the package could not be opened at all, whereas _damaged is also set when it opened
    // but lacks a file.
    bool _unreadable = false;
    bool _damaged = false;
};

} // namespace

std::shared_ptr<LocalizationFiles> LocalizationAssets::LoadComponentFiles(const fs::path& assets) {
    auto files = std::make_shared<LocalizationFiles>();
    const auto settings = ReadSettings(assets / "settings" / "LocalizationTextComponentFiles.json",
                                       "LocalizationTextComponentFiles");
    if (!settings) {
        // Keys are shown for settings that exist but cannot be used; settings that failed for
        // another reason, such as a missing file, leave the texts empty.
        files->ShowKeys = settings.Error().reason == SettingsFailure::Damaged;
        return files;
    }
    files->UseHindu = Flag(*settings, "UseHindu");
    files->UseHijriCalendar = Flag(*settings, "UseHijriCalendar");
    // This just stores the path; the package is not opened until a text is read. The callbacks
    // below share ownership of it, so it lives as long as any asset that needs it.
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
    // The check has to come first, because value() on JSON that is not an object throws a type
    // error.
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
        // The asset is named without folder and extension, so a File of texts/en.json gives the
        // name en, while the reader still gets the full listed name. The reader is copied into the
        // callback since it is called after this function has returned.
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
    // The folder is captured by value because the reads happen after the caller's path may be
    // gone. A name that ContainedPath refuses reads as an unreadable file.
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
            // Other types are dropped here, because the two-way choice below would otherwise store
            // each of them as a decimal separator.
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

} // namespace Corvane::Localization
