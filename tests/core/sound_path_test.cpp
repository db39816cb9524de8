/*
 * Checks where resolveSoundPath looks for a sound that a list names: beside the list first, then
 * in the current folder. The fixture builds a small tree for each test and moves the whole process
 * into its work folder, so relative names have a known meaning.
 */
#include "sound_path.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;

// A scratch tree: work/here.wav (the current folder) and lists/week 3/beside.wav.
class SoundPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(::testing::TempDir()) / ("orthavel-sounds-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "work");
        fs::create_directories(m_root / "lists" / "week 3");
        std::ofstream(m_root / "work" / "here.wav") << "x";
        std::ofstream(m_root / "work" / "both.wav") << "x";
        std::ofstream(m_root / "lists" / "week 3" / "beside.wav") << "x";
        std::ofstream(m_root / "lists" / "week 3" / "both.wav") << "x";
        // The current folder belongs to the process, not to the test, so it is kept here for
        // TearDown to restore.
        m_previous = fs::current_path();
        fs::current_path(m_root / "work");
    }
    void TearDown() override
    {
        // Leaves the tree before deleting it, since the current folder lies inside.
        fs::current_path(m_previous);
        fs::remove_all(m_root);
    }
    // No file is created at this path: the lookup needs only the folder part.
    std::string list() const { return (m_root / "lists" / "week 3" / "list.tst").string(); }

    fs::path m_root;
    fs::path m_previous;
};

// Another week's list in the current folder has its own both.wav: the list's own is the
// one found.
TEST_F(SoundPathTest, BesideTheListFirstThenTheCurrentFolder)
{
    const std::string besideList = (m_root / "lists" / "week 3" / "beside.wav").string();
    // A name found in the current folder comes back as given, not made absolute, just like one
    // found nowhere.
    EXPECT_EQ(resolveSoundPath("here.wav", list()), "here.wav");
    EXPECT_EQ(resolveSoundPath("both.wav", list()),
              (m_root / "lists" / "week 3" / "both.wav").string());
    EXPECT_EQ(resolveSoundPath("beside.wav", list()), besideList);
    EXPECT_EQ(resolveSoundPath("nowhere.wav", list()), "nowhere.wav");
    EXPECT_EQ(resolveSoundPath("beside.wav", "list.tst"), "beside.wav");
    EXPECT_EQ(resolveSoundPath("/no/such/beside.wav", list()), "/no/such/beside.wav");
    EXPECT_EQ(resolveSoundPath("", list()), "");
}

} // namespace
} // namespace orthavel
