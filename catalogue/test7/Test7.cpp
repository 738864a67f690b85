#include "Test7.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test7_pictures.h"

namespace kvod::test7 {

namespace {

const Picture kStart{"test7_start", PictureFormat::Jpeg, 121, 132, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test7_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test7_question",       PictureFormat::Jpeg,          125, 162,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test7_result", PictureFormat::Jpeg, 151, 170, kResultJpg, sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 4},    // Hellas and the Hellenes, the flood, the largest island, Olympus
    {5, 12},   // the Peloponnese, farming and pottery, Crete and Knossos
    {13, 17},  // Minos, the Labyrinth, the Aegean Sea, the mother goddess, Mycenae
    {18, 21},  // golden Mycenae and the Trojan War
    {22, 27},  // the gods
    {28, 32},  // iron, the alphabet, the polis, the acropolis, the citizen
    {33, 37},  // slaves and foreigners, the phalanx, aristocracy, demos, tyranny
    {38, 40},  // colonisation
    {41, 46},  // Sparta
    {47, 52},  // Athens and Solon
    {53, 56},  // the Persian threat, Marathon, Thermopylae
    {57, 60},  // Salamis, the peace with Persia, Pericles
    {61, 65},  // Athens against Sparta
    {66, 69},  // the fall of Athens, Chaeronea and Philip II
    {70, 74},  // Alexander the Great
}};

void applyStart(ScreenLayout& s) {
    s.caption = "          История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image in place of the picture box, third in stored order.
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 5040;
    image.top = 1800;
    image.width = 1815;
    image.height = 1980;
    image.picture = &kStart;
    image.toolTip = "Афина, Тесей и Минотавр";
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2, image);
    std::erase(s.focusOrder, std::string("Picture1"));

    // The start button at the right, below the picture.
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
    title.text = "Тест: \r\n\"Древняя Греция\", часть 1";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    Control& time = s.control("Label2");
    time.foreColour = Colour::rgb(128, 64, 64);
    time.left = 4680;
    time.top = 1080;
}

void applyQuestion(ScreenLayout& s) {
    s.clientHeight = 6945;
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

void applyResult(ScreenLayout& s) {
    // Exit and its frame on the left, About on the right.
    s.caption = "     Результат тестирования";
    s.clientWidth = 7875;
    s.clientHeight = 3960;
    Control& about = s.control("Command1");
    about.left = 3840;
    about.top = 3360;
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3370;
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3360;
    Control& image = s.control("Image1");
    image.left = 4440;
    image.top = 600;
    image.width = 2265;
    image.height = 2550;
    image.toolTip = "Александр  Македонский";
}

TestDefinition build() {
    const reference::LayoutPictures pictures{nullptr, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 7;
    d.programName = "kvod_7";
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

}  // namespace kvod::test7
