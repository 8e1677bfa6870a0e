// Any bytes as one of the level tool's files (a level's board text, its
// meta, the version, the working level) read as a value or are refused
// with the library's error, never a crash or an uncaught exception.
#include "../FuzzFile.h"
#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "tools/levelgen/LevelGenCommands.h"
#include "tools/levelgen/LevelMetaData.h"
#include "tools/levelgen/ToolVersion.h"
#include "tools/levelgen/WorkingLevel.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace LevelGen = Corvane::Tallyrun::Tools::LevelGen;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 4) {
        case 0:
            (void)LevelGen::LevelMetaData::FromJson(text);
            break;
        case 1:
            (void)LevelGen::ToolVersion::TryParse(text);
            break;
        case 2:
            (void)Corvane::Tallyrun::Gameplay::BoardDataSerializer::Deserialize(text);
            break;
        default: {
            const auto working = LevelGen::ReadWorkingLevel(WriteFuzzFile(".level.json", data + 1, size - 1));
            if (working && (working->Level < 1 || working->Level > LevelGen::MaxLevelNumber)) {
                __builtin_trap();
            }
        }
        }
    } catch (const Corvane::Base::Exception&) {
    }
    return 0;
}
