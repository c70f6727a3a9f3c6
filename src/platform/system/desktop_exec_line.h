#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zelvik::system {

// What an Exec line's field codes stand for when one file is opened.
struct ExecContext {
    QString file;       // %f %F, and %u %U as a file URL
    QString name;       // %c
    QString icon;       // %i gives "--icon" and it, or nothing without one
    QString entryPath;  // %k
};

// The words of an Exec line (string escapes already undone) with its field
// codes replaced; the file goes last when the line names it nowhere. Nothing
// for a line without a program or with an unclosed quote.
std::optional<QStringList> expandExecLine(const QString& exec, const ExecContext& context);

}  // namespace zelvik::system
