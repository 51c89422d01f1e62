// Bytes written whole to a file of the system: a write may take only part of them, or on
// POSIX be cut short by a signal before it takes any.
#pragma once

#include <cstddef>
#include <string_view>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>

inline bool ecrireTout(HANDLE h, std::string_view octets) {
    while (!octets.empty()) {
        DWORD ecrits = 0;
        const auto n = static_cast<DWORD>(std::min<std::size_t>(octets.size(), 1U << 20));
        if (::WriteFile(h, octets.data(), n, &ecrits, nullptr) == FALSE || ecrits == 0) {
            return false;
        }
        octets.remove_prefix(ecrits);
    }
    return true;
}
#else
#include <unistd.h>

#include <cerrno>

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
#endif
