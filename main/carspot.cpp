// The game's headless entry point. For now it runs the frame loop on an empty scene.
//
//     carspot [--seconds=N] [--fps=N] [--fast]
//
// --seconds  how long to run (frame time; default 5, negative: until asked to quit)
// --fps      frames per second (default 60)
// --fast     as fast as possible instead of paced to real time

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Application.h"

namespace {

bool ParseNumber(std::string_view text, double& out)
{
    const std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 5.0;
    engine::RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double value = 0.0;
        if (arg.rfind("--seconds=", 0) == 0 && ParseNumber(arg.substr(10), value)) {
            seconds = value;
        } else if (arg.rfind("--fps=", 0) == 0 && ParseNumber(arg.substr(6), value) && value >= 1 && value <= 1000) {
            options.framesPerSecond = static_cast<int>(value);
        } else if (arg == "--fast") {
            options.paced = false;
        } else {
            engine::LogErrorF("unknown or malformed argument: {}", arg);
            engine::LogError("usage: carspot [--seconds=N] [--fps=N] [--fast]");
            return 2;
        }
    }
    engine::World world;
    world.MakeCurrent();
    engine::HeadlessRunner runner(world, options);
    runner.SetStopCondition([] { return engine::Application::QuitRequested(); });
    const auto frames = runner.Run(seconds);
    world.SendApplicationQuit();
    engine::LogInfoF("carspot: ran {} frames", frames);
    return 0;
}
