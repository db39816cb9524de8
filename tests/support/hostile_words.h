#pragma once

// Words no list should hold, for the speech synthesiser: each must give speech or
// silence, soon, and leave the window answering. All fit one list field (4096 bytes)
// and none holds a quote, a line break or a NUL, so each can be written into a list.

#include <ostream>
#include <string>
#include <vector>

namespace orthavel::testing_support {

struct HostileWord {
    const char* name;
    friend void PrintTo(const HostileWord& c, std::ostream* os) { *os << c.name; }
    std::string word;
};

inline std::string repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    while (text.size() + piece.size() <= bytes) {
        text += piece;
    }
    return text;
}

// Bytes 1 to 255 but the quote, CR and LF, in a fixed scrambled order.
inline std::string binaryJunk(std::size_t bytes)
{
    std::string junk;
    unsigned state = 2463534242u;
    while (junk.size() < bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const char c = static_cast<char>(1 + state % 255);
        if (c != '"' && c != '\r' && c != '\n') {
            junk += c;
        }
    }
    return junk;
}

inline const std::vector<HostileWord>& hostileWords()
{
    static const std::vector<HostileWord> words = {
        {"4096_bytes_of_words", repeated("antidisestablishmentarianism ", 4096)},
        {"run_of_one_letter", std::string(4096, 'a')},
        {"digits_only", repeated("9876543210", 4096)},
        {"control_characters", "\x01"
                               "80S\x01"
                               "200A"
                               "fr\x01Vde\x01"
                               "B1iend\x07\x08\x1b[31m\x7f\t"},
        {"binary_junk", binaryJunk(4096)},
        {"right_to_left", "\xE2\x80\x8F\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7"
                          "\xD9\x85\xE2\x80\xAE"
                          "abc\xE2\x80\xAC"},
        {"markup", "<speak><say-as interpret-as='characters'>cat</say-as><audio "
                   "src='/dev/zero'/></speak>&amp;&#65;"},
        {"phonemes", "[[h@'loU]] [[w3:ld]]"},
        {"punctuation_only", repeated(".,;:!?()-'", 4096)},
        {"combining_marks", repeated("a\xCC\x81\xCC\x82\xCC\x83\xCC\x84", 4096)},
        // Found by the fuzzer: eSpeak NG 1.51 itself aborts ("stack smashing") on a
        // letter, a full stop and a long run of letters outside the voice's alphabet.
        {"abbreviation_before_accents", "g." + repeated("\xC3\xBF", 168)},
    };
    return words;
}

} // namespace orthavel::testing_support
