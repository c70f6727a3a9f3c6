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
// would overwrite the last real hand-over with dashes and zeros. A display
// that ended part-way through the labels left no record shown: they mix two.
bool recordShown() {
    return Trim(form1().Bezeichnung20(1).caption()) != QLatin1String("0") && core::state().shownRecord.has_value();
}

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

// What went wrong in a step, reported only once both locks are gone: a box
// may stand long, and every program that writes the files waits for the
// locks meanwhile.
struct StepFailure {
    std::int16_t step = 0;
    QString file;     // the file concerned, the central error handler's extra text
    QString message;  // the hand-over's own box; none for a full disk, which the error handler reports
};

// A full disk goes to the central error handler, which names the cause; any
// other failure gets the hand-over's own message naming the file.
std::optional<StepFailure> failureOf(std::int16_t step, const WriteOutcome& outcome, const QString& file,
                                     const QString& message) {
    if (outcome) return std::nullopt;
    return StepFailure{step, file, outcome.diskFull() ? QString() : message};
}

QString handOverFileUnwritten(const QString& file) {
    return textInLanguage(kHandOverFile) + file + textInLanguage(kHandOverFileUnwritten);
}

QString nothingHandedOver(const QString& file) {
    return textInLanguage(kFile) + file + textInLanguage(kNothingHandedOver);
}

// Step 2: both locks, and the record beside the hand-over file.
std::optional<StepFailure> recordUnprepared(const WriteOutcome& outcome) {
    const QString& file = core::state().Einseildatei_pfad;
    return failureOf(2, outcome, file, handOverFileUnwritten(file));
}

// Step 3: the section follows the file, both under their locks: where either
// cannot be written, both are as they were (the file put back where it was
// already in place), and no writer that waits for the locks comes between.
std::optional<StepFailure> writeCopies(HandOverCopies& copies) {
    const core::ProgramState& s = core::state();
    const CopiesOutcome outcome = copies.finish(seildatenValues());
    switch (outcome.failed) {
    case CopiesFailure::None:
        return std::nullopt;
    case CopiesFailure::HandOverFile:
        return failureOf(3, outcome.outcome, s.Einseildatei_pfad, handOverFileUnwritten(s.Einseildatei_pfad));
    case CopiesFailure::Marker:
        return failureOf(3, outcome.outcome, copies.markerPath(), nothingHandedOver(copies.markerPath()));
    case CopiesFailure::Apart:
        return StepFailure{3, s.INI_Datei, copiesApartText(s.Einseildatei_pfad, s.INI_Datei)};
    case CopiesFailure::SettingsFile:
        break;
    }
    return failureOf(3, outcome.outcome, s.INI_Datei, nothingHandedOver(s.INI_Datei));
}

// A full disk is the step's numbered error, reported through the step runner
// as every numbered step's is, so that an action code that ends the program
// ends it; the hand-over is over either way.
void report(const StepFailure& failure) {
    if (!failure.message.isEmpty()) {
        reportHandOverFailure(failure.message);
        return;
    }
    const core::ErrorTrap trap{QStringLiteral("MODUL01"), QStringLiteral("Seil_uebergeben"),
                               [&failure] { return failure.file; }};
    core::runNumberedSteps(trap, {{failure.step, [&failure]() -> core::StepFlow {
                                       throw NumberedError(db::error::DiskFull,
                                                           QStringLiteral("Disk full: ") + failure.file);
                                   }}});
}

}  // namespace

void Seil_uebergeben() {
    if (!recordShown()) {
        reportNothingShown();
        return;
    }
    const core::ProgramState& s = core::state();
    const QByteArray record = einseilDatensatz(formCaption, s.Leiterart, s.Leiteroberflaeche);
    std::optional<StepFailure> failure;
    {
        const PreparedCopies prepared = HandOverCopies::prepareRecord(s.Einseildatei_pfad, s.INI_Datei, record);
        failure = prepared.copies ? writeCopies(*prepared.copies) : recordUnprepared(prepared.outcome);
    }  // The locks go before any box and before the question: the user may take long to answer.
    if (failure) {
        report(*failure);
        return;
    }
    if (askWhetherToEnd() != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::conductor_db
