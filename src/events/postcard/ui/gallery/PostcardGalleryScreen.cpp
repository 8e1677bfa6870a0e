/*
 * Opens the postcard event screen on made-up data. OpenSampleScreen gets its cells from
 * SampleStages, adds texts, colours, a picture loader and callbacks that mostly just print, then
 * opens the window and turns it over. The `win` flag picks the solved counts, the current stage
 * and the presentation, which have to agree with one another. The callbacks hold their own copies
 * of the print function and the picture folder, so they do not depend on the page struct
 * afterwards.
 */
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/image/TextureLoader.h"
#include "events/postcard/ui/gallery/PostcardGalleryPopups.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "ui/windows/IWindowsManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

namespace {

using Engine::Color;

// Two postcards of nine cells in the sample's three difficulties: the first
// with `solved` cells won and the next one half played.
std::vector<std::vector<PostcardEventScreenData::Cell>>
SampleStages(const std::vector<std::uint32_t>& solved) {
    // Makes one postcard for each entry of `solved`. With {3, 0}, cells 0 to 2 of the first are
    // complete, cell 3 is at 0.5 and the rest at 0; on the second, cell 0 is at 0.5. With 9 solved
    // no cell index matches, so none is half played.
    std::vector<std::vector<PostcardEventScreenData::Cell>> stages;
    for (std::uint32_t stage = 0; stage < solved.size(); ++stage) {
        auto& cells = stages.emplace_back();
        for (std::uint32_t cell = 0; cell < 9; ++cell) {
            const auto state =
                cell < solved[stage] ? PostcardLevelState::Complete : PostcardLevelState::Unlocked;
            const float progress = cell == solved[stage] ? 0.5F : 0.0F;
            // The global index runs on across postcards and the difficulty cycles through 1, 2 and
            // 3: stage 1, cell 2 gets index 11 and difficulty 3.
            cells.push_back({stage * 9 + cell, stage, cell, state, progress, 1 + cell % 3});
        }
    }
    return stages;
}

} // namespace

void OpenSampleScreen(const PostcardGalleryPopups& page, bool win) {
    using Colours = PostcardViewerRules::CellColours;
    const auto colour = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color::FromBytes(r, g, b);
    };
    PostcardEventScreenData data;
    data.EventId = SampleEventId;
    data.Title = page.Text("um_postcard_title");
    data.FinishTime = Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600);
    // For a win the first postcard is full and the current stage has already moved on to index 1;
    // otherwise the player is still on index 0.
    data.Stages = win ? SampleStages({9, 0}) : SampleStages({3, 0});
    data.CurrentStage = win ? 1 : 0;
    data.Present =
        win ? PostcardEventScreenData::Presentation::Award : PostcardEventScreenData::Presentation::None;
    // Keys 1 to 3 cover the difficulties SampleStages gives out, and 9 is the key
    // SelectedItemDifficult names below; changing either side means changing this table.
    data.Difficulties = {
        {9, Colours{colour(0xFF, 0xE3, 0xC2), colour(0xF0, 0x6A, 0x10), colour(0xF2, 0xD3, 0xA0)}},
        {1, Colours{colour(0xFF, 0xE3, 0xC2), colour(0xFF, 0xB3, 0x2E), colour(0xF2, 0xD3, 0xA0)}},
        {2, Colours{colour(0xD9, 0xEE, 0xF9), colour(0x3A, 0x9A, 0xD9), colour(0xB5, 0xDA, 0xF0)}},
        {3, Colours{colour(0xFF, 0xD6, 0xE2), colour(0xE8, 0x57, 0x7F), colour(0xF4, 0xB7, 0xC8)}}};
    // The sample event's pictures, as its package ships them.
    data.Picture = [folder = page.Assets / "gallery" / "postcards"](std::uint32_t stage) {
        // The stage index is used as it is, so stage 0 reads "postcard_0.png". The file is loaded
        // anew on each call.
        return Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile(
                (folder / ("postcard_" + std::to_string(stage) + ".png")).string()),
            "postcard picture " + std::to_string(stage));
    };
    data.SelectedItemDifficult = 9;
    data.LabelGoNext = page.Text("um_postcard_button_next");
    data.LabelCurrent = page.Text("um_postcard_play_now");
    data.LabelGoBack = page.Text("um_postcard_button_back");
    data.OnPlay = [print = page.Print](const PostcardEventScreenData::Cell& cell) {
        print("screen: play cell " + std::to_string(cell.GlobalIndex + 1));
    };
    data.OnWin = Printer(page, "screen: win");
    // Opens no popup: it prints and reports true at once, before returning to the screen.
    data.ShowRewards = [print = page.Print](std::function<void(bool)> after) {
        print("screen: rewards");
        after(true);
    };
    data.OnBack = [print = page.Print](bool) { print("screen: back"); };
    if (const auto screen = page.Windows.Open<PostcardEventScreenVc>(data, false)) {
        TurnOver(screen->gameObject());
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
