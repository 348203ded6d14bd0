// Test main of the forms: one application object for the whole run.
#include <gtest/gtest.h>

#include "platform/qt/interfaccia_qt.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    idraven::applicazione app(argc, argv);
    return RUN_ALL_TESTS();
}
