#include "engine/text/FontAsset.h"

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "core/data/RegularFile.h"
#include "core/runtime/Runtime.h"
#include "engine/TextureImage.h"
#include "engine/text/FontFace.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Corvane::Engine {

namespace {

void EnsureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw Base::InvalidOperationException(std::string("Cannot start the font renderer: ") +
                                              TTF_GetError());
    }
}

// Quarter pixels: FreeType takes sizes in points at a resolution, and 18 dpi
// makes one point a quarter pixel.
constexpr int QuarterPixelDpi = 18;
int QuarterPixels(float pixelSize) {
    return std::clamp(static_cast<int>(std::lround(pixelSize * 4)), 4, 2000);
}

_TTF_Font* Open(const std::vector<std::uint8_t>& bytes, int quarterPixels) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontIndexDPIRW(rw, 1, quarterPixels, 0, QuarterPixelDpi, QuarterPixelDpi) : nullptr;
}

} // namespace

FontAsset::FontAsset(Token, std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name)
    : _bytes(std::move(bytes)), _name(std::move(name)) {}

FontAsset::~FontAsset() = default;

FontAsset::LoadResult FontAsset::LoadFromFile(const std::string& path) {
    namespace RegularFile = DataManagement::RegularFile;
    auto read = RegularFile::TryReadAll(path, RegularFile::Limits::Picture, RegularFile::Links::Follow);
    if (!read) {
        return Base::Fail(FontLoadFailureReason::FileMissing,
                          read.Error().reason == RegularFile::ReadFailure::Missing ? "No font file at " + path
                                                                                   : read.Error().message);
    }
    std::vector<std::uint8_t> bytes = std::move(*read);
    const auto slash = path.find_last_of('/');
    return LoadFromMemory(std::move(bytes), slash == std::string::npos ? path : path.substr(slash + 1));
}

FontAsset::LoadResult FontAsset::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    EnsureTtf();
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    if (shared->empty()) {
        return Base::Fail(FontLoadFailureReason::NotAFont, name + " is empty");
    }
    _TTF_Font* probe = Open(*shared, 64);
    if (!probe) {
        return Base::Fail(FontLoadFailureReason::NotAFont,
                          name + " is not a font file the renderer can read");
    }
    auto asset = std::make_shared<FontAsset>(Token{}, std::move(shared), std::move(name));
    asset->_faces.emplace(64 * 4, std::make_unique<FontFace>(probe, 16));
    return asset;
}

bool FontAsset::HasCharacter(char32_t c) const {
    return const_cast<FontAsset*>(this)->Face(16, false, false).HasGlyph(c);
}

void FontAsset::AddFallbackFontAsset(std::shared_ptr<FontAsset> font) {
    if (!font) {
        throw Base::ArgumentNullException("font");
    }
    _fallbacks.push_back(std::move(font));
}

void FontAsset::SetStyleVariant(bool bold, bool italic, std::shared_ptr<FontAsset> font) {
    if (!bold && !italic) {
        throw Base::ArgumentException("A style variant is bold, italic or both.", "bold");
    }
    _variants[bold && italic ? 2 : (bold ? 0 : 1)] = std::move(font);
}

std::shared_ptr<FontAsset> FontAsset::StyleVariant(bool bold, bool italic) const {
    if (!bold && !italic) {
        return nullptr;
    }
    return _variants[bold && italic ? 2 : (bold ? 0 : 1)];
}

FontFace& FontAsset::Face(float pixelSize, bool syntheticBold, bool syntheticItalic) {
    const int q = QuarterPixels(pixelSize);
    const int key = q * 4 + (syntheticBold ? 1 : 0) + (syntheticItalic ? 2 : 0);
    auto it = _faces.find(key);
    if (it != _faces.end()) {
        return *it->second;
    }
    _TTF_Font* font = Open(*_bytes, q);
    if (!font) {
        // The bytes opened once, so this is out of memory or a size FreeType refuses.
        throw Base::InvalidOperationException("Cannot open " + _name + " at size " + std::to_string(q / 4.0) +
                                              ": " + TTF_GetError());
    }
    TTF_SetFontStyle(font, (syntheticBold ? TTF_STYLE_BOLD : 0) | (syntheticItalic ? TTF_STYLE_ITALIC : 0));
    return *_faces.emplace(key, std::make_unique<FontFace>(font, q / 4.0f)).first->second;
}

// ---- faces ----

FontFace::FontFace(_TTF_Font* font, float pixelSize)
    : _font(font), _pixelSize(pixelSize), _ascent(TTF_FontAscent(font)), _descent(-TTF_FontDescent(font)),
      _lineSkip(TTF_FontLineSkip(font)) {}

FontFace::~FontFace() {
    TTF_CloseFont(_font);
}

bool FontFace::HasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(_font, c) != 0;
}

namespace {
// The cached value for `key`, made by `make` on first use.
template <typename Map, typename Make>
const typename Map::mapped_type& Cached(Map& map, const typename Map::key_type& key, Make make) {
    auto it = map.find(key);
    if (it == map.end()) {
        it = map.emplace(key, make()).first;
    }
    return it->second;
}
} // namespace

const FontFace::Metrics& FontFace::GlyphMetrics(char32_t c) {
    return Cached(_metrics, c, [&] {
        Metrics m;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphIsProvided32(_font, c) &&
            TTF_GlyphMetrics32(_font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            m.provided = true;
            m.advance = advance;
        }
        return m;
    });
}

int FontFace::Kerning(char32_t left, char32_t right) const {
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    return Cached(_kerning, key, [&] { return TTF_GetFontKerningSizeGlyphs32(_font, left, right); });
}

