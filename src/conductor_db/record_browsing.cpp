/*
 * Shows one record of the browse source in the main window and keeps the scroll bar, the counter
 * and shownRecord in step with it. Both S10 functions run a DisplayStep, which opens the source,
 * counts it, sets the bar's range, moves to the record and hands it to
 * S11_einlesen_seildaten_access. shownRecord links the functions: a completed display stores the
 * record's identity there, Seilanzeige_loeschen empties it, and moveToShownRecord uses it to find
 * the same record in a source opened anew. DisplayStep sends its errors through the numbered
 * steps, while Anzeigequelle_oeffnen and moveToShownRecord leave them to the caller.
 */
#include "conductor_db/record_browsing.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/record_display.h"
#include "conductor_db/seiltabelle.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/field_panel.h"
#include "main_window/form1_control_ref.h"
#include "platform/basic/conversions.h"

#include <algorithm>
#include <optional>

namespace zelvik::conductor_db {

namespace {

// Selects the start record and also which of the two statement numberings and procedure names the
// error handler is given.
enum class Start { AtBarPosition, FirstRecord };

// One display step; recordset and database close when it ends, also when the
// error handler's answer leaves it early.
class DisplayStep {
public:
    explicit DisplayStep(Start start) : start_(start) {}

    void run();

private:
    void showRecord();
    void backToShownRecord();

    bool first() const { return start_ == Start::FirstRecord; }
    // The statement number in S10_anzeige_seilx_access and in S10_anzeige_seil1_access.
    std::int16_t no(std::int16_t atBarPosition, std::int16_t firstRecord) const {
        return first() ? firstRecord : atBarPosition;
    }
    QString procedureName() const {
        return first() ? QStringLiteral("S10_anzeige_seil1_access") : QStringLiteral("S10_anzeige_seilx_access");
    }

    // The step list holds an opening step for each of the sources 0, 1 and 2, and this test lets
    // just the matching one act. With any other Anzeigequelle recordset_ stays unset.
    void openSource(std::int16_t source, const QString& nameOrSql) {
        if (core::state().Anzeigequelle == source) recordset_ = database_.openRecordset(nameOrSql);
    }
    void openDatabase(std::int16_t source) {
        if (core::state().Anzeigequelle == source) database_ = Datenbank_oeffnen();
    }
    // The bar counts from 0 and the label from 1, so bar position 4 reads "5". The empty source is
    // tested first, because its bar also stands at 0 and would otherwise read "1".
    QString positionCounter() const {
        if (core::state().Datensatzanzahl == 0) return QStringLiteral("0");
        if (first()) return QStringLiteral("1");
        return integerToText(CInt(form1().HScroll1.value() + 1.0));
    }

