// Draws the board's own pictures: white shapes on transparency, tinted by
// the images that show them.
//   tallyrun-board-sprites assets/board [font.ttf]

#include "tools/common/ToolCli.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// SDL zero-fills the new pixels, so whatever is not drawn over stays fully transparent. The caller
// owns the surface until Save frees it.
SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// White with the alpha the coverage function gives for each pixel centre.
SDL_Surface* Shape(int w, int h, const std::function<float(float, float)>& coverage) {
    SDL_Surface* surface = NewSurface(w, h);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes. RGBA32 fixes
            // the byte order as R, G, B, A on every platform.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            // The clamp lets a coverage function run below 0 or above 1 freely.
            const float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    return surface;
}

// Takes ownership: the surface is freed whether or not the write worked, so callers must not touch
// it again.
bool Save(SDL_Surface* surface, const std::string& path) {
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), IMG_GetError());
    }
    return ok;
}

// A digit centred in a 64 × 64 square.
bool SaveDigit(TTF_Font* font, int digit, const std::string& folder) {
    const char text[2] = {static_cast<char>('0' + digit), 0};
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) {
        std::fprintf(stderr, "Cannot draw the digit %d: %s\n", digit, TTF_GetError());
        return false;
    }
    SDL_Surface* square = NewSurface(64, 64);
    // Copies the glyph's colour and alpha as they are. Blending onto the transparent black square
    // would darken the half-covered edge pixels, and a tinted digit would show a dark rim.
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
    // A 30 × 56 glyph lands at (17, 4); one larger than 64 gets a negative offset and SDL clips it
    // on both sides.
    SDL_Rect where{(64 - glyph->w) / 2, (64 - glyph->h) / 2, glyph->w, glyph->h};
    SDL_BlitSurface(glyph, nullptr, square, &where);
    SDL_FreeSurface(glyph);
    return Save(square, folder + "/num_" + std::to_string(digit) + ".png");
}

} // namespace

int main(int argc, char** argv) {
    namespace Tools = Corvane::Tallyrun::Tools;
    Tools::CommandLine line("Draws the board's digit, cell, particle and line pictures into a folder.",
                            "tallyrun-board-sprites");
    line.SetFooter(
        "Example: tallyrun-board-sprites assets/board\n"
        "Exit codes: 0 done, 1 the work failed (a picture could not be drawn or written), 2 usage or "
        "bad input (a font that cannot be opened).");
    std::string folder;
    std::string fontPath = DefaultFont;
    line.Add("FOLDER", folder, "The folder to write the PNG files into")
        .Required()
        .With(Tools::ExistingFolder());
    line.Add("FONT", fontPath, "The font of the digits").ShowDefault();
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "tallyrun-board-sprites: cannot start the font renderer: %s\n", TTF_GetError());
        return Tools::ExitFailed;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 48);
    if (font == nullptr) {
        std::fprintf(stderr, "tallyrun-board-sprites: cannot open the font %s\n", fontPath.c_str());
        return Tools::ExitUsage;
    }
    bool ok = true;
    for (int digit = 1; digit <= 9; ++digit) {
        // The call stands before "&& ok" so that every digit is still attempted after one has
        // failed; the saves below do the same.
        ok = SaveDigit(font, digit, folder) && ok;
    }
    TTF_CloseFont(font);
    TTF_Quit();

    // The cell: a 64 × 64 square with corners of radius 14, nine-sliced at 16.
    ok = Save(Shape(64, 64,
                    [](float x, float y) {
                        // Measures how far the pixel lies outside the inner square from 14 to 50.
                        // The half added to r makes the curved edge fade over about a pixel: at
                        // (0.5, 32.5) the result is 14.5 − 13.5 = 1, opaque; at (3.5, 4.5) it is
                        // about 0.34, alpha 87; at (0.5, 0.5) it is negative, so clear.
                        const float r = 14;
                        const float dx = std::max({r - x, x - (64 - r), 0.0f});
                        const float dy = std::max({r - y, y - (64 - r), 0.0f});
                        return r + 0.5f - std::sqrt(dx * dx + dy * dy);
                    }),
              folder + "/cell_rounded.png") &&
         ok;
    // A soft round particle.
    ok = Save(Shape(32, 32,
                    [](float x, float y) {
                        // d is 0 at the centre and 1 at the rim, so half-way out the alpha is
                        // 0.75; the corners go negative and clamp to 0.
                        const float d = std::hypot(x - 16, y - 16) / 16;
                        return 1 - d * d;
                    }),
              folder + "/particle.png") &&
         ok;
    // The match line: opaque along its middle, soft at both edges.
    ok = Save(Shape(8, 32,
                    [](float, float y) { return 1.0f - std::abs(y - 16) / 16 * std::abs(y - 16) / 16; }),
              folder + "/line.png") &&
         ok;
    return ok ? Tools::ExitOk : Tools::ExitFailed;
}
