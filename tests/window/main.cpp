// The window tests run as the programs do, with an application object: the
// windows show their errors through it and the forms ask it for the main form.
// It makes no hidden window, which no test needs.
#include <gtest/gtest.h>

#include "classlib/ui/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    classlib::TApplication application;
    return RUN_ALL_TESTS();
}
