#include "conductor_db/hand_over.h"

#include "conductor_db/hand_over_record.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/file_bytes.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/numbered_error.h"
#include "platform/basic/record_file.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"
#include "platform/profile/profile_file.h"
#include "platform/system/program_end.h"

#include <QFile>

#include <optional>

namespace zelvik::conductor_db {

namespace {

using core::textInLanguage;

constexpr int kQuestionStyle = dialogs::box::YesNo + dialogs::box::Exclamation;  // 52

// The English question ends with the title, without a question mark, as
// users know it; kept.
constexpr core::InterfaceText kQuestionBeforeTitle{
    "Das aktuell angezeigte Seil wurde \r\n"
    "zur Übergabe an andere Programme gespeichert. \r\n"
    "Wollen Sie das Programm \r\n",
    "The presently viewed conductor is saved\r\n"
    "for hand over to other applications\r\n"
    "Do you want to close the application:\r\n"};
constexpr core::InterfaceText kQuestionAfterTitle{" nun beenden ?\r\n", ""};
constexpr core::InterfaceText kTitle{"Seil übergeben", "Hand over conductor"};
constexpr core::InterfaceText kHandOverFile{"Die Übergabedatei\r\n", "The hand-over file\r\n"};
constexpr core::InterfaceText kHandOverFileUnwritten{"\r\nkonnte nicht geschrieben werden !", "\r\ncould not be written !"};
constexpr core::InterfaceText kFile{"Die Datei\r\n", "The file\r\n"};
constexpr core::InterfaceText kNothingHandedOver{"\r\nkonnte nicht geschrieben werden.\r\nEs wurde kein Seil übergeben !",
                                                 "\r\ncould not be written.\r\nNo conductor has been handed over !"};
constexpr core::InterfaceText kAndSettingsFile{"\r\nund die Einstellungsdatei\r\n", "\r\nand the settings file\r\n"};
constexpr core::InterfaceText kCopiesApart{"\r\nbeschreiben nun verschiedene Seile !",
                                           "\r\nnow describe different conductors !"};
constexpr core::InterfaceText kNothingShown{"Es wird kein Seil angezeigt, das übergeben werden könnte.",
                                            "No conductor is shown that could be handed over."};

QString formCaption(form1_refs::ControlRef label) { return label(form1()).caption(); }

QString keyValue(const SeildatenKey& key) {
    if (key.column == columns::Id::conductor_type) return QString::number(core::state().Leiterart);
    // As the hand-over file has it, one line, in its code page: a note of several
    // lines must not add lines, or keys, to the section.
    return profile::ansiLineValue(Trim(formCaption(columns::column(key.column).controls.displayLabel)));
}

// The 34 keys in one write of the settings file: a program that reads the
// section finds one conductor in it, the new one or the last.
WriteOutcome writeSeildatenSection() {
    const QString section = QString::fromLatin1(kSeildatenSection);
    QList<profile::ProfileEntry> entries;
    for (const SeildatenKey& key : kSeildatenKeys) entries.append({section, QString::fromLatin1(key.key), keyValue(key)});
    return profile::writeProfileStrings(core::state().INI_Datei, entries);
}

void reportFailure(const QString& message) {
    dialogs::MsgBox(message, dialogs::box::Critical, textInLanguage(kTitle));
}

// With no record shown the labels hold no conductor, and handing them over
// would overwrite the last real hand-over with dashes and zeros.
bool recordShown() { return Trim(form1().Bezeichnung20(1).caption()) != QLatin1String("0"); }

void reportNothingShown() {
    dialogs::MsgBox(textInLanguage(kNothingShown), dialogs::box::Ok + dialogs::box::Exclamation,
                    textInLanguage(kTitle));
}

// The answer to the closing question; other languages keep the message text as it stands.
int askWhetherToEnd() {
    core::ProgramState& s = core::state();
    const std::optional<QString> before = core::inInterfaceLanguage(kQuestionBeforeTitle);
    const std::optional<QString> after = core::inInterfaceLanguage(kQuestionAfterTitle);
    if (before && after) s.Meldungstext = *before + s.Programmtitel + *after;
    const std::optional<QString> title = core::inInterfaceLanguage(kTitle);
    s.MsgBox_Antwort = static_cast<std::int16_t>(dialogs::MsgBox(s.Meldungstext, kQuestionStyle, title));
    return s.MsgBox_Antwort;
}

// A full disk goes to the central error handler, which names the cause; any
// other failure gets the hand-over's own message naming the file.
core::StepFlow settleFileWrite(const WriteOutcome& outcome, const QString& path) {
    if (outcome) return core::StepFlow::Next;
    if (outcome.diskFull()) throw NumberedError(db::error::DiskFull, QStringLiteral("Disk full: ") + path);
    reportFailure(textInLanguage(kHandOverFile) + path + textInLanguage(kHandOverFileUnwritten));
    return core::StepFlow::Leave;
}

// Without the section the hand-over file gets back what it held, so that both
// still describe the last conductor handed over; where that fails too, the
// message says that they do not.
core::StepFlow settleSectionWrite(const WriteOutcome& outcome, const std::optional<QByteArray>& fileBefore) {
    if (outcome) return core::StepFlow::Next;
    const core::ProgramState& s = core::state();
    if (!restoreFileContent(s.Einseildatei_pfad, fileBefore)) {
        reportFailure(textInLanguage(kHandOverFile) + s.Einseildatei_pfad + textInLanguage(kAndSettingsFile) +
                      s.INI_Datei + textInLanguage(kCopiesApart));
        return core::StepFlow::Leave;
    }
    if (outcome.diskFull()) throw NumberedError(db::error::DiskFull, QStringLiteral("Disk full: ") + s.INI_Datei);
    reportFailure(textInLanguage(kFile) + s.INI_Datei + textInLanguage(kNothingHandedOver));
    return core::StepFlow::Leave;
}

}  // namespace

void Seil_uebergeben() {
    if (!recordShown()) {
        reportNothingShown();
        return;
    }
    const core::ProgramState& s = core::state();
    const QByteArray record = einseilDatensatz(formCaption, s.Leiterart, s.Leiteroberflaeche);
    QString writtenFile;
    std::optional<QByteArray> fileBefore;
    const core::ErrorTrap trap{QStringLiteral("MODUL01"), QStringLiteral("Seil_uebergeben"),
                               [&writtenFile] { return writtenFile; }};
    const core::StepsOutcome outcome = core::runNumberedSteps(trap, {
        {2, [&] {
             writtenFile = s.Einseildatei_pfad;
             const PresentBytes present = readPresentBytes(QFile::encodeName(writtenFile));
             if (present.error != 0) return settleFileWrite(WriteOutcome::failed(present.error), writtenFile);
             fileBefore = present.bytes;
             return settleFileWrite(writeFirstRecord(writtenFile, record), writtenFile);
         }},
        {3, [&] {
             writtenFile = s.INI_Datei;
             return settleSectionWrite(writeSeildatenSection(), fileBefore);
         }},
    });
    if (outcome != core::StepsOutcome::Completed) return;
    if (askWhetherToEnd() != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::conductor_db
