#include "core/fixed_texts.h"

#include "core/program_state.h"

namespace zelvik::core {

namespace {

struct FixedText {
    QString ProgramState::*variable;
    const char* text;
};

constexpr FixedText kFixedTexts[] = {
    {&ProgramState::Compilierungsdatum, "12.08.2026"},
    {&ProgramState::Versionstext, "Version 6.1"},
    {&ProgramState::Versionstext_DE, "Version 6.1"},
    {&ProgramState::Versionstext_EN, "Version 6.1"},
    {&ProgramState::Programmtitel_DE, "Seil- und Stromschienen-Datenbank"},
    {&ProgramState::Programmname_DE, "Plendor V.6.1"},
    {&ProgramState::Programmtitel_EN, "Conductor Database"},
    {&ProgramState::Programmname_EN, "Zelvik V.6.1"},
    {&ProgramState::Kurzbeschreibung_DE, "plendor_kurzbeschreibung.pdf"},
    {&ProgramState::Benutzerhandbuch_DE, "plendor_benutzerhandbuch.pdf"},
    {&ProgramState::Kurzbeschreibung_EN, "zelvik_shortdescription.pdf"},
    {&ProgramState::Benutzerhandbuch_EN, "zelvik_usermanual.pdf"},
};

}  // namespace

void setFixedTexts() {
    ProgramState& s = state();
    for (const FixedText& fixed : kFixedTexts) s.*fixed.variable = QString::fromUtf8(fixed.text);
}

}  // namespace zelvik::core
