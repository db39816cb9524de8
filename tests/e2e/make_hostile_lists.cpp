// Makes the hostile lists of tests/support/hostile_lists.h in a folder and prints one line for
// each, its name and its path, separated by a tab: the start-up tests read them back.

#include "hostile_lists.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_hostile_lists FOLDER\n";
        return 2;
    }
    using namespace orthavel::testing_support;
    if (!makeHostileLists(argv[1])) {
        std::cerr << "make_hostile_lists: could not make the lists in " << argv[1] << '\n';
        return 1;
    }
    for (const HostileList& list : hostileLists()) {
        std::cout << list.name << '\t' << hostilePath(argv[1], list).string() << '\n';
    }
    return 0;
}
