#include "editing/record_removal.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/record_browsing.h"
#include "core/error_handler.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "editing/password_entry_dialog.h"
#include "main_window/form1.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"

#include <optional>

namespace zelvik::editing {

namespace {

constexpr std::int16_t kDeletionStep = 8;

constexpr int kQuestionStyle =
    dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault;  // 292

constexpr core::InterfaceText kQuestion{
    "Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?",
    "Do you want to delete the presently viewed\n\rconductor from the conductor database ?"};
constexpr core::InterfaceText kQuestionTitle{"Seil entfernen", "Delete conductor"};
constexpr core::InterfaceText kNothingDeleted{
    "Das Seil wurde inzwischen von einem anderen Programm\r\n"
    "geändert oder aus der Seildatenbank entfernt.\r\n"
    "Es wurde kein Seil entfernt !\r\n",
    "The conductor has been changed or removed from the conductor database\r\n"
    "by another application in the meantime.\r\n"
    "No conductor has been deleted !\r\n"};
constexpr core::InterfaceText kNoConductor{
    "In der aktuellen Seiltabelle bzw. Abfrage befindet sich kein Leiterseil !\n\r",
    "There is no conductor in this conductor table !\n\r"};

class RecordRemoval {
public:
    RecordRemoval() : form_(form1()), s_(core::state()) {}

    void run();

private:
    core::StepFlow ask();
    void setScrollBarValue();
    core::StepFlow findShownRecord();
    void reportNothingDeleted();
    std::int16_t settle(std::int32_t error, std::int16_t step, const QString& modul, const QString& prozedur,
                        const QString& datei);
    bool positionVanished() const;
    void reportNoConductor();

    Form1& form_;
    core::ProgramState& s_;
    db::Database database_;
    db::Recordset recordset_;
    bool deleted_ = false;
};

core::StepFlow RecordRemoval::ask() {
    const std::optional<QString> question = core::inInterfaceLanguage(kQuestion);
    const std::optional<QString> title = core::inInterfaceLanguage(kQuestionTitle);
    if (!question || !title) return core::StepFlow::Leave;
    s_.Meldungstext = *question;
    s_.MsgBox_Antwort = static_cast<std::int16_t>(dialogs::MsgBox(s_.Meldungstext, kQuestionStyle, *title));
    return s_.MsgBox_Antwort == dialogs::box::AnswerYes ? core::StepFlow::Next : core::StepFlow::Leave;
}

void RecordRemoval::setScrollBarValue() {
    if (s_.Datensatzanzahl <= 0) {
        s_.Datensatzanzahl = 0;
        form_.HScroll1.setValue(0);
    } else {
        form_.HScroll1.setValue(s_.Datensatzposition > 0 ? s_.Datensatzposition - 1 : 0);
    }
}

// By its identity: another program may have moved a different record to its
// position, or changed the shown one.
core::StepFlow RecordRemoval::findShownRecord() {
    if (conductor_db::moveToShownRecord(recordset_) == db::RecordFinding::Found) return core::StepFlow::Next;
    reportNothingDeleted();
    return core::StepFlow::Leave;
}

// The file no longer holds the shown record as shown: nothing is deleted, and
// the window shows what now stands at the bar.
void RecordRemoval::reportNothingDeleted() {
    recordset_.close();
    database_.close();
    if (const std::optional<QString> text = core::inInterfaceLanguage(kNothingDeleted)) {
        s_.Meldungstext = *text;
        dialogs::MsgBox(s_.Meldungstext, dialogs::box::Ok + dialogs::box::Exclamation,
                        core::inInterfaceLanguage(kQuestionTitle));
    }
    conductor_db::S10_anzeige_seilx_access();
}

// The source still holds records, but not the shown one: nothing was deleted.
bool RecordRemoval::positionVanished() const {
    return !deleted_ && recordset_.isSet() && recordset_.isOpen() && recordset_.recordCount() > 0;
}

void RecordRemoval::reportNoConductor() {
    conductor_db::Seilanzeige_loeschen();
    form_.Bezeichnung20(0).setCaption(QStringLiteral("0"));
    form_.Bezeichnung20(1).setCaption(QStringLiteral("0"));
    const std::optional<QString> text = core::inInterfaceLanguage(kNoConductor);
    if (!text) return;
    s_.Meldungstext = *text;
    dialogs::MsgBox(s_.Meldungstext);
}

std::int16_t RecordRemoval::settle(std::int32_t error, std::int16_t step, const QString& modul,
                                   const QString& prozedur, const QString& datei) {
    // The file refused the deletion: another program changed or removed the
    // record after it was found.
    if (step == kDeletionStep && (error == db::error::DataChanged || error == db::error::RecordDeleted)) {
        reportNothingDeleted();
        return core::action::LeaveProcedure;
    }
    if (error != db::error::NoCurrentRecord)
        return core::Zentrale_Fehlerbehandlung(error, step, modul, prozedur, datei);
    if (positionVanished()) {
        recordset_.close();
        database_.close();
        conductor_db::S10_anzeige_seilx_access();
    } else {
        reportNoConductor();
    }
    return core::action::LeaveProcedure;
}

void RecordRemoval::run() {
    const core::NumberedStep steps[] = {
        {1, [] { form3Slot().unload(); }},
        {2, [this] { s_.Passwort_eingabe.clear(); }},
        {3, [this] { return ask(); }},
        {4, [this] { database_ = conductor_db::Datenbank_oeffnen(); }},
        {5, [this] { recordset_ = conductor_db::Anzeigequelle_oeffnen(database_); }},
        {6, [this] { recordset_.moveFirst(); }},
        {7, [this] { return findShownRecord(); }},
        {kDeletionStep, [this] {
             recordset_.deleteRecord();
             deleted_ = true;
         }},
        {9, [this] { recordset_.moveLast(); }},
        {10, [this] { s_.Datensatzanzahl = static_cast<std::int32_t>(recordset_.recordCount()); }},
        {11, [this] { s_.Blaettern_aktiv = core::flag::False; }},
        {12, [this] { setScrollBarValue(); }},
        {13, [this] { form_.HScroll1.setMin(0); }},
        {14, [this] { form_.HScroll1.setMax(s_.Datensatzanzahl > 0 ? s_.Datensatzanzahl - 1 : 0); }},
        {15, [this] { s_.Blaettern_aktiv = core::flag::True; }},
        {16, [this] { recordset_.close(); }},
        {17, [this] { database_.close(); }},
        {18, [] { conductor_db::S10_anzeige_seilx_access(); }},
    };
    core::runNumberedSteps(
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("seil_entfernen")), steps,
        [this](std::int32_t error, std::int16_t step, const QString& modul, const QString& prozedur,
               const QString& datei) { return settle(error, step, modul, prozedur, datei); });
}

}  // namespace

void seil_entfernen() { RecordRemoval().run(); }

}  // namespace zelvik::editing
