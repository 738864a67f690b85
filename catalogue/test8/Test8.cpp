#include "Test8.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test8_pictures.h"

namespace kvod::test8 {

namespace {

const Picture kStart{"test8_start", PictureFormat::Jpeg, 178, 202, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test8_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test8_question",       PictureFormat::Jpeg,          125, 162,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test8_result", PictureFormat::Jpeg, 165, 190, kResultJpg, sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 2},    // the alphabet, free time, the word for school
    {3, 5},    // girls' learning, Homer, the stylus
    {6, 8},    // craftsmen's and rich men's sons, the wrestling school
    {9, 12},   // the physicians' oath, Socrates, Eratosthenes, the Panathenaea
    {13, 15},  // the temple and its columns
    {16, 18},  // the portico, the Parthenon, the Erechtheion
    {19, 21},  // Phidias, pottery, Polygnotus
    {22, 24},  // the theatre and tragedy
    {25, 27},  // the tragedians
    {28, 29},  // Aristophanes
    {30, 33},  // the Olympic Games
    {34, 36},  // citizens, the acropolis, the agora
    {37, 40},  // the house and daily life
    {41, 45},  // Alexandria and the wonders of the world
    {46, 49},  // terms
}};

void applyStart(ScreenLayout& s) {
    s.caption = "    История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image in place of the picture box, third in stored order.
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 4560;
    image.top = 1080;
    image.width = 2670;
    image.height = 3030;
    image.picture = &kStart;
    image.toolTip = "Колосс Родосский. Современная реконструкция";
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2, image);
    std::erase(s.focusOrder, std::string("Picture1"));

    Control& start = s.control("Command2");
    start.left = 2520;
    start.top = 4320;
    Control& frame = s.control("Label4");
    frame.left = 2505;
    frame.top = 4290;
    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;
    Control& title = s.control("Label1");
    title.text = "Тест: \r\n\"Древняя Греция\", часть 2";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    Control& time = s.control("Label2");
    time.foreColour = Colour::rgb(128, 64, 64);
    time.left = 4680;
    time.top = 600;
}

void applyQuestion(ScreenLayout& s) {
    s.clientHeight = 6945;
    s.control("Command2").font->points = 12;
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        Font& font = *s.control(name).font;
        font.points = 13.5;
        font.bold = false;
    }
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

void applyResult(ScreenLayout& s) {
    // Exit and its frame on the left, About on the right.
    s.caption = "     Результат тестирования";
    s.clientWidth = 7875;
    s.clientHeight = 4335;
    Control& about = s.control("Command1");
    about.left = 4200;
    about.top = 3600;
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3615;
    exit.font->points = 12;
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3600;
    Control& image = s.control("Image1");
    image.left = 4320;
    image.top = 480;
    image.width = 2475;
    image.height = 2850;
    image.toolTip = "ДИСКОБОЛ (греч. метатель диска), греческая мраморная статуя работы Мирона.";
}

TestDefinition build() {
    const reference::LayoutPictures pictures{nullptr, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 8;
    d.programName = "kvod_8";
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
    d.transitions = {};  // every screen is hidden when it is left
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test8
