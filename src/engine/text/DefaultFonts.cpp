/*
 * Finds font files in fixed system folders, keeps the load results per runtime and builds the two
 * default fonts from them. Load, Sans and Arabic all go through LoadExact, which remembers a
 * failure as null, so callers can receive null when no suitable file loads. Sans and Arabic attach
 * variants and a fallback to the shared cached assets, so a later Load of the same file name
 * returns the font with those attached.
 */
#include "engine/text/DefaultFonts.h"

#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"
#include "engine/text/FontAsset.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Corvane::Engine::DefaultFonts {

namespace {

// Searched in this order; the first folder that holds the file wins.
const char* const Folders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                               "/usr/share/fonts/truetype"};

// The fonts loaded so far, one cache per runtime: a font file is read once,
// a missing one is warned about once.
struct FontCache {
    std::map<std::string, std::shared_ptr<FontAsset>> Loaded;
    std::map<std::string, bool> Warned;
    // An empty optional means not tried yet; a null pointer inside it means tried without success,
    // and is not tried again.
    std::optional<std::shared_ptr<FontAsset>> Sans;
    std::optional<std::shared_ptr<FontAsset>> Arabic;
};

FontCache& Cache() {
    return Core::Runtime::Current().GetOrCreate<FontCache>();
}

std::map<std::string, std::shared_ptr<FontAsset>>& Loaded() {
    return Cache().Loaded;
}

std::shared_ptr<FontAsset> LoadExact(const std::string& fileName) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(fileName); it != loaded.end()) {
        return it->second;
    }
    std::shared_ptr<FontAsset> font;
    if (const std::string path = FindFile(fileName); !path.empty()) {
        auto result = FontAsset::LoadFromFile(path);
        if (result) {
            font = *result;
        } else {
            Log::EngineConsole::LogWarning("Font " + fileName + ": " + result.Error().message);
        }
    }
    // A null is stored too, so a file that failed to load stays failed for this runtime, even if
    // it is installed later.
    loaded.emplace(fileName, font);
    return font;
}

} // namespace

std::string FindFile(const std::string& fileName) {
    // Accepts bare file names only: "sub/a.ttf" and "a..ttf" both give an empty path.
    if (fileName.empty() || fileName.find('/') != std::string::npos ||
        fileName.find("..") != std::string::npos) {
        return {};
    }
    for (const char* folder : Folders) {
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::path(folder) / fileName;
        // With the error code, a missing or unreadable folder counts as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) {
            return p.string();
        }
    }
    return {};
}

std::shared_ptr<FontAsset> Load(const std::string& fileName) {
    if (auto font = LoadExact(fileName)) {
        return font;
    }
    auto& warned = Cache().Warned;
    if (!warned[fileName]) {
        warned[fileName] = true;
        Log::EngineConsole::LogWarning("Font " + fileName + " is not installed; drawing with " +
                                       FallbackFileName + " instead.");
    }
    // Still null when the fallback file does not load either.
    return LoadExact(FallbackFileName);
}

std::shared_ptr<FontAsset> Sans() {
    auto& sans = Cache().Sans;
    if (sans) {
        return *sans;
    }
    sans = [] {
        auto f = LoadExact("DejaVuSans.ttf");
        if (f) {
            // Each variant is optional: one that does not load is left out, and the regular font
            // is returned without it.
            if (auto b = LoadExact("DejaVuSans-Bold.ttf"))
                f->SetStyleVariant(true, false, b);
            if (auto i = LoadExact("DejaVuSans-Oblique.ttf"))
                f->SetStyleVariant(false, true, i);
            if (auto bi = LoadExact("DejaVuSans-BoldOblique.ttf"))
                f->SetStyleVariant(true, true, bi);
        }
        return f;
    }();
    return *sans;
}

std::shared_ptr<FontAsset> Arabic() {
    if (const auto& arabic = Cache().Arabic) {
        return *arabic;
    }
    // Loaded before the slot is taken: the fallback to Sans() fills its own.
    const std::shared_ptr<FontAsset> arabic = [] {
        auto f = LoadExact("NotoSansArabic-Regular.ttf");
        if (!f) {
            return Sans(); // DejaVu Sans has the Arabic presentation forms too
        }
        if (auto b = LoadExact("NotoSansArabic-Bold.ttf"))
            f->SetStyleVariant(true, false, b);
        // Loaded by file name, not through Sans(), so this call attaches no style variants to it.
        if (auto latin = LoadExact("DejaVuSans.ttf"))
            f->AddFallbackFontAsset(latin);
        return f;
    }();
    // Without the Arabic file this stores the font from Sans(), so both slots then share one
    // asset.
    Cache().Arabic = arabic;
    return arabic;
}

} // namespace Corvane::Engine::DefaultFonts
