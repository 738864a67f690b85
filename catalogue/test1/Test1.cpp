#include "Test1.h"

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test1_pictures.h"

namespace kvod::test1 {

namespace {

// The start picture is two pixel rows taller than its box and is clipped at
// the bottom, not scaled.
const Picture kStart{"test1_start", PictureFormat::Jpeg, 235, 203, kStartJpg, sizeof kStartJpg};
// The button face and the textbook cover are test 2's pictures.
const Picture kButton{"test1_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test1_question",       PictureFormat::Jpeg,          118, 160,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test1_result", PictureFormat::Jpeg, 177, 223, kResultJpg, sizeof kResultJpg};

// The 15 blocks, one topic of the introduction each.
constexpr BlockTable kBlocks = {{
    {0, 2},    // the word for history
    {3, 5},    // history as a science, world history, the ancient world
    {6, 10},   // the two periods of ancient history
    {11, 15},  // historical sources, traces of prehistoric life
    {16, 19},  // archaeology and archaeologists
    {20, 22},  // the two groups of sources
    {23, 24},  // written sources
    {25, 27},  // myths
    {28, 29},  // ethnography
    {30, 31},  // the first ways of counting years
    {32, 37},  // centuries and millennia
    {38, 40},  // what an era is
    {41, 43},  // dates before our era
    {44, 47},  // our era, the Roman count, comparing dates
    {48, 49},  // chronology, a full answer in history
}};

TestDefinition build() {
    const reference::LayoutPictures pictures{&kStart, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 1;
    d.programName = "kvod_1";
    d.start = reference::startLayout(pictures);
    d.signIn = reference::signInLayout();
    d.question = reference::questionLayout(pictures);
    d.result = reference::resultLayout(pictures);

    d.start.clientWidth = 8490;
    Control& picture = d.start.control("Picture1");
    picture.left = 4080;
    picture.top = 1800;
    picture.width = 3615;
    picture.height = 3015;
    // The picture box lies over the right edge of the conditions; the label
    // ends where the box begins so that no letter is hidden under it.
    d.start.control("Label3").width = 3840;
    Control& title = d.start.control("Label1");
    title.left = 120;
    title.top = 120;
    title.width = 7575;
    title.text = "Тест: \r\n\"Введение. Мир древней истории\"";

    d.question.clientHeight = 6945;

    Control& image = d.result.control("Image1");
    image.left = 4800;
    image.width = 2655;
    image.height = 3345;

    d.bank = kBank;
    d.blocks = kBlocks;
    d.aboutYear = 2013;
    d.transitions = {
        .LeaveStart = LeaveMode::HideAndCloseScreen,
        .LeaveSignIn = LeaveMode::CloseScreen,
        .LeaveQuestions = LeaveMode::HideAndCloseScreen,
        .CloseQuestions = LeaveMode::HideAndCloseScreen,
        .LeaveResult = LeaveMode::HideScreen,
    };
    validate(d);
    return d;
}

}  // namespace

const TestDefinition& definition() {
    static const TestDefinition d = build();
    return d;
}

}  // namespace kvod::test1
