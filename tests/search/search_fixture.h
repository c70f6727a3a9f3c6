#pragma once

// The browse fixture's database with a second conductor table whose records
// share designations with the first, one of them holding an apostrophe, and
// a main window browsing a table when the search input opens.

#include "app/form1_handlers.h"
#include "conductor_db/browse_fixture.h"
#include "search/search_input.h"
#include "support/message_box_script.h"

#include <QStringList>

namespace zelvik::search_test {

using namespace browse_test;

inline const QString kSecondTable = QStringLiteral("LEITER B");
inline const QString kResultTable = QStringLiteral("Suchergebnis / Query result");

// Stored in this order; sorted by cross section they come AL 50, O'NEIL 95, 243-AL1/39-ST1A.
inline Record secondTableRecord(const char* designation1, const char* designation2, const char* norm,
                                int month, float crossSection) {
    return {{"Bezeichnung1", designation1}, {"Bezeichnung2", designation2}, {"Norm", norm},
            {"Normjahr", 1984}, {"Normmonat", month}, {"Seilquerschnitt", crossSection},
            {"conductor_type", 1.0f}, {"conductor_shape", 1}, {"Seilgewicht", 260.0f}, {"GMR", 4.1f},
            {"ACR1", 0.31f}, {"Res_60_double", 7.5}};
}

// The German invalid-input message for a field.
inline QString invalidInputPrompt(const QString& field) {
    return QString::fromUtf8("Geben Sie bitte einen gültigen Wert für\n\r      ") + field +
           QStringLiteral("\n\roder das Zeichen\n\r          -      \n\rin das Eingabefeld ein !\n\r");
}

class SearchTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        core::state().Programmtitel = QStringLiteral("Zelvik V.6.1 Leiterseil-Datenbank");
        db::Database database = db::Database::open(databasePath());
        conductor_db::createSeiltabelle(database, kSecondTable);
        addRecords(database, kSecondTable,
                   {secondTableRecord("O'NEIL 95", "Al 95", "DIN 48201", 5, 95.0f),
                    secondTableRecord("AL 50", "Al 50", "DIN 48201", 7, 50.0f),
                    secondTableRecord("243-AL1/39-ST1A", "Al/St 240/40", "DIN 48204", 5, 282.5f)});
    }

    // The search input of the option over the record shown at `position` of the table.
    void openSearchInput(std::int16_t option, const QString& table = kConductorTable, int position = 1) {
        showRecord(table, 1, position);
        core::state().Suchoption_Wert = option;
        app::form1_handlers::Befehl4_Click(window());
    }

    // The five header boxes in the order designation 1, designation 2, standard, year, month.
    static void typeCriteria(const QStringList& entries) {
        Form1& form = window();
        forms::TextBox* boxes[] = {&form.Text1, &form.Text2, &form.Text11, &form.Text3, &form.Text4};
        for (int index = 0; index < entries.size(); ++index) boxes[index]->setText(entries[index]);
    }

    static void runSearch() { window().Befehl11.userClick(); }

    // A column of every record of a table, in stored order.
    QStringList columnOf(const QString& table, const char* column) const {
        db::Database database = db::Database::open(databasePath());
        db::Recordset recordset = database.openRecordset(table);
        QStringList values;
        while (!recordset.eof()) {
            values << recordset.field(QString::fromLatin1(column)).value().toText();
            recordset.moveNext();
        }
        return values;
    }

    bool tableExists(const QString& table) const {
        const db::TableDefs tables = db::Database::open(databasePath()).tableDefs();
        for (int index = 0; index < tables.count(); ++index)
            if (tables.item(index).name() == table) return true;
        return false;
    }

    static testing::ExpectedBox notFoundBox() {
        return {QStringLiteral("Mit den angegebenen Werten\n\rwurde in der Datenbank\n\r"
                               "kein entsprechender Datensatz gefunden!\n\r"),
                dialogs::box::Critical, core::state().Programmtitel};
    }
};

}  // namespace zelvik::search_test
