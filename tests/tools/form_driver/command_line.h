#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace form_driver {

// A script line cut into words: blanks separate them; a word in double quotes
// may hold blanks and the escapes \", \\, \r, \n and \t. Nothing for a line
// with an unclosed quote.
std::optional<QStringList> splitCommandLine(const QString& line);

// "FORM.CONTROL" or "FORM.CONTROL(INDEX)".
struct Target {
    QString form;
    QString control;
    int index = -1;
};
std::optional<Target> parseTarget(const QString& word);

}  // namespace form_driver
