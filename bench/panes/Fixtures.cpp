/*
 * Writes the benchmark's fixture files: a pair of texts that differ in a set number of scattered
 * hunks, a long file of numbered lines in UTF-8 or Shift_JIS, and a file that is one very long
 * line. WritePair and WriteLongFile build their text from Line, so each line is unique by its
 * number. The pair shares its first kEqualHead lines. WriteLongFile copies its lines numbered
 * below kEqualHead, in UTF-8, to a second file.
 */
#include "Fixtures.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <random>
#include <stdexcept>

namespace fixtures {
namespace {

// About 80 bytes in UTF-8, Japanese and ASCII mixed; unique by its number.
std::string Line(int number) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "%7d テキスト比較のための行です。The quick brown fox jumps %2d\n", number,
                  number % 97);
    return buffer;
}

std::ofstream OpenForWriting(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot write " + path);
    return file;
}

std::string ToShiftJis(const std::string& utf8) {
    iconv_t converter = iconv_open("SHIFT_JIS", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no converter from UTF-8 to Shift_JIS");
    std::string out(utf8.size(), '\0'); // Shift_JIS is never longer than UTF-8
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* to = out.data();
    size_t outLeft = out.size();
    // One call converts the whole text; inLeft and outLeft count the bytes still left, and the
    // unused tail of out is cut off below.
    const size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1))
        throw std::runtime_error(std::string("Shift_JIS conversion: ") + std::strerror(errno));
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

void WritePair(const std::string& left, const std::string& right, int lines, int hunks) {
    std::ofstream a = OpenForWriting(left);
    std::ofstream b = OpenForWriting(right);
    for (int i = 0; i < kEqualHead; ++i) {
        a << Line(i);
        b << Line(i);
    }
    std::mt19937 random(20240601);
    // For example, 1,000 lines after the head and 10 hunks give stretches of 100 lines, and each
    // edit falls 1 to 98 lines into its stretch, never on the stretch's first or last line.
    const int stretch = (lines - kEqualHead) / hunks;
    if (stretch < 4)
        throw std::invalid_argument("too many hunks for the lines");
    for (int hunk = 0; hunk < hunks; ++hunk) {
        const int first = kEqualHead + hunk * stretch;
        const int edited = first + std::uniform_int_distribution<int>(1, stretch - 2)(random);
        // The last hunk also takes the lines left over by the division.
        const int end = hunk + 1 == hunks ? lines : first + stretch;
        for (int i = first; i < end; ++i) {
            const std::string line = Line(i);
            a << line;
            if (i != edited) {
                b << line;
                continue;
            }
            // The kind of edit cycles with the hunk: a changed word, a removed line, then an added
            // line.
            switch (hunk % 3) {
            case 0:
                b << std::string(line).replace(line.find("brown"), 5, "black");
                break;
            case 1:
                break; // removed
            default:
                b << line << "追加された行 " << i << '\n';
                break;
            }
        }
    }
}

void WriteLongFile(const std::string& path, const std::string& head, std::int64_t bytes,
                   Encoding encoding) {
    std::ofstream file = OpenForWriting(path);
    std::ofstream headFile = OpenForWriting(head);
    std::int64_t written = 0;
    // Whole chunks of 10,000 lines are written, and size is counted after encoding, so the file
    // can exceed bytes by up to one chunk.
    for (int number = 0; written < bytes;) {
        std::string chunk;
        for (int i = 0; i < 10000; ++i, ++number) {
            chunk += Line(number);
            if (number < kEqualHead)
                headFile << Line(number);
        }
        if (encoding == Encoding::ShiftJis)
            chunk = ToShiftJis(chunk);
        file << chunk;
        written += static_cast<std::int64_t>(chunk.size());
    }
}

void WriteSingleLine(const std::string& path, const std::string& other, std::int64_t bytes) {
    std::ofstream file = OpenForWriting(path);
    const std::string piece = "テキスト比較のための一行です。The quick brown fox jumps over it. ";
    std::string chunk;
    while (std::int64_t(chunk.size()) < std::min<std::int64_t>(bytes, 1 << 20))
        chunk += piece;
    // The file is written in whole chunks of at least min(bytes, 1 MiB) with no newline, so it can
    // overshoot bytes by up to one chunk.
    for (std::int64_t written = 0; written < bytes; written += chunk.size())
        file << chunk;
    OpenForWriting(other) << "短い一行";
}

} // namespace fixtures
