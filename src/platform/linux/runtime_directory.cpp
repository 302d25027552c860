#include "platform/linux/runtime_directory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrino::platform {

std::string private_runtime_directory(const std::string& temp_root, uid_t uid, std::string* error)
{
    const std::string path = temp_root + "/runtime-" + std::to_string(uid);
    const auto fail = [&](const std::string& why) {
        if (error)
            *error = path + ": " + why;
        return std::string();
    };
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return fail(std::strerror(errno));
    // Opened without following links, then checked on the open descriptor: a
    // name swapped between the check and the use cannot slip through.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ELOOP || errno == ENOTDIR ? "not a directory" : std::strerror(errno));
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0 && info.st_uid == uid;
    if (ok && (info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    ::close(fd);
    if (!ok)
        return fail("owned by another user");
    return path;
}

} // namespace tavrino::platform
