#include "command_line.h"

#include <QRegularExpression>

namespace form_driver {

std::optional<QStringList> splitCommandLine(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar character = line.at(i);
        if (quoted) {
            if (character == QLatin1Char('"')) {
                quoted = false;
            } else if (character == QLatin1Char('\\') && i + 1 < line.size()) {
                const QChar next = line.at(++i);
                word += next == QLatin1Char('r')   ? QChar(u'\r')
                        : next == QLatin1Char('n') ? QChar(u'\n')
                        : next == QLatin1Char('t') ? QChar(u'\t')
                                                   : next;
            } else {
                word += character;
            }
        } else if (character == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (character.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

std::optional<Target> parseTarget(const QString& word) {
    static const QRegularExpression pattern(QStringLiteral(R"(^([A-Za-z_]\w*)\.([A-Za-z_]\w*)(?:\((-?\d+)\))?$)"));
    const QRegularExpressionMatch match = pattern.match(word);
    if (!match.hasMatch())
        return std::nullopt;
    Target target{match.captured(1), match.captured(2), -1};
    if (match.hasCaptured(3) && !match.captured(3).isEmpty())
        target.index = match.captured(3).toInt();
    return target;
}

}  // namespace form_driver
