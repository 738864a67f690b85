#include "TestDefinition.h"

#include <set>
#include <string>
#include <tuple>

namespace kvod {

std::size_t codePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

namespace {

[[noreturn]] void fail(const std::string& what) { throw InvalidDefinition(what); }

bool blankOnly(const char* text) {
    if (text == nullptr) return true;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ' ') return false;
    }
    return true;
}

void requireControls(const ScreenLayout& layout, std::string_view expectedName,
                     std::initializer_list<std::string_view> names) {
    if (layout.name != expectedName) {
        fail("layout " + layout.name + " stands where " + std::string(expectedName) + " belongs");
    }
    for (std::string_view n : names) {
        if (layout.find(n) == nullptr) fail(layout.name + " lacks " + std::string(n));
    }
    std::set<std::string> seen;
    for (const Control& c : layout.controls) {
        if (!seen.insert(c.name).second) fail(layout.name + " holds " + c.name + " twice");
    }
    for (const std::string& n : layout.focusOrder) {
        if (layout.find(n) == nullptr) fail(layout.name + " focus order names unknown " + n);
    }
}

void validateBank(const TestDefinition& d) {
    const std::size_t n = d.bank.size();
    if (n == 0 || n > kMaxBankSize) fail("bank size " + std::to_string(n) + " out of range");
    std::set<std::tuple<std::string, std::string, std::string, std::string>> entries;
    for (std::size_t i = 0; i < n; ++i) {
        const BankEntry& e = d.bank[i];
        const std::string at = "entry " + std::to_string(i);
        for (const char* t : {e.question, e.correct, e.wrong1, e.wrong2}) {
            if (blankOnly(t)) fail(at + " has an empty or blank text");
        }
        const std::string c = e.correct, w1 = e.wrong1, w2 = e.wrong2;
        if (c == w1 || c == w2 || w1 == w2) fail(at + " repeats an answer");
        if (!entries.emplace(e.question, c, w1, w2).second) fail(at + " occurs twice");
    }
}

void validateBlocks(const TestDefinition& d) {
    int expectedFirst = 0;
    for (int k = 0; k < kBlockCount; ++k) {
        const Block& b = d.blocks[static_cast<std::size_t>(k)];
        const std::string at = "block " + std::to_string(k + 1);
        if (b.first != expectedFirst) fail(at + " does not start right after the block before");
        if (b.size() < 1) fail(at + " is empty");
        expectedFirst = b.last + 1;
    }
    if (expectedFirst != static_cast<int>(d.bank.size())) {
        fail("the blocks do not end at the bank's last entry");
    }
}

void validateOptions(const ScreenLayout& question) {
    // The placement of the options reads these tops back and compares them exactly.
    const int tops[] = {2520, 3960, 5280};
    const char* names[] = {"Option1", "Option2", "Option3"};
    for (int i = 0; i < 3; ++i) {
        const Control& o = question.control(names[i]);
        if (o.kind != ControlKind::OptionButton)
            fail(std::string(names[i]) + " is no option button");
        if (o.top != tops[i]) fail(std::string(names[i]) + " is not at its slot");
        if (o.effectiveForeColour() != Colour::rgb(128, 0, 0)) {
            fail(std::string(names[i]) + " lacks the options' text colour");
        }
    }
}

}  // namespace

void validate(const TestDefinition& d) {
    if (d.programName.empty()) fail("no program name");
    if (d.aboutYear < 1000 || d.aboutYear > 9999) fail("the About year needs four digits");
    requireControls(d.start, "Form1", {"Command2", "Timer1", "Label4"});
    requireControls(d.signIn, "Form4", {"Text1", "Text2", "Text3", "Command1"});
    requireControls(d.question, "Form2",
                    {"Command2", "Text1", "Text2", "Text4", "Timer1", "Option1", "Option2",
                     "Option3", "Label33", "Label1", "Label2"});
    requireControls(
        d.result, "Form3",
        {"Command1", "Command2", "Timer1", "Label7", "Label8", "Label9", "Label10", "Label11"});
    validateOptions(d.question);
    validateBank(d);
    validateBlocks(d);
}

}  // namespace kvod
