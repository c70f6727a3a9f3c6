#include "main_window/field_pairs.h"
#include "main_window/field_panel.h"

#include "core/program_state.h"

namespace zelvik::field_panel {

namespace {

enum class Layout { Display, Input };

// The box takes the label's place, read from the label at this moment.
void placeOnLabel(forms::Control& box, const forms::Control& label) {
    box.setLeft(label.left());
    box.setTop(label.top());
    box.setWidth(label.width());
    box.setHeight(label.height());
}

void showPair(Form1& form, const FieldPair& pair, Layout layout) {
    forms::Control& box = pair.inputBox(form);
    forms::Control& label = pair.displayLabel(form);
    if (layout == Layout::Display) {
        box.setVisible(false);
        label.setVisible(true);
    } else {
        placeOnLabel(box, label);
        box.setVisible(true);
        label.setVisible(false);
    }
}

void switchRow(Form1& form, const FieldPair& pair, Layout layout, std::int16_t tabellenart) {
    if (pair.shownFor == ShownFor::Any) {
        showPair(form, pair, layout);
        return;
    }
    const bool shown = applies(pair.shownFor, tabellenart);
    pair.captionLabels.setVisible(form, shown);
    if (shown) {
        showPair(form, pair, layout);
    } else {
        pair.inputBox(form).setVisible(false);
        pair.displayLabel(form).setVisible(false);
    }
    pair.unitLabels.setVisible(form, shown);
}

// A list not filled yet (no interface language so far) keeps its index.
void selectCode(forms::ComboBox& list, std::int16_t code, std::int16_t lowest, std::int16_t highest) {
    const int entry = code >= lowest && code <= highest ? code : 0;
    if (entry < list.listCount()) list.setListIndex(entry);
}

void setList(forms::ComboBox& list, std::int16_t code, std::int16_t highest, Layout layout) {
    list.setEnabled(true);
    selectCode(list, code, 1, highest);
    if (layout == Layout::Display) list.setEnabled(false);
}

void applyLayout(Layout layout) {
    Form1& form = form1();
    const core::ProgramState& s = core::state();
    const std::span<const FieldPair> pairs = fieldPairs();
    for (std::size_t row = 0; row < kHeaderRows; ++row) showPair(form, pairs[row], layout);
    setList(form.Combo3, s.Leiterart, 4, layout);
    setList(form.Combo2, s.Leiteroberflaeche, 2, layout);
    for (std::size_t row = kHeaderRows; row < pairs.size(); ++row) {
        const std::int16_t tabellenart = s.Tabellenart;
        if (isSwitched(pairs[row].shownFor, tabellenart)) switchRow(form, pairs[row], layout, tabellenart);
    }
    form.ml_UpdateControls();
}

}  // namespace

void Anzeigefelder_einblenden() { applyLayout(Layout::Display); }

void Eingabefelder_einblenden() { applyLayout(Layout::Input); }

}  // namespace zelvik::field_panel
