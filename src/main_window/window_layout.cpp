#include "main_window/window_layout.h"

#include "core/program_state.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"

namespace zelvik {

namespace {

constexpr std::int32_t kWindowModeFormat = 1366768;
constexpr int kWindowWidth = 20490;
constexpr int kWindowHeight = 11520;
constexpr int kChooserShiftLeft = 350;
constexpr int kChooserShiftUp = 300;
constexpr int kButtonBarHeight = 650;

struct PanelTop {
    forms::PictureBox Form1::*panel;
    int top;
};

constexpr PanelTop kPanelTops[] = {
    {&Form1::Picture22, 200},
    {&Form1::Picture31, 8400},
    {&Form1::Picture41, 9400},
};

void coverWindow(Form1& form, forms::PictureBox& overlay) {
    overlay.setWidth(form.width());
    overlay.setHeight(form.height());
}

void fullScreen(Form1& form) {
    form.setWindowState(forms::WindowState::Maximized);
    coverWindow(form, form.Picture1);
    form.Picture1.setLeft(0);
    form.Picture1.setTop(0);
}

void windowMode(Form1& form) {
    form.setWindowState(forms::WindowState::Normal);
    form.setWidth(kWindowWidth);
    form.setHeight(kWindowHeight);
    form.setLeft(0);
    form.setTop(0);
    form.Picture1.setLeft(0);
    coverWindow(form, form.Picture1);
}

// Returns false for a mode that is neither, which leaves the window as it is.
bool applyMode(Form1& form, std::int16_t vollbildOption) {
    switch (vollbildOption) {
    case 1:
        fullScreen(form);
        return true;
    case 2:
        windowMode(form);
        return true;
    default:
        return false;
    }
}

void centrePanels(Form1& form) {
    for (const PanelTop& row : kPanelTops) {
        forms::PictureBox& panel = form.*row.panel;
        panel.setLeft(halfDifference(form.width(), panel.width()));
    }
}

void markInterfaceLanguage(Form1& form, std::int16_t language) {
    if (language != 1 && language != 2) return;
    form.m_userinterface_german.setChecked(language == 1);
    form.m_userinterface_english.setChecked(language == 2);
}

}  // namespace

int halfDifference(int total, int part) { return (total - part) / 2; }

void Fensterlayout_setzen() {
    Form1& form = form1();
    core::ProgramState& s = core::state();
    form.ml_UpdateControls();
    // An edit keeps its boxes on screen: the user sees what Confirm would store.
    if (s.Aenderungsmodus_aktiv == core::flag::True)
        field_panel::Eingabefelder_einblenden();
    else
        field_panel::Anzeigefelder_einblenden();
    s.Bildschirmformat = kWindowModeFormat;
    if (applyMode(form, s.Vollbild_Option)) centrePanels(form);
    form.Picture2.setLeft(halfDifference(form.Picture1.width(), form.Picture2.width()) - kChooserShiftLeft);
    form.Picture2.setTop(halfDifference(form.Picture1.height(), form.Picture2.height()) - kChooserShiftUp);
    for (const PanelTop& row : kPanelTops) (form.*row.panel).setTop(row.top);
    markInterfaceLanguage(form, s.Sprache_Benutzeroberflaeche);
    form.Picture41.setHeight(kButtonBarHeight);
}

}  // namespace zelvik
