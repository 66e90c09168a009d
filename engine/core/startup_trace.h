#pragma once
// Where start-up time goes: with SANSU_STARTUP_TRACE set in the environment, each mark
// prints one line on stderr with the milliseconds since the first mark (made at the top of
// main) and the monotonic clock's reading, so that a script that started the process can
// take its own difference (libraries load before main). Marks after StartupDone print
// nothing; without the variable a mark costs one flag test.
namespace eng {

void StartupMark(const char* what);
// The last mark (the first frame is shown).
void StartupDone(const char* what);

} // namespace eng
