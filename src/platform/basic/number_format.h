#pragma once

#include <QChar>

namespace zelvik {

// The locale's number format as the program reads numbers and writes them as
// text. Set from the system locale at start; tests set it directly.
struct NumberFormat {
    QChar decimalSeparator = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
};

const NumberFormat& currentNumberFormat();
void setCurrentNumberFormat(const NumberFormat& format);

}  // namespace zelvik
