// What the programs carry beside their test: the icon file, read back image
// by image, and each program's Windows resource script with its version
// record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::stringstream s(list);
    for (std::string part; std::getline(s, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// ---------------------------------------------------------------------------
// The icon

unsigned u8(const std::string& d, std::size_t at) { return static_cast<unsigned char>(d.at(at)); }
unsigned u16(const std::string& d, std::size_t at) { return u8(d, at) | u8(d, at + 1) << 8; }
std::uint32_t u32(const std::string& d, std::size_t at) {
    return u16(d, at) | u16(d, at + 2) << 16;
}

struct Rgb {
    unsigned r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

const std::vector<Rgb> kStandard16 = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
const std::vector<Rgb> kBlackAndWhite = {{0, 0, 0}, {255, 255, 255}};

// One image of an icon file, decoded: its palette, the palette index of every
// pixel and its mask (true: transparent), top row first.
struct IconImage {
    int size = 0, bits = 0;
    std::vector<Rgb> palette;
    std::vector<std::vector<unsigned>> pixels;
    std::vector<std::vector<bool>> transparent;
};

std::vector<std::vector<unsigned>> unpack(const std::string& d, std::size_t at, int size,
                                          int bits) {
    const std::size_t stride = ((static_cast<std::size_t>(size) * bits + 31) / 32) * 4;
    std::vector<std::vector<unsigned>> rows(size);
    for (int y = 0; y < size; ++y) {
        const std::size_t row = at + stride * static_cast<std::size_t>(size - 1 - y);  // bottom-up
        for (int x = 0; x < size; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            const unsigned byte = u8(d, row + bit / 8);
            rows[y].push_back((byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1));
        }
    }
    return rows;
}

std::vector<IconImage> readIcon(const std::string& d) {
    std::vector<IconImage> images;
    EXPECT_EQ(u16(d, 0), 0u);
    EXPECT_EQ(u16(d, 2), 1u) << "an icon, not a cursor";
    const unsigned count = u16(d, 4);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        IconImage image;
        image.size = static_cast<int>(u8(d, entry) == 0 ? 256 : u8(d, entry));
        EXPECT_EQ(u8(d, entry + 1), u8(d, entry)) << "square";
        image.bits = static_cast<int>(u16(d, entry + 6));
        const std::uint32_t length = u32(d, entry + 8), offset = u32(d, entry + 12);
        EXPECT_LE(std::size_t{offset} + length, d.size()) << "image " << i;
        EXPECT_EQ(u8(d, entry + 2), image.bits < 8 ? 1u << image.bits : 0u) << "colour count";

        // The image: a bitmap header, the palette, the colours, the mask.
        EXPECT_EQ(u32(d, offset), 40u) << "bitmap header";
        EXPECT_EQ(static_cast<int>(u32(d, offset + 4)), image.size);
        EXPECT_EQ(static_cast<int>(u32(d, offset + 8)), 2 * image.size) << "colours and mask";
        EXPECT_EQ(static_cast<int>(u16(d, offset + 14)), image.bits);
        EXPECT_EQ(u32(d, offset + 16), 0u) << "not compressed";
        const unsigned colours = u32(d, offset + 32) != 0 ? u32(d, offset + 32) : 1u << image.bits;
        std::size_t at = offset + 40;
        for (unsigned c = 0; c < colours; ++c, at += 4) {
            image.palette.push_back({u8(d, at + 2), u8(d, at + 1), u8(d, at)});
        }
        image.pixels = unpack(d, at, image.size, image.bits);
        const std::size_t xorBytes =
            ((static_cast<std::size_t>(image.size) * image.bits + 31) / 32) * 4 * image.size;
        for (const auto& row : unpack(d, at + xorBytes, image.size, 1)) {
            image.transparent.emplace_back(row.begin(), row.end());
        }
        const std::size_t andBytes = ((static_cast<std::size_t>(image.size) + 31) / 32) * 4 *
                                     static_cast<std::size_t>(image.size);
        EXPECT_EQ(at + xorBytes + andBytes, std::size_t{offset} + length) << "image " << i;
        images.push_back(std::move(image));
    }
    return images;
}

TEST(Icon, ThreeImagesOfOnePictureWithTheirPalettesAndMasks) {
    const std::vector<IconImage> images = readIcon(readFile(KVOD_ICON_FILE));
    ASSERT_EQ(images.size(), 3u);
    struct Row {
        int size, bits;
        const std::vector<Rgb>& palette;
    };
    const Row rows[] = {{32, 1, kBlackAndWhite}, {32, 4, kStandard16}, {16, 4, kStandard16}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IconImage& image = images[i];
        EXPECT_EQ(image.size, rows[i].size);
        EXPECT_EQ(image.bits, rows[i].bits);
        EXPECT_EQ(image.palette, rows[i].palette);
        int opaque = 0;
        for (int y = 0; y < image.size; ++y) {
            for (int x = 0; x < image.size; ++x) {
                if (!image.transparent[y][x]) {
                    ++opaque;
                } else {
                    // Under the mask the colours are black, so nothing shows through.
                    EXPECT_EQ(image.pixels[y][x], 0u) << x << ", " << y;
                }
            }
        }
        // The picture stands inside its frame: the corners show what lies behind.
        for (auto [x, y] : {std::pair{0, 0},
                            {image.size - 1, 0},
                            {0, image.size - 1},
                            {image.size - 1, image.size - 1}}) {
            EXPECT_TRUE(image.transparent[y][x]) << "corner " << x << ", " << y;
        }
        EXPECT_GT(opaque, image.size * image.size / 2);
    }
    // The two 32 x 32 images show one picture: the same outline, white where
    // the window is white, and a cyan caption bar only where there is colour.
    EXPECT_EQ(images[0].transparent, images[1].transparent);
    const unsigned white = 15, cyan = 14;
    int bar = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (images[1].pixels[y][x] == white) {
                EXPECT_EQ(images[0].pixels[y][x], 1u);
            }
            if (images[1].pixels[y][x] == cyan) {
                ++bar;
                EXPECT_EQ(images[0].pixels[y][x], 0u) << "black in two colours";
            }
        }
    }
    EXPECT_GT(bar, 30) << "a caption bar";
}

