// A whole scripted play session: the carspot program as shipped, started as a new player in a
// fresh data folder on the default play script (tools/scenario/scripts/stages-1-2.txt: the
// agreement, the real-name check, stages 1 and 2 with their tutorials and results) against
// its embedded emulator, frames as fast as they go. Reports frames per wall second over the
// whole run (start-up included) and the program's peak resident memory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Session {
    int exitCode = -1;
    long long frames = -1;
    double peakMiB = 0;
    std::string log;
};

// Runs the program with args, collecting its standard error; the child's own peak memory
// comes from wait4.
Session Run(const std::vector<std::string>& args)
{
    Session s;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return s;
    }
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return s;
    }
    char buffer[65536];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        s.log.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
        s.exitCode = WEXITSTATUS(status);
    }
    s.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
    const std::string marker = "carspot: ran ";
    if (const auto at = s.log.rfind(marker); at != std::string::npos) {
        s.frames = std::atoll(s.log.c_str() + at + marker.size());
    }
    return s;
}

void BM_PlaySessionStagesOneAndTwo(benchmark::State& state)
{
    const std::filesystem::path source = std::getenv("CARSPOT_SOURCE_DIR");
    const std::string script = (source / "tools" / "scenario" / "scripts" / "stages-1-2.txt").string();
    double frames = 0;
    double wallSeconds = 0;
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = (std::filesystem::temp_directory_path() / "carspot-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            state.SkipWithError("no temporary data folder");
            break;
        }
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const Session s = Run({CARSPOT_PROGRAM, "--script=" + script, "--data-dir=" + folder, "--fast"});
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (s.exitCode != 0 || s.frames <= 0) {
            const std::string tail = s.log.size() > 2000 ? s.log.substr(s.log.size() - 2000) : s.log;
            state.SkipWithError(("the play session did not finish (exit " + std::to_string(s.exitCode) + "):\n" + tail).c_str());
            break;
        }
        frames += static_cast<double>(s.frames);
        peakMiB = std::max(peakMiB, s.peakMiB);
        state.ResumeTiming();
    }
    // The waiting parent uses no processor time, so the rate is over wall time.
    state.counters["frames_per_second"] = wallSeconds > 0 ? frames / wallSeconds : 0.0;
    state.counters["frames"] = frames / std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_PlaySessionStagesOneAndTwo)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
