#pragma once
// The one table of the store file. Each row holds either an integer or a text value.
namespace eng::prefs_schema {

inline constexpr char kCreateTable[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)";

// What `kind` says a row holds.
inline constexpr int kKindInt = 1;
inline constexpr int kKindText = 2;

struct Column { const char* name; const char* type; bool primaryKey; };
inline constexpr Column kColumns[] = {
    {"key", "TEXT", true},
    {"kind", "INTEGER", false},
    {"int_value", "INTEGER", false},
    {"text_value", "TEXT", false},
};

} // namespace eng::prefs_schema
