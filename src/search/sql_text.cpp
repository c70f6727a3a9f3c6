#include "search/sql_text.h"

namespace zelvik::search {

namespace {

QString doubled(const QString& text, QChar quote) {
    QString result = text;
    result.replace(quote, QString(2, quote));
    return result;
}

}  // namespace

QString likeLiteral(const QString& pattern) {
    return QLatin1Char('\'') + doubled(pattern, QLatin1Char('\'')) + QLatin1Char('\'');
}

QString bracketedName(const QString& name) {
    return QLatin1Char('[') + doubled(name, QLatin1Char(']')) + QLatin1Char(']');
}

}  // namespace zelvik::search
