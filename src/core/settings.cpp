#include "core/settings.h"

#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/profile/profile_file.h"
#include "platform/profile/user_settings.h"
#include "platform/system/system_services.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zelvik::core::settings {

namespace {

constexpr IniKeySpec iniKeys[] = {
    {IniKey::Seildatenbanknamepluspfad, "Seildatei", "Seildatenbanknamepluspfad", notFoundText, 0},
    {IniKey::Suchoption, "Seildatei", "Suchoption", notFoundText, 11},
    {IniKey::Firmenlogooption, "Seildatei", "Firmenlogooption", notFoundText, 1},
    {IniKey::Firmenlogo, "Seildatei", "Firmenlogo", "", 0},
    {IniKey::Firmenadresse1, "Seildatei", "Firmenadresse1", "", 0},
    {IniKey::Firmenadresse2, "Seildatei", "Firmenadresse2", "", 0},
    {IniKey::Firmenadresse3, "Seildatei", "Firmenadresse3", "", 0},
    {IniKey::Vollbildmodus, "Seildatei", "Vollbildmodus", "", 1},
    {IniKey::Einseil1_dat, "Seildatei", "Einseil1_dat", notFoundText, 0},
    {IniKey::Seildatenbankaccess, "Seildatei", "Seildatenbankaccess", notFoundText, 0},
    {IniKey::Druckvorschau, "Plendor", "Druckvorschau", "", 1},
    {IniKey::Show_conductor_or_TBB_Tables, "Plendor", "Show_conductor_or_TBB_Tables", "", 1},
    {IniKey::DeviceName, "Printer", "DeviceName", "", 0},
};

constexpr UserKeySpec userKeys[] = {
    {UserKey::LangId, "LangId"},
    {UserKey::LangId_print, "LangId_print"},
    {UserKey::ShowDialog, "ShowDialog"},
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A damaged value must not stop start-up: one that is no number, or a number
// beyond 16 bits, counts as missing.
std::optional<std::int16_t> sixteenBitNumber(const QString& value) {
    if (!IsNumeric(value)) return std::nullopt;
    try {
        return CInt(value);
    } catch (const NumberedError&) {
        return std::nullopt;
    }
}

std::int16_t userNumberOrDefault(UserKey key, std::int16_t defaultValue) {
    return sixteenBitNumber(readUserSetting(key, integerToText(defaultValue))).value_or(defaultValue);
}


}  // namespace

const IniKeySpec& spec(IniKey key) {
    return *std::find_if(std::begin(iniKeys), std::end(iniKeys), [key](const auto& s) { return s.key == key; });
}

const UserKeySpec& spec(UserKey key) {
    return *std::find_if(std::begin(userKeys), std::end(userKeys), [key](const auto& s) { return s.key == key; });
}

QString joinPath(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

QString readIni(IniKey key) { return readIniIn(state().INI_Datei, key); }

QString readIniIn(const QString& iniFile, IniKey key) {
    const IniKeySpec& s = spec(key);
    return profile::readProfileString(iniFile, text(s.section), text(s.name), text(s.readDefault));
}

bool writeIni(IniKey key, const QString& value) { return writeIni({{key, value}}); }

bool writeIni(std::initializer_list<std::pair<IniKey, QString>> keysAndValues) {
    QList<profile::ProfileEntry> entries;
    for (const auto& [key, value] : keysAndValues) {
        const IniKeySpec& s = spec(key);
        entries.append({text(s.section), text(s.name), value});
    }
    return profile::writeProfileStrings(state().INI_Datei, entries).ok();
}

QString readUserSetting(UserKey key, const QString& defaultValue) {
    return profile::GetSetting(system::applicationName(), text(userSection), text(spec(key).name), defaultValue);
}

bool writeUserSetting(UserKey key, const QString& value) { return writeUserSettings({{key, value}}); }

bool writeUserSettings(std::initializer_list<std::pair<UserKey, QString>> keysAndValues) {
    QList<std::pair<QString, QString>> named;
    for (const auto& [key, value] : keysAndValues) named.append({text(spec(key).name), value});
    return profile::SaveSettings(system::applicationName(), text(userSection), named);
}

bool countsAsMissing(const QString& value) {
    const QString trimmed = Trim(value);
    return trimmed.isEmpty() || trimmed.startsWith(text(notFoundText), Qt::CaseSensitive);
}

OptionValue readOption(IniKey key) {
    if (const std::optional<std::int16_t> number = sixteenBitNumber(Trim(readIni(key)))) return {*number, true};
    return {spec(key).optionDefault, false};
}

QString readPathOrWriteDefault(IniKey key, const QString& defaultPath) {
    const QString value = Trim(readIni(key));
    if (!countsAsMissing(value)) return value;
    writeIni(key, defaultPath);
    return defaultPath;
}

QString readLogoPath() {
    const QString value = Trim(readIni(IniKey::Firmenlogo));
    return value.size() >= 2 ? value : joinPath(state().Datenordner, text(defaultLogoFile));
}

QString readAddressLine(IniKey key) { return Trim(readIni(key)); }

std::int16_t textToFlag(const QString& value) {
    if (IsNumeric(value)) return CDbl(value) != 0.0 ? flag::True : flag::False;
    const QString word = Trim(value);
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return flag::True;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return flag::False;
    throw NumberedError(error_number::TypeMismatch, QStringLiteral("Type mismatch"));
}

std::int16_t readInterfaceLanguage() { return userNumberOrDefault(UserKey::LangId, 1); }

std::int16_t readShowDialogFlag() {
    try {
        return textToFlag(readUserSetting(UserKey::ShowDialog, QStringLiteral("True")));
    } catch (const NumberedError&) {
        return flag::True;
    }
}

std::int16_t readPrintLanguage(std::int16_t interfaceLanguage) {
    return userNumberOrDefault(UserKey::LangId_print, interfaceLanguage);
}

}  // namespace zelvik::core::settings
