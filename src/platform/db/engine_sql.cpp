/*
 * Turns a statement into SQLite's form by working on tokens instead of raw text. translateSql
 * splits the statement into tokens already spelled for SQLite, looks for a single FROM table, and
 * joins the tokens again once the sort has been rewritten. For a plain SELECT * over one table it
 * also builds row id selections from the same tokens, which must happen before the sort is
 * changed. Nothing is kept between calls, and an index equal to tokens.size() stands for "not
 * found".
 */
#include "platform/db/engine_sql.h"

#include "platform/db/db_errors.h"
#include "platform/db/sqlite_errors.h"

#include <vector>

namespace zelvik::db {

QString quoteIdentifier(const QString& name) {
    QString quoted;
    quoted.reserve(name.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : name) {
        quoted += c;
        // A quote inside the name is doubled, so a"b becomes "a""b".
        if (c == QLatin1Char('"')) quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

namespace {

// Joining the texts of all tokens gives the statement back, so literals and names carry their
// quotes here. A token made by this code may hold several words, such as "ORDER BY"; the searches
// below do not look inside it.
struct Token {
    enum class Kind { Space, Literal, Name, Word, Symbol };
    Kind kind;
    QString text;  // already in SQLite's form

    // Only unquoted words match, so a column written [Order] is not taken for the keyword.
    bool isWord(const char* word) const {
        return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(char symbol) const { return kind == Kind::Symbol && text == QLatin1Char(symbol); }
};

using Tokens = std::vector<Token>;

bool isWordChar(QChar c) {
    // Everything from 0x80 up counts, which keeps both halves of a surrogate pair in one word.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// Reads a quoted run starting at `pos` (on the opening character); a doubled
// closing character stands for itself ("]]" inside a bracketed name too, so
// that any name can be written as one). Returns the content.
QString readQuoted(const QString& sql, qsizetype& pos, QChar close) {
    QString content;
    qsizetype from = pos + 1;
    // In [a]]b] the bracket at index 2 is followed by another, so one is kept and the search
    // resumes at index 4; the bracket at 5 then ends the name a]b and leaves pos at 6.
    for (qsizetype i = sql.indexOf(close, from); i >= 0; i = sql.indexOf(close, from)) {
        content += QStringView(sql).sliced(from, i - from);
        if (i + 1 < sql.size() && sql[i + 1] == close) {
            content += close;
            from = i + 2;
        } else {
            pos = i + 1;
            return content;
        }
    }
    detail::raise(error::SyntaxError, QStringLiteral("Unclosed %1 in SQL: %2").arg(close).arg(sql));
}

QString asStringLiteral(QString content) {
    // The content arrives with its own doubling undone, so "it's" becomes 'it''s'.
    content.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + content + QLatin1Char('\'');
}

// Each branch moves pos forward or raises, so the loop ends. Quotes and brackets are read whole,
// which hides keywords, commas and parentheses within them from the later searches.
Tokens tokenize(const QString& sql) {
    Tokens tokens;
    tokens.reserve(static_cast<std::size_t>(sql.size() / 4));
    qsizetype pos = 0;
    while (pos < sql.size()) {
        const QChar c = sql[pos];
        if (c.isSpace()) {
            qsizetype end = pos;
            while (end < sql.size() && sql[end].isSpace()) {
                ++end;
            }
            tokens.push_back({Token::Kind::Space, sql.mid(pos, end - pos)});
            pos = end;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tokens.push_back({Token::Kind::Literal, asStringLiteral(readQuoted(sql, pos, c))});
        } else if (c == QLatin1Char('[')) {
            tokens.push_back({Token::Kind::Name, quoteIdentifier(readQuoted(sql, pos, QLatin1Char(']')))});
        } else if (isWordChar(c)) {
            qsizetype end = pos;
            // A dot belongs to the run only when it began with a digit: 1.5 is one word, while
            // T.Name becomes a word, a symbol and a word.
            while (end < sql.size() && (isWordChar(sql[end]) || (sql[end] == QLatin1Char('.') && sql[pos].isDigit()))) {
                ++end;
            }
            tokens.push_back({Token::Kind::Word, sql.mid(pos, end - pos)});
            pos = end;
        } else {
            // A blank after each symbol keeps "--" and "/*" from opening a comment.
            const bool commentStart = (c == QLatin1Char('-') || c == QLatin1Char('/')) && pos + 1 < sql.size() &&
                                      (sql[pos + 1] == QLatin1Char('-') || sql[pos + 1] == QLatin1Char('*'));
            tokens.push_back({Token::Kind::Symbol, QString(c)});
            // 5--3 comes out as 5- -3. Other symbols get no blank, so <= and <> are whole again
            // after joining although each is two tokens.
            if (commentStart) {
                tokens.push_back({Token::Kind::Space, QStringLiteral(" ")});
            }
            ++pos;
        }
    }
    return tokens;
}

QString join(const Tokens& tokens) {
    qsizetype length = 0;
    for (const Token& token : tokens) {
        length += token.text.size();
    }
    QString text;
    text.reserve(length);
    for (const Token& token : tokens) {
        text += token.text;
    }
    return text;
}

// Index of the next non-blank token at or after `from`, or tokens.size().
std::size_t nextSignificant(const Tokens& tokens, std::size_t from) {
    // A start beyond the end is returned unchanged, so a result can exceed tokens.size(); callers
    // compare with >= or first check the index they started from.
    while (from < tokens.size() && tokens[from].kind == Token::Kind::Space) {
        ++from;
    }
    return from;
}

// Index of the first top-level (outside parentheses) word, or tokens.size().
std::size_t findTopLevelWord(const Tokens& tokens, const char* word, std::size_t from = 0) {
    // The count starts at zero, so `from` must itself lie outside parentheses. Words of a
    // subselect are passed over.
    int depth = 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].isSymbol('(')) {
            ++depth;
        } else if (tokens[i].isSymbol(')')) {
            --depth;
        } else if (depth == 0 && tokens[i].isWord(word)) {
            return i;
        }
    }
    return tokens.size();
}

bool endsClause(const Token& token) {
    return token.isSymbol(';') || token.isWord("WHERE") || token.isWord("ORDER");
}

// The table of "FROM <table>" when it is the only one; else an empty index.
std::size_t singleFromTable(const Tokens& tokens) {
    const std::size_t from = findTopLevelWord(tokens, "FROM");
    const std::size_t table = nextSignificant(tokens, from + 1);
    if (from == tokens.size() || table >= tokens.size() ||
        (tokens[table].kind != Token::Kind::Name && tokens[table].kind != Token::Kind::Word)) {
        return tokens.size();
    }
    const std::size_t after = nextSignificant(tokens, table + 1);
    // A comma, join, alias or schema prefix after the first name means it is not the plain single
    // table, and no row id is then used.
    return (after == tokens.size() || endsClause(tokens[after])) ? table : tokens.size();
}

Token word(const char* text) {
    return {Token::Kind::Word, QString::fromLatin1(text)};
}
Token space() {
    return {Token::Kind::Space, QStringLiteral(" ")};
}

// Gives each top-level ORDER BY term the case-blind collation and, when a row
// id name is given, adds the row id as the last term.
void rewriteOrderBy(Tokens& tokens, const QString& tieBreakRowId) {
    const std::size_t order = findTopLevelWord(tokens, "ORDER");
    const std::size_t by = nextSignificant(tokens, order + 1);
    if (order == tokens.size() || by == tokens.size() || !tokens[by].isWord("BY")) {
        return;
    }
    // Everything up to and including BY is copied untouched; only the terms after it change.
    Tokens rewritten(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(by + 1));
    Tokens term;
    // For " Name DESC" the scan steps back over DESC and the blank before it, giving " Name
    // COLLATE zelvik_text DESC".
    auto flushTerm = [&]() {
        // The collation goes right after the term's expression, before ASC or DESC.
        std::size_t end = term.size();
        while (end > 0 && term[end - 1].kind == Token::Kind::Space) {
            --end;
        }
        if (end > 0 && (term[end - 1].isWord("ASC") || term[end - 1].isWord("DESC"))) {
            --end;
            while (end > 0 && term[end - 1].kind == Token::Kind::Space) {
                --end;
            }
        }
        const Tokens collate = {space(), word("COLLATE"), space(), word(kTextCollation)};
        term.insert(term.begin() + static_cast<std::ptrdiff_t>(end), collate.begin(), collate.end());
        rewritten.insert(rewritten.end(), term.begin(), term.end());
        term.clear();
    };
    int depth = 0;
    std::size_t i = by + 1;
    for (; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (depth == 0 && (token.isSymbol(';') || token.isWord("LIMIT"))) {
            break;
        }
        // The depth is updated before the comma is tested, so a comma between a function's
        // arguments stays within its term.
        depth += token.isSymbol('(') ? 1 : token.isSymbol(')') ? -1 : 0;
        if (depth == 0 && token.isSymbol(',')) {
            flushTerm();
            rewritten.push_back(token);
        } else {
            term.push_back(token);
        }
    }
    // The last term has no comma after it to flush it.
    flushTerm();
    // Row ids are unique, so with this last term no two rows tie. Placing a written row into a
    // kept order by halving relies on that.
    if (!tieBreakRowId.isEmpty()) {
        rewritten.push_back({Token::Kind::Symbol, QStringLiteral(",")});
        rewritten.push_back(space());
        rewritten.push_back({Token::Kind::Word, tieBreakRowId});
    }
    // The rest begins at the semicolon or LIMIT that ended the terms, so the row id lands before
    // it.
    rewritten.insert(rewritten.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end());
    tokens = std::move(rewritten);
}

bool isSelectAllFromOneTable(const Tokens& tokens, std::size_t table) {
    const std::size_t select = nextSignificant(tokens, 0);
    const std::size_t star = nextSignificant(tokens, select + 1);
    const std::size_t from = nextSignificant(tokens, star + 1);
    // Each index is larger than the one before, so testing `from` against the end also covers
    // `select` and `star` before they are used.
    if (table == tokens.size() || from >= tokens.size() || !tokens[select].isWord("SELECT") ||
        !tokens[star].isSymbol('*') || !tokens[from].isWord("FROM") || nextSignificant(tokens, from + 1) != table) {
        return false;
    }
    // Only top-level words count; a GROUP inside a subselect of the condition does no harm.
    for (const char* unsupported : {"GROUP", "UNION", "HAVING", "LIMIT", "INTERSECT", "EXCEPT"}) {
        if (findTopLevelWord(tokens, unsupported) != tokens.size()) {
            return false;
        }
    }
    return true;
}

QString unquotedName(const Token& token) {
    if (token.kind != Token::Kind::Name) {
        return token.text;
    }
    // Undoes quoteIdentifier: the outer quotes go and each doubled quote becomes one.
    QString name = token.text.mid(1, token.text.size() - 2);
    name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name;
}

// The selection depends on nothing but its table's own rows: no condition, no other selection.
bool selectsEveryRowOfItsTable(const Tokens& tokens) {
    // Words are counted at every depth, so a subselect in the ORDER BY also rules the statement
    // out: its result could change with another table's rows.
    int selections = 0;
    for (const Token& token : tokens) {
        if (token.isWord("WHERE")) return false;
        if (token.isWord("SELECT")) ++selections;
    }
    return selections == 1;
}

// "SELECT rowid FROM <table> <rest>", ordered by the statement's order and the
// row id; for `twoRows` only the rows of row ids ?1 and ?2.
QString rowIdSelection(const Tokens& tokens, std::size_t table, const QString& rowId, bool twoRows = false) {
    const Token rowIdWord{Token::Kind::Word, rowId};
    Tokens selection = {word("SELECT"), space(), rowIdWord, space(), word("FROM"), space(), tokens[table]};
    if (twoRows) {
        // A WHERE can be added outright because this form is built only for statements without
        // one. The IN list is one token, so its parentheses are not counted.
        selection.insert(selection.end(), {space(), word("WHERE"), space(), rowIdWord, space(), word("IN (?1, ?2)")});
    }
    selection.insert(selection.end(), tokens.begin() + static_cast<std::ptrdiff_t>(table + 1), tokens.end());
    // Trailing blanks and semicolons go first, since an ORDER BY may have to be appended: "SELECT
    // * FROM T;" gives "SELECT rowid FROM T ORDER BY rowid".
    while (!selection.empty() &&
           (selection.back().kind == Token::Kind::Space || selection.back().isSymbol(';'))) {
        selection.pop_back();
    }
    if (findTopLevelWord(selection, "ORDER") == selection.size()) {
        selection.push_back(space());
        selection.push_back(word("ORDER BY"));
        selection.push_back(space());
        selection.push_back(rowIdWord);
    } else {
        rewriteOrderBy(selection, rowId);
    }
    return join(selection);
}

}  // namespace

TranslatedSql translateSql(const QString& engineSql, const RowIdNameOf& rowIdNameOf) {
    Tokens tokens = tokenize(engineSql);
    const std::size_t table = singleFromTable(tokens);
    QString rowId;
    // Without a single table the name stays empty, and rewriteOrderBy then adds no tie-break.
    if (table != tokens.size()) {
        rowId = rowIdNameOf ? rowIdNameOf(unquotedName(tokens[table])) : QStringLiteral("rowid");
    }
    TranslatedSql result;
    // Done while the tokens still hold the original sort; rowIdSelection rewrites its own copy,
    // and a sort already rewritten would get the collation twice.
    if (isSelectAllFromOneTable(tokens, table)) {
        result.singleTable = unquotedName(tokens[table]);
        result.rowIdSql = rowIdSelection(tokens, table, rowId);
        result.rowIdName = rowId;
        if (selectsEveryRowOfItsTable(tokens)) result.rowPairSql = rowIdSelection(tokens, table, rowId, true);
    }
    // A statement without ORDER BY stays without one here, unlike its row id selection.
    rewriteOrderBy(tokens, rowId);
    result.sql = join(tokens);
    return result;
}

}  // namespace zelvik::db
