#include "editing/record_check.h"

#include "core/input_error.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"
#include "platform/basic/conversions.h"
#include "platform/forms/tab_control.h"

#include <span>

namespace zelvik::editing {

namespace {

using form1_refs::B21;
using form1_refs::ControlRef;
using form1_refs::L1000;
using form1_refs::one;
using F = Form1;

enum class Rule : std::uint8_t { Nicht_leer, Zahl_oder_Strich, TypeCode, ShapeCode };

struct CheckRow {
    ControlRef box;  // also the focus target
    Rule rule;
    ControlRef caption;
    bool atTemperature = false;
};

constexpr Rule kText = Rule::Nicht_leer;
constexpr Rule kNumber = Rule::Zahl_oder_Strich;

// Rows 1 to 9, alike in both kinds: the header, the two codes, cross section and diameter.
constexpr CheckRow kFirstRows[] = {
    {one<&F::Text1>, kText, B21<1>},
    {one<&F::Text2>, kText, B21<2>},
    {one<&F::Text11>, kText, B21<40>},
    {one<&F::Text3>, kNumber, B21<42>},
    {one<&F::Text4>, kNumber, B21<45>},
    {one<&F::Combo3>, Rule::TypeCode, B21<62>},
    {one<&F::Combo2>, Rule::ShapeCode, B21<66>},
    {one<&F::Text5>, kNumber, B21<4>},
    {one<&F::Text6>, kNumber, B21<8>},
};

// Rows 10 to 48 of conductor tables.
constexpr CheckRow kConductorRows[] = {
    {one<&F::Text7>, kNumber, B21<10>},
    {one<&F::Text67>, kNumber, B21<22>},
    {one<&F::Text13>, kNumber, B21<49>},
    {one<&F::Text12>, kNumber, B21<47>},
    {one<&F::Text14>, kNumber, B21<51>},
    {one<&F::Text8>, kNumber, B21<100>},
    {one<&F::Text9>, kNumber, B21<12>},
    {one<&F::Text10>, kNumber, B21<14>},
    {one<&F::Text16>, kNumber, B21<14>, true},
    {one<&F::Text24>, kNumber, B21<16>},
    {one<&F::Text30>, kNumber, B21<16>, true},
    {one<&F::Text40>, kNumber, B21<18>},
    {one<&F::Text41>, kNumber, B21<18>, true},
    {one<&F::Text42>, kNumber, B21<20>},
    {one<&F::Text49>, kNumber, B21<20>, true},
    {one<&F::Text50>, kNumber, B21<30>},
    {one<&F::Text57>, kNumber, B21<30>, true},
    {one<&F::Text58>, kNumber, B21<31>},
    {one<&F::Text59>, kNumber, B21<31>, true},
    {one<&F::Text18>, kNumber, L1000<0>},
    {one<&F::Text19>, kNumber, L1000<1>},
    {one<&F::Text26>, kNumber, L1000<2>},
    {one<&F::Text27>, kNumber, L1000<3>},
    {one<&F::Text60>, kNumber, L1000<128>},
    {one<&F::Text61>, kNumber, L1000<134>},
    {one<&F::Text78>, kNumber, L1000<136>},
    {one<&F::Text79>, kNumber, L1000<161>},
    {one<&F::Text80>, kNumber, L1000<162>},
    {one<&F::Text81>, kNumber, L1000<42>},
    {one<&F::Text20>, kNumber, L1000<6>},
    {one<&F::Text21>, kNumber, L1000<7>},
    {one<&F::Text28>, kNumber, L1000<8>},
    {one<&F::Text29>, kNumber, L1000<9>},
    {one<&F::Text82>, kNumber, L1000<133>},
    {one<&F::Text83>, kNumber, L1000<135>},
    {one<&F::Text84>, kNumber, L1000<137>},
    {one<&F::Text85>, kNumber, L1000<165>},
    {one<&F::Text86>, kNumber, L1000<166>},
    {one<&F::Text87>, kNumber, L1000<43>},
};

// Rows 10 to 16 of busbar tables.
constexpr CheckRow kBusbarRows[] = {
    {one<&F::Text25>, kNumber, B21<6>},
    {one<&F::Text7>, kNumber, B21<10>},
    {one<&F::Text60>, kNumber, L1000<128>},
    {one<&F::Text61>, kNumber, L1000<134>},
    {one<&F::Text78>, kNumber, L1000<136>},
    {one<&F::Text79>, kNumber, L1000<161>},
    {one<&F::Text80>, kNumber, L1000<162>},
};

bool typeAllowed(std::int16_t leiterart, std::int16_t tabellenart) {
    if (tabellenart == 2) return leiterart == 3;
    return leiterart == 1 || leiterart == 2 || leiterart == 4;
}

bool passes(Form1& form, const CheckRow& row, std::int16_t tabellenart) {
    const core::ProgramState& s = core::state();
    switch (row.rule) {
    case Rule::TypeCode: return typeAllowed(s.Leiterart, tabellenart);
    case Rule::ShapeCode: return s.Leiteroberflaeche == 1 || s.Leiteroberflaeche == 2;
    case Rule::Nicht_leer:
    case Rule::Zahl_oder_Strich: break;
    }
    const QString text = Trim(dynamic_cast<const forms::TextBox&>(row.box(form)).text());
    if (row.rule == Rule::Nicht_leer) return !text.isEmpty();
    return text == QLatin1String("-") || IsNumeric(text);
}

// The caret goes where the message points, the box's page coming to the front.
void report(Form1& form, const CheckRow& row) {
    QString caption = row.caption(form).caption();
    // Joined without a blank and in English in both languages, as users know the message.
    if (row.atTemperature) caption += QStringLiteral("at temperature");
    core::Eingabefehler_melden(caption);
    forms::focusOnItsPage(row.box(form));
}

std::span<const CheckRow> rowsFor(std::int16_t tabellenart) {
    if (tabellenart == 1) return kConductorRows;
    if (tabellenart == 2) return kBusbarRows;
    return {};
}

}  // namespace

bool Eingaben_pruefen() {
    const std::int16_t tabellenart = core::state().Tabellenart;
    const std::span<const CheckRow> kindRows = rowsFor(tabellenart);
    if (kindRows.empty()) return false;
    Form1& form = form1();
    for (const std::span<const CheckRow> rows : {std::span<const CheckRow>(kFirstRows), kindRows}) {
        for (const CheckRow& row : rows) {
            if (passes(form, row, tabellenart)) continue;
            report(form, row);
            return false;
        }
    }
    return true;
}

}  // namespace zelvik::editing
