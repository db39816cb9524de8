/*
 * Checks the JSON form of a finished result by building a valid sample record, writing it with
 * resultJson and reading it back with readResultRecord. The reader returns a variant that holds
 * either a record or a ResultReadError, and the tests look at which of the two they got. After the
 * round trip and id tests, a parameterized suite makes a change to the same good text and expects
 * a particular error. Those changes search for literal keys, spacing and values, so they depend on
 * the sample's data and on the writer's layout.
 */
#include "result_record.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace orthavel {
namespace {

using testing_support::CaseName;
using namespace std::string_literals;

// A finished try as the window would record it: letters beyond Latin-1, a wrong answer
// with a slip, an empty one and a text a JSON writer must escape.
ResultRecord sampleRecord()
{
    ResultRecord r;
    r.program = "Orthavel 1.0.0";
    r.id = "0123456789abcdef0123456789abcdef";
    r.listName = "week 3 \"spring\".tst";
    r.listDigest = "sha256:" + std::string(64, 'a');
    r.language = "pl";
    r.pupilName = "Zo\u00eb \u0143owak";
    r.account = "zoe";
    r.host = "pc-12";
    r.started = "2026-03-04T09:15:02+01:00";
    r.finished = "2026-03-04T09:21:40+01:00";
    r.tryNumber = 2;
    r.tryStart = TryStart::WrongWordsAgain;
    // Rows start out right, with 6 of 6 letter sequences: "word0" has five characters, and the
    // possible count is one more than that.
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        r.rows[i] = {"word" + std::to_string(i), "word" + std::to_string(i), true, {}, {6, 6}};
    }
    // "freind" shares four of the seven sequences of "friend": the start with f, fr, nd, and d
    // with the end. This is the "correct": 4 that a case below raises to 8, above the possible 7.
    r.rows[1] = {"friend", "freind", false, slipsOf("freind", "friend"),
                 letterSequences("freind", "friend")};
    r.rows[2] = {"\u017c\u00f3\u0142w", "", false, slipsOf("", "\u017c\u00f3\u0142w"), {0, 5}};
    r.rows[3] = {"tab", "a\tb\\c\x01", false, {}, {0, 4}};
    // Ten rows less the three replaced above leaves 7 right, which is 70 percent. The count has to
    // agree with the rows, or the reader refuses the record.
    r.right = 7;
    r.percent = 70;
    return r;
}

TEST(ResultRecord, ReadsBackExactlyWhatWasWritten)
{
    const ResultRecord r = sampleRecord();
    const std::string json = resultJson(r);
    const auto back = readResultRecord(json);
    // Stops the test here on a read error, since std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<ResultRecord>(back)) << json;
    EXPECT_EQ(std::get<ResultRecord>(back), r);
    // The document is for people too: one key a line, letters as they are, not escaped.
    EXPECT_NE(json.find("\"name\": \"Zo\u00eb \u0143owak\""), std::string::npos) << json;
    EXPECT_EQ(json.back(), '\n');
}

TEST(ResultRecord, TextThatIsNotUtf8IsWrittenAsAWellFormedDocument)
{
    ResultRecord r = sampleRecord();
    // Neither byte can occur in UTF-8, and each is replaced by its own U+FFFD, so two bad bytes
    // give two replacement letters after "ab".
    r.rows[0].answer = "ab\xff\xfe";
    const auto back = readResultRecord(resultJson(r));
    ASSERT_TRUE(std::holds_alternative<ResultRecord>(back));
    EXPECT_EQ(std::get<ResultRecord>(back).rows[0].answer, "ab\uFFFD\uFFFD");
}

TEST(ResultRecord, IdsAreFreshAndOfTheRecordsShape)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = newResultId();
        ASSERT_EQ(id.size(), 32u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a repeated id would leave fewer than 200 entries.
    EXPECT_EQ(seen.size(), 200u);
}

// A change to a good record's text, and what the reader must say of it.
struct HostileCase {
    const char* name;
    std::function<std::string(std::string)> change;
    ResultReadError error;
};

// Changes the first occurrence alone. When the text is not found, the expectation fails and names
// it, so a case can't quietly go on testing an unchanged record.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class HostileRecord : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileRecord, IsRefusedForWhatItIs)
{
    const std::string bytes = GetParam().change(resultJson(sampleRecord()));
    const auto read = readResultRecord(bytes);
    ASSERT_TRUE(std::holds_alternative<ResultReadError>(read)) << bytes;
    EXPECT_EQ(std::get<ResultReadError>(read), GetParam().error);
}

