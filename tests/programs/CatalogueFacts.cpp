#include "CatalogueFacts.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "ReferenceLayout.h"

namespace kvod::facts {

namespace {

// Stand-ins for the pictures: what the screens state of them.
Picture stated(PictureFormat format, int widthPx, int heightPx) {
    return Picture{"", format, widthPx, heightPx, nullptr, 0};
}
const Picture kPart1Cover = stated(PictureFormat::Jpeg, 118, 160);
const Picture kPart2Cover = stated(PictureFormat::Jpeg, 125, 162);
const Picture kButtonFace = stated(PictureFormat::Jpeg, 216, 57);
const Picture kBlank = stated(PictureFormat::Gif, 1, 1);  // one transparent pixel
const Picture kMask = stated(PictureFormat::Gif, 105, 131);

// Every picture a test shows of its own, kept alive for the expected screens.
const Picture* own(PictureFormat format, int widthPx, int heightPx) {
    static std::vector<std::unique_ptr<Picture>> kept;
    kept.push_back(std::make_unique<Picture>(stated(format, widthPx, heightPx)));
    return kept.back().get();
}
const Picture* jpeg(int widthPx, int heightPx) {
    return own(PictureFormat::Jpeg, widthPx, heightPx);
}

const std::string kCourse = "История Древнего мира";
const std::string kResult = "Результат тестирования";
const std::string kSchool = "Тест и программа теста созданы в Велтарис г. Дорвика";
const std::string kTeacher = "Учитель";
constexpr Colour kDustyRed = Colour::rgb(128, 64, 64);

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

Font sansSerif(double points, bool bold) { return Font{"MS Sans Serif", points, bold}; }

void place(Control& c, int left, int top) {
    c.left = left;
    c.top = top;
}
void resize(Control& c, int width, int height) {
    c.width = width;
    c.height = height;
}

struct Pictures {
    const Picture* start;
    const Picture* button = &kButtonFace;
    const Picture* questionBackground = &kPart1Cover;
    const Picture* result;
};

Screens reference(const Pictures& p) {
    const reference::LayoutPictures pictures{p.start, p.button, p.questionBackground, p.result};
    return Screens{reference::startLayout(pictures), reference::signInLayout(),
                   reference::questionLayout(pictures), reference::resultLayout(pictures)};
}

// The start screen of tests 4 to 11: an image stored third in place of the
// picture box, and the texts moved to the left and up.
void imageStart(Screens& s, const Picture* picture, int left, int top, std::string tip) {
    ScreenLayout& f = s.start;
    f.clientWidth = 8100;
    f.clientHeight = 4935;
    Control image = s.result.control("Image1");
    image.picture = picture;
    place(image, left, top);
    resize(image, picture->widthPx * 15, picture->heightPx * 15);
    image.toolTip = std::move(tip);
    f.controls.erase(f.controls.begin());  // Picture1
    f.controls.insert(f.controls.begin() + 2, image);
    f.focusOrder = {"Command2"};

    Control& conditions = f.control("Label3");
    place(conditions, 360, 960);
    resize(conditions, 3615, 3015);
    conditions.font = sansSerif(12, false);
    Control& title = f.control("Label1");
    place(title, 480, 0);
    resize(title, 7335, 855);
    f.control("Label2").foreColour = kDustyRed;
}

// The start button and the frame that stays 15 twips left of it and 30 above.
void startButton(Screens& s, int left, int top) {
    place(s.start.control("Command2"), left, top);
    place(s.start.control("Label4"), left - 15, top - 30);
}

// The result screen's buttons trade places: "Выход" and its frame on the left.
void resultButtons(Screens& s, int aboutLeft, int aboutTop, int exitLeft, int exitTop,
                   int frameTop) {
    place(s.result.control("Command1"), aboutLeft, aboutTop);
    place(s.result.control("Command2"), exitLeft, exitTop);
    place(s.result.control("Label11"), exitLeft, frameTop);
}

void resultImage(Screens& s, const Picture* picture, int left, int top, std::string tip) {
    Control& image = s.result.control("Image1");
    image.picture = picture;
    place(image, left, top);
    resize(image, picture->widthPx * 15, picture->heightPx * 15);
    image.toolTip = std::move(tip);
}

void praiseLabelAtTheMargin(Screens& s) {
    Control& praise = s.question.control("Label33");
    praise.left = 120;
    praise.width = 4335;
}

// Tests 4 to 11 may let the conditions grow to 11 lines.
Allowance conditionsHeight() { return {"Form1", "Label3", Dimension::Height, 3015, 3330}; }

TestFacts base(int number, int year, int startBlanks, std::string title, int resultBlanks,
               std::string aboutTip, std::size_t bankSize, BlockTable blocks) {
    TestFacts t;
    t.number = number;
    t.program = "kvod_" + std::to_string(number);
    t.aboutYear = year;
    t.startCaption = blanks(startBlanks) + kCourse;
    t.title = std::move(title);
    t.resultCaption = blanks(resultBlanks) + kResult;
    t.aboutToolTip = std::move(aboutTip);
    t.bankSize = bankSize;
    t.blocks = blocks;
    return t;
}

// The texts every test sets on the reference screens.
void applyTexts(TestFacts& t) {
    t.screens.start.caption = t.startCaption;
    t.screens.start.control("Label1").text = t.title;
    t.screens.result.caption = t.resultCaption;
    t.screens.result.control("Command1").toolTip = t.aboutToolTip;
}

constexpr LeaveMode Hide = LeaveMode::HideScreen;
constexpr LeaveMode HideClose = LeaveMode::HideAndCloseScreen;
constexpr LeaveMode Close = LeaveMode::CloseScreen;

std::vector<TestFacts> build() {
    std::vector<TestFacts> tests;

    {  // 1
        TestFacts t =
            base(1, 2013, 3, "Тест: \r\n\"Введение. Мир древней истории\"", 61, kSchool, 50,
                 {{{0, 2},
                   {3, 5},
                   {6, 10},
                   {11, 15},
                   {16, 19},
                   {20, 22},
                   {23, 24},
                   {25, 27},
                   {28, 29},
                   {30, 31},
                   {32, 37},
                   {38, 40},
                   {41, 43},
                   {44, 47},
                   {48, 49}}});
        t.transitions = {HideClose, Close, HideClose, HideClose, Hide};
        Screens& s = t.screens =
            reference({jpeg(235, 203), &kButtonFace, &kPart1Cover, jpeg(177, 223)});
        s.start.clientWidth = 8490;
        Control& picture = s.start.control("Picture1");
        place(picture, 4080, 1800);
        resize(picture, 3615, 3015);
        Control& title = s.start.control("Label1");
        place(title, 120, 120);
        title.width = 7575;
        s.question.clientHeight = 6945;
        Control& image = s.result.control("Image1");
        image.left = 4800;
        resize(image, 2655, 3345);
        // The conditions may narrow to wrap clear of the picture box above them.
        t.allowances = {{"Form1", "Label3", Dimension::Width, 3600, 4095}};
        tests.push_back(std::move(t));
    }
    {  // 2: the reference screens
        TestFacts t =
            base(2, 2013, 3, "Тест: \r\n\"От первобытности к цивилизации\".", 61, kSchool, 102,
                 {{{0, 4},
                   {5, 14},
                   {15, 23},
                   {24, 33},
                   {34, 39},
                   {40, 47},
                   {48, 55},
                   {56, 66},
                   {67, 73},
                   {74, 77},
                   {78, 81},
                   {82, 85},
                   {86, 89},
                   {90, 93},
                   {94, 101}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        t.screens = reference({jpeg(258, 121), &kButtonFace, &kPart1Cover, jpeg(213, 220)});
        tests.push_back(std::move(t));
    }
    {  // 3
        TestFacts t = base(3, 2013, 3, "Тест: \r\n\"Древний Египет\".", 61, kSchool, 80,
                           {{{0, 4},
                             {5, 7},
                             {8, 14},
                             {15, 17},
                             {18, 22},
                             {23, 27},
                             {28, 32},
                             {33, 40},
                             {41, 47},
                             {48, 52},
                             {53, 57},
                             {58, 62},
                             {63, 66},
                             {67, 71},
                             {72, 79}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({jpeg(132, 146), &kButtonFace, &kMask, jpeg(236, 185)});
        s.start.clientWidth = 7650;
        s.start.clientHeight = 5580;
        Control& picture = s.start.control("Picture1");
        place(picture, 5040, 2280);
        resize(picture, 1935, 2175);
        picture.toolTip = "Древний Египет";
        startButton(s, 2160, 4920);
        place(s.start.control("Label3"), 720, 1560);
        s.start.control("Label1").width = 7095;

        s.question.clientHeight = 7110;
        Control mask = s.start.control("Picture1");  // a picture box of the same make
        mask.picture = &kMask;
        place(mask, 0, 120);
        resize(mask, 1575, 1965);
        mask.toolTip = "Тутанхамон";
        // On the white screen, so the mask's transparent colour shows the same white.
        mask.backColour = Colour::rgb(255, 255, 255);
        s.question.controls.insert(s.question.controls.begin(), mask);
        s.question.focusOrder.push_back("Picture1");
        Control& question = s.question.control("Text1");
        question.left = 1680;
        question.width = 9015;

        Control& image = s.result.control("Image1");
        resize(image, 3540, 2775);
        image.toolTip = "Нефертити";
        tests.push_back(std::move(t));
    }
    {  // 4
        TestFacts t = base(4, 2013, 10, "Тест: \r\n\"Передняя Азия в древности\"\r\n часть 1. ", 5,
                           kTeacher, 80,
                           {{{0, 4},
                             {5, 10},
                             {11, 15},
                             {16, 22},
                             {23, 28},
                             {29, 34},
                             {35, 40},
                             {41, 47},
                             {48, 52},
                             {53, 56},
                             {57, 62},
                             {63, 65},
                             {66, 70},
                             {71, 74},
                             {75, 79}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kButtonFace, &kPart1Cover, nullptr});
        imageStart(s, jpeg(95, 146), 5280, 1800, "Навуходоносор II с женой Амитис");
        startButton(s, 2280, 4320);
        place(s.start.control("Label2"), 4680, 1080);
        s.question.clientHeight = 7125;
        s.question.control("Command2").top = 6600;
        s.question.control("Text1").font = sansSerif(12, true);
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 3960;
        resultButtons(s, 4080, 3360, 120, 3370, 3360);
        resultImage(s, jpeg(236, 174), 3960, 600,
                    "Висячие сады Семирамиды (современная реконструкция)");
        t.allowances = {conditionsHeight(), {"Form1", "Label1", Dimension::Height, 855, 900}};
        tests.push_back(std::move(t));
    }
    {  // 5
        TestFacts t = base(5, 2013, 10, "Тест: \r\n\"Передняя Азия в древности\"\r\n часть 2", 5,
                           kTeacher, 82,
                           {{{0, 4},
                             {5, 10},
                             {11, 15},
                             {16, 20},
                             {21, 25},
                             {26, 30},
                             {31, 35},
                             {36, 41},
                             {42, 47},
                             {48, 54},
                             {55, 59},
                             {60, 65},
                             {66, 70},
                             {71, 76},
                             {77, 81}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kButtonFace, &kPart1Cover, nullptr});
        imageStart(s, jpeg(199, 132), 4560, 1800, "Финикийское судно");
        startButton(s, 2520, 4320);
        place(s.start.control("Label2"), 4680, 1080);
        s.question.clientHeight = 7155;
        s.question.control("Command2").top = 6600;
        s.question.control("Text1").font = sansSerif(12, true);
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 3960;
        resultButtons(s, 4080, 3360, 120, 3370, 3360);
        resultImage(s, jpeg(257, 173), 3720, 600, "Колесная повозка (колесница)");
        t.allowances = {conditionsHeight(), {"Form1", "Label1", Dimension::Height, 855, 900}};
        tests.push_back(std::move(t));
    }
    {  // 6
        TestFacts t = base(6, 2013, 10, "Тест: \r\n\"Индия и Китай в древности, Древняя Америка\"",
                           5, kTeacher, 95,
                           {{{0, 7},
                             {8, 13},
                             {14, 19},
                             {20, 24},
                             {25, 34},
                             {35, 40},
                             {41, 47},
                             {48, 52},
                             {53, 57},
                             {58, 63},
                             {64, 66},
                             {67, 72},
                             {73, 77},
                             {78, 84},
                             {85, 94}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kButtonFace, &kPart1Cover, nullptr});
        // The emperor of the Qin, spelt as the bank spells him.
        imageStart(s, jpeg(104, 132), 5280, 1800,
                   "Терракотовая фигура воина из погребального комплекса Цинь Шихуанди");
        startButton(s, 2520, 4320);
        place(s.start.control("Label2"), 4680, 1080);
        s.question.clientHeight = 7155;
        s.question.control("Command2").top = 6600;
        s.question.control("Text1").font = sansSerif(12, true);
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 3960;
        resultButtons(s, 4080, 3360, 120, 3370, 3360);
        resultImage(s, jpeg(146, 173), 4440, 600, "Бронзовая фигура Шивы. Индия.");
        t.allowances = {conditionsHeight()};
        tests.push_back(std::move(t));
    }
    {  // 7
        TestFacts t = base(7, 2014, 10, "Тест: \r\n\"Древняя Греция\", часть 1", 5, kSchool, 75,
                           {{{0, 4},
                             {5, 12},
                             {13, 17},
                             {18, 21},
                             {22, 27},
                             {28, 32},
                             {33, 37},
                             {38, 40},
                             {41, 46},
                             {47, 52},
                             {53, 56},
                             {57, 60},
                             {61, 65},
                             {66, 69},
                             {70, 74}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kButtonFace, &kPart2Cover, nullptr});
        imageStart(s, jpeg(121, 132), 5040, 1800, "Афина, Тесей и Минотавр");
        startButton(s, 4200, 4320);
        place(s.start.control("Label2"), 4680, 1080);
        s.question.clientHeight = 6945;
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 3960;
        resultButtons(s, 3840, 3360, 120, 3370, 3360);
        resultImage(s, jpeg(151, 170), 4440, 600, "Александр  Македонский");
        t.allowances = {conditionsHeight()};
        tests.push_back(std::move(t));
    }
    {  // 8
        TestFacts t = base(8, 2014, 4, "Тест: \r\n\"Древняя Греция\", часть 2", 5, kSchool, 50,
                           {{{0, 2},
                             {3, 5},
                             {6, 8},
                             {9, 12},
                             {13, 15},
                             {16, 18},
                             {19, 21},
                             {22, 24},
                             {25, 27},
                             {28, 29},
                             {30, 33},
                             {34, 36},
                             {37, 40},
                             {41, 45},
                             {46, 49}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kButtonFace, &kPart2Cover, nullptr});
        imageStart(s, jpeg(178, 202), 4560, 1080, "Колосс Родосский. Современная реконструкция");
        startButton(s, 2520, 4320);
        place(s.start.control("Label2"), 4680, 600);
        s.question.clientHeight = 6945;
        s.question.control("Command2").font = sansSerif(12, true);
        for (const char* option : {"Option1", "Option2", "Option3"}) {
            s.question.control(option).font = sansSerif(13.5, false);
        }
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 4335;
        resultButtons(s, 4200, 3600, 120, 3615, 3600);
        s.result.control("Command2").font = sansSerif(12, true);
        resultImage(s, jpeg(165, 190), 4320, 480,
                    "ДИСКОБОЛ (греч. метатель диска), греческая мраморная статуя работы Мирона.");
        t.allowances = {conditionsHeight()};
        tests.push_back(std::move(t));
    }
    {  // 9
        TestFacts t = base(9, 2014, 10, "Тест:\r\n \"Древний Рим\", часть 1", 5, kSchool, 75,
                           {{{0, 5},
                             {6, 10},
                             {11, 14},
                             {15, 20},
                             {21, 28},
                             {29, 34},
                             {35, 40},
                             {41, 46},
                             {47, 50},
                             {51, 54},
                             {55, 58},
                             {59, 62},
                             {63, 66},
                             {67, 69},
                             {70, 74}}});
        t.transitions = {Hide, Hide, Hide, Hide, Hide};
        Screens& s = t.screens = reference({nullptr, &kBlank, &kBlank, nullptr});
        imageStart(s, jpeg(162, 210), 4800, 960, "Подвиг Гая Муция Сцеволы");
        startButton(s, 2640, 4320);
        place(s.start.control("Label2"), 4680, 600);
        s.question.clientHeight = 6945;
        Control& question = s.question.control("Text1");
        place(question, 120, 120);
        resize(question, 10695, 2175);
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7545;
        s.result.clientHeight = 4185;
        resultButtons(s, 3720, 3600, 120, 3615, 3600);
        resultImage(s, jpeg(179, 201), 4320, 480, "Гай Юлий Цезарь");
        t.allowances = {conditionsHeight()};
        tests.push_back(std::move(t));
    }
    {  // 10
        TestFacts t = base(10, 2014, 4, "Тест: \r\n\"Древний Рим\", часть 2", 5, kSchool, 60,
                           {{{0, 3},
                             {4, 5},
                             {6, 8},
                             {9, 15},
                             {16, 19},
                             {20, 25},
                             {26, 28},
                             {29, 32},
                             {33, 37},
                             {38, 40},
                             {41, 43},
                             {44, 48},
                             {49, 52},
                             {53, 56},
                             {57, 59}}});
        t.transitions = {HideClose, Close, Close, Close, Close};
        Screens& s = t.screens = reference({nullptr, &kBlank, &kPart2Cover, nullptr});
        imageStart(s, jpeg(179, 210), 4800, 960, "Термы Каракаллы. Рисунок");
        startButton(s, 2400, 4320);
        s.start.control("Command2").font = sansSerif(12, true);
        place(s.start.control("Label2"), 4680, 600);
        s.question.clientHeight = 7095;
        Control& answer = s.question.control("Command2");
        answer.top = 6600;
        answer.font = sansSerif(12, true);
        Control& question = s.question.control("Text1");
        question.left = 2040;
        question.width = 8775;
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7530;
        s.result.clientHeight = 4275;
        resultButtons(s, 3960, 3720, 120, 3735, 3720);
        s.result.control("Command2").font = sansSerif(12, true);
        resultImage(s, jpeg(181, 202), 4320, 480,
                    "Диана-охотница - покровительница низших классов");
        for (const char* label : {"Label1", "Label2", "Label3"}) {
            s.signIn.control(label).font = sansSerif(12, false);
        }
        t.allowances = {conditionsHeight()};
        tests.push_back(std::move(t));
    }
    {  // 11
        TestFacts t = base(11, 2014, 2, "Тест: \"Древние германцы и славяне\"", 5, kSchool, 65,
                           {{{0, 2},
                             {3, 5},
                             {6, 9},
                             {10, 13},
                             {14, 16},
                             {17, 20},
                             {21, 25},
                             {26, 29},
                             {30, 32},
                             {33, 36},
                             {37, 41},
                             {42, 47},
                             {48, 51},
                             {52, 57},
                             {58, 64}}});
        t.transitions = {Close, Close, Close, Close, Close};
        Screens& s = t.screens = reference({nullptr, &kBlank, &kBlank, nullptr});
        imageStart(s, jpeg(180, 210), 4800, 960, "Перун. Современный рисунок");
        startButton(s, 4200, 4320);
        place(s.start.control("Label2"), 4680, 600);
        s.start.control("Label1").height = 615;
        s.question.clientHeight = 7260;
        Control& question = s.question.control("Text1");
        place(question, 120, 120);
        resize(question, 10695, 2175);
        question.font = sansSerif(13.5, false);
        for (const char* option : {"Option1", "Option2", "Option3"}) {
            s.question.control(option).font = sansSerif(13.5, true);
        }
        Control& answer = s.question.control("Command2");
        answer.top = 6600;
        answer.font = sansSerif(12, true);
        praiseLabelAtTheMargin(s);
        s.result.clientWidth = 7875;
        s.result.clientHeight = 4590;
        resultButtons(s, 4560, 3840, 240, 3855, 3840);
        s.result.control("Command2").font = sansSerif(12, true);
        resultImage(s, jpeg(207, 198), 4320, 600, "Святилище древних славян");
        for (const char* label : {"Label1", "Label2", "Label3"}) {
            s.signIn.control(label).font = sansSerif(12, true);
        }
        s.signIn.control("Command1").font = sansSerif(12, true);
        t.allowances = {conditionsHeight()};
        // "Фамилия:" in 12 bold may need more than 1215 twips; the boxes start at 1680.
        for (const char* label : {"Label1", "Label2", "Label3"}) {
            t.allowances.push_back({"Form4", label, Dimension::Width, 1215, 1455});
        }
        tests.push_back(std::move(t));
    }

    for (TestFacts& t : tests) applyTexts(t);
    return tests;
}

}  // namespace

const ScreenLayout& Screens::of(std::string_view screenName) const {
    for (const ScreenLayout* s : {&start, &signIn, &question, &result}) {
        if (s->name == screenName) return *s;
    }
    throw std::out_of_range("no screen " + std::string(screenName));
}

std::string TestFacts::credit() const { return kSchool + ", " + std::to_string(aboutYear); }

const Allowance* TestFacts::allowance(std::string_view screen, std::string_view control,
                                      Dimension dimension) const {
    for (const Allowance& a : allowances) {
        if (a.screen == screen && a.control == control && a.dimension == dimension) return &a;
    }
    return nullptr;
}

const std::vector<TestFacts>& all() {
    static const std::vector<TestFacts> tests = build();
    return tests;
}

const TestFacts* of(int number) {
    for (const TestFacts& t : all()) {
        if (t.number == number) return &t;
    }
    return nullptr;
}

bool samePicture(const Picture* actual, const Picture* expected) {
    if (actual == nullptr || expected == nullptr) return actual == expected;
    return actual->format == expected->format && actual->widthPx == expected->widthPx &&
           actual->heightPx == expected->heightPx;
}

}  // namespace kvod::facts
