#pragma once

#include <cstdint>

namespace zelvik::core::error_messages {

// How the handler answers one error number.
enum class Report {
    Silent,   // no box
    Box,      // the common first line and the row's text in one box
    Printer,  // the printer text alone, then the first line under the printer title
};

// Texts hold placeholders: {P} Programmname, {D} Fehler_datei, {W} the web
// address, {N} the error number, {Z} the statement number.
struct Text {
    const char* german;
    const char* english;
};

struct Row {
    std::int32_t numbers[4];  // the error numbers of the row; 0 fills the rest
    Report report;
    int style;
    Text title;  // nullptr: no title of its own
    Text text;
    std::int16_t code;
    bool keepsAnswer = false;  // the answer goes to MsgBox_Antwort
};

// The row for a number; the row for other numbers when no row names it.
// Error 380 is not in the table: the handler passes its first reports over itself.
const Row& rowFor(std::int32_t number);

// Printer text of error 482, shown in a box of its own before the first line.
extern const Text printerText;

}  // namespace zelvik::core::error_messages
