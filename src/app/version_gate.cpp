#include "app/version_gate.h"

#include "core/error_handler.h"
#include "core/program_state.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/program_end.h"
#include "platform/system/system_services.h"

#include <span>

namespace zelvik::app {

namespace {

// {W} stands for the developer's web address. The slips ("Betriebsystemen",
// "ihres", "systems is") and the trailing blanks are the message as users and
// the developer's support know it: kept byte for byte.
constexpr const char* kGerman[] = {
    "Das Programm ist auf den Betriebsystemen",
    "Microsoft Windows 8 / 8.1 / 10 / 11 lauffähig !",
    "",
    "Das aktuelle Betriebssystem entspricht keinem dieser Systeme",
    "das Programm kann daher nicht ordnungsgemäß ausgeführt werden.",
    "",
    "Bitte fragen Sie beim Programmhersteller unter Angabe ihres ",
    "Betriebssystemes um ein Update nach!",
    "Kontakt unter: {W}",
};

constexpr const char* kEnglish[] = {
    "The application runs on the systems:",
    "Microsoft Windows 8 / 8.1 / 10 / 11 ",
    "",
    "The currently used systems is none of the above",
    "the application can not be started.",
    "",
    "Please contact: {W}",
    "for an Update !",
};

constexpr int kOldestMajorVersion = 5;
constexpr int kNewestMajorVersion = 11;

QString joinedLines(std::span<const char* const> lines) {
    QString text;
    for (const char* line : lines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text.replace(QStringLiteral("{W}"), core::developerWebAddress);
}

}  // namespace

void Windows_Version_lesen() {
    core::state().Windows_Hauptversion = QString::number(system::services().osMajorVersion());
}

QString versionRefusalText(std::int16_t language) {
    switch (language) {
    case 1:
        return joinedLines(kGerman);
    case 2:
        return joinedLines(kEnglish);
    default:
        return QString();
    }
}

bool versionGatePasses() {
    Windows_Version_lesen();
    const int version = core::state().Windows_Hauptversion.toInt();
    if (version >= kOldestMajorVersion && version <= kNewestMajorVersion) return true;
    const QString refusal = versionRefusalText(core::state().Sprache_Benutzeroberflaeche);
    if (!refusal.isEmpty()) dialogs::MsgBox(refusal, dialogs::box::Critical);
    endProgram();
    return false;
}

}  // namespace zelvik::app
