// Reads the resources of a Windows program from its file: the version record
// and the icon group with its images. Plain file parsing, no system calls, so
// it checks a program without loading it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvod::pe {

struct VersionRecord {
    std::uint16_t fileVersion[4] = {};
    std::uint16_t productVersion[4] = {};
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::string language;                        // the string table's key, e.g. "041904E3"
    std::map<std::string, std::string> strings;  // UTF-8
    std::vector<std::uint32_t> translations;     // language | code page << 16
};

struct IconImage {
    int width = 0;  // as the group states it; 256 is stored as 0
    int height = 0;
    int bitCount = 0;
    std::uint32_t groupSize = 0;  // the size the group states
    bool found = false;           // an icon resource with its id exists
    std::uint32_t size = 0;       // of that resource
    int imageWidth = 0;           // as the image itself says
    int imageHeight = 0;
    bool png = false;
};

struct Resources {
    bool valid = false;
    std::string error;
    bool is32Bit = false;
    bool windowsApplication = false;  // the GUI subsystem, not a console one
    bool hasVersion = false;
    VersionRecord version;
    int iconGroups = 0;
    std::vector<IconImage> icons;  // of the first group
};

Resources read(const std::string& path);

}  // namespace kvod::pe
