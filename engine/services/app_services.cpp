/*
 * Hands web links to a handler program in a child process and reports whether it succeeded. The
 * system version only fixes the program name; the general one does the work.
 */
#include "engine/services/app_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace eng {

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

bool OpenUrlWithSystemHandler(const std::string& url) { return OpenUrlWithHandler(url, "xdg-open"); }

bool OpenUrlWithHandler(const std::string& url, const std::string& handler) {
    // Only web links are handed over; the URL is one argument, never shell text.
    if (!IsWebLink(url)) {
        LogError("refusing to open a link that is not http(s): " + url);
        return false;
    }
    // The argument vector needs writable characters, so both strings are copied; the copies must
    // outlive the spawn call.
    std::string program = handler;
    std::string argument = url;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        LogError("cannot start " + handler + " to open " + url);
        return false;
    }
    // Blocks until the handler exits, which also reaps the child. Only a normal exit with status 0
    // counts as success.
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) LogError(handler + " could not open " + url);
    return ok;
}

} // namespace eng
