// libFuzzer target for the word list reader and the board's load: any bytes as a list
// file must give ten entries or a clean failure, never a crash, a hang, a leak or
// unbounded memory, and whatever loads must be well-formed UTF-8 within the field bound.

#include "quiz_board.h"
#include "text_encoding.h"
#include "word_list.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One in-memory file, reopened by path on every run, as LoadList opens a list.
const std::string& listPath()
{
    static const std::string path = [] {
        const int fd = ::memfd_create("orthavel-list", 0);
        if (fd < 0) {
            std::abort();
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

void writeList(const std::uint8_t* data, std::size_t size)
{
    const int fd = std::atoi(listPath().c_str() + std::strlen("/proc/self/fd/"));
    if (::ftruncate(fd, 0) != 0 ||
        (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }
}

bool validUtf8(const std::string& text)
{
    // toUtf8 leaves valid UTF-8 alone, so a second pass changes nothing.
    return orthavel::toUtf8(text) == text;
}

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    writeList(data, size);

    FieldReader reader;
    check(!reader.open(listPath()));
    for (int i = 0; i < 2 * 2 * kRowCount; ++i) {
        const auto field = reader.nextField();
        if (field.error) {
            check(field.text.empty());
            break;
        }
        // Windows-1252 needs at most three bytes of UTF-8 for each byte of the file.
        check(field.text.size() <= 3 * kMaxFieldBytes);
        check(validUtf8(field.text));
    }
    reader.close();

    QuizBoard board;
    if (!board.LoadList(listPath())) {
        board.RefreshRows();
        for (int i = 0; i < kRowCount; ++i) {
            check(board.row(i).correctSpelling == board.Words()[static_cast<std::size_t>(i)]);
            check(validUtf8(board.Sounds()[static_cast<std::size_t>(i)]));
            board.SetAnswer(i, i % 2 ? board.Words()[static_cast<std::size_t>(i)] : "");
        }
        board.FinishQuiz();
        const std::string& score = board.score().text;
        check(score.rfind("Your Score is  ", 0) == 0 && score.back() == '%');
    }
    return 0;
}
