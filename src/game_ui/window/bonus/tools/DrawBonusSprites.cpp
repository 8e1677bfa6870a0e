// Draws the bonus cards' icons: a coloured round tile per variant with its
// amount or digits on it, and white silhouettes for the shadows, which the
// cards tint.
//   tallyrun-bonus-sprites assets/sprites/bonus [font.ttf]

#include "tools/common/ToolCli.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Tile writes the disc's centre as 32, half of this, so a new size needs those numbers changed as
// well.
constexpr int Side = 64;

struct Rgb {
    Uint8 r, g, b;
};

// A disc or a rounded square of `fill` with a lighter rim, on transparency.
SDL_Surface* Tile(Rgb fill, bool round, bool white) {
    // RGBA32 fixes the byte order as red, green, blue, alpha on little and big endian machines
    // alike, which the p[0] to p[3] writes below rely on. The caller owns the surface; Save frees
    // it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            float inside = 0;
            if (round) {
                // The signed distance to the rim, positive inside and sampled at pixel centres.
                // The extra half pixel puts half coverage at radius 29.
                inside = 29.5f - std::hypot(px - 32, py - 32);
            } else {
                const float r = 14;
                // How far the pixel lies outside the inner square from 17 to 47, 0 within it. On a
                // straight side px = 3.5 gives dx 13.5 and inside 1, opaque, while px = 2.5 gives
                // 14.5 and 0, transparent.
                const float dx = std::max({r + 3 - px, px - (Side - 3 - r), 0.0f});
                const float dy = std::max({r + 3 - py, py - (Side - 3 - r), 0.0f});
                inside = r + 0.5f - std::hypot(dx, dy);
            }
            const float a = std::clamp(inside, 0.0f, 1.0f);
            // A lighter band along the rim gives the tile some depth.
            const float rim = std::clamp(4.0f - inside, 0.0f, 1.0f) * 0.35f;
            Uint8* p = pixels + y * surface->pitch + x * 4;
            if (white) {
                p[0] = p[1] = p[2] = 255;
            } else {
                // Moves the channel towards 255 by at most 0.35 of the gap, so it cannot overflow:
                // on the rim gold's blue of 30 becomes 108.
                p[0] = static_cast<Uint8>(fill.r + (255 - fill.r) * rim);
                p[1] = static_cast<Uint8>(fill.g + (255 - fill.g) * rim);
                p[2] = static_cast<Uint8>(fill.b + (255 - fill.b) * rim);
            }
            p[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    return surface;
}

// Takes over the surface and frees it whether or not the write succeeds, so callers must not touch
// it afterwards.
bool Save(SDL_Surface* surface, const std::string& path) {
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), IMG_GetError());
    }
    return ok;
}

bool Icon(TTF_Font* font, const std::string& folder, const std::string& name, Rgb fill, bool round,
          const std::string& text) {
    SDL_Surface* tile = Tile(fill, round, false);
    if (!text.empty()) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs == nullptr) {
            std::fprintf(stderr, "Cannot draw %s: %s\n", text.c_str(), TTF_GetError());
            SDL_FreeSurface(tile);
            return false;
        }
        // Wide texts are squeezed to fit inside the tile.
        const int w = std::min(glyphs->w, Side - 14);
        // Multiplying before dividing keeps the ratio in whole numbers: glyphs of 75 by 31 become
        // 50 by 20, while 31 / 75 first would give 0.
        const int h = glyphs->w > w ? glyphs->h * w / glyphs->w : glyphs->h;
        SDL_Rect where{(Side - w) / 2, (Side - h) / 2, w, h};
        SDL_BlitScaled(glyphs, nullptr, tile, &where);
        SDL_FreeSurface(glyphs);
    }
    return Save(tile, folder + "/" + name + ".png");
}

} // namespace

int main(int argc, char** argv) {
    namespace Tools = Corvane::Tallyrun::Tools;
    Tools::CommandLine line("Draws the bonus cards' icon and shadow pictures into a folder.",
                            "tallyrun-bonus-sprites");
    line.SetFooter(
        "Example: tallyrun-bonus-sprites assets/sprites/bonus\n"
        "Exit codes: 0 done, 1 the work failed (a picture could not be drawn or written), 2 usage or "
        "bad input (a font that cannot be opened).");
    std::string folder;
    std::string fontPath = DefaultFont;
    line.Add("FOLDER", folder, "The folder to write the PNG files into")
        .Required()
        .With(Tools::ExistingFolder());
    line.Add("FONT", fontPath, "The font of the amounts and digits").ShowDefault();
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "tallyrun-bonus-sprites: cannot start the font renderer: %s\n", TTF_GetError());
        return Tools::ExitFailed;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 26);
    if (font == nullptr) {
        std::fprintf(stderr, "tallyrun-bonus-sprites: cannot open the font %s\n", fontPath.c_str());
        return Tools::ExitUsage;
    }
    const Rgb gold{236, 170, 30}, violet{142, 84, 220}, green{46, 170, 90}, blue{52, 110, 228},
        red{226, 78, 70}, teal{30, 160, 170};
    bool ok = true;
    // The position in the array becomes the file's number, so coins_0 shows 30 and coins_3 shows
    // 180; reordering changes which picture a name means.
    const char* coins[] = {"30", "60", "90", "180"};
    for (int i = 0; i < 4; ++i) {
        // The call stands left of && so that it runs even after an earlier failure; the other way
        // round, one bad picture would skip the rest.
        ok = Icon(font, folder, "coins_" + std::to_string(i), gold, true, coins[i]) && ok;
        ok = Save(Tile({}, true, true), folder + "/coins_shadow_" + std::to_string(i) + ".png") && ok;
    }
    ok = Icon(font, folder, "hint", violet, true, "?") && ok;
    ok = Icon(font, folder, "plus", green, true, "+") && ok;
    const char* scores[] = {"\u00D72", "\u00D73", "\u00D74"};
    for (int i = 0; i < 3; ++i) {
        ok = Icon(font, folder, "score_" + std::to_string(i), blue, false, scores[i]) && ok;
    }
    ok = Icon(font, folder, "row_0", teal, false, "\u2261") && ok;
    ok = Icon(font, folder, "row_1", teal, false, "\u2261\u2261") && ok;
    const char* removals[] = {"1",        "2",        "3",        "4",        "6",        "7",
                              "8",        "9",        "1\u00B79", "2\u00B78", "3\u00B77", "4\u00B76",
                              "6\u00B74", "7\u00B73", "8\u00B72", "9\u00B71"};
    for (int i = 0; i < 16; ++i) {
        ok = Icon(font, folder, "remove_" + std::to_string(i), red, false, removals[i]) && ok;
    }
    TTF_CloseFont(font);
    TTF_Quit();
    // The silhouettes carry no text, so they can be drawn after the font has been closed. Tile
    // ignores the empty fill when white is set.
    ok = Save(Tile({}, true, true), folder + "/shadow_round.png") && ok;
    ok = Save(Tile({}, false, true), folder + "/shadow_square.png") && ok;
    return ok ? Tools::ExitOk : Tools::ExitFailed;
}
