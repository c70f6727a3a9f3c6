#include "print/data_sheet_values.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/display_rules.h"
#include "conductor_db/record_browsing.h"
#include "core/feldwert_lesen.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/conductor_columns.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/dialogs/message_box.h"
#include "platform/printing/printer.h"
#include "print/data_sheet_value_rows.h"
#include "print/sheet_text.h"

#include <initializer_list>

namespace zelvik::print {

namespace {

using columns::Id;
using sheet_values::Rule;
using sheet_values::ValueRow;

constexpr double kValueSize = 10;
constexpr double kTypeAndShapeSize = 9;
constexpr std::int16_t kFirstRowStep = 100;
constexpr std::int16_t kStepsPerRow = 2;
// The highest type code; the shape codes end earlier and find no text above 2.
constexpr int kHighestCode = 4;

constexpr core::InterfaceText kShownRecordGoneTitle{"Drucken", "Print"};
constexpr core::InterfaceText kShownRecordGone{
    "Das angezeigte Seil wurde inzwischen von einem anderen Programm\r\n"
    "geändert oder aus der Seildatenbank entfernt.\r\n"
    "Es wurde nichts gedruckt !\r\n",
    "The presently viewed conductor has been changed or removed\r\n"
    "by another application in the meantime.\r\n"
    "Nothing has been printed !\r\n"};

// One value read for a test: a failed read leaves `read` false.
struct ReadValue {
    QString text;
    bool read = false;
};

class SheetValues {
public:
    explicit SheetValues(printing::DrawingSurface& target)
        : target_(target),
          trap_(core::ErrorTrap::withDatabasePath(QStringLiteral("Modul_Print"),
                                                 QStringLiteral("Ausdruck_Seil_Datenblatt"))) {}

    void run() {
        // A sheet whose values could not all be read looks like a result all
        // the same: nothing of it reaches paper.
        if (!printValues()) printing::printer().KillDoc();
    }

private:
    // False when the routine was left before every value was printed.
    bool printValues() {
        if (!openAtShownRecord() || !identification()) return false;
        const std::int16_t tabellenart = core::state().Tabellenart;
        if ((tabellenart == 1 || tabellenart == 2) && !typeAndShape(tabellenart)) return false;
        std::int16_t step = kFirstRowStep;
        for (const ValueRow& row : sheet_values::valueRows(tabellenart)) {
            if (!printRow(row, tabellenart, step)) return false;
            step += kStepsPerRow;
        }
        steps({{300, [&] { recordset_.close(); }}, {301, [&] { database_.close(); }}});
        return true;
    }

    // False when the error handler's answer ended the routine.
    bool steps(std::initializer_list<core::NumberedStep> list) {
        return core::runNumberedSteps(trap_, list) == core::StepsOutcome::Completed;
    }

    QString read(const char* column) const { return core::Feldwert_lesen(recordset_, QString::fromLatin1(column)); }
    QString read(Id column) const { return read(columns::column(column).name); }
    void readForTest(const char* column, ReadValue& value) const {
        value.text = read(column);
        value.read = true;
    }

    void place(double x, double y, const QString& text) { printCentredOnLine(target_, x, y, text); }

    bool openAtShownRecord() {
        core::ProgramState& s = core::state();
        return steps({
            {1, [&] {
                 if (s.Anzeigequelle >= 0 && s.Anzeigequelle <= 2) database_ = conductor_db::Datenbank_oeffnen();
             }},
            {2, [&] {
                 if (s.Anzeigequelle == 0) {
                     s.SQL_Text = conductor_db::currentTableSelection(s.aktuelle_Tabelle);
                     recordset_ = database_.openRecordset(s.SQL_Text);
                 } else if (s.Anzeigequelle == 1) {
                     recordset_ = database_.openRecordset(s.Abfragetabelle_name);
                 } else if (s.Anzeigequelle == 2) {
                     recordset_ = database_.openRecordset(s.SQL_Text);
                 }
             }},
            {3, [&] { recordset_.moveFirst(); }},
            {4, [&] { s.Datensatzposition = form1().HScroll1.value(); }},
            {5, [&] { return moveToShownRecord(); }},
            {6, [&] {
                 target_.setFontName(QStringLiteral("Arial"));
                 target_.setFontItalic(false);
                 target_.setFontSize(kValueSize);
                 target_.setFontBold(true);
                 target_.setFontUnderline(false);
             }},
        });
    }

    // The record the window shows, found by what it showed: never a neighbour
    // that another program's writes moved to the bar's position.
    core::StepFlow moveToShownRecord() {
        if (conductor_db::moveToShownRecord(recordset_) == db::RecordFinding::Found) return core::StepFlow::Next;
        reportShownRecordGone();
        return core::StepFlow::Leave;
    }

