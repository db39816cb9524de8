/*
 * Retries an exclusive create until a random name is free, and repeats short writes until every
 * byte is out. folderOf keeps the final slash, so its result can go straight to createUniqueFile,
 * which joins its parts without adding one.
 */
#include "temporary_file.h"

#include <cerrno>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace orthavel {

int createUniqueFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                     std::string& name)
{
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder;
        name += prefix;
        std::uint64_t bits = random();
        // Each digit takes the low four bits, so twelve use 48 of the 64.
        for (int i = 0; i < 12; ++i, bits >>= 4) {
            name += kDigits[bits & 0xFu];
        }
        name += suffix;
        // O_EXCL makes the check and the creation one step; only a taken name (EEXIST) earns
        // another attempt.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

} // namespace orthavel
