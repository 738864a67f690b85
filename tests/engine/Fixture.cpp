#include "Fixture.h"

#include <deque>

namespace kvod::fixture {

namespace {

Control make(std::string name, ControlKind kind, int top = 0, std::string text = {}) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.top = top;
    c.width = 600;
    c.height = 300;
    c.text = std::move(text);
    return c;
}

Control timer(int ms) {
    Control c = make("Timer1", ControlKind::Timer);
    c.intervalMs = ms;
    return c;
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

ScreenLayout questionLayout(bool pictureFirst) {
    ScreenLayout l;
    l.name = "Form2";
    l.caption = "Form2";
    if (pictureFirst) l.controls.push_back(make("Picture1", ControlKind::PictureBox));
    l.controls.push_back(make("Command2", ControlKind::PushButton, 6480, "Записать ответ"));
    Control timeUp = make("Text4", ControlKind::TextBox, 6600, "Время вышло!");
    timeUp.visible = false;
    l.controls.push_back(timeUp);
    l.controls.push_back(make("Text3", ControlKind::TextBox, 6600, "Время"));
    l.controls.push_back(timer(500));
    Control line = make("Text2", ControlKind::TextBox, 6480, "Text2");
    line.visible = false;
    l.controls.push_back(line);
    const int tops[] = {2520, 3960, 5280};
    for (int i = 0; i < 3; ++i) {
        Control o = make("Option" + std::to_string(i + 1), ControlKind::OptionButton, tops[i]);
        o.foreColour = Colour::rgb(128, 0, 0);
        l.controls.push_back(o);
    }
    l.controls.push_back(make("Text1", ControlKind::TextBox, 120));
    Control praise = make("Label33", ControlKind::Label, 6480);
    praise.visible = false;
    l.controls.push_back(praise);
    // The time labels from "08-00" down; the last four are Label3, Label2, Label1, Label4.
    const int names[] = {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                         16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  3,  2,  1,  4};
    for (int k = 0; k < 32; ++k) {
        const int seconds = 480 - 15 * k;
        Control t = make("Label" + std::to_string(names[k]), ControlKind::Label, 6600,
                         twoDigits(seconds / 60) + "-" + twoDigits(seconds % 60));
        t.left = 9240;
        l.controls.push_back(t);
    }
    return l;
}

ScreenLayout screen(std::string name, std::vector<Control> controls, bool closeBox = true) {
    ScreenLayout l;
    l.name = std::move(name);
    l.caption = l.name;
    l.controls = std::move(controls);
    l.closeBox = closeBox;
    return l;
}

// Bank texts live as long as the test program.
std::span<const BankEntry> bankOf(int n) {
    static std::deque<std::string> texts;
    static std::deque<std::vector<BankEntry>> banks;
    std::vector<BankEntry> bank;
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        texts.push_back("q" + id);
        const char* q = texts.back().c_str();
        texts.push_back("c" + id);
        const char* c = texts.back().c_str();
        texts.push_back("a" + id);
        const char* a = texts.back().c_str();
        texts.push_back("b" + id);
        const char* b = texts.back().c_str();
        bank.push_back(BankEntry{q, c, a, b});
    }
    banks.push_back(std::move(bank));
    return banks.back();
}

}  // namespace

TestDefinition definitionWithBlocks(const std::vector<int>& sizes) {
    TestDefinition d;
    d.testNumber = 99;
    d.programName = "kvod_fixture";
    d.aboutYear = 2013;
    d.start = screen("Form1", {make("Command2", ControlKind::PushButton, 5520), timer(250),
                               make("Label4", ControlKind::Label, 5490)});
    d.signIn = screen(
        "Form4",
        {make("Command1", ControlKind::PushButton, 2280), make("Text3", ControlKind::TextBox, 1680),
         make("Text2", ControlKind::TextBox, 960), make("Text1", ControlKind::TextBox, 360)});
    d.question = questionLayout(false);
    d.result =
        screen("Form3",
               {make("Command1", ControlKind::PushButton, 4200, "О тесте"),
                make("Command2", ControlKind::PushButton, 4215, "Выход"), timer(250),
                make("Label11", ControlKind::Label, 4200), make("Label7", ControlKind::Label, 120),
                make("Label8", ControlKind::Label, 1440), make("Label9", ControlKind::Label, 2040),
                make("Label10", ControlKind::Label, 2760)},
               false);
    int first = 0;
    for (std::size_t k = 0; k < d.blocks.size(); ++k) {
        d.blocks[k] = Block{first, first + sizes.at(k) - 1};
        first += sizes.at(k);
    }
    d.bank = bankOf(first);
    validate(d);
    return d;
}

TestDefinition definition(ScreenTransition transitions, bool pictureFirst) {
    TestDefinition d = definitionWithBlocks(std::vector<int>(15, 2));
    d.transitions = transitions;
    if (pictureFirst) d.question = questionLayout(true);
    return d;
}

std::string countdownShown(const ScriptedPlatform& p) {
    const auto& s = p.screen(ScreenId::Form2);
    if (!s.exists) return "";
    if (p.control(ScreenId::Form2, "Text4").visible) return "Время вышло!";
    for (const auto& c : s.controls) {
        if (c.kind == ControlKind::Label && c.left == 9240 && c.visible) return c.text;
    }
    return "";
}

std::vector<ScreenId> onDisplay(const ScriptedPlatform& p) {
    std::vector<ScreenId> shown;
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form2, ScreenId::Form3, ScreenId::Form4}) {
        if (p.screen(id).visible) shown.push_back(id);
    }
    return shown;
}

std::vector<ScriptedPlatform::Record> recordsOf(const ScriptedPlatform& p,
                                                ScriptedPlatform::Change change,
                                                std::optional<ScreenId> screen,
                                                std::string_view control) {
    std::vector<ScriptedPlatform::Record> out;
    for (const auto& r : p.records()) {
        if (r.change != change) continue;
        if (screen && r.screen != *screen) continue;
        if (!control.empty() && r.control != control) continue;
        out.push_back(r);
    }
    return out;
}

}  // namespace kvod::fixture
