/*
 * Builds a fresh database file in a temporary folder for each test, fills two of its three tables
 * and shows the main window with German settings. A test then brings a record onto the display or
 * opens the chooser through the fixture's helpers, which work on the global program state and the
 * global window; that is why the program is reset before and after. Changes from outside the
 * program go through separate SQLite connections to the same file. The message box recorder stands
 * apart: it takes the presenter's place for as long as it lives.
 */
#pragma once

// A database of known records and a freshly loaded main window, for the tests
// of browsing, the record display and the table chooser.

#include "app/form1_event_map.h"
#include "app/program_reset.h"
#include "conductor_db/record_browsing.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/number_format.h"
#include "platform/db/database.h"
#include "platform/dialogs/message_box.h"
#include "platform/forms/form_manager.h"
#include "support/qstring_printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace zelvik::browse_test {

inline constexpr std::int16_t kGerman = 1;
inline constexpr std::int16_t kEnglish = 2;

inline const QString kConductorTable = QStringLiteral("LEITER A");
// The colon and the blank mean that this name has to be quoted wherever it appears in SQL.
inline const QString kBusbarTable = QStringLiteral("TBB: ROHRE");
// Created like the others but given no records, for the case of a table with nothing to show.
inline const QString kEmptyTable = QStringLiteral("LEER");

using Record = std::vector<std::pair<const char*, db::Value>>;

// Sorts second by cross section: a record with every value present.
inline Record fullConductor() {
    // Zeros count as present here, unlike Null: ACR4 and ACR5 are stored as 0 between the filled
    // ACR3 and ACR6, which leaves a gap in the middle of the series. The global radiation is text,
    // not a number.
    return {
        {"Bezeichnung1", "243-AL1/39-ST1A"}, {"Bezeichnung2", "Al/St 240/40"}, {"Norm", "EN 50182"},
        {"Normjahr", 2001}, {"Normmonat", 3}, {"conductor_type", 2.0f}, {"conductor_shape", 1},
        {"Seilquerschnitt", 282.5f}, {"Seildurchmesser", 21.8f}, {"TBBWandstaerke", 0.0f},
        {"Seilgewicht", 979.0f}, {"Res_56_single", 86.4f}, {"WDZ", 18.9f}, {"EModul", 77.0f},
        {"Bemerkung", "Normseil"}, {"DCwiderstand20Leiter", 0.1188f}, {"GMR", 8.46f},
        {"ACR_Frequenz_Plendor", 50.0f}, {"ACR1", 0.1197f}, {"TACR1", 20.0f}, {"ACR2", 0.1209f},
        {"TACR2", 25.0f}, {"ACR3", 0.1443f}, {"TACR3", 80.0f}, {"ACR4", 0.0f}, {"TACR4", 0.0f},
        {"ACR5", 0.0f}, {"TACR5", 0.0f}, {"ACR6", 0.1501f}, {"TACR6", 90.0f}, {"Stromstaerke", 645.0f},
        {"seiltemp_max", 80.0f}, {"Berechnungsverfahren", "CIGRE 207"}, {"bei_Windgeschwindigkeit", 0.6f},
        {"bei_Umgebungstemperatur", 35.0f}, {"bei_Globalstrahlung", "900"}, {"DrahtzahlLeiter", 26},
        {"DrahtdurchmesserLeiter", 3.45f}, {"DrahtlagenzahlLeiter", 2}, {"Mantelquerschnitt", 243.0f},
        {"Dichte_Leiterwerkstoff1", 2703.0}, {"c_leiter20", 897.0}, {"beta_leiter20", 3.8},
        {"DC_Resist_Leiter", 28.264f}, {"T_Koeff_DC_Resist_Leiter", 4.03},
        {"T_KoeffQuadrat_DC_resistivity20_Leiter", 8.0}, {"DrahtzahlTraeger", 7},
        {"DrahtdurchmesserTraeger", 2.68f}, {"KerndurchmesserTraeger", 8.04f}, {"KernquerschnittTraeger", 39.5f},
        {"Dichte_Traegerwerkstoff1", 7780.0}, {"c_traeger20", 481.0}, {"beta_traeger20", 1.0},
        {"DC_Resist_traeger", 1234.5678}, {"T_Koeff_DC_Resist_traeger", 4.5},
        {"T_KoeffQuadrat_DC_resistivity20_Traeger", 0.0},
    };
}

