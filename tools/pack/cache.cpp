#include "pack/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/file.h"
#include "engine/core/md5.h"

namespace tools::pack {

namespace fs = std::filesystem;

namespace {

/// The sole right to make one entry, with the scratch folder for it. The lock ends with its process.
class Workshop {
public:
    explicit Workshop(const fs::path& entry) : _scratch(entry.string() + ".scratch") {
        const std::string lockFile = entry.string() + ".lock";
        _lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (_lock < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + lockFile);
        while (flock(_lock, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    Workshop(const Workshop&) = delete;
    ~Workshop() {
        std::error_code ignored;
        fs::remove_all(_scratch, ignored);
        close(_lock);
    }

    /// A program that an earlier holder started may outlive it, as when that was killed, and still write to
    /// the files that it was given. So each holder works in a folder of its own, and clears away those before
    /// it.
    fs::path EmptyScratch() const {
        fs::remove_all(_scratch);
        fs::create_directory(_scratch);
        std::string own = (_scratch / "XXXXXX").string();
        if (!mkdtemp(own.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make " + own);
        return own;
    }

private:
    fs::path _scratch;
    int _lock;
};

}  // namespace

std::string Cache::Get(const std::string& recipe, const std::string& input, const Make& make) const {
    const fs::path entry = _folder / engine::Md5(recipe + '\0' + input);
    if (!fs::exists(entry)) {
        fs::create_directories(_folder);
        const Workshop workshop(entry);
        if (!fs::exists(entry)) engine::WriteFileAtomically(entry, make(workshop.EmptyScratch()));
    }
    return engine::ReadFile(entry);
}

}  // namespace tools::pack
