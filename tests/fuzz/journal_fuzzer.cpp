// libFuzzer target for the journal a save keeps beside a list, which the next open reads
// and acts on: a journal is outside data like the list, since it sits in a folder others
// may write. Any bytes as a journal must be settled or ignored without a crash, a hang or
// a leak; nothing outside the list's folder is touched, the list itself never, and the
// journal is gone afterwards. The input's first byte says which of the journal's texts
// the rest follows: as it is, or after a well-formed header and phase, so that the
// fuzzer reaches the records at once.

#include "fuzz_support.h"
#include "list_save.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using orthavel::fuzzing::check;

// The folder of this process's runs, made afresh for each input and removed after it,
// so that nothing is left in the TMPDIR however the run ends.
const fs::path& root()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("orthavel-journal-fuzz-" + std::to_string(::getpid()));
    return folder;
}

void put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const fs::path folder = root() / "lists";
    fs::create_directories(folder);
    const fs::path list = folder / "list.tst";
    const std::string listText = "\"w\",\"mine.wav\"\r\n";
    put(list, listText);
    put(folder / "mine.wav", "mine");
    put(root() / "outside.wav", "outside");
    const std::string prefix = orthavel::saveFilePrefix(list.string());
    // Files the journal may name as its own, so that settling has something to do.
    put(folder / (prefix + "list"), "new list");
    put(folder / (prefix + "sound-1.wav"), "new sound");
    put(folder / (prefix + "keep-1"), "set aside");

    std::string journal(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 3 != 0) {
        journal =
            std::string("orthavel list save 1\n") + (data[0] % 3 == 1 ? "S" : "M") + "\n" + journal;
    }
    put(folder / (prefix + "journal"), journal);
    orthavel::finishInterruptedSave(list.string());

    check(contentOf(list) == listText);
    check(contentOf(root() / "outside.wav") == "outside");
    check(!fs::exists(folder / (prefix + "journal")));
    fs::remove_all(root());
    return 0;
}
