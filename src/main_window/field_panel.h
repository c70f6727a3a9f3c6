#pragma once

// The two layouts of the data sheet. Each walks the field pairs, locks or
// unlocks the type and shape lists on Leiterart and Leiteroberflaeche, and
// ends by relabelling the window (ml_UpdateControls). Neither changes a text.
namespace zelvik::field_panel {

// Display layout: every input box hidden, the display label of every row that
// applies to Tabellenart shown with its caption and unit labels, the lists locked.
void Anzeigefelder_einblenden();

// Input layout: the input box of every row that applies placed exactly on its
// display label and shown, the label hidden, the lists unlocked for input.
void Eingabefelder_einblenden();

}  // namespace zelvik::field_panel
