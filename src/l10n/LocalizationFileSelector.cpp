/*
 * Sorts language files into slots by how closely a language of theirs fits the device's, then
 * takes the file of the closest filled slot.
 */
#include "l10n/LocalizationFileSelector.h"

namespace Corvane::Localization {

LocalizationFileSelector::Slots
LocalizationFileSelector::SelectPreferredFiles(LocalizationLanguage device,
                                               const std::vector<std::shared_ptr<ILocalizationFile>>& files) {
    device.FixValues();
    Slots slots;
    for (const auto& file : files) {
        if (!file) {
            continue;
        }
        for (const LocalizationLanguage& language : file->Languages()) {
            // The order must follow the slots, as both share the index. For device pt/br, a file
            // language pt/br lands in slot 0, pt alone in slot 3 and pt/pt in slot 4.
            const bool tests[] = {language == device, language.IsMatchCodeAndScript(device),
                                  language.IsMatchCodeAndCountry(device), language.IsMatchOnlyOneCode(device),
                                  language.IsMatchCode(device)};
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (tests[slot]) {
                    slots[slot] = file;
                    // Stops at the closest slot; an equal language can also pass the wider tests
                    // and would replace files there.
                    break;
                }
            }
        }
    }
    return slots;
}

std::shared_ptr<ILocalizationFile>
LocalizationFileSelector::SelectPreferredFile(LocalizationLanguage deviceLanguage,
                                              const std::vector<std::shared_ptr<ILocalizationFile>>& files) {
    for (auto& file : SelectPreferredFiles(std::move(deviceLanguage), files)) {
        if (file) {
            return file;
        }
    }
    return nullptr;
}

} // namespace Corvane::Localization
