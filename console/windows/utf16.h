// The game's UTF-8 and the system's UTF-16, each way in one call.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 takes no more units than UTF-8 bytes, and UTF-8 at most three bytes a unit. A half
// of a UTF-16 pair left alone comes out as U+FFFD.
inline std::wstring versUtf16(std::string_view texte) {
    std::wstring large(texte.size(), L'\0');
    large.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                              large.data(), static_cast<int>(large.size()))));
    return large;
}

inline std::string versUtf8(std::wstring_view texte) {
    std::string etroit(texte.size() * 3, '\0');
    etroit.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                              etroit.data(), static_cast<int>(etroit.size()), nullptr, nullptr)));
    return etroit;
}
