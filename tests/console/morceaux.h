// What a test types: a piece of bytes at once, or a time with none, as a slow link or a
// pause between two keys gives them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct Morceau {
    Morceau(const char* o) : octets(o) {}
    Morceau(std::string o) : octets(std::move(o)) {}
    std::string octets;
    std::int32_t silence = 0;
};

inline Morceau silence(std::int32_t ms) {
    Morceau m("");
    m.silence = ms;
    return m;
}