// Sorts first (cross section 0): values that count as missing or look like it.
inline Record zeroConductor() {
    // Mixes several forms of an empty-looking value: the texts 0 and -, a text of blanks, and
    // numeric zeros. The type 2.5 is not a whole number, and columns not named here are not set at
    // all.
    return {
        {"Bezeichnung1", "0"}, {"Bezeichnung2", "-"}, {"Norm", "DIN 48204"}, {"Normjahr", 0}, {"Normmonat", 0},
        {"conductor_type", 2.5f}, {"conductor_shape", 2}, {"Seilquerschnitt", 0.0f}, {"Seildurchmesser", 9.0f},
        {"Bemerkung", "-"}, {"Berechnungsverfahren", "   "}, {"bei_Globalstrahlung", "0"},
        {"bei_Windgeschwindigkeit", 0.0f}, {"DC_Resist_traeger", 28.2},
    };
}

// Sorts last: every column Null but the first designation and the cross section.
inline Record nullConductor() {
    return {{"Bezeichnung1", "NULL-SEIL"}, {"Seilquerschnitt", 500.0f}};
}

// Both busbars share the cross section 361.3, so that value cannot tell them apart. Their names
// and diameters order them differently: as text AL 100x5 comes before AL 40x5, by diameter 40
// comes before 100.
inline Record busbar(const char* name, float diameter, double density) {
    return {
        {"Bezeichnung1", name}, {"Bezeichnung2", "EN AW-6060"}, {"Norm", "EN 755"}, {"Normjahr", 2008},
        {"Normmonat", 6}, {"conductor_type", 3.0f}, {"conductor_shape", 2}, {"Seilquerschnitt", 361.3f},
        {"Seildurchmesser", diameter}, {"TBBWandstaerke", 5.0f}, {"Seilgewicht", 976.0f},
        {"Res_56_single", 12.5f}, {"Bemerkung", "Rohr"}, {"Stromstaerke", 1090.0f},
        {"Dichte_Leiterwerkstoff1", density}, {"c_leiter20", 900.0}, {"DC_Resist_Leiter", 31.3f},
        {"DC_Resist_traeger", 28.2}, {"DrahtzahlLeiter", 19},
    };
}

// Appends the records in the order given. The column names must be those of the table, as each
// value is set through a lookup by name.
inline void addRecords(db::Database& database, const QString& table, const std::vector<Record>& records) {
    db::Recordset recordset = database.openRecordset(table);
    for (const Record& record : records) {
        recordset.addNew();
        // Columns a record does not list are left untouched between addNew and update, which is
        // how nullConductor gets its Null values.
        for (const auto& [column, value] : record) recordset.field(QString::fromUtf8(column)).setValue(value);
        recordset.update();
    }
}

// Answers every message box with its first button and keeps what it was asked.
class RecordedBoxes : public dialogs::MessageBoxPresenter {
public:
    // Installing returns the presenter in place before, and the destructor puts it back. Nested
    // recorders must therefore end in reverse order of their creation, or a presenter that no
    // longer exists could be installed again.
    RecordedBoxes() : previous_(dialogs::installMessageBoxPresenter(this)) {}
    ~RecordedBoxes() override { dialogs::installMessageBoxPresenter(previous_); }
    // A copy would restore the previous presenter at its own end while the original still counts
    // on being installed.
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    int present(const dialogs::MessageBoxRequest& request) override {
        shown.push_back(request);
        // The style is a sum of flags, so the YesNo bits are masked out before the comparison.
        // YesNo + Question + SecondButtonDefault is answered with Yes, whatever the default
        // button; a plain Critical box gets Ok.
        return (request.style & dialogs::box::YesNo) == dialogs::box::YesNo ? dialogs::box::AnswerYes
                                                                            : dialogs::box::AnswerOk;
    }

    // Holds the requests in the order they came, for a test to check afterwards.
    std::vector<dialogs::MessageBoxRequest> shown;

private:
    // Not owned; it has to outlive this object.
    dialogs::MessageBoxPresenter* previous_;
};

