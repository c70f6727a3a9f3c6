#pragma once

#include <QString>

// A multi-line box's text and the text its widget shows. The widget knows one
// kind of line break; the box keeps each line break as the record holds it
// (CR LF, a bare LF or a bare CR), and its positions count every character.
namespace zelvik::forms::multi_line_text {

// The widget's text: each line break of the box one LF.
QString shown(const QString& boxText);
// The position in the widget of a position in the box (inside a CR LF: the break's start).
int shownPosition(const QString& boxText, int boxPosition);
// The position in the box of a position in the widget.
int boxPosition(const QString& boxText, int shownPosition);
// The box's text once the widget's text has become `edited` by one edit that
// ends at `shownCaret`: what the edit left unchanged keeps its line breaks, a
// line break the user entered is CR LF.
QString afterEdit(const QString& boxText, const QString& edited, int shownCaret);

}  // namespace zelvik::forms::multi_line_text
