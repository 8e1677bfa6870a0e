// Text costs: shaping and layout of paragraphs of 250 to 4,000 characters
// (Latin; Arabic in presentation forms laid out right to left; Arabic
// letters the font renderer joins), the Arabic shaper
// alone, and frames of 200 labels with none or one of them changing. The
// label frames are measured twice: the text work alone (layout inputs and
// meshes of every label, what the engine asks of text each frame) and the
// whole headless frame with its software drawing.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextGenerator.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace Corvane::Engine;

namespace {

// Measures text work at three levels: the Arabic shaper alone, a paragraph shaped and laid out by
// a new generator, and a grid of labels over many frames. The paragraph benchmarks get their input
// here, where a sentence is repeated and cut to an exact number of UTF-8 code points, never inside
// one. The label benchmarks share `Labels`, and take the shape and layout counters before their
// loop so that `Report` can give the work per frame. `sentence` must not be empty when
// `codePoints` is above zero, as the outer loop advances only through the inner one.
std::string Repeat(const std::string& sentence, std::size_t codePoints) {
    std::string out;
    std::size_t count = 0;
    // Holds the byte offset at which each code point starts, not the code points themselves.
    const std::u32string cps = [&] {
        std::u32string s;
        for (std::size_t i = 0; i < sentence.size();) {
            const auto b = static_cast<unsigned char>(sentence[i]);
            // The lead byte gives the length of the sequence: 0xD8, which starts many Arabic
            // letters, is below 0xE0 and so takes 2 bytes. Well-formed UTF-8 is assumed, since
            // continuation bytes are not checked.
            const std::size_t n = b < 0x80 ? 1 : (b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4));
            s.push_back(static_cast<char32_t>(i));
            i += n;
        }
        return s;
    }();
    while (count < codePoints) {
        for (std::size_t k = 0; k < cps.size() && count < codePoints; ++k, ++count) {
            const std::size_t start = cps[k];
            // The last code point has no following offset, so it ends where the sentence does.
            const std::size_t end = k + 1 < cps.size() ? cps[k + 1] : sentence.size();
            out.append(sentence, start, end - start);
        }
    }
    return out;
}

// Is 99 characters long with its tags, which count towards the requested size: 250 gives two whole
// copies and 52 characters more, ending after "sum".
const std::string Latin =
    "Match <b>pairs</b> of equal digits or pairs that sum to ten, and clear every row to win the board. ";
const std::string Arabic =
    "طابق الأزواج من الأرقام المتساوية أو التي مجموعها عشرة، وامسح كل صف لتفوز باللوحة. ";

