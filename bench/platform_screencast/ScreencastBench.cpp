// What the screenshot tool costs: one capture (a frame drawn after a change,
// its pixels read, JPEG-encoded and written) on a phone and a tablet screen,
// and the archive of a run of 100 images.

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/demo/DemoTree.h"
#include "platform/screencast/IteratorMock.h"
#include "platform/screencast/JpegCapture.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Corvane;
namespace fs = std::filesystem;

namespace {

fs::path BenchFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("tallyrun_screencast_bench_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_Capture(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(width, height, 160));
    Engine::GameObject* canvas = Engine::Demo::BuildDemoTree();
    Engine::RectTransform* moved = canvas->transform()->GetChild(0)->gameObject()->rectTransform();
    harness.Step(2);
    const fs::path folder = BenchFolder("capture");
    float x = 0;
    for (auto _ : state) {
        moved->SetAnchoredPosition({x = x > 10 ? 0 : x + 1, 0});
        harness.Step(1);
        if (!Platform::JpegCapture::SaveLastFrame(folder / "frame.jpg")) {
            state.SkipWithError("cannot write the image");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "frame.jpg"));
    fs::remove_all(folder);
}
BENCHMARK(BM_Capture)->Args({375, 667})->Args({1024, 768})->Unit(benchmark::kMillisecond);

// An iterator over a folder of ready images: each run archives them again.
class ArchiveOnly final : public Platform::IteratorMock {
public:
    explicit ArchiveOnly(fs::path folder)
        : IteratorMock([](const fs::path&) { return Platform::ScreencastResult(); }),
          _folder(std::move(folder)) {}
    fs::path PathToSave() const override { return _folder; }
    Platform::ScreencastResult Archive() { return ArchiveScreencasterResult(); }

private:
    fs::path _folder;
};

void BM_Archive(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
    Engine::HeadlessHarness harness;
    harness.Step(1);
    const fs::path folder = BenchFolder("archive");
    ArchiveOnly iterator(folder);
    iterator.PrepareFullScreenSet();
    const fs::path run = folder / iterator.screencastName / "en";
    fs::create_directories(run);
    // Real JPEGs of a phone screen, so the archive compresses what a run
    // holds.
    for (int i = 1; i <= images; ++i) {
        if (!Platform::JpegCapture::SaveLastFrame(run / (std::to_string(i) + ".page.jpg"))) {
            state.SkipWithError("cannot write the images");
            return;
        }
    }
    for (auto _ : state) {
        if (!iterator.Archive()) {
            state.SkipWithError("cannot write the archive");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * images);
    state.counters["archive bytes"] = static_cast<double>(fs::file_size(iterator.ArchivePath()));
    fs::remove_all(folder);
}
BENCHMARK(BM_Archive)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
