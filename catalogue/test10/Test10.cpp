#include "Test10.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test10_pictures.h"

namespace kvod::test10 {

namespace {

const Picture kStart{"test10_start", PictureFormat::Jpeg, 179, 210, kStartJpg, sizeof kStartJpg};
// One transparent pixel: the buttons show their captions on their own face.
const Picture kBlank{"test10_blank", PictureFormat::Gif, 1, 1, kBlankGif, sizeof kBlankGif};
const Picture kQuestionBackground{"test10_question",      PictureFormat::Jpeg,          125, 162,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test10_result", PictureFormat::Jpeg, 181, 202,
                      kResultJpg,      sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 3},    // imperial power
    {4, 5},    // two emperors known by their deeds
    {6, 8},    // the passage to the rule of one man
    {9, 15},   // the city of Rome
    {16, 19},  // what the Romans took from the Greeks
    {20, 25},  // Roman poetry
    {26, 28},  // Roman building
    {29, 32},  // household spirits and the hearth
    {33, 37},  // Roman gods
    {38, 40},  // the beginnings of Christianity
    {41, 43},  // Christianity and the state
    {44, 48},  // the late empire
    {49, 52},  // the barbarian threat
    {53, 56},  // the sack of Rome, the Huns, the Vandals
    {57, 59},  // the end of the Western empire
}};

void applyStart(ScreenLayout& s) {
    s.caption = "    История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image in place of the picture box, third in stored order.
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 4800;
    image.top = 960;
    image.width = 2685;
    image.height = 3150;
    image.picture = &kStart;
    image.toolTip = "Термы Каракаллы. Рисунок";
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2, image);
    std::erase(s.focusOrder, std::string("Picture1"));

    Control& start = s.control("Command2");
    start.left = 2400;
    start.top = 4320;
    start.font->points = 12;
    Control& frame = s.control("Label4");
    frame.left = 2385;
    frame.top = 4290;
    Control& title = s.control("Label1");
    title.text = "Тест: \r\n\"Древний Рим\", часть 2";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    Control& time = s.control("Label2");
    time.left = 4680;
    time.top = 600;
    time.foreColour = Colour::rgb(128, 64, 64);
    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;
}

void applySignIn(ScreenLayout& s) {
    for (const char* name : {"Label1", "Label2", "Label3"}) s.control(name).font->points = 12;
}

void applyQuestion(ScreenLayout& s) {
    s.clientHeight = 7095;
    Control& record = s.control("Command2");
    record.top = 6600;
    record.font->points = 12;
    Control& question = s.control("Text1");
    question.left = 2040;
    question.width = 8775;
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

void applyResult(ScreenLayout& s) {
    // Exit and its frame on the left, About on the right.
    s.caption = "     Результат тестирования";
    s.clientWidth = 7530;
    s.clientHeight = 4275;
    Control& about = s.control("Command1");
    about.left = 3960;
    about.top = 3720;
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3735;
    exit.font->points = 12;
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3720;
    Control& image = s.control("Image1");
    image.left = 4320;
    image.top = 480;
    image.width = 2715;
    image.height = 3030;
    image.toolTip = "Диана-охотница - покровительница низших классов";
}

TestDefinition build() {
    const reference::LayoutPictures pictures{nullptr, &kBlank, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 10;
    d.programName = "kvod_10";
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
    d.transitions = {LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen, LeaveMode::CloseScreen,
                     LeaveMode::CloseScreen, LeaveMode::CloseScreen};
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test10