    Start start_;
    // Declared before recordset_ because members are destroyed in reverse order: the recordset
    // goes first, while its database still exists.
    db::Database database_;
    db::Recordset recordset_;
    // Set by step 15 and read by the branch steps after it; until then it counts as empty.
    bool hasRecords_ = false;
    // Set just before the display may write its first label. It tells run() whether the old record
    // is still the one on screen.
    bool labelsBegun_ = false;
    // The bar's position and counter of the record the labels show until this step reads another.
    std::int32_t positionBefore_ = core::state().Datensatzposition;
    // Read while the object is built, before a step can change the caption, so an object serves
    // for one run().
    QString counterBefore_ = form1().Bezeichnung20(0).caption();
};

// The identity changes only together with the labels: a display ended
// part-way leaves the labels mixing two records, and then none is shown.
void DisplayStep::showRecord() {
    core::ProgramState& s = core::state();
    // Taken before the display reads the record, so that both come from one read.
    std::optional<db::RecordIdentity> identity = recordset_.identity();
    // Emptied before the labels change, so a display that returns false leaves no identity behind.
    // If reading the identity above fails, this line is not reached, and the old identity stays
    // with the old labels.
    s.shownRecord.reset();
    labelsBegun_ = true;
    if (S11_einlesen_seildaten_access(recordset_)) s.shownRecord = std::move(identity);
}

// A step that failed before the record was read: the labels still show the
// record shown before, and the bar and counter go back to it, brought into a
// range this step did set. The bar is set without a display of its own.
void DisplayStep::backToShownRecord() {
    core::ProgramState& s = core::state();
    Form1& form = form1();
    // If this step had already shrunk the range, the old position may lie outside it: from
    // position 7 with a new maximum of 4 the bar goes to 4 and the counter reads "5".
    const std::int32_t position = std::min(positionBefore_, form.HScroll1.max());
    // The earlier value is put back rather than True, since the failure may have come while the
    // steps themselves had the flag off.
    const std::int16_t scrolling = s.Blaettern_aktiv;
    s.Blaettern_aktiv = core::flag::False;
    form.HScroll1.setValue(position);
    s.Blaettern_aktiv = scrolling;
    s.Datensatzposition = position;
    // An unchanged position gets its old caption back as it was; only a position that was brought
    // in needs a new text.
    if (position != positionBefore_)
        counterBefore_ = s.Datensatzanzahl == 0 ? QStringLiteral("0") : integerToText(position + 1);
    form.Bezeichnung20(0).setCaption(counterBefore_);
}

void DisplayStep::run() {
    core::ProgramState& s = core::state();
    Form1& form = form1();
    const bool withRecords = true;
    // Wraps an action so that hasRecords_ is tested when the step runs. Testing it while the list
    // is built would be too early, as step 15 has not yet set it.
    const auto inBranch = [this](bool branch, auto action) {
        return [this, branch, action] {
            if (hasRecords_ == branch) action();
        };
    };
    // The order of the list matters, not the numbers, which name the statement for the error
    // handler. Steps of the other start stay in the list and do nothing, so a number can occur
    // twice. The range is set before Datensatzposition is read from the bar: with 5 records the
    // maximum is 4, and move(4) from the first record reaches the fifth. Outside the two branches
    // the moves and showRecord run for an empty source too.
    const core::StepsOutcome outcome = core::runNumberedSteps(
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), procedureName()), {
        {4, [&] { openDatabase(0); }},
        {5, [&] { if (s.Anzeigequelle == 0) s.SQL_Text = currentTableSelection(s.aktuelle_Tabelle); }},
        {6, [&] { openSource(0, s.SQL_Text); }},
        {7, [&] { if (s.Anzeigequelle == 0) form.Bezeichnung57.setCaption(s.aktuelle_Tabelle); }},
        {9, [&] { openDatabase(1); }},
        {10, [&] { openSource(1, s.Abfragetabelle_name); }},
        {12, [&] { openDatabase(2); }},
        {13, [&] { openSource(2, s.SQL_Text); }},
        {15, [&] { hasRecords_ = recordset_.recordCount() > 0; }},
        {16, inBranch(withRecords, [&] { recordset_.moveFirst(); })},
        {17, inBranch(withRecords, [&] { recordset_.moveLast(); })},
        {18, inBranch(withRecords, [&] { s.Datensatzanzahl = static_cast<std::int32_t>(recordset_.recordCount()); })},
        {19, inBranch(withRecords, [&] { s.Blaettern_aktiv = core::flag::False; })},
        {20, inBranch(withRecords, [&] { form.HScroll1.setMin(0); })},
        {21, inBranch(withRecords, [&] { form.HScroll1.setMax(CInt(s.Datensatzanzahl - 1.0)); })},
        {22, inBranch(withRecords, [&] { if (first()) form.HScroll1.setValue(0); })},
        {no(22, 23), inBranch(withRecords, [&] { s.Blaettern_aktiv = core::flag::True; })},
        {no(24, 25), inBranch(!withRecords, [&] { s.Datensatzanzahl = 0; })},
        {no(25, 26), inBranch(!withRecords, [&] { s.Blaettern_aktiv = core::flag::False; })},
        {no(26, 27), inBranch(!withRecords, [&] { form.HScroll1.setMin(0); })},
        {no(27, 28), inBranch(!withRecords, [&] { form.HScroll1.setMax(0); })},
        {29, inBranch(!withRecords, [&] { if (first()) form.HScroll1.setValue(0); })},
        {no(28, 30), inBranch(!withRecords, [&] { s.Blaettern_aktiv = core::flag::True; })},
        {30, [&] { if (!first()) recordset_.moveFirst(); }},
        {no(31, 32), [&] { s.Datensatzposition = form.HScroll1.value(); }},
        {32, [&] { if (!first()) recordset_.move(s.Datensatzposition); }},
        {33, [&] { form.Bezeichnung20(0).setCaption(positionCounter()); }},
        {34, [&] { form.Bezeichnung20(1).setCaption(integerToText(s.Datensatzanzahl)); }},
        {35, [&] { form.refresh(); }},
        {36, [&] { if (first()) recordset_.moveFirst(); }},
        {no(36, 37), [&] { showRecord(); }},
        {no(37, 38), [&] { recordset_.close(); }},
        {no(38, 39), [&] { database_.close(); }},
    });
    // Once showRecord has begun, the labels may already hold values of the new record, so the old
    // position and counter no longer belong to them.
    if (outcome == core::StepsOutcome::Left && !labelsBegun_) backToShownRecord();
}

