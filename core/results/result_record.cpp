/*
 * Turns a finished test's record into JSON text and turns untrusted JSON text back into a record,
 * refusing whatever breaks the format's rules. Reading narrows step by step: total size, nesting
 * depth, syntax, then each field by name, type and bounds. The field helpers throw small private
 * types from any depth, and readResultRecord turns these into ResultReadError values. Writer and
 * reader share the functions that name slip kinds and try starts, so both sides must change
 * together. The writer checks no bounds itself, so a record outside the reader's limits can be
 * written but not read back.
 */
#include "result_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

namespace orthavel {

namespace {

using Json = nlohmann::json;

// Bounds of what a result may hold. A text is a word, an answer, a name or a file name;
// an answer may be as long as the field lets a pupil type.
constexpr std::size_t kMaxTextBytes = 4096;
constexpr std::size_t kMaxSlips = 512;
// A written record nests five deep: document, rows, row, slips, slip. Eight leaves room for three
// more levels.
constexpr std::size_t kMaxDepth = 8;

// These words are part of the file format: readRecord compares against them, so rewording one
// makes files already written fail as BadField.
const char* tryStartName(TryStart start)
{
    return start == TryStart::WrongWordsAgain ? "wrong words again" : "whole list";
}

const char* slipKindName(Slip::Kind kind)
{
    switch (kind) {
    case Slip::Kind::Wrong:
        return "wrong";
    case Slip::Kind::Extra:
        return "extra";
    case Slip::Kind::Swapped:
        return "swapped";
    case Slip::Kind::Missing:
        return "missing";
    }
    return "wrong";
}

// Whether the JSON text nests arrays and objects deeper than a record ever does; the
// parser is then never asked to build a deep tree out of a hostile file.
bool nestsTooDeep(std::string_view bytes)
{
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // count; the parser rejects such text later.
            --depth;
        }
    }
    return false;
}

// A failed check of one field; caught at the reader's boundary and turned into a value.
struct BadField {};
struct NotAResult {};
struct NewerFormat {};

// Returns a reference into the parsed document, valid only while that document lives. A missing
// key and a parent that is not an object both end as BadField.
const Json& member(const Json& object, const char* name)
{
    if (!object.is_object()) {
        throw BadField{};
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        throw BadField{};
    }
    return *found;
}

// The limit counts bytes, not characters, and is checked before the string is copied out. An empty
// string passes; callers needing an exact length test it themselves.
std::string text(const Json& object, const char* name, std::size_t maxBytes = kMaxTextBytes)
{
    const Json& value = member(object, name);
    if (!value.is_string()) {
        throw BadField{};
    }
    const auto& s = value.get_ref<const std::string&>();
    if (s.size() > maxBytes) {
        throw BadField{};
    }
    return s;
}

// Accepts low to high inclusive. A number written with a fraction, even 1.0, is parsed as floating
// point and refused.
int integer(const Json& object, const char* name, int low, int high)
{
    const Json& value = member(object, name);
    if (!value.is_number_integer()) {
        throw BadField{};
    }
    // Unsigned and signed JSON integers both land here; compare in the widest type.
    const auto wide = value.is_number_unsigned()
                          ? static_cast<long long>(std::min<std::uint64_t>(
                                value.get<std::uint64_t>(),
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max())))
                          : value.get<long long>();
    if (wide < low || wide > high) {
        throw BadField{};
    }
    return static_cast<int>(wide);
}

