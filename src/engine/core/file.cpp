/*
 * Reads whole files and replaces them in one step through POSIX descriptors. WriteFileAtomically
 * resolves links, writes and syncs a temporary beside the real file, renames it over that file and
 * then syncs the folder. Begin announces each step to the hook, which can stop the write by
 * throwing. OpenFile owns the descriptor for reading, writing and syncing alike.
 */
#include "engine/core/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex writeStepHookMutex;  ///< A test may change the hook while another thread writes a file.
std::function<void(WriteStep)> writeStepHook;

void Begin(WriteStep step) {
    std::unique_lock lock(writeStepHookMutex);
    // Runs a copy with the lock released, so a hook may call SetWriteStepHook itself without a
    // deadlock.
    const auto hook = writeStepHook;
    lock.unlock();
    if (hook) hook(step);
}

class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, 0644)) {
        // A throw from the constructor skips the destructor, so a negative descriptor is not
        // closed.
        if (_descriptor < 0) Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> buffer;
        while (const ssize_t count = ::read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0) bytes.append(buffer.data(), count);
            // An interrupted read gives -1, which keeps the loop going for another try; 0 marks
            // the end of the file.
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("write");
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fsync(_descriptor) != 0 && errno != EINVAL) Fail("sync");
    }

private:
    [[noreturn]] void Fail(const char* verb) const {
        // Saved first, because building the message may change errno.
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(),
                                std::string("cannot ") + verb + " " + _path.string());
    }

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::filesystem::path LinkedFile(const std::filesystem::path& wanted) {
    constexpr int MOST_LINKS = 40;  // As many as the system follows in a path, before it calls it a loop.
    std::filesystem::path path = wanted;
    std::error_code unreachable;
    for (int links = 0; is_symlink(path, unreachable); ++links) {
        if (links == MOST_LINKS) throw std::system_error(ELOOP, std::generic_category(), path.string());
        path = path.parent_path() / read_symlink(path);  // An absolute target replaces the folder.
    }
    return path;
}

void WriteFileAtomically(const std::filesystem::path& wanted, std::string_view bytes) {
    // Replacing the link itself would leave the file it leads to behind, with the old bytes.
    const std::filesystem::path path = LinkedFile(wanted);
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    // A sibling of the target shares its file system, which rename needs to replace it in one
    // step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        Begin(WriteStep::Create);
        std::filesystem::create_directories(folder);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Begin(WriteStep::Write);
        file.WriteAll(bytes);
        Begin(WriteStep::Sync);
        // Must come before the rename, or a power cut could leave the final name on bytes that
        // never reached the disk.
        file.Sync();
        Begin(WriteStep::Rename);
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // The new bytes are already in place, so a failure from here on is raised but undoes nothing.
    // Syncing the folder makes the rename itself last.
    Begin(WriteStep::SyncFolder);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void SetWriteStepHook(std::function<void(WriteStep)> hook) {
    const std::scoped_lock lock(writeStepHookMutex);
    writeStepHook = std::move(hook);
}

}  // namespace engine
