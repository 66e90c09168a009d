#pragma once
// The one table of the store file. Each row holds either an integer or a text value.
namespace eng::prefs_schema {

inline constexpr char kCreateTable[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)";

// What `kind` says a row holds.
inline constexpr int kKindInt = 1;
inline constexpr int kKindText = 2;

// `filled`: every row this version writes has a value there; the others stay NULL in half
// of the rows.
struct Column { const char* name; const char* type; bool primaryKey; bool filled; };
inline constexpr Column kColumns[] = {
    {"key", "TEXT", true, true},
    {"kind", "INTEGER", false, true},
    {"int_value", "INTEGER", false, false},
    {"text_value", "TEXT", false, false},
};

} // namespace eng::prefs_schema
