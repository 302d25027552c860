#include "platform/linux/runtime_directory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrino::platform {

std::string private_runtime_directory(const std::string& temp_root, uid_t uid)
{
    const std::string path = temp_root + "/runtime-" + std::to_string(uid);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    // Opened without following links, then checked on the open descriptor: a
    // name swapped between the check and the use cannot slip through.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    bool usable = ::fstat(fd, &info) == 0 && info.st_uid == uid;
    if (usable && (info.st_mode & 07777) != 0700)
        usable = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return usable ? path : std::string();
}

} // namespace tavrino::platform
