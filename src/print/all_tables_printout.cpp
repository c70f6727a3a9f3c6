#include "print/all_tables_printout.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/listing_test.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "platform/db/database.h"
#include "print/one_file_printer_output.h"
#include "print/table_overview.h"

#include <initializer_list>

namespace zelvik::print {

namespace {

class AllTables {
public:
    explicit AllTables(OverviewOutput& output)
        : output_(output),
          trap_(core::ErrorTrap::withDatabasePath(QStringLiteral("Modul_Print"),
                                                 QStringLiteral("Ausdruck_Seildatenbank_gesamt"))) {}

    void run() {
        // A printout that lacks a table is no overview of them all: on the
        // PDF printer, which collects every table into one file, no file.
        if (!walk()) {
            output_.killDoc();
            return;
        }
        steps({
            // A printed table's printout has closed it already.
            {30, [&] { if (recordset_.isOpen()) recordset_.close(); }},
            {31, [&] { database_.close(); }},
            {32, [&] { output_.endDoc(); }},
        });
    }

private:
    // False when the walk was left before its last table definition.
    bool walk() {
        if (!steps({{1, [&] { database_ = conductor_db::Datenbank_oeffnen(); }},
                    {2, [&] {
                         tables_ = database_.tableDefs();
                         tableCount_ = tables_.count();
                     }}}))
            return false;
        for (int index = 0; index < tableCount_ && !output_.calledOff(); ++index) {
            if (!printIfSeiltabelle(index)) return false;
        }
        return true;
    }

    bool steps(std::initializer_list<core::NumberedStep> list) {
        return core::runNumberedSteps(trap_, list) == core::StepsOutcome::Completed;
    }

    bool printIfSeiltabelle(int index) {
        const db::TableDef* table = nullptr;
        bool ordinary = false;
        return steps({
            {10, [&] {
                 table = &tables_.item(index);
                 ordinary = table->attributes() == 0;
             }},
            {11, [&] {
                 if (!ordinary) return;
                 // A table that cannot be opened leaves nothing to test.
                 recordset_ = db::Recordset();
                 recordset_ = database_.openRecordset(table->name());
             }},
            {12, [&] {
                 if (!ordinary || !recordset_.isSet() || !isPrinted(*table)) return core::StepFlow::Next;
                 core::state().aktuelle_Tabelle = table->name();
                 recordset_.close();
                 // A table whose rows could not be read ends the walk: the tables after it
                 // would stand in the printout as if the overview were whole.
                 return Ausdruck_aktuelle_Seiltabelle(output_) ? core::StepFlow::Next : core::StepFlow::Leave;
             }},
        });
    }

    bool isPrinted(const db::TableDef& table) const {
        return conductor_db::hasSeiltabelleStructure(recordset_, conductor_db::kListingFieldCounts) &&
               table.name() != core::state().Abfragetabelle_name;
    }

    OverviewOutput& output_;
    const core::ErrorTrap trap_;
    db::Database database_;
    db::TableDefs tables_;
    db::Recordset recordset_;
    int tableCount_ = 0;
};

// aktuelle_Tabelle back to the table the main window shows, however the walk ends.
class ShownTableKept {
public:
    ShownTableKept() : shown_(core::state().aktuelle_Tabelle) {}
    ~ShownTableKept() { core::state().aktuelle_Tabelle = shown_; }
    ShownTableKept(const ShownTableKept&) = delete;
    ShownTableKept& operator=(const ShownTableKept&) = delete;

private:
    QString shown_;
};

}  // namespace

void Ausdruck_Seildatenbank_gesamt() {
    // On the PDF printer every table's pages go into one file.
    OneFilePrinterOutput oneFile;
    Ausdruck_Seildatenbank_gesamt(oneFile);
    oneFile.finish();
}

void Ausdruck_Seildatenbank_gesamt(OverviewOutput& output) {
    const ShownTableKept shownTable;
    AllTables(output).run();
}

}  // namespace zelvik::print
