#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace orthavel::testing_support {

inline std::string fixture(std::string_view name)
{
    return std::string(ORTHAVEL_FIXTURES) + "/" + std::string(name);
}

// This process's scratch folder: made on first use (test tables may write files while
// they are built, before main), removed with everything in it when the process ends.
class ScratchFolder {
public:
    ScratchFolder()
        : m_path(std::filesystem::path(::testing::TempDir()) /
                 ("orthavel-core-tests-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline const std::filesystem::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

// A scratch file holding exactly these bytes, in the test's own temporary folder.
inline std::string writeTemp(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path file = scratchFolder() / std::string(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

// An empty folder of this name in the scratch folder, emptied when it is there already.
inline std::filesystem::path freshFolder(const std::string& name)
{
    const std::filesystem::path folder = scratchFolder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The whole of a file, as bytes.
inline std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names each row of a parameter table after its `name` member.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

} // namespace orthavel::testing_support
