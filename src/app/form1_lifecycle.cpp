#include "app/form1_handlers.h"

#include "app/database_path_dialog.h"
#include "core/exit_question.h"
#include "core/program_state.h"
#include "main_window/window_layout.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/program_end.h"

// The main window's own events and its two exit commands.
namespace zelvik::app::form1_handlers {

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
void Form_Load(Form1& form) {
    form.ml_UpdateControls();
    for (forms::Label* header : {&form.Bezeichnung1, &form.Bezeichnung2, &form.Bezeichnung3, &form.Bezeichnung4,
                                 &form.Bezeichnung54, &form.Label68(kNoteLabel)}) {
        header->setCaption(QStringLiteral("-"));
    }
    form5Slot().unload();
    form.Picture2.setVisible(true);
}

void Form_Activate(Form1& form) {
    form.ml_UpdateControls();
    core::state().Sucheingabe_aktiv = core::flag::False;
}

// A minimised window keeps its layout and is laid out again when restored.
void Form_Resize(Form1& form) {
    if (form.windowState() == forms::WindowState::Minimized) return;
    Fensterlayout_setzen();
}

void Form_Unload(Form1&, std::int16_t& Cancel) {
    core::ProgramState& s = core::state();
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

void Command7_Click(Form1&) { core::Programm_beenden_fragen(); }

void mBeenden_Click(Form1&) { core::Programm_beenden_fragen(); }

}  // namespace zelvik::app::form1_handlers
