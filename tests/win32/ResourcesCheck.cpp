// Checks the resources of one Windows program as its file holds them: a
// 32-bit Windows application, a version record whose string table matches its
// translation and names the file, and one icon group of three images that
// are what the group says. With a file of expected values (lines
// "Field=Value", "FileVersion#=a.b.c.d", "Icon=WxHxBits"), every field is
// compared as well.
//
//   resources_check PROGRAM.exe [EXPECTED]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "PeResources.h"

namespace {

int faults = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    ++faults;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
}

std::string dotted(const std::uint16_t (&v)[4]) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

std::string hex8(std::uint32_t translation) {
    char s[9];
    std::snprintf(s, sizeof s, "%04X%04X", translation & 0xFFFFu, translation >> 16);
    return s;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: resources_check PROGRAM.exe [EXPECTED]\n");
        return 2;
    }
    const std::string path = argv[1];
    const kvod::pe::Resources r = kvod::pe::read(path);
    if (!r.valid) {
        std::fprintf(stderr, "FAIL: %s: %s\n", path.c_str(), r.error.c_str());
        return 1;
    }
    check(r.is32Bit, "not a 32-bit x86 program");
    check(r.windowsApplication, "not a Windows application (a console program?)");

    check(r.hasVersion, "no version record");
    const kvod::pe::VersionRecord& v = r.version;
    for (const char* field : {"CompanyName", "FileVersion", "InternalName", "OriginalFilename",
                              "ProductName", "ProductVersion"}) {
        const auto found = v.strings.find(field);
        check(found != v.strings.end() && !found->second.empty(),
              std::string("the version record has no ") + field);
    }
    const auto original = v.strings.find("OriginalFilename");
    if (original != v.strings.end()) {
        check(original->second == baseName(path),
              "OriginalFilename is \"" + original->second + "\", the file is " + baseName(path));
    }
    check(!v.translations.empty(), "the version record has no translation");
    if (!v.translations.empty()) {
        check(hex8(v.translations.front()) == v.language, "the string table " + v.language +
                                                              " is not the translation " +
                                                              hex8(v.translations.front()));
    }

    check(r.iconGroups == 1, "icon groups: " + std::to_string(r.iconGroups) + ", expected 1");
    check(r.icons.size() == 3, "icon images: " + std::to_string(r.icons.size()) + ", expected 3");
    std::vector<std::string> icons;
    for (const kvod::pe::IconImage& i : r.icons) {
        const std::string name = std::to_string(i.width) + "x" + std::to_string(i.height) + "x" +
                                 std::to_string(i.bitCount);
        icons.push_back(name);
        check(i.found, "icon " + name + ": no image resource");
        check(i.size == i.groupSize, "icon " + name + ": the group's size is not the image's");
        check(i.imageWidth == i.width && i.imageHeight == i.height,
              "icon " + name + ": the image is " + std::to_string(i.imageWidth) + "x" +
                  std::to_string(i.imageHeight));
    }

    if (argc == 3) {
        std::ifstream expected(argv[2]);
        check(static_cast<bool>(expected), std::string("cannot read ") + argv[2]);
        std::vector<std::string> wantedIcons;
        std::vector<std::string> wantedKeys;
        std::string line;
        while (std::getline(expected, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto eq = line.find('=');
            if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq);
            const std::string value = line.substr(eq + 1);
            if (key == "FileVersion#") {
                check(dotted(v.fileVersion) == value,
                      "fixed file version " + dotted(v.fileVersion));
            } else if (key == "ProductVersion#") {
                check(dotted(v.productVersion) == value,
                      "fixed product version " + dotted(v.productVersion));
            } else if (key == "Icon") {
                wantedIcons.push_back(value);
            } else if (key == "Language") {
                check(v.language == value, "the string table is " + v.language);
            } else {
                wantedKeys.push_back(key);
                const auto found = v.strings.find(key);
                check(found != v.strings.end() && found->second == value,
                      key + " is \"" + (found != v.strings.end() ? found->second : "(none)") +
                          "\", expected \"" + value + "\"");
            }
        }
        if (!wantedIcons.empty()) check(icons == wantedIcons, "the icon images differ");
        // The record holds the listed strings and nothing else.
        for (const auto& [key, value] : v.strings) {
            check(std::find(wantedKeys.begin(), wantedKeys.end(), key) != wantedKeys.end(),
                  "the record holds " + key + " = \"" + value + "\", which it should not");
        }
    }

    std::printf("%s: version %s, %zu strings, %zu icon images\n", baseName(path).c_str(),
                dotted(v.fileVersion).c_str(), v.strings.size(), r.icons.size());
    for (const auto& [key, value] : v.strings)
        std::printf("  %s = %s\n", key.c_str(), value.c_str());
    return faults == 0 ? 0 : 1;
}
