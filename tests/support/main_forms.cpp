// Test main of the forms: one application object for the whole run, every group of forms
// registered as the program registers them at start-up.
#include <gtest/gtest.h>

#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    idraven::applicazione app(argc, argv);
    idraven::registra_forms();
    idraven::registra_forms_strumenti();
    return RUN_ALL_TESTS();
}
