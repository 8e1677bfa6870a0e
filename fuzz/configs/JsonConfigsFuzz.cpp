// Reads arbitrary text as each of the JSON settings and configurations the
// game loads: the server settings, the stages and seeds databases, the game
// balance, the bonus catalog and balance, the smart seeds' sequence and auto
// balance, the package content list, the desktop host's settings and ids,
// the culture info, the font settings, the A/B assignment, the themes'
// catalog and a theme, the sound settings, the UI kit's settings and the
// board style. Each reader answers a value, a reason or its documented
// fallback; none may crash or throw past its contract.
//
// The first byte chooses the reader, the rest is the text.

#include "FuzzFile.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "l10n/themes/ThemeAssets.h"
#include "net/ServerSettingsScrObj.h"
#include "platform/ab/VaneAbController.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "platform/native/desktop/HostSettings.h"
#include "records/settings/GameBalanceLoader.h"
#include "records/stages/GameStagesDb.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/bonus/BonusBalanceJson.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "session/seeds/SmartSeedsConfigJson.h"
#include "storage/packages/CvrContentData.h"
#include "ui/elements/UiElementsControllerScriptableSettings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

using namespace Corvane;

// The readers report through the process-wide services.
Core::InstalledRuntime& TheRuntime() {
    static Core::InstalledRuntime runtime;
    return runtime;
}

// This process's scratch folder, removed when the run ends.
struct ScratchFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tallyrun-fuzz-assets-" + std::to_string(::getpid()));
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

// An assets folder of this process in which the file `relative` holds the
// input.
std::filesystem::path AssetsWith(const std::filesystem::path& relative, const std::string& text) {
    static const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path;
    std::filesystem::create_directories((folder / relative).parent_path());
    std::ofstream out(folder / relative, std::ios::binary | std::ios::trunc);
    out << text;
    return folder;
}

void Read(std::uint8_t which, const std::string& text) {
    switch (which % 19) {
    case 0:
        (void)Net::ServerSettingsScrObj::FromJson(text);
        break;
    case 1:
        try {
            (void)Tallyrun::GameStagesDb::FromJson(text);
        } catch (const nlohmann::json::exception&) {
        }
        break;
    case 2:
        try {
            (void)Tallyrun::GameSeedsDb::FromJson(text);
        } catch (const nlohmann::json::exception&) {
        }
        break;
    case 3:
        (void)Tallyrun::GameBalanceLoader::Parse(text);
        break;
    case 4:
        (void)Tallyrun::Gameplay::ChooseBonus::ReadBonusModificatorCatalog(text);
        break;
    case 5:
        (void)Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfigFromJson(text);
        break;
    case 6:
        (void)Tallyrun::Gameplay::SmartSeeds::ConfigJson::SequenceFromJson(text);
        break;
    case 7:
        (void)Tallyrun::Gameplay::SmartSeeds::ConfigJson::AutoBalanceFromJson(text);
        break;
    case 8:
        (void)CVR::CvrContentData::FromJson(text);
        break;
    case 9:
        (void)Platform::HostSettings::Read(
            WriteFuzzFile(".json", reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        break;
    case 10:
        (void)Localization::LocalizationAssets::LoadCultureInfoConfig(
            AssetsWith("settings/CultureInfoConfig.json", text));
        break;
    case 11:
        (void)Localization::LocalizationAssets::LoadFontsSettings(
            AssetsWith("settings/TextFontsControllerSettings.json", text));
        break;
    case 12:
        (void)Platform::VaneAbController::ReadAssignment(text);
        break;
    case 13: {
        const auto assets = AssetsWith("settings/themes/catalog.json", text);
        (void)Localization::ThemeAssets::LoadCatalog(assets, assets / "settings/themes/catalog.json");
        break;
    }
    case 14: {
        // One theme under a catalog that names it.
        AssetsWith("settings/themes/theme.json", text);
        const auto assets =
            AssetsWith("settings/themes/one.json", R"({"DefaultThemeIndex": 0, "Themes": ["theme.json"]})");
        (void)Localization::ThemeAssets::LoadCatalog(assets, assets / "settings/themes/one.json");
        break;
    }
    case 15: {
        const auto assets = AssetsWith("settings/sounds/sounds.json", text);
        (void)Tallyrun::Sound::SoundSettingsAssets::Load(assets, assets / "settings/sounds/sounds.json");
        break;
    }
    case 16:
        (void)UiElements::LoadUiElementsSettings(AssetsWith("settings/ui_elements.json", text) /
                                                 "settings/ui_elements.json");
        break;
    case 17: {
        const auto assets = AssetsWith("settings/board_style.json", text);
        (void)Tallyrun::GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json",
                                                           assets / "board");
        break;
    }
    case 18: {
        // The desktop host's ids, read when it starts.
        Platform::DesktopNativeHost::Options options;
        options.Folder = AssetsWith("native/ids.json", text) / "native";
        options.AutomaticMessages = false;
        const Platform::DesktopNativeHost host(options);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheRuntime();
    // The pictures of themes and board styles load through the engine.
    static Engine::Gamehost host;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Read(data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
