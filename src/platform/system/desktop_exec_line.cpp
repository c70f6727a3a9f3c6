#include "platform/system/desktop_exec_line.h"

#include <QUrl>

#include <utility>
#include <vector>

namespace zelvik::system {

namespace {

struct Word {
    QString text;
    bool quoted = false;
};

// Words split at blanks; inside double quotes a backslash keeps the next " ` $ or \.
std::optional<std::vector<Word>> splitWords(const QString& exec) {
    std::vector<Word> words;
    Word word;
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar character = exec.at(i);
        if (inQuotes) {
            if (character == QLatin1Char('"')) {
                inQuotes = false;
            } else if (character == QLatin1Char('\\') && i + 1 < exec.size()) {
                word.text += exec.at(++i);
            } else {
                word.text += character;
            }
        } else if (character == QLatin1Char('"')) {
            inQuotes = true;
            inWord = true;
            word.quoted = true;
        } else if (character == QLatin1Char(' ') || character == QLatin1Char('\t')) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word.text += character;
            inWord = true;
        }
    }
    if (inQuotes) return std::nullopt;
    if (inWord) words.push_back(word);
    return words;
}

class FieldCodes {
public:
    explicit FieldCodes(const ExecContext& context) : context_(context) {}

    // The words one word becomes: a word that is only %i gives two, one whose
    // codes all stand for nothing gives none.
    QStringList expand(const Word& word) {
        if (word.quoted) return {word.text};
        if (word.text == QLatin1String("%i"))
            return context_.icon.isEmpty() ? QStringList{} : QStringList{QStringLiteral("--icon"), context_.icon};
        QString text;
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            if (word.text.at(i) != QLatin1Char('%') || i + 1 == word.text.size()) {
                text += word.text.at(i);
                continue;
            }
            text += code(word.text.at(++i));
        }
        if (text.isEmpty() && !word.text.isEmpty()) return {};
        return {text};
    }

    bool fileNamed() const { return fileNamed_; }

private:
    QString code(QChar letter) {
        switch (letter.unicode()) {
        case 'f':
        case 'F':
            fileNamed_ = true;
            return context_.file;
        case 'u':
        case 'U':
            fileNamed_ = true;
            return QUrl::fromLocalFile(context_.file).toString(QUrl::FullyEncoded);
        case 'c': return context_.name;
        case 'k': return context_.entryPath;
        case '%': return QStringLiteral("%");
        default: return QString();  // %i inside a word, and the deprecated codes
        }
    }

    const ExecContext& context_;
    bool fileNamed_ = false;
};

}  // namespace

std::optional<QStringList> expandExecLine(const QString& exec, const ExecContext& context) {
    const std::optional<std::vector<Word>> words = splitWords(exec);
    if (!words) return std::nullopt;
    FieldCodes codes(context);
    QStringList expanded;
    for (const Word& word : *words) expanded << codes.expand(word);
    if (expanded.isEmpty()) return std::nullopt;
    if (!codes.fileNamed()) expanded << context.file;
    return expanded;
}

}  // namespace zelvik::system