const FontFace::Bitmap& FontFace::GlyphBitmap(char32_t c) {
    return Cached(_bitmaps, c, [&] { return DrawGlyph(c); });
}

FontFace::Bitmap FontFace::DrawGlyph(char32_t c) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    SDL_Surface* drawn = nullptr;
    if (TTF_GlyphMetrics32(_font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        drawn = TTF_RenderGlyph32_Blended(_font, c, SDL_Color{255, 255, 255, 255});
    }
    // The renderer puts the pen at x = -minx when the glyph reaches left of
    // it, and the baseline at the ascent (lower when the glyph rises above).
    return Crop(drawn, std::max(0, -minx), _ascent + std::max(0, maxy - _ascent));
}

namespace {
// The current runtime's count; a run shaped with no runtime is not counted.
struct RunShapes {
    std::atomic<std::uint64_t> Count{0};
};

void CountRunShape() {
    if (Core::Runtime* runtime = Core::Runtime::TryCurrent()) {
        runtime->GetOrCreate<RunShapes>().Count.fetch_add(1, std::memory_order_relaxed);
    }
}

// The renderer's shaper joins Arabic only when told the script and direction.
template <typename Fn> auto AsArabic(_TTF_Font* font, Fn fn) {
    TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font, "Arab");
    auto result = fn();
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, "Zyyy");
    return result;
}
} // namespace

std::uint64_t FontFace::RunShapeCount() {
    const Core::Runtime* runtime = Core::Runtime::TryCurrent();
    const RunShapes* shapes = runtime ? runtime->Find<RunShapes>() : nullptr;
    return shapes ? shapes->Count.load(std::memory_order_relaxed) : 0;
}

int FontFace::RunAdvance(std::u32string_view run) {
    return Cached(_runAdvances, std::u32string(run), [&] {
        CountRunShape();
        const std::string utf8 = Base::Utf8::FromCodePoints(run);
        int w = 0, h = 0;
        return AsArabic(_font, [&] { return TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) == 0 ? w : 0; });
    });
}

const FontFace::Bitmap& FontFace::RunBitmap(std::u32string_view run) {
    return Cached(_runBitmaps, std::u32string(run), [&] {
        CountRunShape();
        const std::string utf8 = Base::Utf8::FromCodePoints(run);
        SDL_Surface* drawn = AsArabic(_font, [&] {
            return TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        });
        return Crop(drawn, 0, _ascent);
    });
}

// Copies the inked part of a white picture into the atlas; frees `drawn`.
FontFace::Bitmap FontFace::Crop(SDL_Surface* drawn, int originX, int originY) {
    Bitmap b;
    SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
        int l = argb->w, r = -1, t = argb->h, bottom = -1;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                if (row[x] >> 24) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                    t = std::min(t, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (r >= l) {
            b.width = r - l + 1;
            b.height = bottom - t + 1;
            const GlyphAtlas::Slot slot = GlyphAtlas::Reserve(b.width, b.height);
            b.width = std::min(b.width, slot.page->width() - slot.x);
            b.height = std::min(b.height, slot.page->height() - slot.y);
            b.page = slot.page;
            b.x = slot.x;
            b.y = slot.y;
            b.left = l - originX;
            b.top = t - originY;
            auto pixels = slot.page->pixels();
            const int pageWidth = slot.page->width();
            for (int y = 0; y < b.height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + (t + y) * argb->pitch);
                for (int x = 0; x < b.width; ++x) {
                    // White with the glyph's coverage: the vertex colour tints it.
                    pixels[static_cast<std::size_t>((slot.y + y) * pageWidth + slot.x + x)] =
                        (row[l + x] & 0xFF000000u) | 0x00FFFFFFu;
                }
            }
            slot.page->MarkChanged();
        }
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(drawn);
    return b;
}

// ---- atlas ----

namespace GlyphAtlas {
namespace {
constexpr int PageSize = 1024;
struct Shelves {
    std::vector<std::shared_ptr<TextureImage>> pages;
    int x = 0, y = 0, rowHeight = 0;
};
// One atlas per runtime, as the fonts whose glyphs it holds are.
Shelves& State() {
    return Core::Runtime::Current().GetOrCreate<Shelves>();
}
void NewPage(Shelves& s) {
    auto page = std::make_shared<TextureImage>(PageSize, PageSize);
    auto px = page->pixels();
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x) {
            px[static_cast<std::size_t>(y * PageSize + x)] = 0xFFFFFFFFu;
        }
    }
    s.pages.push_back(std::move(page));
    s.x = 4;
    s.y = 0;
    s.rowHeight = 4;
}
} // namespace

Slot Reserve(int width, int height) {
    Shelves& s = State();
    width = std::min(width, PageSize - 2);
    height = std::min(height, PageSize - 2);
    if (s.pages.empty()) {
        NewPage(s);
    }
    if (s.x + width + 1 > PageSize) {
        s.x = 0;
        s.y += s.rowHeight;
        s.rowHeight = 0;
    }
    if (s.y + height + 1 > PageSize) {
        NewPage(s);
        s.x = 0;
        s.y = s.rowHeight; // below the white block
        s.rowHeight = 0;
    }
    const Slot slot{s.pages.back(), s.x + 1, s.y + 1};
    s.x += width + 1;
    s.rowHeight = std::max(s.rowHeight, height + 1);
    return slot;
}

Slot WhiteBlock() {
    Shelves& s = State();
    if (s.pages.empty()) {
        NewPage(s);
    }
    return {s.pages.front(), 1, 1};
}

} // namespace GlyphAtlas

} // namespace Corvane::Engine
