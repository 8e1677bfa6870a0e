#include "records/settings/GameBalanceLoader.h"

#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "records/settings/PlainName.h"
#include "storage/packages/CVRPackageParser.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun {
namespace {

void ReadMenu(const nlohmann::json& object, const char* name, ParametesMenu& menu) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return;
    }
    if (const auto keys = it->find("Keys"); keys != it->end() && !keys->is_null()) {
        menu.Keys = keys->get<std::vector<std::string>>();
    }
    if (const auto values = it->find("Values"); values != it->end() && !values->is_null()) {
        menu.Values = values->get<std::vector<float>>();
    }
}

template <class T> void ReadValue(const nlohmann::json& object, const char* name, T& value) {
    if (const auto it = object.find(name); it != object.end() && !it->is_null()) {
        value = it->get<T>();
    }
}

void ReportUnreadable() {
    if (const auto errors = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        errors->SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception,
                                  "GameSettings", "Cannot parse game settings CVR. Replaced with default value.");
    }
}

} // namespace

GameBalanceLoader::GameBalanceLoader(GameBalanceFolders folders) : _folders(std::move(folders)) {}

std::optional<GameSettings> GameBalanceLoader::Parse(std::string_view json) {
    try {
        const nlohmann::json object = nlohmann::json::parse(json);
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

std::shared_ptr<GameSettings> GameBalanceLoader::Load(const std::string& name) const {
    if (!IsPlainFileName(name)) {
        ReportUnreadable();
        return std::make_shared<GameSettings>();
    }
    const std::filesystem::path path = name == GameBalanceConstants::DefaultGameBalanceCvr
                                           ? _folders.DefaultLocalGameBalanceFilePath()
                                           : _folders.FolderSavePath() / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::make_shared<GameSettings>();
    }
    CVR::CVRPackageParser parser;
    std::optional<GameSettings> settings;
    if (parser.Initialize(path)) {
        if (const auto text = parser.TryGetResourceString(GameBalanceConstants::DefaultGameSettingsResName)) {
            settings = Parse(*text);
        }
    }
    parser.Dispose();
    if (!settings) {
        ReportUnreadable();
        return std::make_shared<GameSettings>();
    }
    return std::make_shared<GameSettings>(std::move(*settings));
}

} // namespace Corvane::Tallyrun
