// Saves one list as the editor does, with real WAVE files: the save the crash test kills
// at each of its steps. Usage: list_save_driver LIST CHOSEN-FILE. The list's folder is
// made by the test; this changes its words and sounds in every way a save can.

#include "audio/wave_writer.h"
#include "list_save.h"
#include "word_list.h"

#include <cstdio>
#include <memory>
#include <variant>

namespace {

using namespace orthavel;

std::shared_ptr<const RecordedSamples> recording(int pitch)
{
    auto made = std::make_shared<RecordedSamples>();
    made->rate = 22050;
    for (int i = 0; i < 4000; ++i) {
        made->samples.push_back(static_cast<std::int16_t>((i * pitch) % 20000 - 10000));
    }
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: list_save_driver LIST CHOSEN-FILE\n", stderr);
        return 2;
    }
    ListSaveRequest request;
    request.path = argv[1];
    const auto old = readWordList(request.path);
    if (!std::holds_alternative<WordEntries>(old)) {
        return 2;
    }
    const WordEntries& entries = std::get<WordEntries>(old);
    for (int i = 0; i < kListEntries; ++i) {
        request.rows[static_cast<std::size_t>(i)] = {"new " + std::to_string(i), {}};
    }
    // Recorded again: its own friend.wav goes, the new one takes another name.
    request.rows[0] = {"friend", {SoundSource::Kind::Recording, {}, {}, recording(7)}};
    // Over another's island.wav, as the teacher said.
    request.rows[1] = {"island", {SoundSource::Kind::Recording, {}, {}, recording(11)}};
    request.rows[2] = {"bird", {SoundSource::Kind::File, {}, argv[2], nullptr}};
    // Kept as it is.
    request.rows[3] = {"because", {SoundSource::Kind::Named, entries[3].sound, {}, nullptr}};
    // The sounds of rows 4 and 5 are removed: apple.wav goes, shared.wav, which another
    // list names, stays.
    request.rows[4] = {"apple", {}};
    request.rows[5] = {"shared", {}};
    request.language = "fr";
    request.owned = ownedSoundNames(request.path);
    request.removable = removableSoundNames(request.path);
    const ListSavePlan plan = planListSave(request, ForeignFiles::Replace);
    const auto failure =
        carryOutListSave(request, plan, [](int fd, const RecordedSamples& samples) {
            return writeWaveInto(fd, samples.samples, samples.rate);
        });
    return failure ? 1 : 0;
}
