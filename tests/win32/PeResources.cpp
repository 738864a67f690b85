#include "PeResources.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kvod::pe {

namespace {

constexpr std::uint32_t kIcon = 3;
constexpr std::uint32_t kGroupIcon = 14;
constexpr std::uint32_t kVersion = 16;

struct Bytes {
    std::vector<unsigned char> data;
    bool has(std::size_t at, std::size_t n) const {
        return at <= data.size() && n <= data.size() - at;
    }
    std::uint32_t u32(std::size_t at) const {
        if (!has(at, 4)) return 0;
        return data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
               static_cast<std::uint32_t>(data[at + 3]) << 24;
    }
    std::uint16_t u16(std::size_t at) const {
        if (!has(at, 2)) return 0;
        return static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
    }
};

std::string utf8(const Bytes& b, std::size_t at, std::size_t end, std::size_t* next) {
    std::string out;
    std::size_t i = at;
    for (; i + 1 < end; i += 2) {
        std::uint32_t c = b.u16(i);
        if (c == 0) {
            i += 2;
            break;
        }
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < end) {
            c = 0x10000 + ((c - 0xD800) << 10) + (b.u16(i + 2) - 0xDC00);
            i += 2;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (next != nullptr) *next = i;
    return out;
}

std::size_t align4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// One block of the version record: wLength, wValueLength, wType, szKey, then
// its value and its children, each aligned to four bytes.
struct Block {
    std::size_t start = 0, end = 0, value = 0, valueLength = 0, children = 0;
    bool text = false;
    std::string key;
};

Block block(const Bytes& b, std::size_t at) {
    Block k;
    k.start = at;
    k.end = at + b.u16(at);
    k.valueLength = b.u16(at + 2);
    k.text = b.u16(at + 4) == 1;
    std::size_t next = 0;
    k.key = utf8(b, at + 6, k.end, &next);
    k.value = align4(next);
    const std::size_t valueBytes = k.text ? k.valueLength * 2 : k.valueLength;
    k.children = align4(k.value + valueBytes);
    return k;
}

struct Section {
    std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
};

struct Image {
    Bytes bytes;
    std::vector<Section> sections;
    std::size_t offsetOf(std::uint32_t rva) const {
        for (const Section& s : sections) {
            const std::uint32_t size = std::max(s.virtualSize, s.rawSize);
            if (rva >= s.virtualAddress && rva < s.virtualAddress + size) {
                return rva - s.virtualAddress + s.rawOffset;
            }
        }
        return static_cast<std::size_t>(-1);
    }
};

struct Entry {
    std::uint32_t type, name;
    std::size_t offset;  // of the data in the file
    std::uint32_t size;
};

// Walks type, name and language levels; entries named by string are left out.
void walk(const Image& image, std::size_t root, std::size_t dir, int level, std::uint32_t type,
          std::uint32_t name, std::vector<Entry>& out) {
    const Bytes& b = image.bytes;
    const std::size_t count = b.u16(dir + 12) + b.u16(dir + 14);
    for (std::size_t i = 0; i < count && i < 4096; ++i) {
        const std::size_t at = dir + 16 + i * 8;
        const std::uint32_t id = b.u32(at);
        const std::uint32_t target = b.u32(at + 4);
        const bool named = (id & 0x80000000u) != 0;
        const std::uint32_t t = level == 0 ? id : type;
        const std::uint32_t n = level == 1 ? (named ? 0xFFFFFFFFu : id) : name;
        if (target & 0x80000000u) {
            if (level < 2) walk(image, root, root + (target & 0x7FFFFFFFu), level + 1, t, n, out);
        } else {
            const std::size_t data = root + target;
            out.push_back(Entry{t, n, image.offsetOf(b.u32(data)), b.u32(data + 4)});
        }
    }
}

void readVersion(const Bytes& b, std::size_t at, std::uint32_t size, Resources& r) {
    const Block root = block(b, at);
    if (root.key != "VS_VERSION_INFO" || root.end > at + size) return;
    r.hasVersion = true;
    VersionRecord& v = r.version;
    const std::size_t f = root.value;
    if (root.valueLength >= 52 && b.u32(f) == 0xFEEF04BDu) {
        const std::uint32_t words[4] = {b.u32(f + 8), b.u32(f + 12), b.u32(f + 16), b.u32(f + 20)};
        for (int i = 0; i < 2; ++i) {
            v.fileVersion[2 * i] = static_cast<std::uint16_t>(words[i] >> 16);
            v.fileVersion[2 * i + 1] = static_cast<std::uint16_t>(words[i] & 0xFFFFu);
            v.productVersion[2 * i] = static_cast<std::uint16_t>(words[2 + i] >> 16);
            v.productVersion[2 * i + 1] = static_cast<std::uint16_t>(words[2 + i] & 0xFFFFu);
        }
        v.fileFlags = b.u32(f + 28) & b.u32(f + 24);
        v.fileOs = b.u32(f + 32);
        v.fileType = b.u32(f + 36);
    }
    for (std::size_t c = root.children; c + 6 < root.end;) {
        const Block child = block(b, c);
        if (child.end <= c) break;
        if (child.key == "StringFileInfo") {
            for (std::size_t t = child.children; t + 6 < child.end;) {
                const Block table = block(b, t);
                if (table.end <= t) break;
                if (v.language.empty()) v.language = table.key;
                for (std::size_t s = table.children; s + 6 < table.end;) {
                    const Block str = block(b, s);
                    if (str.end <= s) break;
                    v.strings[str.key] = utf8(b, str.value, str.end, nullptr);
                    s = align4(str.end);
                }
                t = align4(table.end);
            }
        } else if (child.key == "VarFileInfo") {
            for (std::size_t t = child.children; t + 6 < child.end;) {
                const Block var = block(b, t);
                if (var.end <= t) break;
                for (std::size_t k = 0; k + 4 <= var.valueLength; k += 4) {
                    v.translations.push_back(b.u32(var.value + k));
                }
                t = align4(var.end);
            }
        }
        c = align4(child.end);
    }
}

}  // namespace

Resources read(const std::string& path) {
    Resources r;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        r.error = "cannot open " + path;
        return r;
    }
    Image image;
    image.bytes.data.assign(std::istreambuf_iterator<char>(file), {});
    const Bytes& b = image.bytes;
    if (!b.has(0, 64) || b.u16(0) != 0x5A4D) {
        r.error = "not an MZ file";
        return r;
    }
    const std::size_t pe = b.u32(60);
    if (b.u32(pe) != 0x00004550u) {
        r.error = "no PE header";
        return r;
    }
    const std::size_t sections = b.u16(pe + 6);
    const std::size_t optional = pe + 24;
    const std::uint16_t magic = b.u16(optional);
    r.is32Bit = magic == 0x10B && b.u16(pe + 4) == 0x14C;
    r.windowsApplication = b.u16(optional + 68) == 2;
    const std::size_t directories = optional + (magic == 0x10B ? 96 : 112);
    const std::uint32_t resourceRva = b.u32(directories + 2 * 8);
    const std::size_t table = optional + b.u16(pe + 20);
    for (std::size_t i = 0; i < sections; ++i) {
        const std::size_t s = table + i * 40;
        image.sections.push_back(
            Section{b.u32(s + 12), b.u32(s + 8), b.u32(s + 20), b.u32(s + 16)});
    }
    r.valid = true;
    if (resourceRva == 0) return r;
    const std::size_t root = image.offsetOf(resourceRva);
    if (!b.has(root, 16)) return r;
    std::vector<Entry> entries;
    walk(image, root, root, 0, 0, 0, entries);

