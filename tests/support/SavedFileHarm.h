#pragma once

#include "core/data/SaveNotices.h"
#include "support/TempFiles.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The damage a saved file meets between two runs, and what the program's
// save sink hears of it: for the tables of saved-file tests.
namespace Corvane::Tests {

enum class Harm { Cut, Flipped, Emptied, Random, Folder };
inline constexpr std::array<Harm, 5> Harms = {Harm::Cut, Harm::Flipped, Harm::Emptied, Harm::Random,
                                              Harm::Folder};

inline const char* NameOf(Harm harm) {
    constexpr const char* Names[] = {"cut", "flipped", "emptied", "random", "folder"};
    return Names[static_cast<int>(harm)];
}

// Damages the file now at `file`: cut in half, one byte flipped, emptied,
// replaced by other bytes, or replaced by a folder.
inline void Inflict(const std::filesystem::path& file, Harm harm) {
    std::string text = ReadFileText(file);
    switch (harm) {
    case Harm::Cut:
        text.resize(text.size() / 2);
        break;
    case Harm::Flipped:
        text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x21);
        break;
    case Harm::Emptied:
        text.clear();
        break;
    case Harm::Random:
        text = "\x9c\x03\xf1 not a record";
        break;
    case Harm::Folder:
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "inside");
        return;
    }
    WriteFileText(file, text);
}

// Records what reaches the save sink while it lives (the current runtime's).
struct ToldSaves {
    ToldSaves() {
        DataManagement::SaveNotices::SetSink(
            {[this](std::string_view path, std::string_view) { Failed.emplace_back(path); },
             [this](std::string_view path) { Damaged.emplace_back(path); }});
    }
    ToldSaves(const ToldSaves&) = delete;
    ToldSaves& operator=(const ToldSaves&) = delete;
    ~ToldSaves() { DataManagement::SaveNotices::SetSink({}); }

    std::vector<std::string> Failed;
    std::vector<std::string> Damaged;
};

} // namespace Corvane::Tests
