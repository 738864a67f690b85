// The application is made from the program's name alone: options on the real
// command line, Qt's own included, have no effect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {

std::vector<std::string> realCommandLine;

TEST(ProgramArguments, TheApplicationSeesOnlyTheProgramsName) {
    // The test is run with "-platform minimal -stylesheet <file painting
    // everything red>"; it proves nothing without them.
    ASSERT_EQ(realCommandLine.size(), 5u);
    ASSERT_EQ(realCommandLine[3], "-stylesheet");

    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"История"});
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    QPushButton button("Выход");
    button.ensurePolished();
    EXPECT_NE(button.palette().color(QPalette::Button), QColor(Qt::red));
}

}  // namespace

int main(int argc, char** argv) {
    realCommandLine.assign(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    kvod::ProgramArguments arguments("История");
    QApplication application(arguments.argc(), arguments.argv());
    return RUN_ALL_TESTS();
}
