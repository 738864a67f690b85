#include "Test11.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test11_pictures.h"

namespace kvod::test11 {

namespace {

const Picture kStart{"test11_start", PictureFormat::Jpeg, 180, 210, kStartJpg, sizeof kStartJpg};
// One transparent pixel: the buttons show their captions on their own face,
// and the question screen its own white.
const Picture kBlank{"test11_blank", PictureFormat::Gif, 1, 1, kBlankGif, sizeof kBlankGif};
const Picture kResult{"test11_result", PictureFormat::Jpeg, 207, 198,
                      kResultJpg,      sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 2},    // barbarians, the Germanic homeland
    {3, 5},    // the Germanic lands by the first century
    {6, 9},    // settlements, wealth, clans and tribes
    {10, 13},  // the family, the war leader, the assembly
    {14, 16},  // the nobility and what was honoured
    {17, 20},  // the warrior and the gods of war
    {21, 25},  // the Germanic tribes and Rome
    {26, 29},  // the Slavs: language, origin, spread
    {30, 32},  // the three groups of Slavs
    {33, 36},  // farming, freedom, the coming to Belarus
    {37, 41},  // clan, tribe, leader, self-rule, captives
    {42, 47},  // the gods and Kupala
    {48, 51},  // the priests
    {52, 57},  // counting marks, the year, the house
    {58, 64},  // spirits and amulets
}};

void applyStart(ScreenLayout& s) {
    s.caption = "  История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image in place of the picture box, third in stored order.
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 4800;
    image.top = 960;
    image.width = 2700;
    image.height = 3150;
    image.picture = &kStart;
    image.toolTip = "Перун. Современный рисунок";
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2, image);
    std::erase(s.focusOrder, std::string("Picture1"));

    Control& start = s.control("Command2");
    start.left = 4200;
    start.top = 4320;
    Control& frame = s.control("Label4");
    frame.left = 4185;
    frame.top = 4290;
    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;
    Control& title = s.control("Label1");
    title.text = "Тест: \"Древние германцы и славяне\"";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 615;
    Control& time = s.control("Label2");
    time.foreColour = Colour::rgb(128, 64, 64);
    time.left = 4680;
    time.top = 600;
}

void applySignIn(ScreenLayout& s) {
    for (const char* name : {"Label1", "Label2", "Label3", "Command1"}) {
        Font& font = *s.control(name).font;
        font.points = 12;
        font.bold = true;
    }
}

void applyQuestion(ScreenLayout& s) {
    s.clientHeight = 7260;
    Control& question = s.control("Text1");
    question.left = 120;
    question.width = 10695;
    question.font = Font{"MS Sans Serif", 13.5, false};
    for (const char* name : {"Option1", "Option2", "Option3"}) s.control(name).font->points = 13.5;
    Control& record = s.control("Command2");
    record.top = 6600;
    record.font->points = 12;
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

void applyResult(ScreenLayout& s) {
    // Exit and its frame on the left, About on the right.
    s.caption = "     Результат тестирования";
    s.clientWidth = 7875;
    s.clientHeight = 4590;
    Control& about = s.control("Command1");
    about.left = 4560;
    about.top = 3840;
    Control& exit = s.control("Command2");
    exit.left = 240;
    exit.top = 3855;
    exit.font->points = 12;
    Control& frame = s.control("Label11");
    frame.left = 240;
    frame.top = 3840;
    Control& image = s.control("Image1");
    image.left = 4320;
    image.top = 600;
    image.width = 3105;
    image.height = 2970;
    image.toolTip = "Святилище древних славян";
}

TestDefinition build() {
    const reference::LayoutPictures pictures{nullptr, &kBlank, &kBlank, &kResult};
    TestDefinition d;
    d.testNumber = 11;
    d.programName = "kvod_11";
    d.start = reference::startLayout(pictures);
    applyStart(d.start);
    d.signIn = reference::signInLayout();
    applySignIn(d.signIn);
    d.question = reference::questionLayout(pictures);
    applyQuestion(d.question);
    d.result = reference::resultLayout(pictures);
    applyResult(d.result);
    d.bank = kBank;
    d.blocks = kBlocks;
    d.aboutYear = 2014;
    d.transitions = {LeaveMode::CloseScreen, LeaveMode::CloseScreen, LeaveMode::CloseScreen,
                     LeaveMode::CloseScreen, LeaveMode::CloseScreen};
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test11
