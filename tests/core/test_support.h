#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace orthavel::testing_support {

inline std::string fixture(std::string_view name)
{
    return std::string(ORTHAVEL_FIXTURES) + "/" + std::string(name);
}

// A scratch file holding exactly these bytes, in the test's own temporary folder.
inline std::string writeTemp(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("orthavel-core-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / std::string(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

// Names each row of a parameter table after its `name` member.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

} // namespace orthavel::testing_support
