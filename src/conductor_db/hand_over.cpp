#include "conductor_db/hand_over.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_messages.h"
#include "conductor_db/hand_over_record.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"
#include "platform/profile/profile_file.h"
#include "platform/system/program_end.h"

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
constexpr core::InterfaceText kHandOverFileUnwritten{"\r\nkonnte nicht geschrieben werden !", "\r\ncould not be written !"};
constexpr core::InterfaceText kFile{"Die Datei\r\n", "The file\r\n"};
constexpr core::InterfaceText kNothingHandedOver{"\r\nkonnte nicht geschrieben werden.\r\nEs wurde kein Seil übergeben !",
                                                 "\r\ncould not be written.\r\nNo conductor has been handed over !"};
constexpr core::InterfaceText kNothingShown{"Es wird kein Seil angezeigt, das übergeben werden könnte.",
                                            "No conductor is shown that could be handed over."};

QString formCaption(form1_refs::ControlRef label) { return label(form1()).caption(); }

QString keyValue(const SeildatenKey& key) {
    if (key.column == columns::Id::conductor_type) return QString::number(core::state().Leiterart);
    // As the hand-over file has it, one line, in its code page: a note of several
    // lines must not add lines, or keys, to the section.
    return profile::ansiLineValue(Trim(formCaption(columns::column(key.column).controls.displayLabel)));
}

QStringList seildatenValues() {
    QStringList values;
    for (const SeildatenKey& key : kSeildatenKeys) values.append(keyValue(key));
    return values;
}

// With no record shown the labels hold no conductor, and handing them over
// would overwrite the last real hand-over with dashes and zeros.
bool recordShown() { return Trim(form1().Bezeichnung20(1).caption()) != QLatin1String("0"); }

void reportNothingShown() {
    dialogs::MsgBox(textInLanguage(kNothingShown), dialogs::box::Ok + dialogs::box::Exclamation,
                    textInLanguage(kHandOverTitle));
}

// The answer to the closing question; other languages keep the message text as it stands.
int askWhetherToEnd() {
    core::ProgramState& s = core::state();
    const std::optional<QString> before = core::inInterfaceLanguage(kQuestionBeforeTitle);
    const std::optional<QString> after = core::inInterfaceLanguage(kQuestionAfterTitle);
    if (before && after) s.Meldungstext = *before + s.Programmtitel + *after;
    const std::optional<QString> title = core::inInterfaceLanguage(kHandOverTitle);
    s.MsgBox_Antwort = static_cast<std::int16_t>(dialogs::MsgBox(s.Meldungstext, kQuestionStyle, title));
    return s.MsgBox_Antwort;
}

// A full disk goes to the central error handler, which names the cause; any
// other failure gets the hand-over's own message naming the file.
core::StepFlow settleFileWrite(const WriteOutcome& outcome, const QString& path) {
    if (outcome) return core::StepFlow::Next;
    if (outcome.diskFull()) throw NumberedError(db::error::DiskFull, QStringLiteral("Disk full: ") + path);
    reportHandOverFailure(textInLanguage(kHandOverFile) + path + textInLanguage(kHandOverFileUnwritten));
    return core::StepFlow::Leave;
}

// The section follows the file, both under their locks: where the section
// cannot be written, the file is as it was (put back where it was already in
// place), and no writer that waits for the locks comes between.
core::StepFlow settleCopies(const PairOutcome& outcome, QString& writtenFile) {
    const core::ProgramState& s = core::state();
    switch (outcome.failed) {
    case PairFailure::None:
        return core::StepFlow::Next;
    case PairFailure::First:
        writtenFile = s.Einseildatei_pfad;
        return settleFileWrite(outcome.outcome, writtenFile);
    case PairFailure::Apart:
        reportHandOverFailure(copiesApartText(s.Einseildatei_pfad, s.INI_Datei));
        return core::StepFlow::Leave;
    case PairFailure::Second:
        break;
    }
    if (outcome.outcome.diskFull())
        throw NumberedError(db::error::DiskFull, QStringLiteral("Disk full: ") + s.INI_Datei);
    reportHandOverFailure(textInLanguage(kFile) + s.INI_Datei + textInLanguage(kNothingHandedOver));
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
    std::optional<HandOverCopies> copies;
    const core::ErrorTrap trap{QStringLiteral("MODUL01"), QStringLiteral("Seil_uebergeben"),
                               [&writtenFile] { return writtenFile; }};
    const core::StepsOutcome outcome = core::runNumberedSteps(trap, {
        {2, [&] {
             writtenFile = s.Einseildatei_pfad;
             copies.emplace(s.Einseildatei_pfad, s.INI_Datei);
             return settleFileWrite(copies->prepareRecord(record), writtenFile);
         }},
        {3, [&] {
             writtenFile = s.INI_Datei;
             return settleCopies(copies->finish(seildatenValues()), writtenFile);
         }},
    });
    // The locks go before the question: the user may take long to answer.
    copies.reset();
    if (outcome != core::StepsOutcome::Completed) return;
    if (askWhetherToEnd() != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::conductor_db
