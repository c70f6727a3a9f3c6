#pragma once

#include "conductor_db/hand_over_layout.h"
#include "main_window/form1_control_ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace zelvik::conductor_db {

// The caption a display label shows now.
using CaptionReader = std::function<QString(form1_refs::ControlRef)>;

// The text as n bytes of Windows-1252, the code page the record's readers
// expect: blanks trimmed, cut or filled with blanks on the right; a character
// the code page lacks becomes "?".
QByteArray fixedAnsiText(const QString& text, int width);

// Whether a caption counts as a number in the user's number format.
bool isHandOverNumber(const QString& caption);

// `Einseil_Datensatz` filled from the columns' display labels and the two codes. A caption that
// is no number gives 0; a number beyond its field's range raises error 6.
QByteArray einseilDatensatz(const CaptionReader& caption, std::int16_t leiterart, std::int16_t leiteroberflaeche);

}  // namespace zelvik::conductor_db
