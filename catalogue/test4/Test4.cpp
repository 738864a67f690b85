#include "Test4.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test4_pictures.h"

namespace kvod::test4 {

namespace {

const Picture kStart{"test4_start", PictureFormat::Jpeg, 95, 146, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test4_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test4_question",       PictureFormat::Jpeg,          118, 160,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test4_result", PictureFormat::Jpeg, 236, 174, kResultJpg, sizeof kResultJpg};

// The 15 blocks, in the order of the course.
constexpr BlockTable kBlocks = {{
    {0, 4},    // where Western Asia and Mesopotamia lie
    {5, 10},   // irrigation, floods, two harvests
    {11, 15},  // clay and reed, the first farmers
    {16, 22},  // gardens, livestock, crafts
    {23, 28},  // trade, the first towns, the Sumerian city-states
    {29, 34},  // Uruk, Akkad, Sargon
    {35, 40},  // Babylon and Hammurabi's laws
    {41, 47},  // Assyria
    {48, 52},  // Nineveh and Babylon destroyed, Nebuchadnezzar
    {53, 56},  // cuneiform
    {57, 62},  // mathematics, calendar, gods
    {63, 65},  // dates: city-states, Sargon, Hammurabi
    {66, 70},  // dates: writing to Nebuchadnezzar
    {71, 74},  // the state
    {75, 79},  // comparisons and relative dates
}};

// The start screen has an image stored third instead of the picture box
// stored first.
void placeStartImage(ScreenLayout& start) {
    auto& controls = start.controls;
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [](const Control& c) { return c.name == "Picture1"; }),
                   controls.end());
    Control image;
    image.name = "Image1";
    image.kind = ControlKind::Image;
    image.left = 5280;
    image.top = 1800;
    image.width = 1425;
    image.height = 2190;
    image.picture = &kStart;
    image.toolTip = "Навуходоносор II с женой Амитис";
    const auto timer = std::find_if(controls.begin(), controls.end(),
                                    [](const Control& c) { return c.name == "Timer1"; });
    controls.insert(std::next(timer), image);
    std::erase(start.focusOrder, std::string("Picture1"));
}

TestDefinition build() {
    const reference::LayoutPictures pictures{&kStart, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 4;
    d.programName = "kvod_4";

    d.start = reference::startLayout(pictures);
    d.start.caption = "          История Древнего мира";
    d.start.clientWidth = 8100;
    d.start.clientHeight = 4935;
    placeStartImage(d.start);
    d.start.control("Command2").left = 2280;
    d.start.control("Command2").top = 4320;
    d.start.control("Label4").left = 2265;
    d.start.control("Label4").top = 4290;
    Control& title = d.start.control("Label1");
    title.text = "Тест: \r\n\"Передняя Азия в древности\"\r\n часть 1. ";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;
    d.start.control("Label2").left = 4680;
    d.start.control("Label2").top = 1080;
    d.start.control("Label2").foreColour = Colour::rgb(128, 64, 64);
    Control& conditions = d.start.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;

    d.signIn = reference::signInLayout();

    d.question = reference::questionLayout(pictures);
    d.question.clientHeight = 7125;
    d.question.control("Command2").top = 6600;
    d.question.control("Text1").font = Font{"MS Sans Serif", 12, true};
    d.question.control("Label33").left = 120;
    d.question.control("Label33").width = 4335;

    // The two buttons trade places: Exit with its frame on the left.
    d.result = reference::resultLayout(pictures);
    d.result.caption = "     Результат тестирования";
    d.result.clientWidth = 7875;
    d.result.clientHeight = 3960;
    Control& about = d.result.control("Command1");
    about.left = 4080;
    about.top = 3360;
    about.toolTip = "Учитель";
    d.result.control("Command2").left = 120;
    d.result.control("Command2").top = 3370;
    d.result.control("Label11").left = 120;
    d.result.control("Label11").top = 3360;
    Control& image = d.result.control("Image1");
    image.left = 3960;
    image.top = 600;
    image.width = 3540;
    image.height = 2610;
    image.toolTip = "Висячие сады Семирамиды (современная реконструкция)";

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

}  // namespace kvod::test4
