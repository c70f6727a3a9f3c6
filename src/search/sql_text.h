#pragma once

#include <QString>

// Pieces of the searches' statements that come from what the user typed or
// from a table's name: each is written so that none of its characters can end
// it early and turn the rest into part of the statement.
namespace zelvik::search {

// A pattern of the like operator as one literal between apostrophes, every
// apostrophe in it doubled; "*", "?" and "#" keep their meaning.
QString likeLiteral(const QString& pattern);

// A table name between brackets, every "]" in it doubled.
QString bracketedName(const QString& name);

}  // namespace zelvik::search
