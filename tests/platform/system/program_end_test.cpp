#include "platform/system/program_end.h"
#include "support/program_end_observer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace zelvik {
namespace {

TEST(ProgramEnd, ThrowingObserverStopsTheCaller) {
    testing::ProgramEndObserver observer;
    bool ranOn = false;
    EXPECT_THROW(
        {
            endProgram();
            ranOn = true;
        },
        ProgramEnded);
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(observer.calls(), 1);
}

TEST(ProgramEnd, RecordingObserverCountsAndRestoresThePreviousHandler) {
    testing::ProgramEndObserver outer(testing::ProgramEndObserver::Mode::Record);
    {
        testing::ProgramEndObserver inner(testing::ProgramEndObserver::Mode::Record);
        endProgram();
        endProgram();
        EXPECT_EQ(inner.calls(), 2);
    }
    endProgram();
    EXPECT_EQ(outer.calls(), 1);
}

TEST(ProgramEnd, UnexpectedEndFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(endProgram(), ProgramEnded), "the program was ended");
}

TEST(ProgramEndDeathTest, WithoutHandlerTheProcessEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setProgramEndHandler({});
            endProgram();
            std::fputs("still running", stderr);
            std::abort();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zelvik
