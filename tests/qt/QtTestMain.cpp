// GoogleTest on a QApplication: every test of the Qt screens needs one.
#include <gtest/gtest.h>

#include <QApplication>

#include "RunProgram.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kvod::ProgramArguments arguments("kvod_qt_tests");
    QApplication application(arguments.argc(), arguments.argv());
    return RUN_ALL_TESTS();
}
