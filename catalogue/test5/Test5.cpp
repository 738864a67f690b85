#include "Test5.h"

#include <algorithm>
#include <string>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test5_pictures.h"

namespace kvod::test5 {

namespace {

const Picture kStart{"test5_start", PictureFormat::Jpeg, 199, 132, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test5_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test5_question",       PictureFormat::Jpeg,          118, 160,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test5_result", PictureFormat::Jpeg, 257, 173, kResultJpg, sizeof kResultJpg};

// The 15 blocks; the Hittites, Phoenicia, the Hebrews and the Persians come
// back in turn, and the last block asks for dates.
constexpr BlockTable kBlocks = {{
    {0, 4},    // Indo-Europeans and Hittites, Asia Minor, the Phoenician alphabet
    {5, 10},   // Hittite iron and chariots, Phoenician seafaring
    {11, 15},  // Hebrews and Philistines, David; the Hittite king and gods
    {16, 20},  // Aryan horse breeding, Persian satrapies, Phoenician colonies
    {21, 25},  // Hittite wars, treaties and libraries; the Aryans' horse
    {26, 30},  // Persian conquests; Phoenician glass and purple
    {31, 35},  // Phoenician colonies; Palestine and the coming of the Hebrews
    {36, 41},  // the Hittites' homeland, Iran's nature, the rise of the Persians
    {42, 47},  // Darius I; Tyre, cedar and navigation
    {48, 54},  // David and Solomon; one God, Moses, the Old Testament
    {55, 59},  // Hittite script, laws, fall and gods
    {60, 65},  // a Hittite goddess; Iran, the Aryans and the Persian state
    {66, 70},  // Zoroaster's teaching; Phoenicia and Palestine; Jerusalem
    {71, 76},  // Israel and Judah, Aryan settlement, Elam, Phoenician writing
    {77, 81},  // dates
}};

// The start screen has an image stored third instead of the picture box.
ScreenLayout startScreen(const reference::LayoutPictures& pictures) {
    ScreenLayout s = reference::startLayout(pictures);
    s.caption = std::string(10, ' ') + "История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 4560;
    image.top = 1800;
    image.width = 2985;
    image.height = 1980;
    image.picture = &kStart;
    image.toolTip = "Финикийское судно";
    s.controls.insert(s.controls.begin() + 2, image);  // after Command2 and Timer1
    s.focusOrder = {"Command2"};

    Control& start = s.control("Command2");
    start.left = 2520;
    start.top = 4320;
    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font = Font{"MS Sans Serif", 12, false};
    Control& title = s.control("Label1");
    title.text = "Тест: \r\n\"Передняя Азия в древности\"\r\n часть 2";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    Control& time = s.control("Label2");
    time.left = 4680;
    time.top = 1080;
    time.foreColour = Colour::rgb(128, 64, 64);
    Control& frame = s.control("Label4");
    frame.left = 2505;
    frame.top = 4290;
    return s;
}

ScreenLayout questionScreen(const reference::LayoutPictures& pictures) {
    ScreenLayout s = reference::questionLayout(pictures);
    s.clientHeight = 7155;
    s.control("Command2").top = 6600;
    s.control("Text1").font = Font{"MS Sans Serif", 12, true};
    Control& praise = s.control("Label33");
    praise.left = 120;
    praise.width = 4335;
    return s;
}

// "Выход" and its frame move to the left, "О тесте" to the right.
ScreenLayout resultScreen(const reference::LayoutPictures& pictures) {
    ScreenLayout s = reference::resultLayout(pictures);
    s.caption = std::string(5, ' ') + "Результат тестирования";
    s.clientWidth = 7875;
    s.clientHeight = 3960;
    Control& about = s.control("Command1");
    about.left = 4080;
    about.top = 3360;
    about.toolTip = "Учитель";
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3370;
    Control& image = s.control("Image1");
    image.left = 3720;
    image.top = 600;
    image.width = 3855;
    image.height = 2595;
    image.toolTip = "Колесная повозка (колесница)";
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3360;
    return s;
}

TestDefinition build() {
    const reference::LayoutPictures pictures{&kStart, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 5;
    d.programName = "kvod_5";
    d.start = startScreen(pictures);
    d.signIn = reference::signInLayout();
    d.question = questionScreen(pictures);
    d.result = resultScreen(pictures);
    d.bank = kBank;
    d.blocks = kBlocks;
    d.aboutYear = 2013;
    d.transitions = {};  // every screen is hidden when it is left
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test5
