#include "print/table_overview.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/record_browsing.h"
#include "core/feldwert_lesen.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/conductor_columns.h"
#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "print/overview_page_frame.h"
#include "print/print_state.h"
#include "print/sheet_text.h"

#include <initializer_list>

namespace zelvik::print {

namespace {

using columns::Id;

constexpr int kLandscape = 2;
constexpr std::int32_t kRowsPerPage = 30;
constexpr double kRowSize = 8;
constexpr int kFirstRowTop = 2980;
constexpr int kRowHeight = 250;

// The centres of the columns with values that are read as stored.
constexpr int kNumberX = 600;
constexpr int kDesignation1X = 2100;
constexpr int kDesignation2X = 4700;
constexpr int kStandardX = 7200;
constexpr int kValidSinceX = 8900;

// A column that prints "-" for a value of "0" or none.
struct MeasuredCell {
    int x;
    Id conductorColumn;
    Id busbarColumn;
};

// Columns 6 and 7, whatever the table kind.
constexpr MeasuredCell kSizeCells[] = {
    {9900, Id::Seilquerschnitt, Id::Seilquerschnitt},
    {10900, Id::Seildurchmesser, Id::Seildurchmesser},
};
// Columns 8 to 11, for conductor and for busbar tables only.
constexpr MeasuredCell kKindCells[] = {
    {11900, Id::Seilgewicht, Id::TBBWandstaerke},
    {12900, Id::DCwiderstand20Leiter, Id::Seilgewicht},
    {13900, Id::Stromstaerke, Id::Stromstaerke},
    {14900, Id::seiltemp_max, Id::seiltemp_max},
};

QString dashForNone(const QString& value) {
    return value.isEmpty() || value == QLatin1String("0") ? QStringLiteral("-") : value;
}

// The recordset of the printout, by Druckmodus and Anzeigequelle; an unset
// one for any other value, whose first move then fails into the error handling.
db::Recordset openSource(db::Database& database) {
    const core::ProgramState& s = core::state();
    const std::int16_t source = s.Druckmodus == 3 ? 0 : s.Druckmodus == 1 ? s.Anzeigequelle : -1;
    switch (source) {
    case 0: return database.openRecordset(conductor_db::currentTableSelection(s.aktuelle_Tabelle));
    case 1: return database.openRecordset(s.Abfragetabelle_name);
    case 2: return database.openRecordset(s.SQL_Text);
    default: return {};
    }
}

class TableOverview {
public:
    explicit TableOverview(OverviewOutput& output)
        : output_(output),
          target_(output.surface()),
          trap_(core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL_Print"),
                                                 QStringLiteral("Ausdruck_aktuelle_Seiltabelle"))) {}

    bool run() {
        // Pages with rows missing look like the table all the same: none of them reaches paper.
        if (!printPages()) {
            output_.killDoc();
            return false;
        }
        steps({
            {60, [&] { recordset_.close(); }},
            {61, [&] { output_.endDoc(); }},
            {62, [&] { output_.setOrientation(printState().Druckausrichtung_alt); }},
        });
        return true;
    }

private:
    bool printPages() {
        if (!prepare()) return false;
        for (int page = 1; page <= printState().Druckseitenanzahl; ++page) {
            if (!printPage(static_cast<std::int16_t>(page))) return false;
        }
        return true;
    }

    // False when the error handler's answer ended the printout.
    bool steps(std::initializer_list<core::NumberedStep> list) {
        return core::runNumberedSteps(trap_, list) == core::StepsOutcome::Completed;
    }

    bool prepare() {
        return steps({
            {1, [&] { output_.setOrientation(kLandscape); }},
            {2, [&] {
                 target_.setFontName(QStringLiteral("Arial"));
                 rowFace_ = target_.fontName();
             }},
            {3, [&] { database_ = conductor_db::Datenbank_oeffnen(); }},
            {4, [&] { recordset_ = openSource(database_); }},
            {5, [&] { recordset_.moveFirst(); }},
            {6, [&] { recordset_.moveLast(); }},
            {7, [&] { records_ = static_cast<std::int32_t>(recordset_.recordCount()); }},
            {8, [&] { printState().Druckseitenanzahl = CInt(static_cast<double>(overviewPageCount(records_))); }},
        });
    }

    void setRowFont() {
        target_.setFontName(rowFace_);
        target_.setFontItalic(false);
        target_.setFontSize(kRowSize);
        target_.setFontBold(false);
        target_.setFontUnderline(false);
    }

    bool printPage(std::int16_t page) {
        printState().Druckseite = page;
        if (!steps({{10, [&] { rowTop_ = kFirstRowTop; }}, {11, [&] { setRowFont(); }}})) return false;
        const std::int32_t first = kRowsPerPage * (page - 1);
        for (std::int32_t position = first; position < first + kRowsPerPage; ++position) {
            if (position < records_ && !printRow(position)) return false;
            rowTop_ += kRowHeight;
        }
        return steps({{40, [&] { Tabellenseite_drucken(target_); }}, {41, [&] { output_.newPage(); }}});
    }

    QString read(Id column) const {
        return core::Feldwert_lesen(recordset_, QString::fromLatin1(columns::column(column).name));
    }
    void place(int x, const QString& text) { printCentredOn(target_, x, rowTop_, text); }

    bool printRow(std::int32_t position) {
        const std::int16_t tabellenart = core::state().Tabellenart;
        const bool kindColumns = tabellenart == 1 || tabellenart == 2;
        const auto measured = [&](const MeasuredCell& cell) {
            place(cell.x, dashForNone(read(tabellenart == 2 ? cell.busbarColumn : cell.conductorColumn)));
        };
        return steps({
            {20, [&] {
                 if (position == 0)
                     recordset_.moveFirst();
                 else
                     recordset_.moveNext();
             }},
            {21, [&] { setRowFont(); }},
            {22, [&] { place(kNumberX, integerToText(position + 1)); }},
            {23, [&] { place(kDesignation1X, read(Id::Bezeichnung1)); }},
            {24, [&] { place(kDesignation2X, Trim(read(Id::Bezeichnung2))); }},
            {25, [&] { place(kStandardX, Trim(read(Id::Norm))); }},
            // Two blanks before the slash, as every overview printed so far has it.
            {26, [&] { place(kValidSinceX, Trim(read(Id::Normjahr)) + QStringLiteral("  / ") + Trim(read(Id::Normmonat))); }},
            {27, [&] { measured(kSizeCells[0]); }},
            {28, [&] { measured(kSizeCells[1]); }},
            {29, [&] { if (kindColumns) measured(kKindCells[0]); }},
            {30, [&] { if (kindColumns) measured(kKindCells[1]); }},
            {31, [&] { if (kindColumns) measured(kKindCells[2]); }},
            {32, [&] { if (kindColumns) measured(kKindCells[3]); }},
        });
    }

    OverviewOutput& output_;
    printing::DrawingSurface& target_;
    const core::ErrorTrap trap_;
    db::Database database_;
    db::Recordset recordset_;
    QString rowFace_;
    std::int32_t records_ = 0;
    int rowTop_ = kFirstRowTop;
};

}  // namespace

std::int32_t overviewPageCount(std::int32_t records) {
    return records <= 0 ? 1 : (records - 1) / kRowsPerPage + 1;
}

bool Ausdruck_aktuelle_Seiltabelle() { return Ausdruck_aktuelle_Seiltabelle(printerOutput()); }

bool Ausdruck_aktuelle_Seiltabelle(OverviewOutput& output) { return TableOverview(output).run(); }

}  // namespace zelvik::print
