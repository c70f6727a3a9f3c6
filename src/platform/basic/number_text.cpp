#include "platform/basic/number_text.h"

#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace zelvik::detail {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Reads the text left to right, one element of the number after the other.
class NumberScanner {
public:
    NumberScanner(const QString& text, const NumberFormat& format) : text_(text), format_(format) {}

    std::optional<QByteArray> scan() {
        skipBlanks();
        readSign(out_);
        const bool integerDigits = readIntegerPart();
        const bool fractionDigits = readFraction();
        if (!integerDigits && !fractionDigits) return std::nullopt;
        if (!readExponent()) return std::nullopt;
        skipBlanks();
        if (pos_ != text_.size()) return std::nullopt;
        return out_;
    }

private:
    QChar peek(qsizetype ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : QChar();
    }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    void readSign(QByteArray& into) {
        if (!isSign(peek())) return;
        if (peek() == QLatin1Char('-')) into += '-';
        ++pos_;
    }

    bool isGroupSeparator(QChar c) const {
        return c == format_.groupSeparator && c != format_.decimalSeparator;
    }

    // Grouping is lenient about group widths but must stand between digits.
    bool readIntegerPart() {
        bool any = false;
        while (true) {
            if (isDigit(peek())) {
                out_ += char(peek().unicode());
                ++pos_;
                any = true;
            } else if (any && isGroupSeparator(peek()) && isDigit(peek(1))) {
                ++pos_;
            } else {
                return any;
            }
        }
    }

    bool readFraction() {
        if (peek() != format_.decimalSeparator) return false;
        ++pos_;
        out_ += '.';
        bool any = false;
        while (isDigit(peek())) {
            out_ += char(peek().unicode());
            ++pos_;
            any = true;
        }
        return any;
    }

    bool readExponent() {
        if (peek() != QLatin1Char('e') && peek() != QLatin1Char('E')) return true;
        ++pos_;
        out_ += 'e';
        readSign(out_);
        bool any = false;
        while (isDigit(peek())) {
            out_ += char(peek().unicode());
            ++pos_;
            any = true;
        }
        return any;
    }

    const QString& text_;
    const NumberFormat& format_;
    qsizetype pos_ = 0;
    QByteArray out_;
};

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return locale;
}

}  // namespace

std::optional<QByteArray> normalizedNumber(const QString& text) {
    return NumberScanner(text, currentNumberFormat()).scan();
}

double parseNormalized(const QByteArray& normalized) {
    // The process locale may use a decimal comma; the normalized text never does.
    const double value = strtod_l(normalized.constData(), nullptr, cLocale());
    if (std::isinf(value)) {
        throw NumberedError(error_number::Overflow, QStringLiteral("Overflow"));
    }
    return value;
}

}  // namespace zelvik::detail
