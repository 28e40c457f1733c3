// Compares two files line by line with the engine, as the comparison window
// does: read both files, split them into lines (views, no copies), compute the
// blocks. Prints the number of blocks and of changed lines, so that a script
// can time the whole process next to other tools.
//
//   bench_engine FILE_A FILE_B

#include "ZemloDiff.h"

#include <cstdio>
#include <stdexcept>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    in.seekg(0, std::ios::end);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0, std::ios::beg);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Lines end with LF; a final LF ends the last line rather than starting another.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench_engine FILE_A FILE_B\n";
        return 2;
    }
    try {
        const std::string textA = readFile(argv[1]);
        const std::string textB = readFile(argv[2]);
        const auto a = splitLines(textA);
        const auto b = splitLines(textB);
        const auto blocks = ZemloDiff::FindDifferences(a, b);
        long long changed = 0;
        for (const auto& block : blocks) {
            changed += block.DeletedCount() + block.AddedCount();
        }
        std::printf("blocks %zu changed %lld\n", blocks.size(), changed);
    } catch (const std::exception& e) {
        std::cerr << "bench_engine: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
