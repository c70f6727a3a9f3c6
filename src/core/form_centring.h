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

}  // namespace zelvik
