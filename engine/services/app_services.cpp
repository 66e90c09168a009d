/*
 * Hands a web link to the desktop by running xdg-open as a child process and judging success by
 * its exit status.
 */
#include "engine/services/app_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace eng {

// Blocks until xdg-open exits; a start failure, a failed wait, a signal or a non-zero status all
// give false.
bool OpenUrlWithSystemHandler(const std::string& url) {
    // Only web links are handed over; the URL is one argument, never shell text.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        LogError("refusing to open a link that is not http(s): " + url);
        return false;
    }
    std::string program = "xdg-open";
    // The argument vector must end with a null pointer, and posix_spawnp looks the program up on
    // PATH.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        LogError("cannot start xdg-open to open " + url);
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) LogError("xdg-open could not open " + url);
    return ok;
}

} // namespace eng
