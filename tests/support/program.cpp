/*
 * Starts the real program as a child process, collects its exit status, output, duration and peak
 * memory, and reads the dumps it writes. ProgramTest writes the script and adds the fixed options,
 * KillOrvaneAfter spawns the process and waits for it or kills it, and Dump parses the resulting
 * file. Each child is reaped exactly once, because its status and memory use can be fetched only
 * then.
 */
#include "tests/support/program.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"

namespace orvane::test {
namespace {

// The child changes folder before it opens the log and before the program is looked up, so a
// relative path for either would be taken from `workingFolder`.
pid_t Spawn(std::vector<std::string> arguments, const std::filesystem::path& workingFolder,
            const std::filesystem::path& log) {
    arguments.insert(arguments.begin(), ORVANE_PROGRAM);
    // These pointers lead into the strings of `arguments`, which must not change again before the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Standard error shares the opened file and its write position with standard output, so the
    // two streams follow one another instead of overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), ORVANE_PROGRAM);
    return process;
}

}  // namespace

ProgramRun RunOrvane(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder) {
    // An empty cue skips the polling, so the grace time is not used.
    return KillOrvaneAfter(arguments, workingFolder, {}, 0);
}

ProgramRun KillOrvaneAfter(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                           const KillCue& cue, double graceSeconds) {
    const TempFolder scratch;
    const auto started = std::chrono::steady_clock::now();
    const pid_t process = Spawn(arguments, workingFolder, scratch.Path() / "log");
    int status = 0;
    rusage usage{};
    bool ended = false;
    if (cue) {
        // With WNOHANG, wait4 gives 0 while the child runs and its id once it has ended, when it
        // also fills `status` and `usage`. The cue is not asked after that.
        while (!(ended = wait4(process, &status, WNOHANG, &usage) == process) && !cue())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::duration<double>(graceSeconds));
            // The child has not been reaped yet, so its id cannot belong to another process. If it
            // ended by itself during the grace time, the signal does nothing and its own exit
            // status is reported.
            kill(process, SIGKILL);
        }
    }
    // This is skipped when the loop has already reaped the child, since a second wait would fail
    // and find nothing.
    if (!ended) wait4(process, &status, 0, &usage);
    // A program ended by SIGKILL, signal 9, gives 128 + 9 = 137. Linux counts ru_maxrss in KiB,
    // hence the division by 1024 for MiB.
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            .log = ReadFile(scratch.Path() / "log").value(),
            .seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
            .peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024};
}

testing::AssertionResult Ended(const ProgramRun& run, int status) {
    if (run.status == status) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the program ended with status " << run.status << ":\n" << run.log;
}

Dump::Dump(const std::filesystem::path& file) {
    // Meshes are most of a dump, and each is the end of its object's line.
    std::string text;
    const std::string whole = ReadFile(file).value();
    // Copies what lies between the meshes: {"id":1,"mesh":{"v":[0]}} becomes {"id":1}. A mesh is
    // taken to end at its first closing brace, so it must not contain a nested object. After the
    // last mesh, the search gives the end of the text and the rest is copied.
    for (std::size_t from = 0; from < whole.size();) {
        const std::size_t mesh = std::min(whole.find(R"(,"mesh":{)", from), whole.size());
        text.append(whole, from, mesh - from);
        from = mesh == whole.size() ? mesh : whole.find('}', mesh) + 1;
    }

    const nlohmann::json root = nlohmann::json::parse(text);
    scene = root.at("scene");
    timeScale = root.at("timeScale");
    for (const nlohmann::json& object : root.at("objects")) {
        const nlohmann::json& position = object.at("position");
        // A null parent becomes 0 and a missing text becomes empty. Any other missing key throws.
        objects.push_back({.id = object.at("id"),
                           .parent = object.at("parent").is_null() ? 0 : object.at("parent").get<int>(),
                           .name = object.at("name"),
                           .active = object.at("active"),
                           .tag = object.at("tag"),
                           .position = {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()},
                           .components = object.at("components"),
                           .text = object.value("text", "")});
    }
}

// The pointer leads into `objects`, so it is good only while the dump lives and that list is
// unchanged.
const Dump::Object* Dump::Active(std::string_view name) const {
    const auto found =
        std::ranges::find_if(objects, [name](const Object& object) { return object.active && object.name == name; });
    return found == objects.end() ? nullptr : &*found;
}

const Dump::Object& Dump::operator[](std::string_view name) const {
    const Object* object = Active(name);
    if (!object) throw std::runtime_error(fmt::format("the dump has no active '{}'", name));
    return *object;
}

// Gives copies, which may outlive the dump.
std::vector<Dump::Object> Dump::With(std::string_view component) const {
    std::vector<Object> found;
    for (const Object& object : objects)
        if (object.active && std::ranges::find(object.components, component) != object.components.end())
            found.push_back(object);
    return found;
}

ProgramRun ProgramTest::Play(std::vector<std::string> arguments, std::string_view script) const {
    return PlayAndKill(std::move(arguments), script, {}, 0);
}

ProgramRun ProgramTest::PlayAndKill(std::vector<std::string> arguments, std::string_view script, const KillCue& cue,
                                    double graceSeconds) const {
    folder.Write("script.txt", script);
    // The relative names work because the child runs in `folder`, where the script has just been
    // written.
    arguments.insert(arguments.end(), {"--headless", "--seed", "1", "--data-dir", "data", "--script", "script.txt"});
    return KillOrvaneAfter(arguments, folder.Path(), cue, graceSeconds);
}

KillCue ProgramTest::Appears(std::string_view name) const {
    // The path is captured by value, so the cue does not depend on `name` later. It holds as soon
    // as the file exists, even if the program is still writing it.
    return [file = folder.Path() / name] { return std::filesystem::exists(file); };
}

}  // namespace orvane::test
