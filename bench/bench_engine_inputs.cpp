// Writes the generated input pairs of the engine benchmark into a folder:
//   distinct20k.a/.b    20,000 distinct lines, about 1% of them edited
//   distinct200k.a/.b   200,000 distinct lines, 2,000 scattered edits
//   blanks200k.a/.b     200,000 lines, about 20% empty or "}", 2,000 scattered edits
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
        static const char* const words[] = {"value", "count", "index", "buffer", "result",
                                            "offset", "length", "item", "node", "state"};
        const auto& w = words[pick(0, 9)];
        return "    " + std::string(w) + "_" + std::to_string(serial++) + " = compute(" +
               std::to_string(pick(0, 9999)) + ", " + w + ");";
    }

    // About a fifth of the lines empty or a closing brace.
    std::string sourceLine() {
        const int k = pick(0, 9);
        return k == 0 ? "" : k == 1 ? "}" : distinctLine();
    }

    Lines lines(int count, bool withBlanks) {
        Lines out;
        for (int i = 0; i < count; ++i) {
            out.push_back(withBlanks ? sourceLine() : distinctLine());
        }
        return out;
    }

    // Edits at distinct places spread over the whole text.
    Lines edited(Lines lines, int edits, bool withBlanks) {
        std::vector<size_t> places;
        for (int e = 0; e < edits; ++e) {
            places.push_back(static_cast<size_t>(pick(0, static_cast<int>(lines.size()) - 1)));
        }
        std::sort(places.rbegin(), places.rend());
        for (size_t at : places) {
            switch (pick(0, 2)) {
            case 0:
                lines[at] = withBlanks ? sourceLine() : distinctLine();
                break;
            case 1:
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                             withBlanks ? sourceLine() : distinctLine());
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

void writePair(const std::string& folder, const std::string& name, int count, int edits,
               bool withBlanks, uint32_t seed) {
    Generator generator(seed);
    const Lines a = generator.lines(count, withBlanks);
    write(folder + "/" + name + ".a", a);
    write(folder + "/" + name + ".b", generator.edited(a, edits, withBlanks));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_engine_inputs FOLDER\n";
        return 2;
    }
    try {
        writePair(argv[1], "distinct20k", 20000, 200, false, 20);
        writePair(argv[1], "distinct200k", 200000, 2000, false, 200);
        writePair(argv[1], "blanks200k", 200000, 2000, true, 2020);
    } catch (const std::exception& e) {
        std::cerr << "bench_engine_inputs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
