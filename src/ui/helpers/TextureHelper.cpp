#include "ui/helpers/TextureHelper.h"

#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::UI::TextureHelper {

std::shared_ptr<Engine::Texture2D> CreateGridTexture(int cellSize, int spacing) {
    const int n = cellSize + spacing;
    auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, 1, true);
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int i = 0; i < n * n; ++i) {
        // Rows count from the bottom, as the texture's pixels do.
        const int row = i / n;
        const int column = i % n;
        const bool clear = row < n - spacing && column < n - spacing;
        pixels[static_cast<std::size_t>(i)] = Engine::Color(1, 1, 1, clear ? 0.0f : 1.0f);
    }
    texture->SetPixels(pixels);
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->Apply();
    return texture;
}

namespace {

// For each of `to` pixels along an axis of `from`, the source pixels it
// covers and how much of each (the shares of one target pixel sum to 1).
struct Share {
    int Source;
    float Weight;
};

// The target pixel a source pixel's middle falls in.
int TargetOf(int at, int from, int to) {
    return std::min(to - 1, static_cast<int>((at + 0.5) * to / from));
}

// A run of line pixels along an axis, first to last: one line, however wide
// a magnified picture drew it.
struct Run {
    int First, Last;
    int Middle() const { return (First + Last) / 2; }
};

std::vector<Run> RunsOf(const std::vector<bool>& isLine) {
    std::vector<Run> runs;
    for (int i = 0; i < static_cast<int>(isLine.size()); ++i) {
        if (isLine[static_cast<std::size_t>(i)]) {
            if (runs.empty() || runs.back().Last != i - 1) {
                runs.push_back({i, i});
            } else {
                runs.back().Last = i;
            }
        }
    }
    return runs;
}

// The source span [begin, end) each target pixel covers: a uniform step, or
// with grid lines each cell between them about its own middle, which falls
// on a target pixel's edge in every cell. The same content in two cells (a
// digit) then comes out as the same pixels wherever its cell lands, where a
// uniform step puts each cell at its own phase and one stem falls in one
// pixel, the next one's across two.
std::vector<std::pair<double, double>> Spans(int from, int to, const std::vector<Run>& lines) {
    const double step = static_cast<double>(from) / to;
    std::vector<std::pair<double, double>> spans(static_cast<std::size_t>(to));
    for (int t = 0; t < to; ++t) {
        spans[static_cast<std::size_t>(t)] = {t * step, (t + 1) * step};
    }
    if (lines.empty()) {
        return spans;
    }
    int source = 0;
    int target = 0;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        const bool last = i == lines.size();
        const int sourceEnd = last ? from : lines[i].First;
        const int targetEnd = last ? to : TargetOf(lines[i].Middle(), from, to);
        if (sourceEnd > source && targetEnd > target) {
            const double middle = (source + sourceEnd) / 2.0;
            const int anchor = (target + targetEnd) / 2;
            for (int t = target; t < targetEnd; ++t) {
                const double begin = middle + (t - anchor) * step;
                spans[static_cast<std::size_t>(t)] = {begin, begin + step};
            }
        }
        if (!last) {
            source = lines[i].Last + 1;
            target = targetEnd + 1;
        }
    }
    return spans;
}

std::vector<std::vector<Share>> Shares(int from, int to, const std::vector<Run>& lines) {
    const auto spans = Spans(from, to, lines);
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    for (int t = 0; t < to; ++t) {
        // A span past the picture's edge takes what of it lies inside.
        const double begin = std::max(0.0, spans[static_cast<std::size_t>(t)].first);
        const double end = std::min<double>(from, spans[static_cast<std::size_t>(t)].second);
        for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (covered > 0) {
                shares[static_cast<std::size_t>(t)].push_back(
                    {s, static_cast<float>(covered / (end - begin))});
            }
        }
    }
    return shares;
}

// The shares' source pixels (`at` gives one by its index) weighted and summed.
template <typename At> Engine::Color Blend(const std::vector<Share>& shares, At at) {
    Engine::Color sum(0, 0, 0, 0);
    for (const Share& share : shares) {
        const Engine::Color c = at(share.Source);
        sum = Engine::Color(sum.r + c.r * share.Weight, sum.g + c.g * share.Weight,
                            sum.b + c.b * share.Weight, sum.a + c.a * share.Weight);
    }
    return sum;
}

} // namespace

namespace {

bool Near(const Engine::Color& a, const Engine::Color& b) {
    constexpr float Step = 1.5f / 255;
    return std::abs(a.r - b.r) <= Step && std::abs(a.g - b.g) <= Step && std::abs(a.b - b.b) <= Step &&
           std::abs(a.a - b.a) <= Step;
}

// Where a picture `w` × `h` holds one-pixel lines of `colour` right across
// it (a board's grid): its columns and its rows at least half that colour.
struct GridLines {
    std::vector<bool> Columns, Rows;
    bool IsLine(int x, int y) const {
        return Columns[static_cast<std::size_t>(x)] || Rows[static_cast<std::size_t>(y)];
    }
};

GridLines FindLines(const Engine::Texture2D& source, const Engine::Color& colour) {
    const int w = source.width();
    const int h = source.height();
    std::vector<int> inColumn(static_cast<std::size_t>(w)), inRow(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (Near(source.GetPixel(x, y), colour)) {
                ++inColumn[static_cast<std::size_t>(x)];
                ++inRow[static_cast<std::size_t>(y)];
            }
        }
    }
    GridLines lines;
    for (const int n : inColumn) {
        lines.Columns.push_back(2 * n >= h);
    }
    for (const int n : inRow) {
        lines.Rows.push_back(2 * n >= w);
    }
    return lines;
}

