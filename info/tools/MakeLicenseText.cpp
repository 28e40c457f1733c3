// Build-time generator: turns the Debian copy of the GNU LGPL 2.1 into a C++
// source holding the text as the credits window shows it.
//
//   paravue_make_license_text <LGPL-2.1> <output.cpp>
//
// The credits window shows the licence as it was published in 1999: every
// line starts at the left margin, page breaks are empty lines and the
// Foundation's old postal address stands where Debian now has the new one.
// The result is checked against the known size of that text, so a changed
// input file stops the build instead of showing a different licence.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kExpectedLines = 502;
constexpr std::size_t kExpectedCharacters = 25988; // lines joined by one CR each

const std::string kNewAddress = "51 Franklin Street, Fifth Floor, Boston, MA  02110-1301  USA";
const std::string kOldAddress = "59 Temple Place, Suite 330, Boston, MA  02111-1307  USA";
constexpr int kAddressPlaces = 2;

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "paravue_make_license_text: " << message << '\n';
    std::exit(1);
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path + " (it comes with Debian's base-files package)");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Leading blanks, tabs and form feeds go, so a page-break line becomes empty.
std::string withoutLeadingWhiteSpace(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\f");
    return first == std::string::npos ? std::string() : line.substr(first);
}

std::string cppLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
                fail("unexpected character in the licence text");
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        fail("usage: paravue_make_license_text <LGPL-2.1> <output.cpp>");
    const std::string inputPath = argv[1];

    std::vector<std::string> lines = readLines(inputPath);
    int addressesReplaced = 0;
    std::size_t characters = 0;
    for (std::string& line : lines) {
        line = withoutLeadingWhiteSpace(line);
        if (const auto at = line.find(kNewAddress); at != std::string::npos) {
            line.replace(at, kNewAddress.size(), kOldAddress);
            ++addressesReplaced;
        }
        if (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            fail(inputPath + ": a line ends in white space");
        characters += line.size();
    }
    characters += lines.empty() ? 0 : lines.size() - 1;

    if (addressesReplaced != kAddressPlaces)
        fail(inputPath + ": expected the Foundation's address in " +
             std::to_string(kAddressPlaces) + " places, found " +
             std::to_string(addressesReplaced));
    if (lines.size() != kExpectedLines || characters != kExpectedCharacters)
        fail(inputPath + ": expected " + std::to_string(kExpectedLines) + " lines and " +
             std::to_string(kExpectedCharacters) + " characters, got " +
             std::to_string(lines.size()) + " lines and " + std::to_string(characters) +
             " characters; this is not the GNU LGPL 2.1 as Debian ships it");

    std::ostringstream source;
    source << "// Generated at build time from " << inputPath << "; do not edit.\n"
           << "#include \"LgplText.h\"\n\n"
           << "const char* LgplText()\n{\n    return\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        source << "        " << cppLiteral(i + 1 < lines.size() ? lines[i] + '\r' : lines[i])
               << '\n';
    source << "        ;\n}\n";

    const std::string outputPath = argv[2];
    std::ofstream out(outputPath, std::ios::binary);
    out << source.str();
    if (!out.flush())
        fail("cannot write " + outputPath);
    return 0;
}
