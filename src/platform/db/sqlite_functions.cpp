#include "platform/db/sqlite_functions.h"

#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/db/engine_sql.h"
#include "platform/db/sqlite_errors.h"
#include "platform/db/text_compare.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>

namespace zelvik::db::detail {

namespace {

int compareText(void*, int leftLength, const void* left, int rightLength, const void* right) {
    return compareUtf8IgnoringCase(static_cast<const char*>(left), leftLength, static_cast<const char*>(right),
                                   rightLength);
}

// A value as `like` sees it: numbers as their text, Null as no text at all.
// A text is read in place, valid until the value changes.
std::optional<QString> likeOperand(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        const auto single = static_cast<float>(number);
        return static_cast<double>(single) == number ? singleToText(single) : doubleToText(number);
    }
    default: {
        const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(value));
        return QString::fromRawData(reinterpret_cast<const QChar*>(text), sqlite3_value_bytes16(value) / 2);
    }
    }
}

// A pattern that stays the same from row to row is compiled once: SQLite keeps
// it with the statement as long as the argument does not change.
const LikePattern* keptPattern(sqlite3_context* context) {
    return static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0));
}

const LikePattern& compiledPattern(sqlite3_context* context, const QString& pattern, std::optional<LikePattern>& local) {
    sqlite3_set_auxdata(context, 0, new LikePattern(pattern), [](void* kept) { delete static_cast<LikePattern*>(kept); });
    if (const LikePattern* kept = keptPattern(context)) {
        return *kept;
    }
    return local.emplace(pattern);
}

// SQLite calls like(pattern, text) for "text LIKE pattern".
void engineLike(sqlite3_context* context, int, sqlite3_value** arguments) {
    const std::optional<QString> text = likeOperand(arguments[1]);
    if (!text || sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    try {
        std::optional<LikePattern> local;
        const LikePattern* pattern = keptPattern(context);
        if (pattern == nullptr) pattern = &compiledPattern(context, *likeOperand(arguments[0]), local);
        sqlite3_result_int(context, pattern->matches(*text) ? 1 : 0);
    } catch (const std::exception& failure) {
        sqlite3_result_error(context, failure.what(), -1);
    }
}

// CSng(x): x rounded to single precision, as the engine's conversion gives
// it; Null stays Null, a text is read in the locale's number format. A value
// beyond the single range or a text that is no number fails the statement.
void engineCSng(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* value = arguments[0];
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double number = sqlite3_value_double(value);
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            sqlite3_result_error(context, kCSngOverflow, -1);
            return;
        }
        sqlite3_result_double(context, static_cast<double>(static_cast<float>(number)));
        return;
    }
    try {
        sqlite3_result_double(context, static_cast<double>(CSng(*likeOperand(value))));
    } catch (const NumberedError& failure) {
        sqlite3_result_error(context, failure.number() == error::Overflow ? kCSngOverflow : kCSngNoNumber, -1);
    }
}

}  // namespace

void registerEngineFunctions(sqlite3* db) {
    const int collation = sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, nullptr, compareText, nullptr);
    if (collation != SQLITE_OK) {
        raiseSqliteError(db, collation, QStringLiteral("Registering the text collation"));
    }
    const int like = sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, engineLike,
                                                nullptr, nullptr, nullptr);
    if (like != SQLITE_OK) {
        raiseSqliteError(db, like, QStringLiteral("Registering like"));
    }
    const int single = sqlite3_create_function_v2(db, "CSng", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  engineCSng, nullptr, nullptr, nullptr);
    if (single != SQLITE_OK) {
        raiseSqliteError(db, single, QStringLiteral("Registering CSng"));
    }
}

}  // namespace zelvik::db::detail
