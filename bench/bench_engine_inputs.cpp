// Writes the generated input pairs of the engine benchmark into a folder:
//   distinct20k.a/.b    20,000 distinct lines, about 1% of them edited
//   distinct200k.a/.b   200,000 distinct lines, 2,000 scattered edits
//   blanks200k.a/.b     200,000 lines, about 20% empty or "}", 2,000 scattered edits
//   moved200k.a/.b      as blanks200k, and a block of 10,000 lines moved far down
//   letters20k.a/.b     20,000 lines of four one-letter texts, 2,000 edits: every
//                       line has thousands of equal lines on the other side
// An edit replaces, inserts or deletes one line. Seeded: every run writes the
// same files.
//
//   bench_engine_inputs FOLDER

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class Generator {
public:
    explicit Generator(uint32_t seed) : rng(seed) {}

    // A line of code-like text that no other call returns.
    std::string distinctLine() {
        static const char* const words[] = {"value",  "count",  "index", "buffer", "result",
                                            "offset", "length", "item",  "node",   "state"};
        const auto& w = words[pick(0, 9)];
        return "    " + std::string(w) + "_" + std::to_string(serial++) + " = compute(" +
               std::to_string(pick(0, 9999)) + ", " + w + ");";
    }

    // About a fifth of the lines empty or a closing brace.
    std::string sourceLine() {
        const int k = pick(0, 9);
        return k == 0 ? "" : k == 1 ? "}" : distinctLine();
    }

    std::string letterLine() { return std::string(1, static_cast<char>('a' + pick(0, 3))); }

    enum Kind { distinct, withBlanks, letters };

    std::string line(Kind kind) {
        return kind == distinct ? distinctLine() : kind == withBlanks ? sourceLine() : letterLine();
    }

    Lines lines(int count, Kind kind) {
        Lines out;
        for (int i = 0; i < count; ++i) {
            out.push_back(line(kind));
        }
        return out;
    }

    // Edits at distinct places spread over the whole text.
    Lines edited(Lines lines, int edits, Kind kind) {
        std::vector<size_t> places;
        for (int e = 0; e < edits; ++e) {
            places.push_back(static_cast<size_t>(pick(0, static_cast<int>(lines.size()) - 1)));
        }
        std::sort(places.rbegin(), places.rend());
        for (size_t at : places) {
            switch (pick(0, 2)) {
            case 0:
                lines[at] = line(kind);
                break;
            case 1:
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line(kind));
                break;
            default:
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        return lines;
    }

private:
    std::mt19937 rng;
    long serial = 0;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

void write(const std::string& path, const Lines& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines) {
        out << line << '\n';
    }
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// `moved` lines from the first tenth of b go to its last tenth.
void writePair(const std::string& folder, const std::string& name, int count, int edits,
               Generator::Kind kind, int moved, uint32_t seed) {
    Generator generator(seed);
    const Lines a = generator.lines(count, kind);
    Lines b = generator.edited(a, edits, kind);
    const auto from = static_cast<std::ptrdiff_t>(b.size() / 10);
    const auto to = static_cast<std::ptrdiff_t>(b.size() * 9 / 10);
    std::rotate(b.begin() + from, b.begin() + from + moved, b.begin() + to);
    write(folder + "/" + name + ".a", a);
    write(folder + "/" + name + ".b", b);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_engine_inputs FOLDER\n";
        return 2;
    }
    try {
        writePair(argv[1], "distinct20k", 20000, 200, Generator::distinct, 0, 20);
        writePair(argv[1], "distinct200k", 200000, 2000, Generator::distinct, 0, 200);
        writePair(argv[1], "blanks200k", 200000, 2000, Generator::withBlanks, 0, 2020);
        writePair(argv[1], "moved200k", 200000, 2000, Generator::withBlanks, 10000, 2021);
        writePair(argv[1], "letters20k", 20000, 2000, Generator::letters, 0, 4);
    } catch (const std::exception& e) {
        std::cerr << "bench_engine_inputs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
