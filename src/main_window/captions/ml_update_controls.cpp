#include "core/program_state.h"
#include "main_window/captions/caption_applier.h"
#include "main_window/captions/captions.h"
#include "main_window/form1.h"

namespace zelvik {

// Every language-dependent text of the window lives in the caption tables; the
// design texts are German, so a run without a language leaves them standing.
void Form1::ml_UpdateControls() {
    const core::ProgramState& state = core::state();
    if (const auto language = captions::interfaceLanguage(state.Sprache_Benutzeroberflaeche)) {
        captions::applySettings(*this, captions::commonCaptions(), *language);
        captions::rebuildList(Combo3, captions::conductorTypeEntries(), *language, state.Leiterart);
        captions::rebuildList(Combo2, captions::conductorShapeEntries(), *language,
                              state.Leiteroberflaeche);
        if (state.Tabellenart == 1)
            captions::applySettings(*this, captions::conductorTableCaptions(), *language);
        else if (state.Tabellenart == 2)
            captions::applySettings(*this, captions::busbarTableCaptions(), *language);
    }
    captions::placeMaterialRows(*this, state.Tabellenart);
}

}  // namespace zelvik
