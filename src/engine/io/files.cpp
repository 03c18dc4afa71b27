/*
 * Reads, writes and finds files through POSIX calls. Writers first make the parent folders, then
 * work through an OpenFile, and report trouble by logging it and returning false. Replacing goes
 * through a sibling file and a rename, while appending undoes a partial write. Assets are looked
 * up by relative path under the runtime's assets folder, and a missing one gives none without a
 * log entry.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns the descriptor and closes it once, hence no copying. Files it creates are readable and
// writable by their owner only, and programs started with exec do not inherit the descriptor.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : fd_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One write may take only part of the bytes, and a signal may interrupt it, so the
            // loop goes on with what is left.
            const ssize_t written = TEMP_FAILURE_RETRY(write(fd_, bytes.data(), bytes.size()));
            if (written < 0) return false;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

    // Needs a descriptor open for reading too. An empty file is not mid-line.
    bool EndsMidLine() const {
        const off_t size = lseek(fd_, 0, SEEK_END);
        char last = 0;
        return size > 0 && pread(fd_, &last, 1, size - 1) == 1 && last != '\n';
    }

private:
    const int fd_;
};

std::string LastError() {
    return std::generic_category().message(errno);
}

bool Failed(std::string_view action, const fs::path& file) {
    // Taken first, because formatting and logging may change errno.
    const std::string reason = LastError();
    LogError(fmt::format("Cannot {} {}: {}", action, file.string(), reason));
    return false;
}

// A failure shows when the folder is used.
void MakeFolders(const fs::path& dir) {
    // Only a missing parent leads to the recursion. For a/b/c where only a exists, the first mkdir
    // fails, the call for a/b succeeds, and the last line makes c. The empty path ends the climb
    // of a relative one.
    if (dir.empty() || mkdir(dir.c_str(), S_IRWXU) == 0 || errno != ENOENT) return;
    MakeFolders(dir.parent_path());
    mkdir(dir.c_str(), S_IRWXU);
}

// A failed append, as on a full disk, leaves the file as it was, and leaves no file where there was none.
bool Append(const fs::path& file, std::string_view content, bool onFreshLine) {
    MakeFolders(file.parent_path());
    // Asked before opening, since O_CREAT makes the file and would hide that it is new.
    const bool existed = access(file.c_str(), F_OK) == 0;
    const OpenFile out(file, O_RDWR | O_CREAT | O_APPEND);
    if (!out) return Failed("append to", file);
    const off_t size = lseek(out.fd(), 0, SEEK_END);
    // The line feed is added only when the last line was left unfinished, so the new line does not
    // run on from it.
    if ((!onFreshLine || !out.EndsMidLine() || out.Write("\n")) && out.Write(content)) return true;
    Failed("append to", file);
    if (!existed) {
        unlink(file.c_str());
    } else if (size >= 0 && ftruncate(out.fd(), size) != 0) {
        Failed("restore", file);
    }
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const OpenFile in(file, O_RDONLY);
    if (!in) return std::nullopt;
    std::string content;
    char block[16384];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(in.fd(), block, sizeof block))) {
        // An error midway discards what was read. None thus means unreadable or absent, and an
        // empty file gives an empty string.
        if (count < 0) return std::nullopt;
        content.append(block, static_cast<size_t>(count));
    }
    return content;
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
    MakeFolders(file.parent_path());
    const fs::path sibling = file.string() + ".new";
    // A sibling left by an interrupted run would make O_EXCL fail.
    unlink(sibling.c_str());
    const OpenFile out(sibling, O_WRONLY | O_CREAT | O_EXCL);
    // The rename swaps the file in one step, so a reader finds either the old content or the new.
    // The sibling is in the same folder because rename cannot cross file systems.
    if (out && out.Write(content) && rename(sibling.c_str(), file.c_str()) == 0) return true;
    // Logged before the unlink, which could overwrite errno.
    Failed("write", file);
    unlink(sibling.c_str());
    return false;
}

bool AppendToFile(const fs::path& file, std::string_view content) {
    return Append(file, content, false);
}

bool AppendLine(const fs::path& file, std::string_view line) {
    return Append(file, std::string(line) + '\n', true);
}

bool RemoveFile(const fs::path& file) {
    // A file that is already gone counts as removed.
    return unlink(file.c_str()) == 0 || errno == ENOENT || Failed("remove", file);
}

bool SetAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    // Looks for a free name, .damaged, then .damaged-2 and so on, so that files set aside earlier
    // are kept.
    for (int n = 2; access(aside.c_str(), F_OK) == 0; ++n)
        aside = fmt::format("{}.damaged-{}", file.string(), n);
    if (rename(file.c_str(), aside.c_str()) != 0) return Failed("set aside", file);
    LogWarning(fmt::format("{} is unreadable; it is kept as {}", file.string(), aside));
    return true;
}

void PrepareDataDir(const fs::path& dir) {
    MakeFolders(dir);
    std::string probe = dir / ".probe-XXXXXX";
    // Creating a file tests the folder itself, whatever its permission bits say. mkstemp puts the
    // real name into probe, which the unlink below relies on.
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", dir.string(), LastError()));
    close(fd);
    unlink(probe.c_str());

    // A folder that everyone shares, such as /tmp, is not ours to lock.
    struct stat status {};
    if (stat(dir.c_str(), &status) == 0 && !(status.st_mode & S_ISVTX)) chmod(dir.c_str(), S_IRWXU);
}

std::optional<fs::path> FindAsset(std::string_view path, std::string_view extension) {
    const fs::path relative = fmt::format("{}{}", path, extension);
    // Joining an absolute path would replace the assets folder, and a ".." could climb out of it.
    // Whole components are compared, so a name like "a..b" is allowed.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
    fs::path file = Rt().assetsDir() / relative;
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> ReadAssetText(std::string_view path) {
    for (const char* extension : {".json", ".txt", ".csv"}) {
        // The first extension that exists decides, even if reading that file then fails.
        if (const auto file = FindAsset(path, extension)) return ReadFile(*file);
    }
    return std::nullopt;
}

}  // namespace engine
