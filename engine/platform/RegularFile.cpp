/*
 * Reads a whole file under a byte cap and creates private folders, reporting failure through a
 * status or an error code. A read opens first, then checks type and size on the open descriptor,
 * and only then takes in bytes.
 */
#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {

RegularFile::Contents RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes)
{
    Contents out;
    // O_NONBLOCK lets the open of a FIFO return without a writer, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs started by
    // exec.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        out.status = err == ENOENT || err == ENOTDIR ? Status::Missing : Status::Unreadable;
        out.error = std::strerror(err);
        return out;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        out.status = Status::Unreadable;
        out.error = std::strerror(errno);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = Status::NotRegular;
        out.error = "not a regular file";
        return out;
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        out.status = Status::TooLarge;
        out.error = fmt::format("{} bytes, more than the {} allowed", static_cast<long long>(st.st_size), maxBytes);
        return out;
    }
    // The size can change while it is read: read at most one byte past the cap to tell.
    std::string text;
    // The spare byte leaves room for the read that reports the end: a steady 10-byte file gets 11
    // bytes and never needs to grow.
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            if (text.size() > maxBytes) {
                out.status = Status::TooLarge;
                out.error = fmt::format("more than the {} bytes allowed", maxBytes);
                return out;
            }
            // Growth stops one byte past the cap: with a cap of 10, a full buffer of 8 becomes 11,
            // and filling that is refused above.
            text.resize(std::min(maxBytes + 1, text.size() * 2 + 1));
        }
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            out.status = Status::Unreadable;
            out.error = std::strerror(errno);
            return out;
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) {
        out.status = Status::TooLarge;
        out.error = fmt::format("more than the {} bytes allowed", maxBytes);
        return out;
    }
    text.resize(used);
    out.status = Status::Ok;
    out.text = std::move(text);
    return out;
}

bool RegularFile::CreateOwnerOnlyFolder(const std::filesystem::path& folder, std::error_code& ec)
{
    ec.clear();
    if (folder.empty()) {
        return true;
    }
    if (std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    // Missing parents get the default mode, not the private one; a root is its own parent and is
    // skipped.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        if (ec) {
            return false;
        }
    }
    // Private from the moment it exists, so nobody else can enter before the chmod below.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0) {
        const int err = errno;
        // Another process may have made the folder since the check above, which counts as success;
        // a file of that name does not.
        if (err == EEXIST && std::filesystem::is_directory(folder, ec)) {
            return true;
        }
        ec = std::error_code(err, std::generic_category());
        return false;
    }
    // mkdir's mode is narrowed by the umask, never widened; this makes it exactly 0700.
    ::chmod(folder.c_str(), S_IRWXU);
    return true;
}

const char* RegularFile::Describe(Status status)
{
    switch (status) {
    case Status::Ok: return "read";
    case Status::Missing: return "missing";
    case Status::NotRegular: return "not a regular file";
    case Status::TooLarge: return "too large";
    case Status::Unreadable: return "unreadable";
    }
    return "unknown";
}

}  // namespace engine