// Every test starts with the conductor kind chosen but no record loaded; showRecord does the
// loading.
class BrowseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State and window are global, so what an earlier test left is cleared before this one
        // fills them.
        app::resetProgram();
        path_ = folder_.filePath(QStringLiteral("seildat60.mdb"));
        createDatabase();
        core::ProgramState& s = core::state();
        s.Sprache_Benutzeroberflaeche = kGerman;
        s.Tabellenart = 1;
        s.Seildatei_pfad = path_;
        s.Abfragetabelle_name = QStringLiteral("Suchergebnis / Query result");
        s.Programmtitel = QStringLiteral("Seil- und Stromschienen-Datenbank");
        s.Blaettern_aktiv = core::flag::True;
        // Comes after the state is filled, so the controls are updated with the language, table
        // kind and path already set.
        form1().ml_UpdateControls();
        form1().show();
    }
    void TearDown() override { app::resetProgram(); }

    void createDatabase() {
        // The local object ends with this function, before the window or a raw connection uses the
        // file.
        db::Database database = db::Database::create(path_);
        for (const QString& table : {kConductorTable, kBusbarTable, kEmptyTable})
            conductor_db::createSeiltabelle(database, table);
        // Stored in another order than by cross section: 282.5, 0, 500. A display that merely
        // followed the order of insertion would show the wrong record first.
        addRecords(database, kConductorTable, {fullConductor(), zeroConductor(), nullConductor()});
        addRecords(database, kBusbarTable, {busbar("AL 40x5", 40.0f, 0.0), busbar("AL 100x5", 100.0f, 2700.0)});
    }

    // Runs one statement on the file as another program would.
    void executeRaw(const char* sql) const {
        sqlite3* handle = nullptr;
        // A failed ASSERT leaves this helper but not the calling test, which runs on with the
        // failure recorded.
        ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &handle), SQLITE_OK);
        char* message = nullptr;
        const int result = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
        // The text is copied before SQLite's buffer is freed, and the connection is closed before
        // the result is checked, so a failing statement does not leave the file open.
        const QString failure = message ? QString::fromUtf8(message) : QString();
        sqlite3_free(message);
        sqlite3_close(handle);
        ASSERT_EQ(result, SQLITE_OK) << failure.toStdString();
    }

    // A copy of a table, records included, under a name the program could not
    // have given it (brackets and quotes included).
    void copyTable(const QString& from, const QString& to) const {
        // Doubles quotes inside the name and puts it in quotes, as SQL identifiers require: A"B
        // becomes "A""B".
        const auto quoted = [](QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &handle), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        // SQLite keeps the text of each CREATE statement in sqlite_master. The name is compared as
        // a bound value here, so it needs no quoting.
        sqlite3_prepare_v2(handle, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &statement, nullptr);
        const QByteArray fromUtf8 = from.toUtf8();
        sqlite3_bind_text(statement, 1, fromUtf8.constData(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        // The column text belongs to the statement and must be copied before sqlite3_finalize.
        QString create = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        // Replaces the name in its quoted form, so the stored statement must write it in double
        // quotes. Column definitions stay as they are, which lets the SELECT * below match column
        // by column.
        create.replace(quoted(from), quoted(to));
        executeRaw(create.toUtf8().constData());
        executeRaw((QStringLiteral("INSERT INTO ") + quoted(to) + QStringLiteral(" SELECT * FROM ") + quoted(from)).toUtf8().constData());
    }

    // Shows the table's record at the position (0-based), as the user's scroll would.
    void showRecord(const QString& table, std::int16_t tableKind, int position) {
        // Kind and table name must be set before the controls are updated and the records loaded,
        // since both steps take no arguments.
        core::state().Tabellenart = tableKind;
        core::state().aktuelle_Tabelle = table;
        window().ml_UpdateControls();
        window().Picture1.setVisible(false);  // the chooser closes as after a pick
        conductor_db::S10_anzeige_seil1_access();
        // Position 0 is on display after loading, so no scroll is needed. In the conductor table
        // position 1 is 243-AL1/39-ST1A and position 2 is NULL-SEIL.
        if (position != 0) window().HScroll1.userScroll(position);
    }

    // The table chooser open, its buttons naming the tables of the kind.
    static void showChooser() {
        // Lists the tables for the kind held in the program state, so a test wanting busbars has
        // to set Tabellenart first.
        conductor_db::Seiltabellen_auflisten(conductor_db::EmptyListing::Silent);
        window().Picture1.setVisible(true);
        window().Picture2.setVisible(true);
    }

    static Form1& window() { return form1(); }
    static QString caption(forms::Control& control) { return control.caption(); }

    const QString& databasePath() const { return path_; }

private:
    // Deletes the folder and the database in it when the fixture object is destroyed, which is
    // after TearDown has reset the program.
    QTemporaryDir folder_;
    QString path_;
};

}  // namespace zelvik::browse_test
