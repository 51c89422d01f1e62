// Bytes written whole to a file descriptor: a write may take only part of them, or be cut
// short by a signal before it takes any.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

inline bool ecrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
