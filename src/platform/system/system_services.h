#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

#include <cstdint>

namespace zelvik::system {

// Locale information types as the program asks for them.
namespace locale_info {
inline constexpr std::int32_t DecimalSeparator = 14;
inline constexpr std::int32_t GroupSeparator = 15;
inline constexpr std::int32_t DateSeparator = 29;
inline constexpr std::int32_t UserDefaultLocale = 0x0400;
}  // namespace locale_info

// The operating-system services the program asks for. The base class answers
// from the running system; tests install a subclass that overrides what they fix.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // ${XDG_DATA_HOME:-$HOME/.local/share}: the folder shared application data lives in.
    virtual QString commonDataFolder() const;
    virtual QString programFolder() const;
    // The user's documents folder ("" where the desktop names none) and home folder.
    virtual QString documentsFolder() const;
    virtual QString homeFolder() const;
    // The running executable's file name, e.g. "zelvik60".
    virtual QString executableName() const;
    // This platform counts as major version 10, which the start-up gate admits.
    virtual std::int32_t osMajorVersion() const;
    virtual std::int32_t userDefaultLocale() const;
    // A text of the locale ("" for an information type it does not know).
    virtual QString localeInfo(std::int32_t locale, std::int32_t infoType) const;
    // The whole primary screen in twips (15 per pixel).
    virtual QSize screenSizeTwips() const;
    virtual QDateTime now() const;
    // Opens a document with the desktop's default application for its type,
    // which runs detached, and returns at once: above 32 when a viewer was
    // started, else the reason (numbers in document_opener.h).
    virtual int openDocument(const QString& path) const;
};

// The services in use.
const SystemServices& services();

// Installs services (not owned) and returns the ones they replace; nullptr
// goes back to the running system.
const SystemServices* installServices(const SystemServices* replacement);

// The executable's name without its extension: the per-user store's application name.
QString applicationName();

// The locale's decimal separator as text, e.g. "," or ".".
QString localeDecimalSeparator();

// The locale's date separator as text, e.g. "." or "/"; "/" when it has none.
QString localeDateSeparator();

// Makes the locale's separators the ones every number conversion uses.
void applyLocaleNumberFormat();

}  // namespace zelvik::system
