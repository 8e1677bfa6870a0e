// Themed lookups and sound plays, the two hot paths of themes and sound:
// a colour by an enum-keyed setting's hash table or by the short common
// list (linear), as the number of keys grows; and PlaySound with its
// release, for 32 sources a frame on the null backend.
#include "core/data/IDataProvider.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemeSettingEnumBased.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Localization;

class NoStore final : public DataManagement::IDataProvider {
public:
    void DeleteAll() override {}
    void ForceSave() override {}
    void SetEntry(const std::string&, const DataManagement::DataValue&) override {}
    DataManagement::EntryRead ReadEntry(const std::string&, DataManagement::DataSlot&) const override {
        return DataManagement::EntryMissing();
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return false; }
};

class KeysSetting final : public ThemeSettingEnumBased {
public:
    using ThemeSettingEnumBased::ThemeSettingEnumBased;
    std::string SettingName() const override { return "Bench"; }
};

std::vector<std::string> Keys(int count, const char* prefix) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back(prefix + std::to_string(i));
    }
    return keys;
}

// A manager over one theme with the keys, either in an enum-keyed
// setting or in the common list.
std::shared_ptr<ThemeManager> Manager(bool inSetting, const std::vector<std::string>& keys) {
    auto theme = std::make_shared<ThemeSettings>();
    theme->ThemeName = "Bench";
    std::vector<ThemeDataColor> colors;
    for (const auto& key : keys) {
        colors.push_back({key, {0.5f, 0.5f, 0.5f, 1}});
    }
    if (inSetting) {
        theme->Settings.push_back(
            std::make_shared<KeysSetting>(std::move(colors), std::vector<ThemeDataSprite>{}));
    } else {
        theme->CommonColors = std::move(colors);
    }
    auto catalog = std::make_shared<ThemesCatalog>();
    catalog->Themes = {theme};
    auto manager = std::make_shared<ThemeManager>();
    manager->Init(std::make_shared<NoStore>(), catalog);
    return manager;
}

void LookUp(benchmark::State& state, bool inSetting) {
    // The manager becomes the runtime's: each run has its own.
    const Core::InstalledRuntime run;
    const int count = static_cast<int>(state.range(0));
    const auto keys = Keys(count, "key_");
    auto manager = Manager(inSetting, keys);
    std::size_t i = 0;
    for (auto _ : state) {
        auto color = ThemeManager::GetColorStatic(keys[i]);
        benchmark::DoNotOptimize(color);
        i = (i + 7) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ThemedColorEnumKeyed(benchmark::State& state) {
    LookUp(state, true);
}
void BM_ThemedColorCommonList(benchmark::State& state) {
    LookUp(state, false);
}
BENCHMARK(BM_ThemedColorEnumKeyed)->Arg(8)->Arg(75)->Arg(600);
BENCHMARK(BM_ThemedColorCommonList)->Arg(8)->Arg(24)->Arg(75);

// 32 plays a frame, each released when its 0.05 s clip ends at the next
// frame: the pool serves every play after the first frame.
void BM_PlaySoundAndRelease(benchmark::State& state) {
    // A runtime of its own: the null sound backend and a new playback
    // controller.
    const Core::InstalledRuntime run;
    Engine::Gamehost host;
    namespace Sound = Tallyrun::Sound;
    Sound::PlaybackController::SetRandom(std::make_unique<Base::Random>(1));
    auto clip = Engine::AudioClip::Create("tick", 50, 1, 1000);
    Sound::PlaybackController::AddSettings(std::make_shared<Sound::SoundEngineSettingsDynamic>(
        std::vector<Sound::SoundModel>{{"Tick", 0, {{clip, 0.9f, 1.1f, 1}}}},
        std::vector<Sound::MusicPlaylist>{}, 127));
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            Sound::PlaybackController::PlaySound("Tick");
        }
        host.Step(0.1f);
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
    state.counters["sources"] = Sound::PlaybackController::Mixer().CreatedSources();
}
BENCHMARK(BM_PlaySoundAndRelease)->Arg(8)->Arg(32)->Arg(128);

} // namespace
