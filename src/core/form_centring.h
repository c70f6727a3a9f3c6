#pragma once

namespace zelvik {

namespace forms {
class Form;
}

// Centre a window on the whole primary screen, one axis each: the edge becomes
// (screen size - window size) \ 2 in twips, negative for a window larger than
// the screen. A window that cannot be moved (minimised, maximised) stays as it is.
void Form_vertikal_zentrieren(forms::Form& form);
void Form_horizontal_zentrieren(forms::Form& form);

// Centre a window over another one: each edge becomes (owner's size - window's
// size) / 2 + the owner's edge, to the nearest twip.
void centreOver(forms::Form& form, const forms::Form& owner);

// Where most dialogs stand: over the main window in window mode
// (Vollbild_Option 2), in the screen's middle in full-screen mode.
void centreDialog(forms::Form& dialog, const forms::Form& mainWindow);

}  // namespace zelvik
