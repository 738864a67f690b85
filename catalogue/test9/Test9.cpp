#include "Test9.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test9_pictures.h"

namespace kvod::test9 {

namespace {

const Picture kStart{"test9_start", PictureFormat::Jpeg, 162, 210, kStartJpg, sizeof kStartJpg};
// One transparent pixel: the buttons show their captions alone and the
// question screen its white background.
const Picture kBlank{"test9_blank", PictureFormat::Gif, 1, 1, kBlankGif, sizeof kBlankGif};
const Picture kResult{"test9_result", PictureFormat::Jpeg, 179, 201, kResultJpg, sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 5},    // where and when Rome arose, its founder
    {6, 10},   // patricians, plebeians, slaves; elders and assembly
    {11, 14},  // the later kings
    {15, 20},  // the early republic
    {21, 28},  // tribunes, the Twelve Tables, equal rights
    {29, 34},  // the wars for Italy, the Gauls
    {35, 40},  // Pyrrhus; Mucius Scaevola
    {41, 46},  // Carthage and the Punic wars
    {47, 50},  // the end of Carthage; the Gracchi
    {51, 54},  // the army after Marius
    {55, 58},  // slavery
    {59, 62},  // gladiators and Spartacus
    {63, 66},  // the civil wars, the Rubicon
    {67, 69},  // Caesar's rule and death
    {70, 74},  // Augustus; the calendar
}};

void applyStart(ScreenLayout& s) {
    s.caption = std::string(10, ' ') + "История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image in place of the picture box, third in stored order.
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 4800;
    image.top = 960;
    image.width = 2430;
    image.height = 3150;
    image.picture = &kStart;
    image.toolTip = "Подвиг Гая Муция Сцеволы";
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2, image);
    std::erase(s.focusOrder, std::string("Picture1"));

    Control& start = s.control("Command2");
    start.left = 2640;
    start.top = 4320;
    Control& frame = s.control("Label4");
    frame.left = 2625;
    frame.top = 4290;
    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;
    Control& title = s.control("Label1");
    title.text = "Тест:\r\n \"Древний Рим\", часть 1";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    Control& time = s.control("Label2");
    time.left = 4680;
    time.top = 600;
    time.foreColour = Colour::rgb(128, 64, 64);
}

void applyQuestion(ScreenLayout& s) {
    s.clientHeight = 6945;
    // The question box starts at the left margin and spans the screen.
    Control& question = s.control("Text1");
    question.left = 120;
    question.width = 10695;
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

void applyResult(ScreenLayout& s) {
    // Exit and its frame on the left, About on the right.
    s.caption = "     Результат тестирования";
    s.clientWidth = 7545;
    s.clientHeight = 4185;
    Control& about = s.control("Command1");
    about.left = 3720;
    about.top = 3600;
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3615;
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3600;
    Control& image = s.control("Image1");
    image.left = 4320;
    image.top = 480;
    image.width = 2685;
    image.height = 3015;
    image.toolTip = "Гай Юлий Цезарь";
}

TestDefinition build() {
    const reference::LayoutPictures pictures{nullptr, &kBlank, &kBlank, &kResult};
    TestDefinition d;
    d.testNumber = 9;
    d.programName = "kvod_9";
    d.start = reference::startLayout(pictures);
    applyStart(d.start);
    d.signIn = reference::signInLayout();
    d.question = reference::questionLayout(pictures);
    applyQuestion(d.question);
    d.result = reference::resultLayout(pictures);
    applyResult(d.result);
    d.bank = kBank;
    d.blocks = kBlocks;
    d.aboutYear = 2014;
    d.transitions = {LeaveMode::HideScreen, LeaveMode::HideScreen, LeaveMode::HideScreen,
                     LeaveMode::HideScreen, LeaveMode::HideScreen};
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test9