    static void reportShownRecordGone() {
        if (const std::optional<QString> text = core::inInterfaceLanguage(kShownRecordGone)) {
            core::state().Meldungstext = *text;
            dialogs::MsgBox(*text, dialogs::box::Ok + dialogs::box::Exclamation,
                            core::inInterfaceLanguage(kShownRecordGoneTitle));
        }
    }

    bool identification() {
        using sheet_values::kIdentificationX;
        return steps({
            {10, [&] {
                 place(kIdentificationX, 2850, read(Id::Bezeichnung1));
             }},
            {11, [&] { place(kIdentificationX, 3350, Trim(read(Id::Bezeichnung2))); }},
            {12, [&] { place(kIdentificationX, 3850, Trim(read(Id::Norm))); }},
            {13, [&] {
                 place(sheet_values::kValidSinceX, 3850,
                       Trim(read(Id::Normjahr)) + QStringLiteral(" / ") + Trim(read(Id::Normmonat)));
             }},
        });
    }

    // The code's text; a missing or unreadable code gives the not-defined
    // text (code 0), a value that is no code of the list nothing.
    template <typename TextOf>
    bool codeRow(const char* column, int y, std::int16_t step, TextOf textOf) {
        ReadValue value;
        return steps({
            {step, [&] { readForTest(column, value); }},
            {static_cast<std::int16_t>(step + 1), [&] {
                 int code = -1;
                 if (!value.read || Trim(value.text).isEmpty() || Trim(value.text) == QLatin1String("0")) {
                     code = 0;
                 } else {
                     const double number = CDbl(value.text);
                     for (int known = 1; known <= kHighestCode; ++known)
                         if (number == known) code = known;
                 }
                 if (const char* text = code >= 0 ? textOf(code) : nullptr)
                     place(sheet_values::kTypeAndShapeX, y, QString::fromUtf8(text));
             }},
        });
    }

    bool typeAndShape(std::int16_t tabellenart) {
        const std::int16_t sprache = core::state().Sprache_Benutzeroberflaeche;
        return steps({{20, [&] { target_.setFontSize(kTypeAndShapeSize); }}}) &&
               codeRow(columns::column(Id::conductor_type).name, sheet_values::kTypeY, 21,
                       [&](int code) { return sheet_values::typeText(code, sprache, tabellenart); }) &&
               codeRow(columns::column(Id::conductor_shape).name, sheet_values::kShapeY, 23,
                       [&](int code) { return sheet_values::shapeText(code, sprache); }) &&
               steps({{25, [&] { target_.setFontSize(kValueSize); }}});
    }

    bool printRow(const ValueRow& row, std::int16_t tabellenart, std::int16_t step) {
        const auto next = static_cast<std::int16_t>(step + 1);
        if (row.rule == Rule::Fixed) return steps({{step, [&] { place(row.x, row.y, QString::fromLatin1(row.column)); }}});
        ReadValue value;
        if (row.rule == Rule::Note) return steps({{step, [&] { readForTest(row.column, value); }}, {next, [&] { printNote(value, tabellenart); }}});
        return steps({
            {step, [&] { readForTest(row.column, value); }},
            {next, [&] {
                 if (row.size != kValueSize) target_.setFontSize(row.size);
                 place(row.x, row.y, dashRuleText(value, row.rule));
                 if (row.size != kValueSize) target_.setFontSize(kValueSize);
             }},
        });
    }

    static QString dashRuleText(const ReadValue& value, Rule rule) {
        const QString trimmed = Trim(value.text);
        const bool blanksCount = rule == Rule::DashKeepingBlanks && !value.text.isEmpty();
        if (!value.read || trimmed == QLatin1String("0") || (trimmed.isEmpty() && !blanksCount)) return QStringLiteral("-");
        return rule == Rule::DashMasked ? conductor_db::withDecimals(value.text, 1, 2) : value.text;
    }

    void printNote(const ReadValue& value, std::int16_t tabellenart) {
        if (!value.read) return;
        const sheet_values::NoteLines lines = sheet_values::notePieces(value.text, tabellenart);
        if (lines.pieces.empty()) return;
        target_.setFontSize(lines.size);
        target_.setFontBold(lines.bold);
        for (const auto& [y, piece] : lines.pieces) place(sheet_values::kTypeAndShapeX, y, piece);
        target_.setFontSize(kValueSize);
        target_.setFontBold(true);
    }

    printing::DrawingSurface& target_;
    const core::ErrorTrap trap_;
    db::Database database_;
    db::Recordset recordset_;
};

}  // namespace

void Ausdruck_Seil_Datenblatt(printing::DrawingSurface& target) { SheetValues(target).run(); }

}  // namespace zelvik::print
