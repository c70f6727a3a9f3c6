#include "editing/record_store.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/record_browsing.h"
#include "conductor_db/source_titles.h"
#include "core/error_handler.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "editing/column_writes.h"
#include "editing/record_check.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"

#include <optional>
#include <vector>

namespace zelvik::editing {

namespace {

constexpr std::int16_t kFirstColumnStep = 100;

// Another program removed or changed the edited record while the user edited it.
constexpr core::InterfaceText kStoredAsNewTitle{"Ändern", "Modify conductor data"};
constexpr core::InterfaceText kRemovedStoredAsNew{
    "Das Seil wurde inzwischen von einem anderen Programm\r\n"
    "aus der Seildatenbank entfernt.\r\n"
    "Ihre Änderungen wurden als neues Seil gespeichert !\r\n",
    "The conductor has been removed from the conductor database\r\n"
    "by another application in the meantime.\r\n"
    "Your changes have been saved as a new conductor !\r\n"};
constexpr core::InterfaceText kChangedStoredAsNew{
    "Das Seil wurde inzwischen von einem anderen Programm\r\n"
    "geändert.\r\n"
    "Ihre Änderungen wurden als neues Seil gespeichert !\r\n",
    "The conductor has been changed\r\n"
    "by another application in the meantime.\r\n"
    "Your changes have been saved as a new conductor !\r\n"};

class RecordStore {
public:
    RecordStore() : form_(form1()), s_(core::state()) {}

    void run();

private:
    std::vector<core::NumberedStep> steps();
    void writeColumns(std::vector<core::NumberedStep>& steps);
    void findRecord();
    void startEdit();
    void update();
    void setTitle();
    void moveBar();
    // The step to go on with after an error the store settles itself.
    std::optional<std::size_t> recover(std::int32_t error, std::size_t failed);
    bool lostMeanwhile(std::int32_t error, std::size_t failed) const;
    // 3021 before the update: the record is added instead, from the first column on.
    std::optional<std::size_t> turnIntoAddition(std::int32_t error, std::size_t failed);

