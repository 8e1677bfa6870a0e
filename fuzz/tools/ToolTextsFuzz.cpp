// Reads arbitrary text as the tools read a person's input: a board in the
// board notation (digits or a Base64 board text, split into arguments at
// blanks) and a seed text. A board either reads, within the documented
// cell limit and sound, or is refused with a message; a seed text gives
// generator parameters, valid or not, and a valid one builds its field.

#include "base/Exceptions.h"
#include "board/format/BoardDataValidator.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "tools/board/BoardArgument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;

void BoardNotation(std::optional<int> width, const std::string& text) {
    std::vector<std::string> args;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    try {
        const BoardTools::BoardArgument board = BoardTools::ParseBoardArgument(args, width);
        if (!board.Data || board.Data->Cells().size() > BoardTools::MaxBoardCells ||
            Gameplay::BoardDataValidator::FindFault(*board.Data)) {
            __builtin_trap();
        }
    } catch (const Corvane::Base::Exception&) {
    }
}

void SeedText(const std::string& text) {
    const bool valid = Generators::GeneratorParameters::IsSeedValid(text);
    const auto parameters = Generators::GeneratorParameters::FromSeed(text);
    (void)Generators::GeneratorParameters::FillLeadingZeroes(text);
    if (valid) {
        Generators::Generator generator;
        (void)generator.GeneratePreset(parameters);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0:
        BoardNotation(std::nullopt, text);
        break;
    case 1:
        BoardNotation(1 + data[0] / 3 % 40, text);
        break;
    case 2:
        SeedText(text);
        break;
    }
    return 0;
}