// Upper-case digits are refused. An empty view passes, so callers check the length as well.
bool isHex(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Inverts slipKindName by trying each kind, so a new kind must be added to this list too or the
// reader will refuse it.
Slip::Kind slipKind(const std::string& name)
{
    for (const Slip::Kind kind :
         {Slip::Kind::Wrong, Slip::Kind::Extra, Slip::Kind::Swapped, Slip::Kind::Missing}) {
        if (name == slipKindName(kind)) {
            return kind;
        }
    }
    throw BadField{};
}

ResultRow readRow(const Json& row)
{
    ResultRow out;
    out.word = text(row, "word");
    out.answer = text(row, "answer");
    const std::string verdict = text(row, "verdict", 16);
    if (verdict != "right" && verdict != "wrong") {
        throw BadField{};
    }
    out.right = verdict == "right";
    const Json& slips = member(row, "slips");
    if (!slips.is_array() || slips.size() > kMaxSlips) {
        throw BadField{};
    }
    for (const Json& slip : slips) {
        Slip s;
        s.kind = slipKind(text(slip, "kind", 16));
        s.letter = integer(slip, "letter", 1, static_cast<int>(kMaxTextBytes) + 1);
        s.written = text(slip, "written", 64);
        s.expected = text(slip, "expected", 64);
        out.slips.push_back(std::move(s));
    }
    const Json& cls = member(row, "correctLetterSequences");
    // "possible" must be read first, since it is the upper bound for "correct": with 6 possible, a
    // correct count of 7 is refused.
    out.sequences.possible = integer(cls, "possible", 1, static_cast<int>(kMaxTextBytes) + 1);
    out.sequences.correct = integer(cls, "correct", 0, out.sequences.possible);
    return out;
}

ResultRecord readRecord(const Json& doc)
{
    if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_string() ||
        doc["format"].get_ref<const std::string&>() != "orthavel-result") {
        throw NotAResult{};
    }
    ResultRecord r;
    // The version is judged before the remaining fields, so a later format with other fields
    // reports NewerFormat, not BadField. An oversized version such as 5000000000 is clamped by
    // integer to the largest int, which still passes this range and counts as newer.
    const int version = integer(doc, "version", 1, std::numeric_limits<int>::max());
    if (version > kResultFormatVersion) {
        throw NewerFormat{};
    }
    r.program = text(doc, "program", 128);
    r.id = text(doc, "id", 32);
    if (r.id.size() != 32 || !isHex(r.id)) {
        throw BadField{};
    }
    const Json& list = member(doc, "list");
    r.listName = text(list, "name");
    r.listDigest = text(list, "digest", 71);
    // 71 is the 7 bytes of "sha256:" plus 64 hex digits. The limit passed to text stops longer
    // values, and the size test stops shorter ones.
    if (r.listDigest.size() != 71 || r.listDigest.rfind("sha256:", 0) != 0 ||
        !isHex(std::string_view(r.listDigest).substr(7))) {
        throw BadField{};
    }
    r.language = text(list, "language", 64);
    const Json& pupil = member(doc, "pupil");
    r.pupilName = text(pupil, "name", 256);
    r.account = text(pupil, "account", 256);
    r.host = text(pupil, "host", 256);
    r.started = text(doc, "started", 32);
    r.finished = text(doc, "finished", 32);
    if (!isRecordTime(r.started) || !isRecordTime(r.finished)) {
        throw BadField{};
    }
    const Json& attempt = member(doc, "try");
    r.tryNumber = integer(attempt, "number", 1, 1000000);
    const std::string began = text(attempt, "began", 32);
    if (began == tryStartName(TryStart::WholeList)) {
        r.tryStart = TryStart::WholeList;
    } else if (began == tryStartName(TryStart::WrongWordsAgain)) {
        r.tryStart = TryStart::WrongWordsAgain;
    } else {
        throw BadField{};
    }
    const Json& rows = member(doc, "rows");
    // The count must match the fixed array exactly, because the loop below indexes the JSON array
    // without a bounds check of its own.
    if (!rows.is_array() || rows.size() != r.rows.size()) {
        throw BadField{};
    }
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        r.rows[i] = readRow(rows[i]);
    }
    const Json& score = member(doc, "score");
    r.right = integer(score, "right", 0, kListEntries);
    if (integer(score, "of", kListEntries, kListEntries) != kListEntries) {
        throw BadField{};
    }
    r.percent = integer(score, "percent", 0, 100);
    // The total must agree with the rows: a score of 7 over rows with six "right" verdicts is
    // refused.
    const auto rightRows =
        std::count_if(r.rows.begin(), r.rows.end(), [](const ResultRow& row) { return row.right; });
    if (rightRows != r.right) {
        throw BadField{};
    }
    return r;
}

} // namespace

