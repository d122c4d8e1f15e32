/*
 * Reads and writes whole files through a descriptor that closes itself. Failed system calls
 * surface as std::system_error, and the two public functions turn that into an Error with the path
 * and the cause. A write fills a draft in the target's folder, flushes it and then renames it over
 * the target.
 */
#include "sulo.CoreModule/Files.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace sulo {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : mDescriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, mode))) {}
    // Does not run when open fails, because the constructor has then thrown, so close never sees a
    // negative descriptor.
    ~OpenFile() { close(mDescriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    Bytes ReadAll() const {
        constexpr std::size_t kSpareBytes = 4096;
        struct stat status {};
        Checked(fstat(mDescriptor, &status));

        // The stated size is only a hint: the file may be growing, or may not know its size.
        Bytes content(static_cast<std::size_t>(status.st_size) + kSpareBytes);
        std::size_t size = 0;
        while (const auto count = Checked(read(mDescriptor, content.data() + size, content.size() - size))) {
            size += count;
            // A full buffer must grow before the next read: a read into no room returns 0, which
            // the loop would take for the end of the file.
            if (size == content.size()) content.resize(size * 2);
        }
        content.resize(size);
        return content;
    }

    void WriteAll(ByteView content) const {
        while (!content.empty()) content = content.subspan(Checked(write(mDescriptor, content.data(), content.size())));
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // a half-written file.
        Checked(fdatasync(mDescriptor));
    }

private:
    int mDescriptor;
};

Error Failure(std::string_view action, const std::filesystem::path& path, const std::system_error& cause) {
    return {ErrorKind::FileSystem, Format("Cannot {0} {1}: {2}", action, path, cause.code().message())};
}

}  // namespace

Bytes ReadFile(const std::filesystem::path& path) {
    try {
        return OpenFile(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& cause) {
        throw Failure("read", path, cause);
    }
}

void WriteFile(const std::filesystem::path& path, ByteView content, FileAccess access) {
    // Together with the process id, the counter gives simultaneous writes of the same path
    // separate drafts.
    static std::atomic<std::uint32_t> writes{0};
    const std::filesystem::path draft = Format("{0}.{1}-{2}.tmp", path, getpid(), ++writes);
    std::error_code ignored;
    try {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        // A draft that a crash left behind would lend the file its permissions.
        std::filesystem::remove(draft, ignored);
        // The temporary closes the draft at the end of this statement, before the rename.
        OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666).WriteAll(content);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error& cause) {
        // The error_code overload does not throw, so a failed cleanup cannot hide the first cause.
        std::filesystem::remove(draft, ignored);
        throw Failure("write", path, cause);
    }
}

}  // namespace sulo
