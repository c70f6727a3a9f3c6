#include "conductor_db/hand_over.h"

#include "conductor_db/hand_over_record.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/basic/record_file.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"
#include "platform/profile/profile_file.h"
#include "platform/system/program_end.h"

#include <optional>

namespace zelvik::conductor_db {

namespace {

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
constexpr core::InterfaceText kFailureBeforePath{"Die Übergabedatei\r\n", "The hand-over file\r\n"};
constexpr core::InterfaceText kFailureAfterPath{"\r\nkonnte nicht geschrieben werden !", "\r\ncould not be written !"};
constexpr core::InterfaceText kNothingShown{"Es wird kein Seil angezeigt, das übergeben werden könnte.",
                                            "No conductor is shown that could be handed over."};

QString formCaption(form1_refs::ControlRef label) { return label(form1()).caption(); }

QString keyValue(const SeildatenKey& key) {
    if (key.column == columns::Id::conductor_type) return QString::number(core::state().Leiterart);
    return Trim(formCaption(columns::column(key.column).controls.displayLabel));
}

// The 34 keys in one write of the settings file: a program that reads the
// section finds one conductor in it, the new one or the last.
WriteOutcome writeSeildatenSection() {
    const QString section = QString::fromLatin1(kSeildatenSection);
    QList<profile::ProfileEntry> entries;
    for (const SeildatenKey& key : kSeildatenKeys) entries.append({section, QString::fromLatin1(key.key), keyValue(key)});
    return profile::writeProfileStrings(core::state().INI_Datei, entries);
}

// Messages of the hand-over's own; other languages than German get English.
QString messageText(const core::InterfaceText& text) {
    return core::inInterfaceLanguage(text).value_or(QString::fromUtf8(text.english));
}

void reportUnwrittenFile(const QString& path) {
    dialogs::MsgBox(messageText(kFailureBeforePath) + path + messageText(kFailureAfterPath), dialogs::box::Critical,
                    messageText(kTitle));
}

// With no record shown the labels hold no conductor, and handing them over
// would overwrite the last real hand-over with dashes and zeros.
bool recordShown() { return Trim(form1().Bezeichnung20(1).caption()) != QLatin1String("0"); }

void reportNothingShown() {
    dialogs::MsgBox(messageText(kNothingShown), dialogs::box::Ok + dialogs::box::Exclamation, messageText(kTitle));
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
core::StepFlow settleWrite(const WriteOutcome& outcome, const QString& path) {
    if (outcome) return core::StepFlow::Next;
    if (outcome.diskFull()) throw NumberedError(db::error::DiskFull, QStringLiteral("Disk full: ") + path);
    reportUnwrittenFile(path);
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
    const core::ErrorTrap trap{QStringLiteral("MODUL01"), QStringLiteral("Seil_uebergeben"),
                               [&writtenFile] { return writtenFile; }};
    const core::StepsOutcome outcome = core::runNumberedSteps(trap, {
        {2, [&] {
             writtenFile = s.Einseildatei_pfad;
             return settleWrite(writeFirstRecord(writtenFile, record), writtenFile);
         }},
        {3, [&] {
             writtenFile = s.INI_Datei;
             return settleWrite(writeSeildatenSection(), writtenFile);
         }},
    });
    if (outcome != core::StepsOutcome::Completed) return;
    if (askWhetherToEnd() != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::conductor_db
