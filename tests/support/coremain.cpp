// The main of the tests that need no display.
#include <gtest/gtest.h>

#include "filetests.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!pageloom::selectTestsOfFile(argc, argv)) return 1;
    return RUN_ALL_TESTS();
}