// A new generator in each iteration keeps one pass from reusing what the previous generator held.
// The shape counter is read before and after the loop, so "shapes/iter" is an average and shows
// how much shaping still takes place per pass.
void ShapeAndLayOut(benchmark::State& state, const std::string& text, const std::shared_ptr<FontAsset>& font,
                    bool rtl) {
    TextSettings s;
    s.font = font;
    s.fontSize = 18;
    s.rightToLeft = rtl;
    const auto shapesBefore = TextStats::ShapeCount();
    for (auto _ : state) {
        TextGenerator g;
        g.SetSettings(s);
        g.SetText(text);
        // The width of 300 forces lines to wrap, while the huge height leaves room for even the
        // longest paragraph.
        benchmark::DoNotOptimize(g.Info({300, 100000}).lineCount);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["shapes/iter"] =
        static_cast<double>(TextStats::ShapeCount() - shapesBefore) / static_cast<double>(state.iterations());
}

void BM_ShapeAndLayOutLatin(benchmark::State& state) {
    ShapeAndLayOut(state, Repeat(Latin, static_cast<std::size_t>(state.range(0))), DefaultFonts::Sans(),
                   false);
}
BENCHMARK(BM_ShapeAndLayOutLatin)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_ShapeAndLayOutArabic(benchmark::State& state) {
    // Runs before the timed loop, so the cost of forming the letters is left out. The size
    // argument counts the code points before shaping, and the reported items use that same number.
    const std::string shaped =
        ArabicShaper::Shape(Repeat(Arabic, static_cast<std::size_t>(state.range(0))), {.reverse = false});
    ShapeAndLayOut(state, shaped, DefaultFonts::Arabic(), true);
}
BENCHMARK(BM_ShapeAndLayOutArabic)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Letters in logical order, joined by the font renderer run by run (each
// iteration has new runs to measure only on its first pass: they are kept
// per font and size).
void BM_ShapeAndLayOutArabicUnformed(benchmark::State& state) {
    ShapeAndLayOut(state, Repeat(Arabic, static_cast<std::size_t>(state.range(0))), DefaultFonts::Arabic(),
                   true);
}
BENCHMARK(BM_ShapeAndLayOutArabicUnformed)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_ArabicShaper(benchmark::State& state) {
    const std::string text = Repeat(Arabic, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArabicShaper::Shape(text, {.useHinduNumbers = true}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArabicShaper)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Owns the harness and the scene of labels that the frame benchmarks work on. The constructor ends
// with one step, so the first frame is run before a benchmark starts timing.
struct Labels {
    explicit Labels(int count) : harness(DeviceProfile::ForWindow(750, 1334, 320)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Label", canvas->transform());
            RectTransform* rt = go->rectTransform();
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta({180, 30});
            // Lays out four columns: label 5 goes to x 185, y -26. With 200 labels the last row
            // starts at -1274 and ends at -1304, within the 1334 height.
            rt->SetAnchoredPosition({static_cast<float>((i % 4) * 185), -static_cast<float>((i / 4) * 26)});
            auto* t = go->AddComponent<TextComponent>();
            t->SetFont(DefaultFonts::Sans());
            t->SetFontSize(16);
            t->SetText("Level " + std::to_string(i + 1) + " <b>" + std::to_string(i * 37 % 1000) +
                       "</b> coins");
            labels.push_back(t);
        }
        harness.Step();
    }
    // What the engine asks of every label in a frame: layout inputs, then its mesh.
    void TextWork() {
        for (TextComponent* t : labels) {
            benchmark::DoNotOptimize(t->preferredWidth() + t->preferredHeight());
            // Without this the helper would gather the vertices of every label and grow with each
            // frame. After the loop it holds those of the last label alone.
            vh.Clear();
            t->PopulateMesh(vh);
        }
        benchmark::DoNotOptimize(vh.currentVertCount());
    }
    // Declared first so that it is built before the constructor body creates objects, and
    // destroyed after the other members.
    HeadlessHarness harness;
    std::vector<TextComponent*> labels;
    VertexHelper vh;
};

// Takes the counter values read before the loop and divides the growth by the iterations: 400
// shapes over 200 frames give 2 per frame.
void Report(benchmark::State& state, std::uint64_t shapesBefore, std::uint64_t layoutsBefore) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["shapes/frame"] = static_cast<double>(TextStats::ShapeCount() - shapesBefore) / n;
    state.counters["layouts/frame"] = static_cast<double>(TextStats::LayoutCount() - layoutsBefore) / n;
}

void BM_UnchangedLabels_TextWork(benchmark::State& state) {
    Labels l(static_cast<int>(state.range(0)));
    // An untimed pass before the counters are read, so first-time text work counts neither in the
    // time nor in the averages.
    l.TextWork();
    const auto s = TextStats::ShapeCount(), lo = TextStats::LayoutCount();
    for (auto _ : state) {
        l.TextWork();
    }
    Report(state, s, lo);
}
BENCHMARK(BM_UnchangedLabels_TextWork)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_UnchangedLabels_Frame(benchmark::State& state) {
    Labels l(static_cast<int>(state.range(0)));
    const auto s = TextStats::ShapeCount(), lo = TextStats::LayoutCount();
    for (auto _ : state) {
        l.harness.Step();
    }
    Report(state, s, lo);
}
BENCHMARK(BM_UnchangedLabels_Frame)->Arg(200)->Unit(benchmark::kMillisecond);

// One label of 200 gets a new text each frame, then `frame` runs.
template <typename Frame> void OneOf200Changing(benchmark::State& state, Frame frameOf) {
    Labels l(200);
    int frame = 0;
    const auto s = TextStats::ShapeCount(), lo = TextStats::LayoutCount();
    for (auto _ : state) {
        // Goes round the labels in turn: frame 205 writes "Score <b>205</b>" to label 5, which
        // held 5 since the last round. The rising number makes each text differ from the one it
        // replaces.
        l.labels[static_cast<std::size_t>(frame % 200)]->SetText("Score <b>" + std::to_string(frame) +
                                                                 "</b>");
        ++frame;
        // Runs after the change and inside the timing, so setting the text is part of the measured
        // frame.
        frameOf(l);
    }
    Report(state, s, lo);
}

void BM_OneOf200LabelsChanging_TextWork(benchmark::State& state) {
    OneOf200Changing(state, [](Labels& l) { l.TextWork(); });
}
BENCHMARK(BM_OneOf200LabelsChanging_TextWork)->Unit(benchmark::kMicrosecond);

void BM_OneOf200LabelsChanging_Frame(benchmark::State& state) {
    OneOf200Changing(state, [](Labels& l) { l.harness.Step(); });
}
BENCHMARK(BM_OneOf200LabelsChanging_Frame)->Unit(benchmark::kMillisecond);

} // namespace
