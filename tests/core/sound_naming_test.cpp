/*
 * Checks how a word becomes the name of a sound file: the stem made from the word, the extension
 * taken from a path, and the first name that is not yet in use. Stems and extensions are checked
 * row by row from tables, where a row's name only labels it and takes no part in the comparison.
 * Letters outside ASCII are written as UTF-8 bytes, so a result has to match to the byte. The
 * search for a free name asks a predicate, so no test here touches the disk.
 */
#include "sound_naming.h"
#include "test_support.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace orthavel {
namespace {

using testing_support::CaseName;

struct StemCase {
    // Becomes part of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    // GoogleTest finds this through the argument's type; without it a row would be printed as raw
    // bytes.
    friend void PrintTo(const StemCase& c, std::ostream* os) { *os << c.name; }
    std::string word;
    // Counted from 0 and used only when the word leaves nothing to keep: the emoji in row 3 gives
    // word-4.
    int row;
    std::string stem;
};

class SoundFileStem : public ::testing::TestWithParam<StemCase> {};

TEST_P(SoundFileStem, KeepsLettersAndDigits)
{
    const StemCase& c = GetParam();
    EXPECT_EQ(soundFileStem(c.word, c.row), c.stem);
}

// The 59 and 60 letter rows hold only for a bound of 60 bytes. 59 letters and a two-byte letter
// make 61, so the last letter goes whole; 60 letters, a hyphen and b make 62, and the cut falls
// before the hyphen. A change of kMaxStemBytes means changing both rows.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundFileStem,
    ::testing::Values(
        StemCase{"plain", "friend", 0, "friend"}, StemCase{"capitals", "February", 0, "february"},
        StemCase{"space", "ice cream", 0, "ice-cream"},
        StemCase{"runs_and_edges", "  --ice,  cream!! ", 0, "ice-cream"},
        StemCase{"digits", "7 times 8", 0, "7-times-8"},
        StemCase{"apostrophe", "don't", 0, "don-t"},
        StemCase{"path_characters", "../../etc/passwd", 0, "etc-passwd"},
        StemCase{"dot_first", ".hidden", 0, "hidden"},
        StemCase{"accent_composed", "Caf\xC3\xA9", 0, "caf\xC3\xA9"},
        // A decomposed accent becomes the composed letter, not a hyphen.
        StemCase{"accent_decomposed", "Cafe\xCC\x81", 0, "caf\xC3\xA9"},
        StemCase{"greek", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1", 0,
                 "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"},
        StemCase{"hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 0,
                 "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        // Hindi's vowel sign is part of the word.
        StemCase{"devanagari_vowel_sign",
                 "\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\xA4\xE0\xA4\xBE\xE0\xA4\xAC", 0,
                 "\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\xA4\xE0\xA4\xBE\xE0\xA4\xAC"},
        StemCase{"emoji_only", "\xF0\x9F\x8D\xA6", 3, "word-4"},
        StemCase{"emoji_inside",
                 "ice\xF0\x9F\x8D\xA6"
                 "cream",
                 0, "ice-cream"},
        StemCase{"empty", "", 9, "word-10"}, StemCase{"punctuation_only", "?!", 0, "word-1"},
        StemCase{"invalid_utf8",
                 "a\xFF"
                 "b",
                 0, "a-b"},
        StemCase{"cut_at_the_bound", std::string(70, 'a'), 0, std::string(kMaxStemBytes, 'a')},
        // Two-byte letters are cut whole, and a hyphen at the cut is dropped.
        StemCase{"cut_between_letters", std::string(59, 'a') + "\xC3\xA9", 0, std::string(59, 'a')},
        StemCase{"cut_at_a_gap", std::string(60, 'a') + " b", 0, std::string(60, 'a')}),
    CaseName{});

struct ExtensionCase {
    const char* name;
    friend void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.name; }
    std::string path;
    // Empty when the path yields no usable extension.
    std::string extension;
};

class SoundFileExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(SoundFileExtension, IsShortAndPlain)
{
    EXPECT_EQ(soundFileExtension(GetParam().path), GetParam().extension);
}

// Five characters still pass, the eight of verylong do not. The dot must lie in the last part of
// the path, with something on both sides of it.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundFileExtension,
    ::testing::Values(
        ExtensionCase{"wav", "friend.wav", "wav"},
        ExtensionCase{"upper_case", "/home/t/Phone/Bird.MP3", "mp3"},
        ExtensionCase{"digits", "a.mp4", "mp4"}, ExtensionCase{"five", "a.flac5", "flac5"},
        ExtensionCase{"too_long", "a.verylong", ""}, ExtensionCase{"none", "README", ""},
        ExtensionCase{"dot_in_folder", "/a.b/README", ""}, ExtensionCase{"hidden_file", ".wav", ""},
        ExtensionCase{"trailing_dot", "a.", ""}, ExtensionCase{"odd_character", "a.w-v", ""},
        ExtensionCase{"non_ascii", "a.w\xC3\xA4v", ""}),
    CaseName{});

TEST(FirstFreeName, CountsOnFromTwo)
{
    // The gap at 3 shows that the search takes the first free number, not the one after the
    // highest.
    const std::set<std::string> taken = {"friend.wav", "friend-2.wav", "friend-4.wav"};
    const auto free = [&taken](const std::string& name) { return taken.count(name) == 0; };
    EXPECT_EQ(firstFreeName("friend", "wav", free), "friend-3.wav");
    EXPECT_EQ(firstFreeName("island", "wav", free), "island.wav");
    // Without an extension no dot is added, and plain friend is not in the set.
    EXPECT_EQ(firstFreeName("friend", "", free), "friend");
}

} // namespace
} // namespace orthavel
