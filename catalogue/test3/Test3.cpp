#include "Test3.h"

#include "Bank.h"
#include "ReferenceLayout.h"
#include "kvod_test3_pictures.h"

namespace kvod::test3 {

namespace {

const Picture kStart{"test3_start", PictureFormat::Jpeg, 132, 146, kStartJpg, sizeof kStartJpg};
const Picture kButton{"test2_button", PictureFormat::Jpeg, 216, 57, kButtonJpg, sizeof kButtonJpg};
// The golden mask: the question screen's background and its Picture1 both.
const Picture kMask{"test3_mask", PictureFormat::Gif, 105, 131, kMaskGif, sizeof kMaskGif};
const Picture kResult{"test3_result", PictureFormat::Jpeg, 236, 185, kResultJpg, sizeof kResultJpg};

constexpr Colour kWhite = Colour::rgb(255, 255, 255);

// The 15 blocks, each on one side of life in ancient Egypt.
constexpr BlockTable kBlocks = {{
    {0, 4},    // the Nile's reeds and animals, papyrus, sacred animals
    {5, 7},    // school subjects and hieroglyphic writing
    {8, 14},   // gold, harvest, linen, the Hyksos, the treaty with the Hittites, school life
    {15, 17},  // farming, the temples' priests, sphinxes
    {18, 22},  // the flood and its silt, irrigation, leather craft, the word pharaoh
    {23, 27},  // the pyramids, Amun-Ra, Ra and Hapi, the diet of the rich
    {28, 32},  // school ink and higher schools, statues, the calendar, the first civilisations
    {33, 40},  // ploughing, bronze and glass, the two kingdoms, the vizier and other officials
    {41, 47},  // taxes, most people's food, Bastet, hieroglyphs, knowledge, the Gift of the Nile
    {48, 52},  // the crowns and the unification, monarchy and dynasty
    {53, 57},  // Memphis, priestesses and officials, taxes, days of rest
    {58, 62},  // teachings and shared values, Set and Osiris, Sirius, water clocks
    {63, 66},  // dates: the rise of the state, the unification, Thutmose III, Akhenaten
    {67, 71},  // dates: Ramesses II, the treaty, Persia's conquest; Lower Egypt; the Nile's mouth
    {72, 79},  // the Nile's source and delta, Thebes, Thutmose III's conquests, slaves,
               // Akhenaten's reform, the Persian conquest
}};

ScreenLayout startLayout() {
    const reference::LayoutPictures pictures{&kStart, &kButton, nullptr, nullptr};
    ScreenLayout s = reference::startLayout(pictures);
    s.clientWidth = 7650;
    s.clientHeight = 5580;
    // Three pixels wider and one taller than the box: clipped, not scaled.
    Control& picture = s.control("Picture1");
    picture.left = 5040;
    picture.top = 2280;
    picture.width = 1935;
    picture.height = 2175;
    picture.toolTip = "Древний Египет";
    s.control("Command2").top = 4920;
    s.control("Label4").top = 4890;
    s.control("Label3").left = 720;
    s.control("Label3").top = 1560;
    Control& title = s.control("Label1");
    title.text = "Тест: \r\n\"Древний Египет\".";
    title.width = 7095;
    return s;
}

ScreenLayout questionLayout() {
    const reference::LayoutPictures pictures{nullptr, &kButton, &kMask, nullptr};
    ScreenLayout s = reference::questionLayout(pictures);
    s.clientHeight = 7110;
    // Stored first, so the countdown walks past it first; it is no label, so
    // it adds no wait and stays visible. White behind it, as behind the screen's
    // own copy of the mask, so the transparent colour looks the same in both.
    Control mask;
    mask.name = "Picture1";
    mask.kind = ControlKind::PictureBox;
    mask.left = 0;
    mask.top = 120;
    mask.width = 1575;
    mask.height = 1965;
    mask.autoSize = true;
    mask.border = false;
    mask.backColour = kWhite;
    mask.picture = &kMask;
    mask.toolTip = "Тутанхамон";
    s.controls.insert(s.controls.begin(), mask);
    s.focusOrder.push_back("Picture1");
    Control& question = s.control("Text1");
    question.left = 1680;
    question.width = 9015;
    return s;
}

ScreenLayout resultLayout() {
    const reference::LayoutPictures pictures{nullptr, &kButton, nullptr, &kResult};
    ScreenLayout s = reference::resultLayout(pictures);
    Control& image = s.control("Image1");
    image.width = 3540;
    image.height = 2775;
    image.toolTip = "Нефертити";
    return s;
}

TestDefinition build() {
    TestDefinition d;
    d.testNumber = 3;
    d.programName = "kvod_3";
    d.start = startLayout();
    d.signIn = reference::signInLayout();
    d.question = questionLayout();
    d.result = resultLayout();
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

}  // namespace kvod::test3
