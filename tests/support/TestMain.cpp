/*
 * Runs the GoogleTest suite under one offscreen application object that outlives the tests.
 */
#include "platform/OffscreenApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const platform::OffscreenApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Roulette");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