// Labels emptied by Seilanzeige_loeschen before and after the two lists.
using form1_refs::at;
using form1_refs::one;
using F = Form1;

constexpr form1_refs::ControlRef kHeaderLabels[] = {
    one<&F::Bezeichnung1>, one<&F::Bezeichnung2>, one<&F::Bezeichnung54>, one<&F::Bezeichnung3>,
    one<&F::Bezeichnung4>,
};

constexpr form1_refs::ControlRef kValueLabels[] = {
    one<&F::Bezeichnung5>, one<&F::Bezeichnung6>, one<&F::Label20>, one<&F::Bezeichnung7>,
    one<&F::Label54>, one<&F::Bezeichnung13>, one<&F::Bezeichnung12>, at<&F::Label68, 6>,
    one<&F::Bezeichnung14>, one<&F::Label36>, one<&F::Label11>, one<&F::Label12>,
    one<&F::Label46>, one<&F::Label13>, one<&F::Label48>, one<&F::Label18>,
    one<&F::Label49>, one<&F::Label26>, one<&F::Label51>, one<&F::Label30>,
    one<&F::Label52>, one<&F::Label42>, one<&F::Label53>, at<&F::Bezeichnung15, 0>,
    one<&F::Label67>, at<&F::Bezeichnung15, 1>, at<&F::Bezeichnung15, 2>, at<&F::Bezeichnung15, 3>,
    at<&F::Bezeichnung15, 4>, one<&F::Label7>, one<&F::Label8>, one<&F::Label25>,
    one<&F::Label27>, at<&F::Label68, 0>, at<&F::Label68, 1>, at<&F::Label68, 2>,
    at<&F::Label68, 7>, at<&F::Label68, 8>, at<&F::Label68, 11>, one<&F::Label9>,
    one<&F::Label10>, one<&F::Label28>, one<&F::Label32>, at<&F::Label68, 3>,
    at<&F::Label68, 4>, at<&F::Label68, 5>, at<&F::Label68, 9>, at<&F::Label68, 10>,
    at<&F::Label68, 12>,
};

// Buttons of the edit and search modes, parked below the bar's visible row.
constexpr form1_refs::ControlRef kParkedButtons[] = {
    one<&F::Befehl11>, one<&F::Befehl8>, one<&F::Befehl9>, one<&F::Befehl10>,
};

// Buttons of browse mode, in the bar's visible row.
constexpr form1_refs::ControlRef kBrowseButtons[] = {
    one<&F::Befehl1>, one<&F::Befehl7>, one<&F::Command2>, one<&F::Befehl5>,
    one<&F::Befehl2>, one<&F::Command1>, one<&F::Befehl6>, one<&F::Command7>,
};

