#include "editing/record_store.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/record_browsing.h"
#include "conductor_db/source_titles.h"
#include "core/error_handler.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "editing/column_writes.h"
#include "editing/record_check.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/system/program_end.h"

#include <functional>
#include <vector>

namespace zelvik::editing {

namespace {

constexpr std::int16_t kFirstColumnStep = 100;
struct StoreStep {
    std::int16_t number;
    std::function<void()> run;
};

class RecordStore {
public:
    RecordStore() : form_(form1()), s_(core::state()) {}

    void run();

private:
    std::vector<StoreStep> steps();
    void writeColumns(std::vector<StoreStep>& steps);
    void setTitle();
    void moveBar();
    // 3021 before the update: the record is added instead, from the first column on.
    bool turnIntoAddition(std::size_t& next, std::size_t failed);

    Form1& form_;
    core::ProgramState& s_;
    db::Database database_;
    db::Recordset recordset_;
    std::size_t firstColumn_ = 0;
    std::size_t update_ = 0;
    bool turned_ = false;
};

std::vector<StoreStep> RecordStore::steps() {
    std::vector<StoreStep> list = {
        {2, [this] { database_ = conductor_db::Datenbank_oeffnen(); }},
        {3, [this] { recordset_ = conductor_db::Anzeigequelle_oeffnen(database_); }},
        {4, [this] { s_.Datensatzanzahl = static_cast<std::int32_t>(recordset_.recordCount()); }},
        {5, [this] {
             if (s_.Datensatzanzahl <= 0) return;
             recordset_.moveFirst();
             recordset_.move(s_.Datensatzposition);
         }},
        {6, [this] { s_.Aenderungsmodus == 1 ? recordset_.edit() : recordset_.addNew(); }},
    };
    firstColumn_ = list.size();
    writeColumns(list);
    update_ = list.size();
    list.insert(list.end(), {
        {7, [this] { recordset_.update(); }},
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

void RecordStore::writeColumns(std::vector<StoreStep>& list) {
    const std::vector<ColumnValue> values = s_.Tabellenart == 1 ? Seildaten(form_) : Stromschienendaten(form_);
    std::int16_t number = kFirstColumnStep;
    for (const ColumnValue& value : values) {
        list.push_back({number++, [this, value] { recordset_.field(value.column).setValue(db::Value(value.value)); }});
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

bool RecordStore::turnIntoAddition(std::size_t& next, std::size_t failed) {
    if (turned_ || failed >= update_) return false;
    turned_ = true;
    try {
        recordset_.addNew();
    } catch (const NumberedError&) {
        return false;
    }
    next = firstColumn_;
    return true;
}

void RecordStore::run() {
    const core::ErrorTrap trap =
        core::ErrorTrap::withBlank(QStringLiteral("MODUL01"), QStringLiteral("S16_Seil_ändern_bestaetigen"));
    const std::vector<StoreStep> list = steps();
    std::size_t next = 0;
    while (next < list.size()) {
        const std::size_t current = next++;
        try {
            list[current].run();
        } catch (const NumberedError& error) {
            if (error.number() == db::error::NoCurrentRecord && turnIntoAddition(next, current)) continue;
            const std::int16_t code = core::reportStepError(trap, error.number(), list[current].number);
            if (code == core::action::GoOn) continue;
            if (code != core::action::Leave && code != core::action::LeaveProcedure) endProgram();
            return;
        }
    }
}

}  // namespace

void S16_Seil_ändern_bestaetigen() {
    if (!Eingaben_pruefen()) return;
    RecordStore().run();
}

}  // namespace zelvik::editing
