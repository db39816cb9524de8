// Writes a class's results folder as the program's results writer lays it out, for the
// end-to-end test of the class results window:
//   make_class_results FOLDER PUPILS LISTS TRIES TWICE
// and, with --hostile, one file that is no result and one too large among them.

#include "class_folder.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::cerr << "usage: make_class_results FOLDER PUPILS LISTS TRIES TWICE [--hostile]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto made = orthavel::testing_support::writeClassFolder(
        folder, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc > 6 && std::string(argv[6]) == "--hostile") {
        std::ofstream(folder / "week 1" / "2026-03-02 091500 Mallory pc-9 deadbeef.json")
            << std::string(4000, '[');
        std::ofstream(folder / "week 1" / "huge.json") << std::string(200000, ' ');
    }
    std::cout << made.files << " files, " << made.results << " results\n";
    return 0;
}
