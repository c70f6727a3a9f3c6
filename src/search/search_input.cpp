#include "search/search_input.h"

#include "core/interface_text.h"
#include "core/program_state.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"
#include "platform/basic/conversions.h"
#include "search/search_buttons.h"

namespace zelvik::search {

namespace {

using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

using Texts = core::InterfaceText;

// The doubled blanks are the program's own, as users know the title; kept.
constexpr Texts kInputTitle{"Eingabe der Suchkriterien  - Zeichen für beliebigen Platzhalter =  * ",
                            "Input data for query - character for wildcard =  * "};
constexpr Texts kExtendedPanelTitle{"Suche in gesamter Datenbank", "Query within entire database"};

// Set to "-", in this order; the extended panel's other 14 boxes keep what was typed last time.
constexpr ControlRef kSimpleBoxes[] = {one<&F::Text1>, one<&F::Text2>, one<&F::Text3>, one<&F::Text4>,
                                       one<&F::Text11>};
constexpr ControlRef kExtendedBoxes[] = {
    one<&F::Text33>, one<&F::Text34>, one<&F::Text48>, one<&F::Text35>, one<&F::Text36>, one<&F::Text37>,
    one<&F::Text53>, one<&F::Text51>, one<&F::Text54>, one<&F::Text38>, one<&F::Text55>, one<&F::Text39>,
    one<&F::Text56>, one<&F::Text47>, one<&F::Text43>, one<&F::Text44>, one<&F::Text45>, one<&F::Text46>,
    one<&F::Text62>, one<&F::Text64>, one<&F::Text52>, one<&F::Text63>,
};

// Another language value leaves the caption as it is.
void setCaptionIn(forms::Control& control, const Texts& texts) {
    if (const std::optional<QString> caption = core::inInterfaceLanguage(texts)) control.setCaption(*caption);
}

template <std::size_t N>
void setDashes(Form1& form, const ControlRef (&boxes)[N]) {
    for (ControlRef box : boxes) dynamic_cast<forms::TextBox&>(box(form)).setText(QStringLiteral("-"));
}

void focusOn(forms::Control& box) {
    if (box.canTakeFocus()) box.setFocus();
}

void prepareSimpleInput(Form1& form) {
    setDashes(form, kSimpleBoxes);
    focusOn(form.Text1);
    form.Picture3.setVisible(false);
    form.SSTab3.setVisible(false);
}

void prepareExtendedInput(Form1& form) {
    setCaptionIn(form.Label21, kExtendedPanelTitle);
    form.SSTab3.setVisible(false);
    form.SSTab1.setTab(form.SSTab3.tab());
    form.Picture3.setLeft(form.Picture22.left());
    form.Picture3.setTop(form.Picture22.top());
    form.Picture3.setVisible(true);
    setDashes(form, kExtendedBoxes);
    focusOn(form.Text33);
}

}  // namespace

void Seil_suchen_eingabe() {
    core::ProgramState& s = core::state();
    Form1& form = form1();
    s.Picture22_Left_Start = CInt(static_cast<double>(form.Picture22.left()));
    field_panel::Eingabefelder_einblenden();
    s.Sucheingabe_aktiv = core::flag::True;
    setCaptionIn(form.Bezeichnung57, kInputTitle);
    form.Bezeichnung57.setForeColor(forms::colour::Blue);
    switch (s.Suchoption_Wert) {
    case 1:
    case 2: prepareSimpleInput(form); break;
    case 11: prepareExtendedInput(form); break;
    default: break;
    }
    form.Picture31.setVisible(false);
    parkBrowseButtons(form);
    showSearchButtons(form);
    setSearchOptionItems(form, false);
}

}  // namespace zelvik::search
