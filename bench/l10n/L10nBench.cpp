// Localisation costs: a text lookup that misses the language file and asks
// 10 module providers, the parse of compiled language files of 500 to 5,000
// entries, and the shaping plus line re-ordering of Arabic texts of 125 to
// 500 characters.

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "l10n/AdditionalLocalizationTextFileProvider.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/TextComponentExt.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Localization;

namespace {

// Keys are the prefix followed by 0 to count - 1, so different prefixes give lists with no key in
// common. The prefix goes in unescaped and must hold no quote or backslash. A count of 0 still
// gives a valid, empty list.
std::string JsonOf(int count, const std::string& prefix) {
    std::string json = R"({"LocalizationList":[)";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each entry except the first, which leaves none trailing. One
        // operand has to be a std::string, as two literals can't be added.
        json += (i ? "," : "") + std::string(R"({"Key":")") + prefix + std::to_string(i) +
                R"(","Value":"text )" + std::to_string(i) + R"("})";
    }
    return json + "]}";
}

std::shared_ptr<LocalizationFiles> FilesOf(const std::string& json) {
    auto files = std::make_shared<LocalizationFiles>();
    files->Files.push_back(
        std::make_shared<LocalizationTextFile>("en", TextAsset::FromText("en", json), false, true,
                                               std::vector<LocalizationLanguage>{{"en", "", ""}}));
    return files;
}

void BM_GetValueByKeyThroughModules(benchmark::State& state) {
    const int modules = static_cast<int>(state.range(0));
    // The main file holds main_0 to main_499 only, so the key looked up below is not among them.
    auto provider = std::make_shared<LocalizationTextFileProvider>(FilesOf(JsonOf(500, "main_")), nullptr,
                                                                   nullptr, nullptr);
    provider->Initialize();
    auto controller = std::make_shared<LocalizationControllerBase>(provider);
    controller->Initialize();
    for (int m = 0; m < modules; ++m) {
        // Each module has 200 keys under its own prefix, and its number m is also its last
        // argument. The key m0_150 thus exists in module 0 alone, whatever the module count.
        auto module = std::make_shared<AdditionalLocalizationTextFileProvider>(
            "Module" + std::to_string(m), "texts", FilesOf(JsonOf(200, "m" + std::to_string(m) + "_")), m);
        module->Initialize("en");
        controller->TryAddAdditionalProvider(module);
    }
    // Owned by the lowest-priority module: every provider is asked.
    const std::string key = "m0_150";
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller->GetValueByKey(key));
    }
}
BENCHMARK(BM_GetValueByKeyThroughModules)->Arg(1)->Arg(10)->Arg(40);

void BM_ParseBinaryLanguageFile(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    LocalizationData data;
    for (int i = 0; i < entries; ++i) {
        data.LocalizationList.push_back(
            {"key_" + std::to_string(i), "A text of about forty characters, no. " + std::to_string(i)});
    }
    // Serialised once, outside the timing. The loop's span only points into this vector, which has
    // to stay alive and unchanged until the loop ends.
    const std::vector<std::uint8_t> bytes = LocalizationDataSerializerFacade::Serialize(data);
    for (auto _ : state) {
        // The result is destroyed at the end of each pass, so the time includes freeing the parsed
        // entries as well as building them.
        auto parsed = LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(bytes), false, false);
        benchmark::DoNotOptimize(parsed);
    }
    // Totals over all passes, from which the library derives entries and bytes per second; these
    // rates can be compared between file sizes.
    state.SetItemsProcessed(state.iterations() * entries);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseBinaryLanguageFile)->Arg(500)->Arg(5000)->Arg(20000);

// Repeats the sentence until it is long enough, then cuts it to exactly the number asked for, so
// 125 gives 125 code points even if the cut falls inside a word or the placeholder. Working on
// UTF-32 keeps the cut from splitting a character's UTF-8 bytes. Zero gives an empty text.
std::string ArabicText(std::size_t codePoints) {
    const std::u32string sentence =
        U"طابق أزواج الأرقام المتساوية أو التي مجموعها عشرة {0} مرة في اليوم 25. ";
    std::u32string text;
    while (text.size() < codePoints) {
        text += sentence;
    }
    text.resize(codePoints);
    return Base::Utf8::FromCodePoints(text);
}

void BM_FixAndFixArabicLines(benchmark::State& state) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* go = Engine::GameObject::Create("Text", canvas->transform());
    // 335 is narrower than the 375 screen, and with word wrapping on, longer texts break into
    // several lines for the re-ordering to work on.
    go->rectTransform()->SetSizeDelta({335, 2000});
    auto* text = go->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Arabic());
    text->SetFontSize(17);
    text->SetEnableWordWrapping(true);
    const std::string source = ArabicText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string shaped = ArabicSupport::Fix(source, false, true);
        // The component must hold the shaped text before the next call, which is given both the
        // component and the same string. Setting the text is therefore part of the measured time.
        text->SetText(shaped);
        benchmark::DoNotOptimize(TextComponentExt::FixArabicLines(*text, true, shaped));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The text object hangs under the canvas. Both are removed while the harness, a local of this
    // function, still exists.
    Engine::Object::DestroyImmediate(canvas);
}
BENCHMARK(BM_FixAndFixArabicLines)->Arg(125)->Arg(250)->Arg(500);

} // namespace
