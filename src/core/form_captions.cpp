#include "core/form_captions.h"

#include "core/program_state.h"
#include "platform/forms/form.h"

namespace zelvik::core {

void setFormCaptions(forms::Form& form, std::span<const FormCaption> captions) {
    setFormCaptions(form, captions, state().Sprache_Benutzeroberflaeche);
}

void setFormCaptions(forms::Form& form, std::span<const FormCaption> captions, std::int16_t language) {
    if (language != 1 && language != 2) return;
    for (const FormCaption& row : captions) {
        const QString text = QString::fromUtf8(language == 1 ? row.german : row.english);
        if (row.control == nullptr)
            form.setCaption(text);
        else
            form.findControl(QString::fromLatin1(row.control))->setCaption(text);
    }
}

}  // namespace zelvik::core
