#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zelvik::core::settings {

inline constexpr const char* iniFileName = "flb_8261.ini";
inline constexpr const char* defaultLogoFile = "firmlogo.bmp";
inline constexpr const char* defaultHandOverFile = "Einseil1.dat";
inline constexpr const char* defaultDatabaseFile = "seildat60.mdb";
// Read default of the keys whose absence start-up must notice.
inline constexpr const char* notFoundText = "Kein Eintrag gefunden";
inline constexpr const char* userSection = "MultiLang";

// Keys of the settings file.
enum class IniKey {
    Seildatenbanknamepluspfad,
    Suchoption,
    Firmenlogooption,
    Firmenlogo,
    Firmenadresse1,
    Firmenadresse2,
    Firmenadresse3,
    Vollbildmodus,
    Einseil1_dat,
    Seildatenbankaccess,
    Druckvorschau,
    Show_conductor_or_TBB_Tables,
    DeviceName,
};

struct IniKeySpec {
    IniKey key;
    const char* section;
    const char* name;
    const char* readDefault;
    std::int16_t optionDefault;  // the value of an option key that is no number; 0 for others
};

// Keys of the per-user settings store (section MultiLang).
enum class UserKey { LangId, LangId_print, ShowDialog };

struct UserKeySpec {
    UserKey key;
    const char* name;
};

const IniKeySpec& spec(IniKey key);
const UserKeySpec& spec(UserKey key);

// Paths are joined with "/".
QString joinPath(const QString& folder, const QString& name);

// The raw value of a key of INI_Datei, with the key's own read default.
QString readIni(IniKey key);
// The same of another settings file; writes nothing.
QString readIniIn(const QString& iniFile, IniKey key);
// Writes into INI_Datei; false when the write failed (most callers ignore it).
bool writeIni(IniKey key, const QString& value);
// Writes keys that belong together in one write of INI_Datei: all of them or none.
bool writeIni(std::initializer_list<std::pair<IniKey, QString>> keysAndValues);

QString readUserSetting(UserKey key, const QString& defaultValue);
bool writeUserSetting(UserKey key, const QString& value);
// Several keys in one write of the store: all of them or none.
bool writeUserSettings(std::initializer_list<std::pair<UserKey, QString>> keysAndValues);

// A value read with the default "Kein Eintrag gefunden" is missing when its
// trimmed text is empty or begins with exactly that text.
bool countsAsMissing(const QString& value);

// An option key: the trimmed value as a 16-bit integer when it is a number in
// the locale's format that fits 16 bits, else the key's default.
struct OptionValue {
    std::int16_t value;
    bool wasNumber;
};
OptionValue readOption(IniKey key);

// A path key: the trimmed value, or, when it counts as missing, the default
// path, which is then written into the key at once.
QString readPathOrWriteDefault(IniKey key, const QString& defaultPath);

// The logo path: the trimmed value when it has at least 2 characters, else the
// default logo in the data folder (not written back).
QString readLogoPath();

// An address line, trimmed; "" when missing.
QString readAddressLine(IniKey key);

// Text to flag: a number (0 false, any other true) or the words True and False;
// anything else is error 13.
std::int16_t textToFlag(const QString& text);

// Per-user values. A value that cannot be read (no number, beyond 16 bits, a
// flag that is neither number nor True/False) gives the default, as a missing one.
std::int16_t readInterfaceLanguage();                                // default 1
std::int16_t readShowDialogFlag();                                    // default true
std::int16_t readPrintLanguage(std::int16_t interfaceLanguage);      // default: the interface language

}  // namespace zelvik::core::settings
