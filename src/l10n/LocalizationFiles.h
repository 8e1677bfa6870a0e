#pragma once

#include "l10n/LocalizationLanguage.h"
#include "l10n/TextAsset.h"
#include "l10n/files/LocalizationData.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

// One language file entry: the languages it serves, its codes and flags,
// and how its data is made.
class ILocalizationFile {
public:
    virtual ~ILocalizationFile() = default;
    virtual const std::vector<LocalizationLanguage>& Languages() const = 0;
    // The main code; it becomes the current code when the file is chosen.
    virtual std::string LanguageCode() const = 0;
    virtual std::string LanguageCodeFull() const = 0;
    // The codes that requested codes are matched against.
    virtual std::vector<std::string> LanguageCodes() const = 0;
    virtual bool IsArabic() const = 0;
    virtual bool IsDefault() const = 0;
    // The name of the file's asset.
    virtual std::string FileCode() const = 0;
    // Frees what the entry made for reading (only text-provider entries).
    virtual void UnloadFiles() {}
    // Parses the file; a failure (why, in its message) has been reported
    // once ("parse_error") by the time it returns.
    virtual LanguageFileResult CreateData() = 0;
};

// A JSON language file; its codes are `languageCode` split at ",".
class LocalizationTextFile final : public ILocalizationFile {
public:
    LocalizationTextFile(std::string languageCode, std::shared_ptr<TextAsset> file, bool isArabic,
                         bool isDefault, std::vector<LocalizationLanguage> languages = {});

    const std::vector<LocalizationLanguage>& Languages() const override { return _languages; }
    std::string LanguageCode() const override;
    std::string LanguageCodeFull() const override { return _languageCode; }
    std::vector<std::string> LanguageCodes() const override;
    bool IsArabic() const override { return _isArabic; }
    bool IsDefault() const override { return _isDefault; }
    std::string FileCode() const override;
    LanguageFileResult CreateData() override;

private:
    std::vector<LocalizationLanguage> _languages;
    std::string _languageCode;
    std::shared_ptr<TextAsset> _file;
    bool _isArabic;
    bool _isDefault;
};

// A compiled (binary) language file, read from its asset on first use; its
// codes are the text forms of its languages ("ptbr").
class LocalizationTextTextFile final : public ILocalizationFile {
public:
    LocalizationTextTextFile(std::vector<LocalizationLanguage> languages, std::string languageCode,
                             std::shared_ptr<TextAsset> binaryFile, bool isArabic, bool isDefault);

    const std::vector<LocalizationLanguage>& Languages() const override { return _languages; }
    std::string LanguageCode() const override { return _languageCode; }
    std::string LanguageCodeFull() const override;
    std::vector<std::string> LanguageCodes() const override;
    bool IsArabic() const override { return _isArabic; }
    bool IsDefault() const override { return _isDefault; }
    std::string FileCode() const override;
    LanguageFileResult CreateData() override;

    // For the authoring tool: the empty text, or the first fault.
    std::string Validate() const;

private:
    std::vector<LocalizationLanguage> _languages;
    std::string _languageCode;
    std::shared_ptr<TextAsset> _binaryFile;
    bool _isArabic;
    bool _isDefault;
};

class ITextFileProvider {
public:
    virtual ~ITextFileProvider() = default;
    virtual std::string GetTextFileString() = 0;
};

// A JSON language file whose text comes from a provider, asked once until
// UnloadFiles; its description is copied from a binary entry.
class SimpleLocalizationTextFile final : public ILocalizationFile {
public:
    SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                               const LocalizationTextTextFile& description);

    const std::vector<LocalizationLanguage>& Languages() const override { return _languages; }
    std::string LanguageCode() const override { return _languageCode; }
    std::string LanguageCodeFull() const override { return _languageCodeFull; }
    std::vector<std::string> LanguageCodes() const override { return _languageCodes; }
    bool IsArabic() const override { return _isArabic; }
    bool IsDefault() const override { return _isDefault; }
    std::string FileCode() const override { return _fileCode; }
    void UnloadFiles() override { _asset.reset(); }
    LanguageFileResult CreateData() override;

private:
    std::vector<LocalizationLanguage> _languages;
    std::string _languageCode;
    std::string _languageCodeFull;
    std::vector<std::string> _languageCodes;
    bool _isArabic;
    bool _isDefault;
    std::string _fileCode;
    std::shared_ptr<ITextFileProvider> _provider;
    std::optional<std::string> _asset;
};

// A set of language files; the two flags hold for the whole set.
struct LocalizationFiles {
    bool UseHindu = false;
    bool UseHijriCalendar = false;
    // Set once the shipped texts were found damaged (their list or package
    // unreadable): a text then shows its key, so each control still says
    // what it is.
    bool ShowKeys = false;
    std::vector<std::shared_ptr<ILocalizationFile>> Files;
};

// Both need a code that one of the file's codes equals (trimmed) or starts
// with (in the lower-cased main code text split at ",").
namespace LocalizationFileExtensions {
bool EqualsCode(const ILocalizationFile& file, std::string_view code);
bool EqualsCode(const std::vector<std::string>& fileCodes, std::string_view code);
bool EqualsStartOfCode(const ILocalizationFile& file, std::string_view code);
bool EqualsStartOfCode(std::string_view fileCode, std::string_view code);
bool EqualsCodeText(std::string_view fileCode, std::string_view code);
} // namespace LocalizationFileExtensions

} // namespace Corvane::Localization
