#include "conductor_db/table_navigation.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/temporary_tables.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/form1_tab_order.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"

namespace zelvik::table_navigation {

namespace {

struct Texts {
    const char* german;
    const char* english;

    QString in(std::int16_t language) const { return QString::fromUtf8(language == 1 ? german : english); }
};

constexpr Texts kDeletionHeading{"Zu löschende Seiltabelle:", "Conductor table to be deleted:"};
constexpr Texts kNormalHeading{"Seiltabellenauswahl:", "Available conductor tables:"};
// Lines end with a line feed followed by a carriage return.
constexpr Texts kDeleteQuestion{"Wollen Sie die ausgewählte Seiltabelle wirklich löschen?\n\r"
                                "Alle darin enthaltenen Daten gehen verloren !",
                                "Do you really want to delete the selected conductor table?\n\r"};
constexpr Texts kNothingPicked{"Wählen Sie zunächst die Seiltabelle aus\n\rwelche Sie löschen wollen ! \n\r",
                               "Select the conductor table\n\rwhich you want to delete ! \n\r"};
const QString kNothingPickedGermanTitle = QStringLiteral("Unvollstaendige Eingabe");

constexpr int kDeletionColour = forms::colour::Red;
constexpr int kNormalColour = forms::colour::Black;
constexpr int kNormalHeadingColour = forms::colour::Blue;

bool inDeletionMode() { return core::state().Tabelle_loeschen_Modus != core::flag::False; }

// A table button hides and disables both items while its table is shown; a
// pick from the list of further tables leaves them as they are.
void setTableKindItems(Form1& form, bool offered) {
    if (offered) {
        form.m_conductortables.setVisible(true);
        form.m_conductortables.setEnabled(true);
        form.m_TBBtables.setEnabled(true);
        form.m_TBBtables.setVisible(true);
    } else {
        form.m_conductortables.setVisible(false);
        form.m_conductortables.setEnabled(false);
        form.m_TBBtables.setEnabled(false);
        form.m_TBBtables.setVisible(false);
    }
}

void markTable(Form1& form, const QString& name) {
    form.Bezeichnung57.setCaption(name);
    core::state().aktuelle_Tabelle = name;
}

void showPickedTable(Form1& form) {
    form.Picture1.setVisible(false);
    conductor_db::S10_anzeige_seil1_access();
}

void colourTableButtons(Form1& form, forms::Colour colour) {
    for (int index = 1; index <= conductor_db::kChooserButtons; ++index) {
        form.Option1(index).setForeColor(colour);
        form.Option1(index).setValue(false);
    }
}

bool tablePicked(const Form1& form) {
    for (int index = 1; index <= conductor_db::kChooserButtons; ++index)
        if (form.Option1(index).value()) return true;
    return form.Combo1.listIndex() != -1;
}

void endDeletionMode(Form1& form) {
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    core::state().Tabelle_loeschen_Modus = core::flag::False;
    form.Command3.setVisible(true);
    form.Command4.setVisible(true);
    form.Command6.setVisible(false);
    form.Command5.setVisible(false);
    colourTableButtons(form, kNormalColour);
    form.Combo1.setForeColor(kNormalColour);
    form.Combo1.setListIndex(-1);
    form.Label34.setForeColor(kNormalHeadingColour);
    if (language == 1 || language == 2) form.Label34.setCaption(kNormalHeading.in(language));
    focusTableChooser(form);
}

}  // namespace

void Option1_Click(std::int16_t index) {
    Form1& form = form1();
    markTable(form, form.Option1(index).caption());
    if (inDeletionMode()) return;
    showPickedTable(form);
    setTableKindItems(form, false);
}

void Combo1_Click() {
    Form1& form = form1();
    markTable(form, UCase(Trim(form.Combo1.text())));
    if (!core::state().aktuelle_Tabelle.isEmpty() && !inDeletionMode()) showPickedTable(form);
}

void Command1_Click() {
    Form1& form = form1();
    form.Picture1.setVisible(true);
    core::state().Anzeigequelle = 0;
    for (forms::CommandButton* button : {&form.Befehl2, &form.Befehl7, &form.Command2, &form.Befehl5})
        button->setEnabled(true);
    conductor_db::Abfragetabelle_loeschen();
    for (int index = 1; index <= conductor_db::kChooserButtons; ++index) form.Option1(index).setValue(false);
    setTableKindItems(form, true);
    focusTableChooser(form);
}

void Command4_Click() {
    Form1& form = form1();
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    core::state().Tabelle_loeschen_Modus = core::flag::True;
    form.Command3.setVisible(false);
    form.Command4.setVisible(false);
    form.Command6.setVisible(true);
    form.Command5.setVisible(true);
    colourTableButtons(form, kDeletionColour);
    form.Combo1.setListIndex(-1);
    form.Combo1.setForeColor(kDeletionColour);
    form.Label34.setForeColor(kDeletionColour);
    if (language == 1 || language == 2) form.Label34.setCaption(kDeletionHeading.in(language));
}

void Command5_Click() { endDeletionMode(form1()); }

void leaveDeletionMode() {
    if (inDeletionMode()) endDeletionMode(form1());
}

void Command6_Click() {
    Form1& form = form1();
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (!tablePicked(form)) {
        const QString title = language == 1 ? kNothingPickedGermanTitle : s.Programmtitel;
        dialogs::MsgBox(kNothingPicked.in(language), dialogs::box::Critical, title);
        return;
    }
    s.Meldungstext = kDeleteQuestion.in(language);
    // No is the default: a reflex Return must not take a table with all its records.
    constexpr int style = dialogs::box::Exclamation | dialogs::box::YesNo | dialogs::box::SecondButtonDefault;
    s.MsgBox_Antwort = static_cast<std::int16_t>(dialogs::MsgBox(s.Meldungstext, style, s.Programmtitel));
    if (s.MsgBox_Antwort != dialogs::box::AnswerNo) conductor_db::Seiltabelle_loeschen();
    endDeletionMode(form);
}

void HScroll1_Change() {
    if (core::state().Blaettern_aktiv == core::flag::True) conductor_db::S10_anzeige_seilx_access();
}

}  // namespace zelvik::table_navigation
