#pragma once

namespace zelvik::db::error {

// The engine's error numbers this layer raises (as zelvik::NumberedError).
// Refusals of a value are deliberately none of 3021, 3265, 3420 and 380, which
// the central error handler passes over silently.
inline constexpr int Overflow = 6;                    // value beyond the column's range
inline constexpr int ObjectNotSet = 91;               // handle that was never opened
inline constexpr int TableInUse = 3008;              // table locked by a running statement
inline constexpr int TableExists = 3010;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;                // recordset that cannot be updated
inline constexpr int TransactionState = 3034;      // commit without, or begin within, a transaction
inline constexpr int InvalidPath = 3044;
inline constexpr int FileInUse = 3045;               // locked by another program
inline constexpr int Corrupt = 3049;
inline constexpr int NoPermission = 3051;
inline constexpr int UnknownName = 3061;             // a name in SQL that is no column
inline constexpr int SelectNotExecutable = 3065;
inline constexpr int SyntaxError = 3075;
inline constexpr int TableNotFound = 3078;
inline constexpr int InvalidName = 3125;
inline constexpr int TrailingText = 3142;            // a second statement after the first
inline constexpr int FieldTooSmall = 3163;           // text longer than the column's size
inline constexpr int RecordDeleted = 3167;
inline constexpr int DataChanged = 3197;             // the row changed since it was read for a write
inline constexpr int InvalidOperation = 3219;        // an action statement opened as a recordset
inline constexpr int DuplicateField = 3191;
inline constexpr int DatabaseExists = 3204;
inline constexpr int NoFieldDefined = 3264;
inline constexpr int ItemNotFound = 3265;
inline constexpr int NotADatabase = 3343;
inline constexpr int ObjectInvalid = 3420;           // closed recordset or database
inline constexpr int ConversionError = 3421;         // text that is no number for a numeric column

// Any other SQLite failure: this base plus SQLite's primary result code. The
// central error handler reports such numbers as unhandled errors.
inline constexpr int SqliteFailureBase = 39000;

}  // namespace zelvik::db::error