    Form1& form_;
    core::ProgramState& s_;
    db::Database database_;
    db::Recordset recordset_;
    std::size_t firstColumn_ = 0;
    std::size_t update_ = 0;
    bool turned_ = false;
    // What became of the edited record, once a modify looked for it.
    std::optional<db::RecordFinding> finding_;
};

std::vector<core::NumberedStep> RecordStore::steps() {
    std::vector<core::NumberedStep> list = {
        {2, [this] { database_ = conductor_db::Datenbank_oeffnen(); }},
        {3, [this] { recordset_ = conductor_db::Anzeigequelle_oeffnen(database_); }},
        {4, [this] { s_.Datensatzanzahl = static_cast<std::int32_t>(recordset_.recordCount()); }},
        {5, [this] { findRecord(); }},
        {6, [this] { startEdit(); }},
    };
    firstColumn_ = list.size();
    writeColumns(list);
    update_ = list.size();
    list.insert(list.end(), {
        {7, [this] { update(); }},
        {8, [this] {
             recordset_.close();
             database_.close();
         }},
        {9, [this] { setTitle(); }},
        {10, [this] { form_.Picture31.setVisible(true); }},
        {11, [this] { conductor_db::Blaettermodus_Schaltflaechen(form_); }},
        {12, [this] { s_.Passwort_eingabe.clear(); }},
        {13, [this] { moveBar(); }},
        {14, [this] {
             s_.Aenderungsmodus_aktiv = core::flag::False;
             field_panel::Anzeigefelder_einblenden();
         }},
        {15, [] { conductor_db::S10_anzeige_seilx_access(); }},
    });
    return list;
}

void RecordStore::writeColumns(std::vector<core::NumberedStep>& list) {
    const std::vector<ColumnValue> values = s_.Tabellenart == 1 ? Seildaten(form_) : Stromschienendaten(form_);
    std::int16_t number = kFirstColumnStep;
    for (const ColumnValue& value : values) {
        list.push_back({number++, [this, value] { recordset_.field(value.column).setValue(db::Value(value.value)); }});
    }
}

// A modify finds the record edit mode started from by its identity, not by its
// position, which another program's writes shift. Labels that showed no one
// record (a display ended part-way) name none to write over: the user's
// version is added, and said to be, as for a record changed meanwhile.
void RecordStore::findRecord() {
    if (s_.Aenderungsmodus == 1 && s_.editedRecord) {
        finding_ = recordset_.moveToRecord(*s_.editedRecord);
        return;
    }
    if (s_.Datensatzanzahl <= 0) return;
    if (s_.Aenderungsmodus != 3 && !s_.editedRecord) finding_ = db::RecordFinding::Changed;
    if (s_.Aenderungsmodus == 1) return;
    recordset_.moveFirst();
    recordset_.move(s_.Datensatzposition);
}

// Whatever the error handler let pass, a modify never edits the record that
// merely stands where the edited one stood, nor one another program changed:
// the user's version is added beside it.
void RecordStore::startEdit() {
    if (s_.Aenderungsmodus != 1) return recordset_.addNew();
    if (finding_ && *finding_ != db::RecordFinding::Found)
        throw NumberedError(db::error::NoCurrentRecord, QStringLiteral("The edited record was not found as shown"));
    recordset_.edit();
}

void RecordStore::update() {
    recordset_.update();
    if (!finding_ || *finding_ == db::RecordFinding::Found) return;
    const core::InterfaceText& message =
        *finding_ == db::RecordFinding::Changed ? kChangedStoredAsNew : kRemovedStoredAsNew;
    if (const std::optional<QString> text = core::inInterfaceLanguage(message)) {
        s_.Meldungstext = *text;
        dialogs::MsgBox(*text, dialogs::box::Ok + dialogs::box::Exclamation, core::inInterfaceLanguage(kStoredAsNewTitle));
    }
}

void RecordStore::setTitle() {
    if (s_.Anzeigequelle == 0)
        form_.Bezeichnung57.setCaption(s_.aktuelle_Tabelle);
    else if (const std::optional<QString> title = conductor_db::Suchergebnis_Titel(s_.Anzeigequelle))
        form_.Bezeichnung57.setCaption(*title);
}

// An addition moves the bar one further, unless the shown record was the last
// or the last but one (the comparison is strict).
void RecordStore::moveBar() {
    std::int32_t position = s_.Datensatzposition;
    if (s_.Aenderungsmodus != 1 && position + 1 < form_.HScroll1.max()) ++position;
    form_.HScroll1.setValue(position);
}

// The file refused to write over the modified record: another program wrote
// or removed it after findRecord found it, and the update found it no more.
bool RecordStore::lostMeanwhile(std::int32_t error, std::size_t failed) const {
    return s_.Aenderungsmodus == 1 && failed == update_ &&
           (error == db::error::DataChanged || error == db::error::RecordDeleted);
}

// A record lost meanwhile: the user's version is added beside it.
std::optional<std::size_t> RecordStore::recover(std::int32_t error, std::size_t failed) {
    if (!lostMeanwhile(error, failed)) return turnIntoAddition(error, failed);
    finding_ = error == db::error::DataChanged ? db::RecordFinding::Changed : db::RecordFinding::Removed;
    return turnIntoAddition(db::error::NoCurrentRecord, firstColumn_);
}

std::optional<std::size_t> RecordStore::turnIntoAddition(std::int32_t error, std::size_t failed) {
    if (error != db::error::NoCurrentRecord || turned_ || failed >= update_) return std::nullopt;
    turned_ = true;
    try {
        recordset_.addNew();
    } catch (const NumberedError&) {
        return std::nullopt;
    }
    return firstColumn_;
}

void RecordStore::run() {
    const std::vector<core::NumberedStep> list = steps();
    core::runNumberedSteps(
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("S16_Seil_ändern_bestaetigen")),
        list, {}, [this](std::int32_t error, std::size_t failed) { return recover(error, failed); });
}

}  // namespace

void S16_Seil_ändern_bestaetigen() {
    if (!Eingaben_pruefen()) return;
    RecordStore().run();
}

}  // namespace zelvik::editing
