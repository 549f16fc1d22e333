/*
 * Reads and writes whole files through POSIX descriptors, turning errno into messages that name
 * the path. Reading gathers chunks until the end of the file. Writing goes through a sibling file
 * in the order write, fsync, close, rename, folder sync. A failure once the sibling is open, up to
 * and including the rename, unlinks it and leaves the target untouched.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/format.h"

namespace engine {
namespace {

std::string SystemError(int code) {
    return std::strerror(code);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Closes a descriptor when it leaves scope, unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a deferred write error shows up here).
    bool Close() {
        // fd_ is cleared before closing so that the destructor skips it; a second close could hit
        // an unrelated file that had been given the same number.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // write may take fewer bytes than asked: of 100 it may accept 60, and the loop then offers the
    // last 40. A size of zero succeeds without a call.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced is no reason to report failure,
// since the new file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare name such as save.dat has an empty parent path, which open would reject, so the
    // current directory stands for it.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::string* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        SetError(error, Format("Cannot open file [{0}]: {1}", path, SystemError(errno)));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            SetError(error, Format("Cannot read file [{0}]: {1}", path, SystemError(errno)));
            return std::nullopt;
        }
        // Zero bytes read means the end, so an empty file yields an empty vector, not nullopt.
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::optional<std::string> ReadFileText(const std::string& path, std::string* error) {
    auto bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error) {
    const std::filesystem::path target(path);
    const std::string temporary = path + ".tmp";
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        SetError(error, Format("Cannot write file [{0}]: {1}", path, SystemError(errno)));
        return false;
    }
    const bool written = WriteAll(file.get(), static_cast<const std::uint8_t*>(data), size);
    // errno is copied straight after each step because the next call may overwrite it. The
    // earliest failure is the one reported: after a failed write, fsync is skipped and writeError
    // is used.
    const int writeError = errno;
    const bool synced = written && ::fsync(file.get()) == 0;
    const int syncError = errno;
    const bool closed = file.Close();
    if (!written || !synced || !closed) {
        const int code = !written ? writeError : !synced ? syncError : errno;
        ::unlink(temporary.c_str());
        SetError(error, Format("Cannot write file [{0}]: {1}", path, SystemError(code)));
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        SetError(error, Format("Cannot replace file [{0}]: {1}", path, SystemError(code)));
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace engine
