// Compares two files line by line with the engine, as the comparison window
// does: read both files, split them into lines (views, no copies), compute the
// blocks. Prints the number of blocks and of changed lines, so that a script
// can time the whole process next to other tools.
//
//   bench_engine FILE_A FILE_B

#include "ZemloDiff.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file, read with one system call per chunk into memory that is not
// cleared first.
class FileText {
public:
    explicit FileText(const char* path) {
        const int fd = ::open(path, O_RDONLY);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            throw std::runtime_error(std::string("cannot read ") + path);
        }
        data.reset(new char[static_cast<size_t>(info.st_size)]);
        while (size < static_cast<size_t>(info.st_size)) {
            const ssize_t got =
                ::read(fd, data.get() + size, static_cast<size_t>(info.st_size) - size);
            if (got <= 0) {
                break;
            }
            size += static_cast<size_t>(got);
        }
        ::close(fd);
    }

    std::string_view text() const { return {data.get(), size}; }

private:
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// Lines end with LF; a final LF ends the last line rather than starting another.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 32 + 16); // a guess, to spare most regrowth
    size_t start = 0;
    while (start < text.size()) {
        const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
        const size_t end = found != nullptr
                               ? static_cast<size_t>(static_cast<const char*>(found) - text.data())
                               : text.size();
        lines.emplace_back(text.data() + start, end - start);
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
        const FileText fileA(argv[1]);
        const FileText fileB(argv[2]);
        const auto a = splitLines(fileA.text());
        const auto b = splitLines(fileB.text());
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
