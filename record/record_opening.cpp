#include "record/record_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace record {

namespace {

constexpr int append_flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;

OpenedFile failed(std::string why) { return {-1, std::move(why)}; }
OpenedFile failed_with(int error) { return {-1, std::strerror(error)}; }

// Whether the running account is in group `group`, as its primary group or another.
bool in_group(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Why pupils could read each other's files in the folder, or empty: its files are for the
// folder's group, which must be the teachers' and so no group of the pupil's, and nobody
// else may list it.
std::string class_folder_readers_problem(const struct stat& folder) {
    if (folder.st_mode & S_IROTH)
        return "others may read the class folder, so that every pupil could see the others' files";
    if (in_group(folder.st_gid))
        return "the class folder's group is one the pupil is in, so that pupils could read each "
               "other's files";
    return {};
}

// Why a class folder cannot take a pupil's file, or empty: a pupil's file must get the
// teachers' group (the folder's set-group-ID bit gives it), and where others may add files
// none may remove or rename another's (the sticky bit), so nobody can swap a file in.
std::string class_folder_problem(const struct stat& folder) {
    if (!S_ISDIR(folder.st_mode)) return "the class folder is no folder";
    if (folder.st_uid != 0 && folder.st_uid != ::geteuid())
        return "the class folder belongs to another account than root";
    if (!(folder.st_mode & S_ISGID)) return "the class folder lacks its set-group-ID bit";
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) && !(folder.st_mode & S_ISVTX))
        return "the class folder lacks its sticky bit";
    return class_folder_readers_problem(folder);
}

// Why the class folder at `path` could not be opened, `error` the errno that said so.
std::string class_folder_open_problem(const std::string& path, int error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return "the class folder is named through a symbolic link: name the folder itself";
    return std::strerror(error);
}

OpenedFile open_in_class_folder(const std::string& path) {
    const std::filesystem::path file(path);
    // The folder itself through no symbolic link: its checks must hold for what is opened.
    // O_PATH, since a class folder lets pupils add files and search it but not list it (no
    // read permission), and a descriptor to make the file in needs no more.
    const int folder = ::open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return failed(class_folder_open_problem(file.parent_path(), errno));
    struct stat folder_status {};
    std::string problem = ::fstat(folder, &folder_status) != 0 ? std::strerror(errno)
                                                               : class_folder_problem(folder_status);
    if (!problem.empty()) {
        ::close(folder);
        return failed(problem);
    }
    // Made new where it is missing; where it is there, opened only if it is the pupil's own,
    // never through a link another pupil may have left under the name.
    int fd = ::openat(folder, file.filename().c_str(), append_flags | O_CREAT | O_EXCL, 0640);
    if (fd < 0 && errno == EEXIST) fd = ::openat(folder, file.filename().c_str(), append_flags);
    const int open_error = errno;
    ::close(folder);
    if (fd < 0 && open_error == ELOOP) return failed("it is a symbolic link");
    if (fd < 0) return failed_with(open_error);
    struct stat status {};
    if (::fstat(fd, &status) != 0) problem = std::strerror(errno);
    else if (!S_ISREG(status.st_mode)) problem = "it is no plain file";
    else if (status.st_uid != ::geteuid()) problem = "it belongs to another account";
    else if (status.st_nlink != 1) problem = "it has other names (hard links)";
    // The teachers read it whatever the pupil's umask; nobody but the pupil changes it.
    else if (::fchown(fd, static_cast<uid_t>(-1), folder_status.st_gid) != 0 ||
             ::fchmod(fd, 0640) != 0)
        problem = std::strerror(errno);
    if (!problem.empty()) {
        ::close(fd);
        return failed(problem);
    }
    return {fd, {}};
}

}  // namespace

OpenedFile open_to_append(const std::string& path, RecordPlace place) {
    if (place == RecordPlace::class_folder) return open_in_class_folder(path);
    // Links are followed here: the pupil names the file, and may name it through a link.
    const int fd = ::open(path.c_str(), (append_flags & ~O_NOFOLLOW) | O_CREAT, 0600);
    return fd < 0 ? failed_with(errno) : OpenedFile{fd, {}};
}

}  // namespace record
