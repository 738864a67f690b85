// Every definition the catalogue builds against what its test must be: its
// name, texts, year, screen changes, bank size and blocks, and its four
// screens property by property: the reference screens with the test's own
// differences and nothing else changed.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "CatalogueFacts.h"

namespace kvod {

// Readable values in the failure messages.
void PrintTo(const Colour& c, std::ostream* os) {
    if (c.isSystem) {
        *os << "system colour " << static_cast<int>(c.role);
    } else {
        *os << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
    }
}
void PrintTo(const Font& f, std::ostream* os) {
    *os << '"' << f.family << "\" " << f.points << (f.bold ? " bold" : " regular");
}
void PrintTo(LeaveMode m, std::ostream* os) {
    const char* names[] = {"HideScreen", "HideAndCloseScreen", "CloseScreen"};
    *os << names[static_cast<int>(m)];
}

// Names the definition in failure messages.
static void PrintTo(const TestDefinition* d, std::ostream* os) { *os << d->programName; }

namespace {

std::string describe(const Picture* p) {
    if (p == nullptr) return "no picture";
    std::ostringstream s;
    s << (p->format == PictureFormat::Jpeg ? "JPEG " : "GIF ") << p->widthPx << " x "
      << p->heightPx;
    return s.str();
}

class CatalogueDefinition : public testing::TestWithParam<const TestDefinition*> {
  protected:
    const TestDefinition& definition() const { return *GetParam(); }
    const facts::TestFacts& expected() const {
        const facts::TestFacts* f = facts::of(definition().testNumber);
        if (f == nullptr) throw std::logic_error("a definition of no known test");
        return *f;
    }
};

TEST_P(CatalogueDefinition, NameTextsYearAndScreenChangesAreItsTests) {
    const TestDefinition& d = definition();
    const facts::TestFacts& t = expected();
    EXPECT_EQ(d.programName, t.program);
    EXPECT_EQ(d.aboutYear, t.aboutYear);
    EXPECT_EQ(d.start.caption, t.startCaption);
    EXPECT_EQ(d.start.control("Label1").text, t.title);
    EXPECT_EQ(d.result.caption, t.resultCaption);
    EXPECT_EQ(d.result.control("Command1").toolTip, t.aboutToolTip);
    EXPECT_EQ(d.transitions.LeaveStart, t.transitions.LeaveStart);
    EXPECT_EQ(d.transitions.LeaveSignIn, t.transitions.LeaveSignIn);
    EXPECT_EQ(d.transitions.LeaveQuestions, t.transitions.LeaveQuestions);
    EXPECT_EQ(d.transitions.CloseQuestions, t.transitions.CloseQuestions);
    EXPECT_EQ(d.transitions.LeaveResult, t.transitions.LeaveResult);
}

TEST_P(CatalogueDefinition, BankSizeAndBlocksAreItsTests) {
    const TestDefinition& d = definition();
    const facts::TestFacts& t = expected();
    EXPECT_EQ(d.bank.size(), t.bankSize);
    for (int k = 0; k < kBlockCount; ++k) {
        EXPECT_EQ(d.blocks[k].first, t.blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(d.blocks[k].last, t.blocks[k].last) << "block " << k + 1;
    }
}

// A place or size as stated, or inside the range a test may use instead.
void expectDimension(const facts::TestFacts& t, const ScreenLayout& screen, const Control& c,
                     facts::Dimension dimension, const char* what, int actual, int stated) {
    if (const facts::Allowance* a = t.allowance(screen.name, c.name, dimension)) {
        EXPECT_GE(actual, a->low) << c.name << " " << what;
        EXPECT_LE(actual, a->high) << c.name << " " << what;
    } else {
        EXPECT_EQ(actual, stated) << c.name << " " << what;
    }
}

void expectSameControl(const facts::TestFacts& t, const ScreenLayout& screen, const Control& a,
                       const Control& e) {
    using facts::Dimension;
    SCOPED_TRACE(screen.name + " " + e.name);
    EXPECT_EQ(a.kind, e.kind);
    expectDimension(t, screen, a, Dimension::Left, "left", a.left, e.left);
    expectDimension(t, screen, a, Dimension::Top, "top", a.top, e.top);
    expectDimension(t, screen, a, Dimension::Width, "width", a.width, e.width);
    expectDimension(t, screen, a, Dimension::Height, "height", a.height, e.height);
    EXPECT_EQ(a.visible, e.visible);
    EXPECT_EQ(a.toolTip, e.toolTip);
    EXPECT_TRUE(facts::samePicture(a.picture, e.picture))
        << describe(a.picture) << ", expected " << describe(e.picture);
    // Only what a control of its kind shows is compared: an image has no
    // font, a label no border.
    const ControlKind k = e.kind;
    const bool showsText = k == ControlKind::Label || k == ControlKind::TextBox ||
                           k == ControlKind::PushButton || k == ControlKind::OptionButton;
    if (showsText) {
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.font, e.font);
        EXPECT_EQ(a.effectiveForeColour(), e.effectiveForeColour());
    }
    if (showsText || k == ControlKind::PictureBox) {
        EXPECT_EQ(a.effectiveBackColour(), e.effectiveBackColour());
    }
    if (k == ControlKind::Label) {
        EXPECT_EQ(a.transparent, e.transparent);
    }
    if (k == ControlKind::Label || k == ControlKind::TextBox) {
        EXPECT_EQ(a.alignment, e.alignment);
    }
    // A picture box already at its picture's size looks the same sized or not.
    const bool atPictureSize = a.picture != nullptr && a.width == a.picture->widthPx * 15 &&
                               a.height == a.picture->heightPx * 15;
    if (k == ControlKind::Label || (k == ControlKind::PictureBox && !atPictureSize)) {
        EXPECT_EQ(a.autoSize, e.autoSize);
    }
    if (k == ControlKind::TextBox) {
        EXPECT_EQ(a.border, e.border);
        EXPECT_EQ(a.multiLine, e.multiLine);
        EXPECT_EQ(a.verticalScrollBar, e.verticalScrollBar);
        EXPECT_EQ(a.readOnly, e.readOnly);
    }
    if (k == ControlKind::Timer) {
        EXPECT_EQ(a.intervalMs, e.intervalMs);
    }
}

std::vector<std::string> namesOf(const ScreenLayout& s) {
    std::vector<std::string> names;
    for (const Control& c : s.controls) names.push_back(c.name);
    return names;
}

TEST_P(CatalogueDefinition, ScreensAreTheReferenceWithOnlyTheTestsDifferences) {
    const TestDefinition& d = definition();
    const facts::TestFacts& t = expected();
    for (const ScreenLayout* actual : {&d.start, &d.signIn, &d.question, &d.result}) {
        const ScreenLayout& e = t.screens.of(actual->name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(actual->caption, e.caption);
        EXPECT_EQ(actual->clientWidth, e.clientWidth);
        EXPECT_EQ(actual->clientHeight, e.clientHeight);
        EXPECT_EQ(actual->background, e.background);
        EXPECT_TRUE(facts::samePicture(actual->backgroundPicture, e.backgroundPicture))
            << "background " << describe(actual->backgroundPicture) << ", expected "
            << describe(e.backgroundPicture);
        EXPECT_EQ(actual->closeBox, e.closeBox);
        EXPECT_EQ(actual->startPosition, e.startPosition);
        EXPECT_EQ(actual->focusOrder, e.focusOrder);
        ASSERT_EQ(namesOf(*actual), namesOf(e)) << "stored order";
        for (std::size_t i = 0; i < e.controls.size(); ++i) {
            expectSameControl(t, e, actual->controls[i], e.controls[i]);
        }
    }
    EXPECT_EQ(d.start.name, "Form1");
    EXPECT_EQ(d.signIn.name, "Form4");
    EXPECT_EQ(d.question.name, "Form2");
    EXPECT_EQ(d.result.name, "Form3");
}

// Each test at most once, in the order of the course.
TEST(Catalogue, HoldsEachTestOnceInCourseOrder) {
    int previous = 0;
    for (const TestDefinition* d : catalogue::all()) {
        EXPECT_GT(d->testNumber, previous);
        EXPECT_NE(facts::of(d->testNumber), nullptr) << d->testNumber;
        previous = d->testNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueDefinition, testing::ValuesIn(catalogue::all()),
                         [](const auto& info) { return info.param->programName; });

}  // namespace
}  // namespace kvod