// Top positions for setTop; the larger value lies further down.
constexpr int kVisibleRowTop = 100;
constexpr int kParkedTop = 1400;

}  // namespace

// Doubles each closing bracket, so the name A]B goes into the statement as A]]B, which SQL reads
// as one bracket inside a bracketed name.
QString currentTableSelection(const QString& tableName) {
    QString bracketSafe = tableName;
    bracketSafe.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return sortedSelection(bracketSafe);
}

void S10_anzeige_seilx_access() { DisplayStep(Start::AtBarPosition).run(); }

void S10_anzeige_seil1_access() { DisplayStep(Start::FirstRecord).run(); }

// Makes the same choice as steps 4 to 13 of DisplayStep, for a database the caller has opened.
// Source 0 overwrites SQL_Text, the field source 2 reads its statement from, so a statement for
// source 2 must be stored after the last opening of source 0.
db::Recordset Anzeigequelle_oeffnen(db::Database& database) {
    core::ProgramState& s = core::state();
    switch (s.Anzeigequelle) {
    case 0:
        s.SQL_Text = currentTableSelection(s.aktuelle_Tabelle);
        return database.openRecordset(s.SQL_Text);
    case 1: return database.openRecordset(s.Abfragetabelle_name);
    case 2: return database.openRecordset(s.SQL_Text);
    default: return {};
    }
}

db::RecordFinding moveToShownRecord(db::Recordset& recordset) {
    const core::ProgramState& s = core::state();
    // Empty after a display that ended part-way and after Seilanzeige_loeschen; the bar's position
    // is then no substitute for the identity.
    if (s.shownRecord) return recordset.moveToRecord(*s.shownRecord);
    // An empty source shows no record, and its move fails as any move there.
    if (recordset.recordCount() <= 0) recordset.move(s.Datensatzposition);
    // Reached with records present but none shown: the caller learns that there is no record to
    // work on, and the recordset has not been moved.
    return db::RecordFinding::Removed;
}

void Blaettermodus_Schaltflaechen(Form1& form) {
    for (form1_refs::ControlRef button : kParkedButtons) {
        button(form).setTop(kParkedTop);
        button(form).setEnabled(false);
    }
    for (form1_refs::ControlRef button : kBrowseButtons) {
        button(form).setTop(kVisibleRowTop);
        button(form).setEnabled(true);
        button(form).setVisible(true);
    }
}

// Ends both input modes at once, so the caller need not know which one was active. The source, the
// bar and shownRecord are not set here.
void Anzeigemodus_herstellen() {
    core::ProgramState& s = core::state();
    Form1& form = form1();
    field_panel::Anzeigefelder_einblenden();
    s.Aenderungsmodus_aktiv = core::flag::False;
    s.Sucheingabe_aktiv = core::flag::False;
    form.Picture3.setVisible(false);
    form.Bezeichnung57.setCaption(s.aktuelle_Tabelle);
    form.SSTab3.setVisible(true);
    form.Picture31.setVisible(true);
    Blaettermodus_Schaltflaechen(form);
    for (forms::MenuItem* item : {&form.mIn_akt_tab, &form.mSuchabfrage_einfach, &form.mSuchabfrage_erweitert})
        item->setEnabled(true);
    // The entered text does not outlast the mode it was typed for.
    s.Passwort_eingabe.clear();
}

void Seilanzeige_loeschen() {
    core::ProgramState& s = core::state();
    // From here on moveToShownRecord finds no record, in keeping with the emptied labels.
    s.shownRecord.reset();
    Form1& form = form1();
    for (form1_refs::ControlRef label : kHeaderLabels) label(form).setCaption(QString());
    // List entry and code are set in pairs, as codeList does in the record display, so that list
    // and state agree on 0.
    form.Combo3.setListIndex(0);
    s.Leiterart = 0;
    form.Combo2.setListIndex(0);
    s.Leiteroberflaeche = 0;
    for (form1_refs::ControlRef label : kValueLabels) label(form).setCaption(QString());
}

}  // namespace zelvik::conductor_db