using E = ResultReadError;
// Several cases keep the rest of the document valid so that one rule is tested. Trailing spaces
// are legal JSON, so "too_large" can fail for its size alone. In "not_utf8", 0xc3 opens a two-byte
// letter but "(" can't continue it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRecord,
    ::testing::Values(
        HostileCase{"empty", [](std::string) { return ""s; }, E::NotJson},
        HostileCase{"cut_short", [](std::string s) { return s.substr(0, s.size() / 2); },
                    E::NotJson},
        HostileCase{"two_documents", [](std::string s) { return s + s; }, E::NotJson},
        HostileCase{"not_utf8", [](std::string s) { return replaced(s, "pc-12", "pc\xc3("); },
                    E::NotJson},
        HostileCase{"too_large",
                    [](std::string s) { return s + std::string(kMaxResultBytes, ' '); },
                    E::TooLarge},
        HostileCase{"nested_deep",
                    [](std::string s) {
                        // The brackets balance, so this is well-formed by the grammar; NotJson
                        // here comes from the reader's limit on nesting.
                        return replaced(s, "\"zoe\"",
                                        std::string(1000, '[') + std::string(1000, ']'));
                    },
                    E::NotJson},
        HostileCase{"another_programs_json", [](std::string) { return "{\"a\": 1}"s; },
                    E::NotAResult},
        HostileCase{"an_array", [](std::string) { return "[1, 2]"s; }, E::NotAResult},
        HostileCase{"newer_format",
                    [](std::string s) { return replaced(s, "\"version\": 1", "\"version\": 2"); },
                    E::NewerFormat},
        HostileCase{"version_zero",
                    [](std::string s) { return replaced(s, "\"version\": 1", "\"version\": 0"); },
                    E::BadField},
        HostileCase{"no_id",
                    [](std::string s) {
                        // The comma goes with the key, so the text still parses and the missing id
                        // is what gets refused.
                        return replaced(s, "\"id\": \"0123456789abcdef0123456789abcdef\",", "");
                    },
                    E::BadField},
        HostileCase{
            "id_not_hex",
            [](std::string s) { return replaced(s, "0123456789abcdef0123", "../../../etc/passw"); },
            E::BadField},
        HostileCase{"name_a_number", [](std::string s) { return replaced(s, "\"zoe\"", "12"); },
                    E::BadField},
        HostileCase{"percent_out_of_range",
                    [](std::string s) {
                        // Also beyond a 32-bit integer, so the value must be checked before it is
                        // narrowed.
                        return replaced(s, "\"percent\": 70", "\"percent\": 1000000000000");
                    },
                    E::BadField},
        HostileCase{
            "percent_a_fraction",
            [](std::string s) { return replaced(s, "\"percent\": 70", "\"percent\": 70.5"); },
            E::BadField},
        HostileCase{"right_count_that_the_rows_deny",
                    [](std::string s) { return replaced(s, "\"right\": 7", "\"right\": 10"); },
                    E::BadField},
        HostileCase{"time_without_offset",
                    [](std::string s) {
                        return replaced(s, "2026-03-04T09:15:02+01:00", "2026-03-04T09:15:02");
                    },
                    E::BadField},
        HostileCase{"unknown_verdict",
                    [](std::string s) {
                        return replaced(s, "\"verdict\": \"wrong\"", "\"verdict\": \"maybe\"");
                    },
                    E::BadField},
        HostileCase{"nine_rows",
                    [](std::string s) {
                        // Cuts from the start of row 0 to the start of row 1, comma included,
                        // which leaves a valid array of nine objects. With row 0 gone, six right
                        // rows remain against a stored count of 7.
                        const auto at = s.find("{\n      \"word\": \"word0\"");
                        const auto end = s.find("{\n      \"word\": \"friend\"");
                        return s.erase(at, end - at);
                    },
                    E::BadField},
        HostileCase{"more_correct_sequences_than_possible",
                    [](std::string s) { return replaced(s, "\"correct\": 4", "\"correct\": 8"); },
                    E::BadField},
        HostileCase{"name_beyond_its_bound",
                    [](std::string s) {
                        // Plain ASCII in a well-formed string: its length of 300 is the one thing
                        // wrong with it.
                        return replaced(s, "\"zoe\"", "\"" + std::string(300, 'z') + "\"");
                    },
                    E::BadField}),
    CaseName());

} // namespace
} // namespace orthavel