// ---------------------------------------------------------------------------
// The version record, as each program's resource script holds it

struct Script {
    std::string program;
    std::string text;
    std::vector<std::pair<std::string, std::string>> strings;  // StringFileInfo, in order
    std::map<std::string, std::string> fixed;                  // FILEVERSION and the like
    std::vector<std::string> values;                           // every VALUE line
};

Script readScript(const std::string& path) {
    Script s;
    const std::string file = path.substr(path.find_last_of('/') + 1);
    s.program = file.substr(0, file.size() - 3);  // less ".rc"
    s.text = readFile(path);
    const std::regex value(R"re(^\s*VALUE\s+"([^"]*)",\s*(.*?)\s*$)re");
    const std::regex fixed(
        R"re(^(FILEVERSION|PRODUCTVERSION|FILEFLAGSMASK|FILEFLAGS|FILEOS|FILETYPE|FILESUBTYPE)\s+(\S+))re");
    std::istringstream lines(s.text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, value)) {
            s.values.push_back(m[1]);
            const std::string v = m[2];
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
                s.strings.emplace_back(m[1], v.substr(1, v.size() - 2));
            } else {
                s.fixed[m[1]] = v;
            }
        } else if (std::regex_search(line, m, fixed)) {
            s.fixed[m[1]] = m[2];
        }
    }
    return s;
}

int occurrences(const std::vector<std::pair<std::string, std::string>>& strings,
                const std::string& word) {
    int n = 0;
    for (const auto& [key, value] : strings) {
        for (std::size_t at = value.find(word); at != std::string::npos;
             at = value.find(word, at + 1)) {
            ++n;
        }
    }
    return n;
}

TEST(VersionRecord, NamesEachProgramThreeTimesAndTheSchoolOnceWithNothingElse) {
    const std::vector<std::string> paths = split(KVOD_RESOURCE_SCRIPTS, '|');
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Script s = readScript(path);
        SCOPED_TRACE(s.program);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"CompanyName", "Велтарис"}, {"ProductName", s.program},
            {"InternalName", s.program}, {"OriginalFilename", s.program + ".exe"},
            {"FileVersion", "1.00"},     {"ProductVersion", "1.00"},
        };
        EXPECT_EQ(s.strings, expected);
        EXPECT_EQ(occurrences(s.strings, s.program), 3);
        EXPECT_EQ(occurrences(s.strings, "Велтарис"), 1);
        EXPECT_EQ(s.values.size(), expected.size() + 1) << "the strings and the translation";
        EXPECT_EQ(s.fixed.at("Translation"), "0x0409, 1200");
        EXPECT_NE(s.text.find("BLOCK \"040904B0\""), std::string::npos);
        EXPECT_EQ(s.fixed.at("FILEVERSION"), "1,0,0,0");
        EXPECT_EQ(s.fixed.at("PRODUCTVERSION"), "1,0,0,0");
        EXPECT_EQ(s.fixed.at("FILEFLAGS"), "0x0") << "no flags";
        EXPECT_EQ(s.fixed.at("FILEOS"), "0x4") << "32-bit Windows";
        EXPECT_EQ(s.fixed.at("FILETYPE"), "0x1") << "an application";
        EXPECT_NE(s.text.find("1 ICON \""), std::string::npos);
        EXPECT_NE(s.text.find("kvod.ico\""), std::string::npos);
    }
}

}  // namespace
