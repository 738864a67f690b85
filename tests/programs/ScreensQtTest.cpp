// Every test's four screens as the Qt platform builds them from the test's
// definition, against what the test's facts say they must be: window sizes
// and captions, each control's place, size, font, colours, tooltip and
// stacking, and the pictures as they decode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Appearance.h"
#include "Catalogue.h"
#include "CatalogueFacts.h"
#include "QtPlatform.h"
#include "RunProgram.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace kvod {

static void PrintTo(const TestDefinition* d, std::ostream* os) { *os << d->programName; }

namespace {

class NoEvents final : public PlatformEvents {
  public:
    void onClick(ScreenId, std::string_view) override {}
    void onTimer(ScreenId, std::string_view) override {}
    void onCloseRequest(ScreenId, CloseReason) override {}
};

int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

struct Screen {
    ScreenId id;
    const ScreenLayout& actual;
    const ScreenLayout& expected;
};

class ProgramScreens : public testing::TestWithParam<const TestDefinition*> {
  protected:
    void SetUp() override { platform.start(definition().programName, events); }

    const TestDefinition& definition() const { return *GetParam(); }
    const facts::TestFacts& expected() const {
        const facts::TestFacts* f = facts::of(definition().testNumber);
        if (f == nullptr) throw std::logic_error("a definition of no known test");
        return *f;
    }
    std::vector<Screen> screens() const {
        const TestDefinition& d = definition();
        const facts::Screens& e = expected().screens;
        return {{ScreenId::Form1, d.start, e.start},
                {ScreenId::Form4, d.signIn, e.signIn},
                {ScreenId::Form2, d.question, e.question},
                {ScreenId::Form3, d.result, e.result}};
    }

    // A dimension in pixels: as stated, or inside the test's allowed range.
    void expectPixels(std::string_view screen, const Control& c, facts::Dimension dimension,
                      const char* what, int actualPx, int statedTwips) const {
        if (const facts::Allowance* a = expected().allowance(screen, c.name, dimension)) {
            EXPECT_GE(actualPx, px(a->low)) << c.name << " " << what;
            EXPECT_LE(actualPx, px(a->high)) << c.name << " " << what;
        } else {
            EXPECT_EQ(actualPx, px(statedTwips)) << c.name << " " << what;
        }
    }

    NoEvents events;
    QtPlatform platform;
};

// The palette roles the screens paint a kind's text and background with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
            return {QPalette::Text, QPalette::Base};
        case ControlKind::PushButton:
            return {QPalette::ButtonText, QPalette::Button};
        default:
            return {QPalette::WindowText, QPalette::Window};
    }
}

TEST_P(ProgramScreens, WindowsAndControlsStandAsTheTestSays) {
    using facts::Dimension;
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.expected.name);
        platform.createScreen(s.id, s.actual);
        QWidget* window = platform.window(s.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(px(s.expected.clientWidth), px(s.expected.clientHeight)));
        EXPECT_EQ(window->windowTitle(), qt::fromUtf8(s.expected.caption));
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowCloseButtonHint), s.expected.closeBox);

        std::vector<QWidget*> stored;  // the drawn controls, in stored order
        for (const Control& e : s.expected.controls) {
            if (e.kind == ControlKind::Timer) continue;
            SCOPED_TRACE(e.name);
            QWidget* w = platform.widget(s.id, e.name);
            ASSERT_NE(w, nullptr);
            stored.push_back(w);
            const std::string& screen = s.expected.name;
            expectPixels(screen, e, Dimension::Left, "left", w->x(), e.left);
            expectPixels(screen, e, Dimension::Top, "top", w->y(), e.top);
            expectPixels(screen, e, Dimension::Width, "width", w->width(), e.width);
            expectPixels(screen, e, Dimension::Height, "height", w->height(), e.height);
            EXPECT_EQ(w->isHidden(), !e.visible);
            EXPECT_EQ(w->toolTip(), qt::literalToolTip(e.toolTip));

            // Only what a control of its kind shows: an image has no font.
            const bool showsText = e.kind == ControlKind::Label || e.kind == ControlKind::TextBox ||
                                   e.kind == ControlKind::PushButton ||
                                   e.kind == ControlKind::OptionButton;
            if (showsText) {
                const QFont font = qt::toQFont(e.font);
                EXPECT_EQ(w->font().families(), font.families());
                EXPECT_EQ(w->font().pixelSize(), font.pixelSize());
                EXPECT_EQ(w->font().bold(), font.bold());
            }
            if (showsText || e.kind == ControlKind::PictureBox) {
                const auto [text, back] = colourRoles(e.kind);
                if (showsText) {
                    EXPECT_EQ(w->palette().color(text).name(),
                              qt::toQColor(e.effectiveForeColour()).name());
                }
                EXPECT_EQ(w->palette().color(back).name(),
                          qt::toQColor(e.effectiveBackColour()).name());
            }
        }
        // The first stored control lies on top: the window's children run
        // from the bottom up.
        std::vector<QWidget*> bottomUp;
        for (QObject* child : window->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && std::find(stored.begin(), stored.end(), w) != stored.end()) {
                bottomUp.push_back(w);
            }
        }
        EXPECT_EQ(std::vector<QWidget*>(bottomUp.rbegin(), bottomUp.rend()), stored) << "stacking";
    }
}

// Each picture decodes, in its stated format, to its stated pixel size; a GIF
// keeps its transparent colour. An image on screen takes its picture's size.
TEST_P(ProgramScreens, PicturesDecodeToTheirStatedFormatAndSize) {
    int pictures = 0;
    for (const Screen& s : screens()) {
        struct Placed {
            std::string where;
            const Picture* picture;
            const Control* control;
        };
        std::vector<Placed> placed{
            {s.expected.name + " background", s.actual.backgroundPicture, nullptr}};
        for (const Control& c : s.actual.controls) placed.push_back({c.name, c.picture, &c});
        platform.createScreen(s.id, s.actual);

        for (const Placed& p : placed) {
            if (p.picture == nullptr) continue;
            SCOPED_TRACE(s.expected.name + " " + p.where);
            ++pictures;
            ASSERT_NE(p.picture->data, nullptr);
            QByteArray bytes(reinterpret_cast<const char*>(p.picture->data),
                             static_cast<qsizetype>(p.picture->size));
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer);
            const bool gif = p.picture->format == PictureFormat::Gif;
            EXPECT_EQ(reader.format().toStdString(), gif ? "gif" : "jpeg");
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
            EXPECT_EQ(image.size(), QSize(p.picture->widthPx, p.picture->heightPx));
            if (gif) {
                EXPECT_TRUE(image.hasAlphaChannel()) << "one transparent colour";
            }
            if (p.control != nullptr && p.control->kind == ControlKind::Image) {
                EXPECT_EQ(platform.widget(s.id, p.control->name)->size(), image.size());
            }
        }
    }
    EXPECT_GE(pictures, 5) << "start, question background, result and the buttons' faces";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ProgramScreens, testing::ValuesIn(catalogue::all()),
                         [](const auto& info) { return info.param->programName; });

}  // namespace
}  // namespace kvod

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    kvod::ProgramArguments arguments("programs_screens_test");
    QApplication app(arguments.argc(), arguments.argv());
    return RUN_ALL_TESTS();
}
