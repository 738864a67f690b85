#include "Test6.h"

#include <string>
#include <utility>
#include <vector>

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test6_pictures.h"

namespace kvod::test6 {

namespace {

const Picture kStart{"test6_start", PictureFormat::Jpeg, 104, 132, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test2_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test2_question",       PictureFormat::Jpeg,          118, 160,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test6_result", PictureFormat::Jpeg, 146, 173, kResultJpg, sizeof kResultJpg};

constexpr BlockTable kBlocks = {{
    {0, 7},    // India: the land, the Indus cities, the move to the Ganges
    {8, 13},   // Aryans, the varnas, Ashoka
    {14, 19},  // Indian farming, crafts and trade
    {20, 24},  // Sanskrit, the Vedas, the epics
    {25, 34},  // Indian religion, the Buddha
    {35, 40},  // the land of China and its rivers
    {41, 47},  // Chinese farming and crafts, silk
    {48, 52},  // the Qin and the Great Wall
    {53, 57},  // the Han and the Silk Road
    {58, 63},  // the Son of Heaven and his subjects
    {64, 66},  // Confucius
    {67, 72},  // Chinese writing and paper
    {73, 77},  // Chinese science and inventions
    {78, 84},  // the first peoples of America
    {85, 94},  // the Olmecs
}};

Control image(std::string name, int left, int top, int width, int height, const Picture* picture,
              std::string tip) {
    Control c;
    c.kind = ControlKind::Image;
    c.name = std::move(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.picture = picture;
    c.toolTip = std::move(tip);
    return c;
}

ScreenLayout startScreen(const reference::LayoutPictures& pictures) {
    ScreenLayout s = reference::startLayout(pictures);
    s.caption = std::string(10, ' ') + "История Древнего мира";
    s.clientWidth = 8100;
    s.clientHeight = 4935;

    // An image stored after the button and its timer takes the picture box's place.
    std::erase_if(s.controls, [](const Control& c) { return c.name == "Picture1"; });
    s.controls.insert(s.controls.begin() + 2,
                      image("Image1", 5280, 1800, 1560, 1980, pictures.start,
                            "Терракотовая фигура воина из погребального комплекса Цинь Шихуанди"));
    s.focusOrder = {"Command2"};

    Control& button = s.control("Command2");
    button.left = 2520;
    button.top = 4320;
    Control& frame = s.control("Label4");
    frame.left = 2505;
    frame.top = 4290;

    Control& title = s.control("Label1");
    title.text = "Тест: \r\n\"Индия и Китай в древности, Древняя Америка\"";
    title.left = 480;
    title.top = 0;
    title.width = 7335;
    title.height = 855;

    Control& time = s.control("Label2");
    time.left = 4680;
    time.top = 1080;
    time.foreColour = Colour::rgb(128, 64, 64);

    Control& conditions = s.control("Label3");
    conditions.left = 360;
    conditions.top = 960;
    conditions.width = 3615;
    conditions.height = 3015;
    conditions.font->bold = false;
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

ScreenLayout resultScreen(const reference::LayoutPictures& pictures) {
    ScreenLayout s = reference::resultLayout(pictures);
    s.caption = std::string(5, ' ') + "Результат тестирования";
    s.clientWidth = 7875;
    s.clientHeight = 3960;

    // About on the right, Exit with its flashing frame on the left.
    Control& about = s.control("Command1");
    about.left = 4080;
    about.top = 3360;
    about.toolTip = "Учитель";
    Control& exit = s.control("Command2");
    exit.left = 120;
    exit.top = 3370;
    Control& frame = s.control("Label11");
    frame.left = 120;
    frame.top = 3360;

    Control& picture = s.control("Image1");
    picture.left = 4440;
    picture.top = 600;
    picture.width = 2190;
    picture.height = 2595;
    picture.toolTip = "Бронзовая фигура Шивы. Индия.";
    return s;
}

TestDefinition build() {
    const reference::LayoutPictures pictures{&kStart, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 6;
    d.programName = "kvod_6";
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

}  // namespace kvod::test6