    std::map<std::uint32_t, Entry> icons;
    for (const Entry& e : entries) {
        if (!b.has(e.offset, e.size)) continue;
        if (e.type == kVersion && !r.hasVersion) readVersion(b, e.offset, e.size, r);
        if (e.type == kIcon) icons.emplace(e.name, e);
    }
    for (const Entry& e : entries) {
        if (e.type != kGroupIcon || !b.has(e.offset, e.size)) continue;
        if (r.iconGroups++ > 0) continue;
        const std::size_t count = b.u16(e.offset + 4);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = e.offset + 6 + i * 14;
            if (!b.has(at, 14)) break;
            IconImage icon;
            icon.width = b.data[at] == 0 ? 256 : b.data[at];
            icon.height = b.data[at + 1] == 0 ? 256 : b.data[at + 1];
            icon.bitCount = b.u16(at + 6);
            icon.groupSize = b.u32(at + 8);
            const auto found = icons.find(b.u16(at + 12));
            if (found != icons.end()) {
                const Entry& image = found->second;
                icon.found = true;
                icon.size = image.size;
                static const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G'};
                if (image.size >= 24 && std::memcmp(&b.data[image.offset], pngSignature, 4) == 0) {
                    icon.png = true;
                    auto be32 = [&](std::size_t o) {
                        return static_cast<int>(b.data[o] << 24 | b.data[o + 1] << 16 |
                                                b.data[o + 2] << 8 | b.data[o + 3]);
                    };
                    icon.imageWidth = be32(image.offset + 16);
                    icon.imageHeight = be32(image.offset + 20);
                } else if (image.size >= 40) {
                    // A bitmap's height counts the mask below the colours.
                    icon.imageWidth = static_cast<int>(b.u32(image.offset + 4));
                    icon.imageHeight = static_cast<int>(b.u32(image.offset + 8)) / 2;
                }
            }
            r.icons.push_back(icon);
        }
    }
    return r;
}

}  // namespace kvod::pe
