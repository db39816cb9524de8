#include "answer_slips.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace orthavel {
namespace {

using testing_support::CaseName;
using Kind = Slip::Kind;

struct SlipCase {
    const char* name;
    const char* answer;
    const char* word;
    std::vector<Slip> slips;
    LetterSequences sequences;
};

class AnswerSlips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(AnswerSlips, AreWhereTheMarksPutThemAndCountTheLetterSequencesLeftWhole)
{
    const SlipCase& c = GetParam();
    EXPECT_EQ(slipsOf(c.answer, c.word), c.slips);
    EXPECT_EQ(letterSequences(c.answer, c.word), c.sequences);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerSlips,
    ::testing::Values(
        SlipCase{"right", "friend", "friend", {}, {7, 7}},
        // The curriculum-based measures' own example: ^f fr nd d^ stand, ri ie en do not.
        SlipCase{"swapped", "freind", "friend", {{Kind::Swapped, 3, "ei", "ie"}}, {4, 7}},
        SlipCase{"wrong", "seperate", "separate", {{Kind::Wrong, 4, "e", "a"}}, {7, 9}},
        SlipCase{"missing", "frend", "friend", {{Kind::Missing, 3, "", "i"}}, {5, 7}},
        SlipCase{"extra_in_the_middle", "frieend", "friend", {{Kind::Extra, 4, "e", ""}}, {6, 7}},
        SlipCase{"extra_at_the_start", "xcat", "cat", {{Kind::Extra, 1, "x", ""}}, {3, 4}},
        SlipCase{"extra_at_the_end", "cats", "cat", {{Kind::Extra, 4, "s", ""}}, {3, 4}},
        SlipCase{
            "empty_answer",
            "",
            "cat",
            {{Kind::Missing, 1, "", "c"}, {Kind::Missing, 2, "", "a"}, {Kind::Missing, 3, "", "t"}},
            {0, 4}},
        // A letter is what the reader sees: an accent written either way is one letter, and
        // the slip gives the letters as the pupil and the list wrote them.
        SlipCase{"accent", "cafe", "caf\u00e9", {{Kind::Wrong, 4, "e", "\u00e9"}}, {3, 5}},
        SlipCase{"decomposed_accent_is_the_same_letter", "cafe\u0301", "caf\u00e9", {}, {5, 5}},
        SlipCase{"case_counts", "Cat", "cat", {{Kind::Wrong, 1, "C", "c"}}, {2, 4}}),
    CaseName());

} // namespace
} // namespace orthavel
