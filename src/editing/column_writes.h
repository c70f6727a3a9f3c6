#pragma once

#include "main_window/conductor_columns.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zelvik {
class Form1;
}

// How the input boxes become the columns of a stored record. Every value goes
// to the database as text; the database converts it by the locale.
namespace zelvik::editing {

using WriteRule = columns::WriteRule;

// The value a rule gives a box text (the codes' rows take the code instead).
QString applyRule(WriteRule rule, const QString& boxText);
// The code as text where it is one of the column's codes (1 to `highest`), else "0".
QString Code_oder_Null(std::int16_t code, std::int16_t highest);

struct ColumnValue {
    QString column;
    QString value;
};

// The columns of a conductor record (56) or of a busbar record (55), in the
// order of assignment, with the values the boxes and codes give them now.
std::vector<ColumnValue> Seildaten(Form1& form);
std::vector<ColumnValue> Stromschienendaten(Form1& form);

}  // namespace zelvik::editing