// The premultiplied pixels of `source`, a grid line's pixels taken from the
// ground beside it (the nearest pixel of no line), so that the mean leaves
// the lines out.
std::vector<Engine::Color> WithoutLines(const Engine::Texture2D& source, const Engine::Color& colour,
                                        const GridLines& lines) {
    const int w = source.width();
    const int h = source.height();
    // A crossing's nearest ground is on a diagonal.
    const auto ground = [&](int x, int y) {
        for (int d = 1; d < std::max(w, h); ++d) {
            for (int dy = -d; dy <= d; ++dy) {
                for (int dx = -d; dx <= d; ++dx) {
                    const int gx = x + dx;
                    const int gy = y + dy;
                    if (gx >= 0 && gx < w && gy >= 0 && gy < h && !lines.IsLine(gx, gy)) {
                        return source.GetPixel(gx, gy);
                    }
                }
            }
        }
        return source.GetPixel(x, y);
    };
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Engine::Color c = source.GetPixel(x, y);
            if (lines.IsLine(x, y) && Near(c, colour)) {
                c = ground(x, y);
            }
            pixels[static_cast<std::size_t>(y * w + x)] = Engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        }
    }
    return pixels;
}

// Each grid line of the source drawn back once into the `width` × `height`
// picture, one pixel wide in the target pixel its middle falls in, wherever
// the source line runs: every line at the same strength.
void DrawLines(std::vector<Engine::Color>& pixels, int width, int height, const Engine::Texture2D& source,
               const Engine::Color& colour, const GridLines& lines) {
    const int w = source.width();
    const int h = source.height();
    for (const Run& column : RunsOf(lines.Columns)) {
        const int x = column.Middle();
        for (int y = 0; y < h; ++y) {
            if (Near(source.GetPixel(x, y), colour)) {
                pixels[static_cast<std::size_t>(TargetOf(y, h, height) * width + TargetOf(x, w, width))] =
                    colour;
            }
        }
    }
    for (const Run& row : RunsOf(lines.Rows)) {
        const int y = row.Middle();
        for (int x = 0; x < w; ++x) {
            if (Near(source.GetPixel(x, y), colour)) {
                pixels[static_cast<std::size_t>(TargetOf(y, h, height) * width + TargetOf(x, w, width))] =
                    colour;
            }
        }
    }
}

} // namespace

std::shared_ptr<Engine::Texture2D> Downscaled(const Engine::Texture2D& source, int width, int height,
                                              std::optional<Engine::Color> gridColour) {
    if (!source.isDrawable()) {
        throw Base::ArgumentException("Only a drawable texture can be scaled.", "source");
    }
    if (width < 1 || width > source.width()) {
        throw Base::ArgumentOutOfRangeException("width", "A scaled texture is 1 to the source's width wide.");
    }
    if (height < 1 || height > source.height()) {
        throw Base::ArgumentOutOfRangeException("height",
                                                "A scaled texture is 1 to the source's height high.");
    }
    const int w = source.width();
    const int h = source.height();
    const GridLines lines = gridColour ? FindLines(source, *gridColour)
                                       : GridLines{std::vector<bool>(static_cast<std::size_t>(w)),
                                                   std::vector<bool>(static_cast<std::size_t>(h))};
    // Premultiplied, so a transparent pixel's colour adds nothing.
    const std::vector<Engine::Color> premultiplied =
        WithoutLines(source, gridColour.value_or(Engine::Color()), lines);
    // Across first, then down.
    const auto across = Shares(w, width, RunsOf(lines.Columns));
    std::vector<Engine::Color> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < width; ++x) {
            rows[static_cast<std::size_t>(y * width + x)] =
                Blend(across[static_cast<std::size_t>(x)],
                      [&](int i) { return premultiplied[static_cast<std::size_t>(y * w + i)]; });
        }
    }
    const auto down = Shares(h, height, RunsOf(lines.Rows));
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color sum = Blend(down[static_cast<std::size_t>(y)], [&](int i) {
                return rows[static_cast<std::size_t>(i * width + x)];
            });
            const float a = std::clamp(sum.a, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y * width + x)] =
                a > 0 ? Engine::Color(std::min(sum.r / a, 1.0f), std::min(sum.g / a, 1.0f),
                                      std::min(sum.b / a, 1.0f), a)
                      : Engine::Color(0, 0, 0, 0);
        }
    }
    if (gridColour) {
        DrawLines(pixels, width, height, source, *gridColour, lines);
    }
    auto texture =
        Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, 1, source.isLinear());
    texture->SetPixels(pixels);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Sprite> FittedTo(std::shared_ptr<Engine::Sprite> sprite,
                                         const Engine::RectTransform* place, Engine::Canvas* canvas,
                                         std::optional<Engine::Color> gridColour) {
    Engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture || !texture->isDrawable() || !place)
        return sprite;
    Engine::Camera* camera =
        canvas && canvas->rootCanvas() ? canvas->rootCanvas()->renderingCamera() : nullptr;
    const auto corners = place->GetWorldCorners();
    auto onScreen = [camera](const Engine::Vector3& world) {
        return camera ? camera->WorldToScreenPoint(world) : world;
    };
    const int side = static_cast<int>(std::lround(std::abs(onScreen(corners[2]).x - onScreen(corners[0]).x)));
    if (side < 1 || side >= texture->width() || side >= texture->height())
        return sprite;
    auto fitted = Downscaled(*texture, side, side, gridColour);
    fitted->SetName(texture->name());
    return Engine::Sprite::Create(fitted,
                                  Engine::Rect(0, 0, static_cast<float>(side), static_cast<float>(side)));
}

} // namespace Corvane::Tallyrun::UI::TextureHelper
