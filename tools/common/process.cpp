/*
 * Starts a program with both its output streams on one pipe, reads that to its end and only then
 * waits for the exit status. Waiting first could hang, as a child that has filled the pipe blocks
 * until someone reads.
 */
#include "common/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tools {

namespace {

/// Gives 0, or the reason why the program did not start.
int Spawn(pid_t& child, std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    const int failure = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return failure;
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    // Zero is the end of the stream. An interrupted read is tried again; another error ends with
    // the text so far.
    while (const ssize_t count = read(descriptor, buffer.data(), buffer.size())) {
        if (count > 0) text.append(buffer.data(), count);
        if (count < 0 && errno != EINTR) break;
    }
    return text;
}

}  // namespace

std::string RunProgram(std::vector<std::string> arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    const int failure = Spawn(child, arguments, ends[1]);
    // While this end stayed open here, the read below would never meet the end of the stream.
    close(ends[1]);
    std::string output = ReadToEnd(ends[0]);
    close(ends[0]);
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot run " + arguments[0]);

    // Stays nonzero if the wait itself fails, so that this too is reported as a failure.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + output);
    return output;
}

}  // namespace tools
