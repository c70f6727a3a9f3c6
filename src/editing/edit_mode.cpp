#include "editing/edit_mode.h"

#include "core/interface_text.h"
#include "core/program_state.h"
#include "editing/edit_box_fill.h"
#include "editing/password_entry_dialog.h"
#include "main_window/button_bar.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"

namespace zelvik::editing {

namespace {

using form1_refs::ControlRef;

constexpr int kButtonRowTop = 100;

struct EditTitle {
    std::int16_t aenderungsmodus;
    core::InterfaceText text;
};

constexpr EditTitle kTitles[] = {
    {1, {"Ändern", "Modify conductor data"}},
    {2, {"Ändern u. hinzufügen", "Modify conductor data and add as new conductor"}},
    {3, {"Hinzufügen", "Add new conductor"}},
};

bool isEditKind(std::int16_t aenderungsmodus) { return aenderungsmodus >= 1 && aenderungsmodus <= 3; }

// Another interface language leaves the title as it is.
void setTitle(Form1& form, std::int16_t aenderungsmodus) {
    for (const EditTitle& row : kTitles) {
        if (row.aenderungsmodus != aenderungsmodus) continue;
        if (const std::optional<QString> title = core::inInterfaceLanguage(row.text))
            form.Bezeichnung57.setCaption(*title);
    }
}

void hideBrowseFace(Form1& form) {
    form.Picture31.setVisible(false);
    for (ControlRef button : button_bar::kBrowseModeButtons) {
        button(form).setVisible(false);
        button(form).setEnabled(false);
    }
}

void showButton(forms::CommandButton& button, bool shown) {
    button.setTop(kButtonRowTop);
    button.setVisible(shown);
    button.setEnabled(shown);
}

// Kind 2 confirms with the modify button although its store adds a record.
void showEditButtons(Form1& form, std::int16_t aenderungsmodus) {
    showButton(form.Befehl8, true);
    showButton(form.Befehl9, aenderungsmodus == 3);
    showButton(form.Befehl10, aenderungsmodus != 3);
}

}  // namespace

void Aenderungsmodus_starten() {
    Form1& form = form1();
    core::ProgramState& s = core::state();
    const std::int16_t kind = s.Aenderungsmodus;
    form3Slot().unload();
    field_panel::Eingabefelder_einblenden();
    s.Aenderungsmodus_aktiv = core::flag::True;
    s.editedRecord = s.shownRecord;
    if (isEditKind(kind)) setTitle(form, kind);
    hideBrowseFace(form);
    if (isEditKind(kind)) {
        showEditButtons(form, kind);
        fillInputBoxes(form, kind, s.Tabellenart);
        selectListCodes(form, kind);
    }
    if (form.Text1.canTakeFocus()) form.Text1.setFocus();
}

}  // namespace zelvik::editing
