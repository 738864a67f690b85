#include "Test2.h"

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test2_pictures.h"

namespace kvod::test2 {

namespace {

const Picture kStart{"test2_start", PictureFormat::Jpeg, 258, 121, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test2_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
const Picture kQuestionBackground{"test2_question",       PictureFormat::Jpeg,          118, 160,
                                  kQuestionBackgroundJpg, sizeof kQuestionBackgroundJpg};
const Picture kResult{"test2_result", PictureFormat::Jpeg, 213, 220, kResultJpg, sizeof kResultJpg};

// The 15 blocks, each on one step of the way from the first humans to the state.
constexpr BlockTable kBlocks = {{
    {0, 4},     // the first humans
    {5, 14},    // the skilful and the upright man, the first tools
    {15, 23},   // the Neanderthals
    {24, 33},   // tools, dwellings, fire: the Stone Age
    {34, 39},   // the ice age and its hunters
    {40, 47},   // the man of reason
    {48, 55},   // life in the clan community
    {56, 66},   // Stone Age art
    {67, 73},   // early beliefs
    {74, 77},   // after the ice age: bow, reaping, hoe farming
    {78, 81},   // settled life and the first domestic animals
    {82, 85},   // the first crafts
    {86, 89},   // exchange and the tribe
    {90, 93},   // the first metals and trade
    {94, 101},  // the neighbour community, chiefs, the first states
}};

TestDefinition build() {
    const reference::LayoutPictures pictures{&kStart, &kButton, &kQuestionBackground, &kResult};
    TestDefinition d;
    d.testNumber = 2;
    d.programName = "kvod_2";
    d.start = reference::startLayout(pictures);
    d.signIn = reference::signInLayout();
    d.question = reference::questionLayout(pictures);
    d.result = reference::resultLayout(pictures);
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

}  // namespace kvod::test2
