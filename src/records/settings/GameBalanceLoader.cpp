/*
 * Turns a balance package into game settings in three layers. Parse reads JSON text, Read finds
 * and opens the package and names the reason when a step fails, and Load turns any failure into
 * default settings, reporting those that are not just a missing file.
 */
#include "records/settings/GameBalanceLoader.h"

#include "core/api/NoGameErrors.h"
#include "records/settings/PlainName.h"
#include "storage/packages/CVRPackageParser.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun {
namespace {

// An absent or null menu keeps its defaults. Keys and Values are read independently, so text with
// only Keys replaces those and leaves the default Values; nothing here compares their lengths.
void ReadMenu(const nlohmann::json& object, const char* name, ParametesMenu& menu) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return;
    }
    // On JSON that is not an object find gives end(), so a menu written as a number or an array
    // also keeps its defaults.
    if (const auto keys = it->find("Keys"); keys != it->end() && !keys->is_null()) {
        menu.Keys = keys->get<std::vector<std::string>>();
    }
    if (const auto values = it->find("Values"); values != it->end() && !values->is_null()) {
        menu.Values = values->get<std::vector<float>>();
    }
}

// Overwrites the value only when the member is present and not null. A value of the wrong kind,
// such as a string for a number, throws and makes Parse give up.
template <class T> void ReadValue(const nlohmann::json& object, const char* name, T& value) {
    if (const auto it = object.find(name); it != object.end() && !it->is_null()) {
        value = it->get<T>();
    }
}

void ReportUnreadable(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    errors.SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception,
                             "GameSettings", "Cannot parse game settings CVR. Replaced with default value.");
}

} // namespace

// Load dereferences the sender without a check, so an absent one is replaced here.
GameBalanceLoader::GameBalanceLoader(
    GameBalanceFolders folders, std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _folders(std::move(folders)), _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

std::optional<GameSettings> GameBalanceLoader::Parse(std::string_view json) {
    try {
        const nlohmann::json object = nlohmann::json::parse(json);
        // Text such as [] or 5 is valid JSON but holds no settings.
        if (!object.is_object()) {
            return std::nullopt;
        }
        GameSettings settings;
        ReadValue(object, "UnlimitedHints", settings.UnlimitedHints);
        ReadValue(object, "AutoSolveMaxPairs", settings.AutoSolveMaxPairs);
        ReadValue(object, "MaxAddForBoard", settings.MaxAddForBoard);
        ReadMenu(object, "Size", settings.Size);
        ReadMenu(object, "NumbersNearby", settings.NumbersNearby);
        ReadMenu(object, "NumbersNotNearby", settings.NumbersNotNearby);
        ReadMenu(object, "SpecialRules", settings.SpecialRules);
        ReadMenu(object, "Coefficients", settings.Coefficients);
        if (const auto it = object.find("SettingsName"); it != object.end() && !it->is_null()) {
            settings.SettingsName = it->get<std::string>();
        }
        return settings;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

BalanceRead GameBalanceLoader::Read(const std::string& name) const {
    // Comes before the name is joined to a folder, so a name with path parts cannot lead
    // elsewhere.
    if (!IsPlainFileName(name)) {
        return Base::Fail(BalanceReadFailure::BadName, "'" + name + "' is no balance package name");
    }
    // "1.cvr" leads to the shipped files, while "7.cvr" leads to "game_balance/7.cvr" under the
    // downloaded resources.
    const std::filesystem::path path = name == GameBalanceConstants::DefaultGameBalanceCvr
                                           ? _folders.DefaultLocalGameBalanceFilePath()
                                           : _folders.FolderSavePath() / name;
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // package.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Base::Fail(BalanceReadFailure::NoPackage, "No balance package " + path.string());
    }
    CVR::CVRPackageParser parser;
    if (!parser.Initialize(path)) {
        return Base::Fail(BalanceReadFailure::NotAPackage, path.string() + " is not a resource package");
    }
    const auto text = parser.TryGetResourceString(GameBalanceConstants::DefaultGameSettingsResName);
    parser.Dispose();
    if (!text) {
        return Base::Fail(BalanceReadFailure::NoSettings,
                          path.string() + " holds no readable " +
                              GameBalanceConstants::DefaultGameSettingsResName);
    }
    std::optional<GameSettings> settings = Parse(*text);
    if (!settings) {
        return Base::Fail(BalanceReadFailure::BadSettings,
                          "The settings of " + path.string() + " do not read");
    }
    return std::move(*settings);
}

std::shared_ptr<GameSettings> GameBalanceLoader::Load(const std::string& name) const {
    BalanceRead read = Read(name);
    if (read) {
        return std::make_shared<GameSettings>(std::move(read).Value());
    }
    // A missing file is an ordinary state and stays silent; the other reasons, a bad name
    // included, are reported.
    if (read.Error().reason != BalanceReadFailure::NoPackage) {
        ReportUnreadable(*_errors);
    }
    // Callers get an object of their own on this path too, never null.
    return std::make_shared<GameSettings>();
}

} // namespace Corvane::Tallyrun
