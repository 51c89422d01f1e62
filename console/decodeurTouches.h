// The keys in the bytes a terminal sends: characters of UTF-8, controls, Enter and escape
// sequences, each whole however the bytes were cut. Fed the input and told when the wait for
// a key's rest ran out; it reads nothing and waits for nothing itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The controls the console gives a meaning to, as their bytes.
inline constexpr char toucheEffacement = 0x7F;  // Backspace as most terminals send it
inline constexpr char toucheCtrlD = 0x04;
inline constexpr char toucheCtrlH = 0x08;  // Backspace as some others send it
inline constexpr char toucheCtrlU = 0x15;
inline constexpr char toucheCtrlW = 0x17;

enum class genreTouche : std::uint8_t {
    caractere,  // a printable character, its UTF-8 bytes in `octets`
    controle,   // a control byte (Backspace, Ctrl-D, Tab…), in `octets`
    entree,     // Enter: CR, LF, or CR LF as one
    echap,      // Escape alone: nothing came after it in time
    f1,         // F1, in any of the encodings terminals send it in
    autre,      // any other sequence (arrows, function keys, Alt with a key, a mouse report,
                // one cut short), or bytes that make no character
};

struct touche {
    genreTouche genre = genreTouche::autre;
    std::array<char, 4> octets{};
    std::uint8_t longueur = 0;
    std::string_view texte() const { return {octets.data(), longueur}; }
};

// What the bytes taken so far left half done, kept from one key to the next so that no byte
// is looked at twice, however long a sequence.
struct etatTouches {
    enum class sorte : std::uint8_t {
        touche,        // between two keys
        caractere,     // a character of UTF-8 begun
        echap,         // ESC
        csi,           // ESC [ and its parameters
        consoleLinux,  // ESC [ [: the Linux console's F1 to F5, one letter to come
        ss3,           // ESC O
        souris,        // a mouse report's three bytes after ESC [ M
    };
    sorte en = sorte::touche;
    std::array<char, 4> caractere{};  // the character begun
    std::uint8_t recus = 0;           // its bytes so far; a CSI's parameters; mouse bytes due
    std::uint8_t attendus = 0;        // the character's bytes in all
    bool retourEnAttente = false;     // the last key was a CR: a LF right after it is its pair
    std::size_t pris = 0;             // bytes at the front of the input already taken
    std::uint64_t examines = 0;       // bytes looked at since the start, each counted once a look
    std::uint16_t premierParametre = 0;  // a CSI's first number, which tells its function key
    bool apresPremier = false;           // past that number's ';'
    bool f1 = false;                     // the sequence just ended is F1
};

// Why the input gave no key, or that it gave one.
enum class decodage : std::uint8_t {
    touche,    // one key, in `lue`
    aSuivre,   // every byte taken, no key whole (a character begun waits for its end)
    sequence,  // every byte taken, an escape sequence begun: the rest of it may still come
};

// Takes bytes of `saisie` not yet taken, up to the end of the next key. The bytes taken leave
// `saisie` once all of it, or most of it, is taken, so that keys typed ahead are not moved
// again at every key.
decodage decoderTouche(etatTouches& touches, std::string& saisie, touche& lue);

// The key begun, taken as it stands: nothing more of it came in time, or nothing will. A lone
// ESC is Escape; a sequence or a character cut short is a key that does nothing.
touche finirTouche(etatTouches& touches);
