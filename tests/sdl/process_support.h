#pragma once
// Runs the built `sansu` binary as a child process and collects what it printed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace sdltest {

struct ProcessResult {
    int exitCode = -1;
    std::string out, err;
};

// The app binary next to the test binary's folder (build/tests/.. /sansu).
inline std::filesystem::path SansuBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sansu";
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the program with `args`, the current environment with `extraEnv` ("NAME=value")
// added or replacing the same names, stdin from /dev/null and stdout and stderr into files
// in `scratch`. 0 when it cannot start.
inline pid_t SpawnProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch, const std::vector<std::string>& extraEnv) {
    const auto outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argStore{program.string()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& extra : extraEnv) replaced = replaced || nameOf(extra) == nameOf(entry);
        if (!replaced) envStore.push_back(entry);
    }
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// The exit code (128 + signal when killed) and what the process printed.
inline ProcessResult Finished(int status, const std::filesystem::path& scratch) {
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(scratch / "stdout.txt");
    result.err = ReadAll(scratch / "stderr.txt");
    return result;
}

// Runs the program to its end and collects what it printed.
inline ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                                const std::filesystem::path& scratch, const std::vector<std::string>& extraEnv = {}) {
    const pid_t pid = SpawnProcess(program, args, scratch, extraEnv);
    if (pid == 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    return Finished(status, scratch);
}

// Starts the program, waits until its stderr shows `readyMarker` (at most 60 s), lets it
// run `runMs` more, then sends SIGINT (which SDL turns into a quit request) and waits
// for it to end.
inline ProcessResult RunThenInterrupt(const std::filesystem::path& program, const std::vector<std::string>& args,
                                      const std::filesystem::path& scratch, const std::vector<std::string>& extraEnv,
                                      const std::string& readyMarker, int runMs) {
    const pid_t pid = SpawnProcess(program, args, scratch, extraEnv);
    if (pid == 0) return {};
    for (int waited = 0; waited < 60000; waited += 20) {
        if (ReadAll(scratch / "stderr.txt").find(readyMarker) != std::string::npos) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return Finished(status, scratch); // ended by itself
        usleep(20 * 1000);
    }
    usleep(static_cast<useconds_t>(runMs) * 1000);
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    return Finished(status, scratch);
}

} // namespace sdltest
