#include "conductor_db/record_display.h"

#include "conductor_db/display_rules.h"
#include "conductor_db/record_display_rows.h"
#include "core/feldwert_lesen.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/field_panel.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"

#include <initializer_list>

namespace zelvik::conductor_db {

namespace {

// Statement numbers reported to the central error handler.
constexpr std::int16_t kHeaderStep = 3;
constexpr std::int16_t kTypeListStep = 10;
constexpr std::int16_t kShapeListStep = 20;
constexpr std::int16_t kFirstRowStep = 100;
constexpr std::int16_t kStepsPerRow = 3;
constexpr std::int16_t kButtonsStep = 300;

// One value read for a test: a failed read leaves `read` false.
struct ReadValue {
    QString text;
    bool read = false;
};

class RecordDisplay {
public:
    explicit RecordDisplay(const db::Recordset& recordset)
        : recordset_(recordset),
          form_(form1()),
          trap_(core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"),
                                                 QStringLiteral("S11_einlesen_seildaten_access"))) {}

    bool run() {
        if (!layoutAndHeader()) return false;
        const std::int16_t tabellenart = core::state().Tabellenart;
        if (tabellenart != 1 && tabellenart != 2) return true;
        core::ProgramState& s = core::state();
        if (!codeList(form_.Combo3, columns::column(columns::Id::conductor_type).name, s.Leiterart, 4, kTypeListStep))
            return false;
        if (!codeList(form_.Combo2, columns::column(columns::Id::conductor_shape).name, s.Leiteroberflaeche, 2,
                      kShapeListStep))
            return false;
        std::int16_t step = kFirstRowStep;
        for (const DisplayRow& row : displayRows()) {
            if (!showRow(row, row.ruleFor(tabellenart), step)) return false;
            step += kStepsPerRow;
        }
        return steps({{kButtonsStep, [&] {
                           form_.Befehl3(1).setEnabled(tabellenart == 1);
                           form_.Befehl3(2).setEnabled(tabellenart == 1);
                       }}});
    }

private:
    // False when the error handler's answer ended the display.
    bool steps(std::initializer_list<core::NumberedStep> list) {
        return core::runNumberedSteps(trap_, list) == core::StepsOutcome::Completed;
    }

    QString read(const char* column) const {
        return core::Feldwert_lesen(recordset_, QString::fromLatin1(column));
    }
    void readForTest(const char* column, ReadValue& value) const {
        value.text = read(column);
        value.read = true;
    }

    // A value shown with no test (header, note). Without a current record the
    // label shows "-", as for a record that holds nothing, so that an empty
    // source never shows the values of the record shown before; the error goes
    // on to the error handler all the same.
    void showStored(forms::Control& label, const char* column) const {
        try {
            label.setCaption(read(column));
        } catch (const NumberedError& error) {
            if (error.number() == error_number::NoCurrentRecord) label.setCaption(QStringLiteral("-"));
            throw;
        }
    }

    bool layoutAndHeader() {
        if (!steps({{2, [] { field_panel::Anzeigefelder_einblenden(); }}})) return false;
        std::int16_t step = kHeaderStep;
        for (const HeaderField& field : headerFields()) {
            if (!steps({{step++, [&] { showStored(field.valueLabel(form_), field.column); }}})) return false;
        }
        return true;
    }

    // The list shows the stored code; a missing value or a failed read gives
    // code 0, a value that is no code of the list leaves list and code as they were.
    bool codeList(forms::ComboBox& list, const char* column, std::int16_t& code, int highest, std::int16_t step) {
        ReadValue value;
        const auto select = [&](int entry) {
            if (entry < list.listCount()) list.setListIndex(entry);
            code = static_cast<std::int16_t>(entry);
        };
        return steps({
            {step, [&] {
                 list.setVisible(true);
                 list.setEnabled(true);
             }},
            {static_cast<std::int16_t>(step + 1), [&] { readForTest(column, value); }},
            {static_cast<std::int16_t>(step + 2), [&] {
                 if (!value.read || isMissingValue(value.text)) return select(0);
                 const double number = CDbl(value.text);
                 for (int entry = 1; entry <= highest; ++entry)
                     if (number == entry) return select(entry);
             }},
            {static_cast<std::int16_t>(step + 3), [&] { list.setEnabled(false); }},
        });
    }

    bool showRow(const DisplayRow& row, RowRule rule, std::int16_t step) {
        forms::Control& label = row.valueLabel(form_);
        const auto setVisible = [&](bool visible) {
            if (row.heading != nullptr) row.heading(form_).setVisible(visible);
            row.captionLabels.setVisible(form_, visible);
            label.setVisible(visible);
            row.unitLabels.setVisible(form_, visible);
        };
        switch (rule) {
        case RowRule::Hidden:
        case RowRule::HiddenDash:
            return steps({{step, [&] {
                               setVisible(false);
                               label.setCaption(rule == RowRule::Hidden ? QString() : QStringLiteral("-"));
                           }}});
        case RowRule::Stored:
            return steps({{step, [&] { setVisible(true); }},
                          {static_cast<std::int16_t>(step + 1), [&] { showStored(label, row.column); }}});
        case RowRule::Dash:
        case RowRule::DashMasked:
            break;
        case RowRule::None:
            return true;
        }
        ReadValue value;
        return steps({
            {step, [&] { setVisible(true); }},
            {static_cast<std::int16_t>(step + 1), [&] { readForTest(row.column, value); }},
            {static_cast<std::int16_t>(step + 2), [&] {
                 if (!value.read || isMissingValue(value.text)) return label.setCaption(QStringLiteral("-"));
                 // The mask takes the stored number itself: its text holds only 15 digits.
                 label.setCaption(rule == RowRule::DashMasked
                                      ? withResistivityMask(recordset_.field(QString::fromLatin1(row.column)).value())
                                      : value.text);
             }},
        });
    }

    const db::Recordset& recordset_;
    Form1& form_;
    const core::ErrorTrap trap_;
};

}  // namespace

bool S11_einlesen_seildaten_access(const db::Recordset& seilrecordset) { return RecordDisplay(seilrecordset).run(); }

}  // namespace zelvik::conductor_db
