#include "core/exit_question.h"

#include "core/program_state.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/program_end.h"

namespace zelvik::core {

void Programm_beenden_fragen() {
    ProgramState& s = state();
    // A language other than German asks in English rather than show a stale text.
    s.Meldungstext = s.Sprache_Benutzeroberflaeche == 1
        ? QStringLiteral("Wollen Sie das Programm wirklich beenden? ")
        : QStringLiteral("Do you really want to close the application ?");
    s.MsgBox_Antwort = std::int16_t(dialogs::MsgBox(s.Meldungstext, dialogs::box::YesNo + dialogs::box::Exclamation));
    if (s.MsgBox_Antwort != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::core
