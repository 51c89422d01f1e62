// Bytes written whole to a file of the system: a write may take only part of them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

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
