#pragma once

#include <cstdint>
#include <span>

namespace zelvik::forms {
class Form;
}

namespace zelvik::core {

// One caption of a window in both interface languages; control nullptr
// names the window itself.
struct FormCaption {
    const char* control;
    const char* german;
    const char* english;
};

// Sets the captions for Sprache_Benutzeroberflaeche (1 German, 2 English);
// another language leaves them as they are.
void setFormCaptions(forms::Form& form, std::span<const FormCaption> captions);
// The same for a language given (a window's German design captions, for instance).
void setFormCaptions(forms::Form& form, std::span<const FormCaption> captions, std::int16_t language);

}  // namespace zelvik::core