// Checks the shape only, not calendar ranges: month 13 passes. Callers can rely on the fixed
// positions of the first 19 characters.
bool isRecordTime(std::string_view t)
{
    // YYYY-MM-DDTHH:MM:SS then Z or +HH:MM / -HH:MM, nothing more.
    const auto digitsAt = [&](std::size_t at, std::size_t count) {
        // The length test comes first because substr throws when its start lies past the end.
        return t.size() >= at + count && isDigits(t.substr(at, count));
    };
    if (t.size() < 20 || !digitsAt(0, 4) || t[4] != '-' || !digitsAt(5, 2) || t[7] != '-' ||
        !digitsAt(8, 2) || t[10] != 'T' || !digitsAt(11, 2) || t[13] != ':' || !digitsAt(14, 2) ||
        t[16] != ':' || !digitsAt(17, 2)) {
        return false;
    }
    const std::string_view zone = t.substr(19);
    if (zone == "Z") {
        return true;
    }
    // Positions 20 and 23 count from the start of the whole text: the zone begins at 19, so they
    // are its hours and minutes, and the full length is 25.
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && digitsAt(20, 2) &&
           zone[3] == ':' && digitsAt(23, 2);
}

std::string resultJson(const ResultRecord& r)
{
    // Keys in the order of their meaning, which is the order a person reads a record in
    // (a plain json would sort them).
    using Out = nlohmann::ordered_json;
    Out rows = Out::array();
    for (const ResultRow& row : r.rows) {
        Out slips = Out::array();
        for (const Slip& slip : row.slips) {
            slips.push_back({{"kind", slipKindName(slip.kind)},
                             {"letter", slip.letter},
                             {"written", slip.written},
                             {"expected", slip.expected}});
        }
        rows.push_back(
            {{"word", row.word},
             {"answer", row.answer},
             {"verdict", row.right ? "right" : "wrong"},
             {"slips", std::move(slips)},
             {"correctLetterSequences",
              {{"correct", row.sequences.correct}, {"possible", row.sequences.possible}}}});
    }
    Out doc;
    doc["format"] = "orthavel-result";
    doc["version"] = kResultFormatVersion;
    doc["program"] = r.program;
    doc["id"] = r.id;
    doc["list"] = {{"name", r.listName}, {"digest", r.listDigest}, {"language", r.language}};
    doc["pupil"] = {{"name", r.pupilName}, {"account", r.account}, {"host", r.host}};
    doc["started"] = r.started;
    doc["finished"] = r.finished;
    doc["try"] = {{"number", r.tryNumber}, {"began", tryStartName(r.tryStart)}};
    doc["rows"] = std::move(rows);
    doc["score"] = {{"right", r.right}, {"of", kListEntries}, {"percent", r.percent}};
    return doc.dump(2, ' ', false, Out::error_handler_t::replace) + "\n";
}

// The order matters: the size limit bounds the depth scan, and the depth scan runs before the
// parser builds anything.
std::variant<ResultRecord, ResultReadError> readResultRecord(std::string_view bytes)
{
    if (bytes.size() > kMaxResultBytes) {
        return ResultReadError::TooLarge;
    }
    if (nestsTooDeep(bytes)) {
        return ResultReadError::NotJson;
    }
    // With exceptions off, a syntax error yields a discarded value instead of a throw, hence the
    // test that follows.
    const Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        return ResultReadError::NotJson;
    }
    try {
        return readRecord(doc);
    } catch (const NotAResult&) {
        return ResultReadError::NotAResult;
    } catch (const BadField&) {
        return ResultReadError::BadField;
    } catch (const NewerFormat&) {
        return ResultReadError::NewerFormat;
    } catch (const nlohmann::json::exception&) {
        return ResultReadError::BadField;
    }
}

// Four 32-bit words of eight digits each give the 32 lower-case digits readRecord demands. Each
// word is written lowest digit first, so 0x1a2b3c4d becomes "d4c3b2a1".
std::string newResultId()
{
    std::random_device source; // getrandom(2) on Linux
    std::string id;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = source();
        for (int d = 0; d < 8; ++d) {
            id += kDigits[word & 0xfu];
            word >>= 4;
        }
    }
    return id;
}

} // namespace orthavel
