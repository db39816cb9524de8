/*
 * Feeds command-line arguments through argumentText() and ListPathAtStart() and compares the
 * resulting path, one named test for each row of the table.
 */
#include "command_line.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

struct StartPathCase {
    const char* name;
    // GoogleTest calls this to print a case by its name instead of its raw bytes.
    friend void PrintTo(const StartPathCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::string> arguments;
    std::string path;
};

class StartPath : public ::testing::TestWithParam<StartPathCase> {};

TEST_P(StartPath, ArgumentTextTakenWhole)
{
    EXPECT_EQ(ListPathAtStart(argumentText(GetParam().arguments)), GetParam().path);
}

// In split_by_shell, "/lists/week" and "3.tst" are joined again by one space; no argument or an
// empty one gives sample.tst.
INSTANTIATE_TEST_SUITE_P(
    Table, StartPath,
    ::testing::Values(
        StartPathCase{"none", {}, "sample.tst"}, StartPathCase{"empty", {""}, "sample.tst"},
        StartPathCase{"windows_style", {"c:\\lists\\week 3.tst"}, "c:\\lists\\week 3.tst"},
        StartPathCase{"split_by_shell", {"/lists/week", "3.tst"}, "/lists/week 3.tst"},
        StartPathCase{"double_space_survives_quoted", {"a  b.tst"}, "a  b.tst"}),
    testing_support::CaseName());

} // namespace
} // namespace orthavel
