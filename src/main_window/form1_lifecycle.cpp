#include "app/database_path_dialog.h"
#include "app/exit_question.h"
#include "app/program_state.h"
#include "main_window/form1.h"
#include "main_window/window_layout.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/program_end.h"

// The main window's own events and its two exit commands.
namespace zelvik {

namespace {

constexpr int kNoteLabel = 6;

struct CloseQuestion {
    std::int16_t language;
    const char* text;
};

constexpr CloseQuestion kCloseQuestions[] = {
    {1, "Wollen Sie das Programm wirklich beenden? "},
    {2, "Do you really want to close the application ?"},
};

}  // namespace

// Runs once, when start-up takes the window's handle: language and settings are not known yet.
void Form1::Form_Load() {
    ml_UpdateControls();
    for (forms::Label* header : {&Bezeichnung1, &Bezeichnung2, &Bezeichnung3, &Bezeichnung4, &Bezeichnung54,
                                 &Label68(kNoteLabel)}) {
        header->setCaption(QStringLiteral("-"));
    }
    form5Slot().unload();
    Picture2.setVisible(true);
}

void Form1::Form_Activate() {
    ml_UpdateControls();
    app::state().Sucheingabe_aktiv = app::flag::False;
}

// A minimised window keeps its layout and is laid out again when restored.
void Form1::Form_Resize() {
    if (windowState() == forms::WindowState::Minimized) return;
    Fensterlayout_setzen();
}

void Form1::Form_Unload(std::int16_t& Cancel) {
    app::ProgramState& s = app::state();
    for (const CloseQuestion& question : kCloseQuestions) {
        if (question.language == s.Sprache_Benutzeroberflaeche) s.Meldungstext = QString::fromUtf8(question.text);
    }
    s.MsgBox_Antwort = static_cast<std::int16_t>(
        dialogs::MsgBox(s.Meldungstext, dialogs::box::YesNo + dialogs::box::Exclamation, s.Programmtitel));
    if (s.MsgBox_Antwort == dialogs::box::AnswerNo) {
        Cancel = -1;
        return;
    }
    endProgram();
}

void Form1::Command7_Click() { app::Programm_beenden_fragen(); }

void Form1::mBeenden_Click() { app::Programm_beenden_fragen(); }

}  // namespace zelvik
