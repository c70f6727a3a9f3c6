#include "core/input_error.h"

#include "core/program_state.h"
#include "platform/dialogs/message_box.h"

namespace zelvik::core {

namespace {
const QString lfcr = QStringLiteral("\n\r");
}

void Eingabefehler_melden(const QString& feldbezeichnung) {
    ProgramState& s = state();
    QString title;
    if (s.Sprache_Benutzeroberflaeche == 1) {
        s.Meldungstext = QString::fromUtf8("Geben Sie bitte einen gültigen Wert für") + lfcr +
                         QStringLiteral("      ") + feldbezeichnung + lfcr + QStringLiteral("oder das Zeichen") +
                         lfcr + QStringLiteral("          -      ") + lfcr +
                         QStringLiteral("in das Eingabefeld ein !") + lfcr;
        title = QStringLiteral("Fehlerhafte Eingabe");
    } else if (s.Sprache_Benutzeroberflaeche == 2) {
        s.Meldungstext = QStringLiteral("Please make an valid input for") + lfcr + QStringLiteral("     ") +
                         feldbezeichnung + lfcr + QStringLiteral("or enter the character") + lfcr +
                         QStringLiteral("      -      ") + lfcr;
        title = QStringLiteral("Incorrect input data");
    } else {
        return;
    }
    dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical, title);
}

}  // namespace zelvik::core
