/*
 * Feeds the pacer invented moments in place of a real clock, so ten seconds of play need no
 * waiting.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FramePacer, KeepsSixtyStepsASecondHoweverLongAFrameTakes) {
    for (const auto frameTime : {1ms, 16ms, 25ms, 60ms}) {
        FramePacer::Moment now;
        FramePacer pacer(now);
        int steps = 0;
        while (now < FramePacer::Moment(10s)) {
            steps += pacer.TakeSteps(now);
            // A short frame waits for the next step; a long one leaves several steps due at once.
            now = std::max(now + frameTime, pacer.NextStep());
        }
        EXPECT_NEAR(steps, 600, FramePacer::kMostSteps) << frameTime.count() << " ms a frame";
    }
}

TEST(FramePacer, GivesUpTheTimeOfALongStall) {
    FramePacer pacer({});
    const FramePacer::Moment afterStall(3s);
    EXPECT_EQ(pacer.TakeSteps(afterStall), FramePacer::kMostSteps);
    // The rest of the three seconds is dropped, not caught up later.
    EXPECT_GT(pacer.NextStep(), afterStall);
    EXPECT_EQ(pacer.TakeSteps(pacer.NextStep()), 1);
}
