#include "core/form_centring.h"
#include "platform/forms/form.h"
#include "support/fake_system.h"

#include <gtest/gtest.h>

namespace zelvik {
namespace {

struct CentringCase {
    const char* what;
    int screenWidth;
    int screenHeight;
    forms::Bounds window;
    forms::WindowState state;
    int expectedLeft;
    int expectedTop;
};

void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.what; }

class CentringTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentringTest, EachRoutineSetsOneEdgeToHalfTheDifference) {
    const CentringCase& c = GetParam();
    testing::FakeSystem system;
    system.screen = QSize(c.screenWidth, c.screenHeight);
    forms::Form form(QStringLiteral("Dialog"));
    form.move(c.window.left, c.window.top, c.window.width, c.window.height);
    form.setWindowState(c.state);

    Form_vertikal_zentrieren(form);
    EXPECT_EQ(form.top(), c.expectedTop);
    EXPECT_EQ(form.left(), c.state == forms::WindowState::Normal ? c.window.left : form.left());
    Form_horizontal_zentrieren(form);

    EXPECT_EQ(form.left(), c.expectedLeft);
    EXPECT_EQ(form.top(), c.expectedTop);
    if (c.state == forms::WindowState::Normal) {
        EXPECT_EQ(form.width(), c.window.width);
        EXPECT_EQ(form.height(), c.window.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentringTest,
    ::testing::Values(
        CentringCase{"a dialog on a full-HD screen", 28800, 16200, {10, 20, 6000, 3000}, forms::WindowState::Normal,
                     11400, 6600},
        CentringCase{"an odd difference drops the half", 20491, 11521, {0, 0, 20000, 11000},
                     forms::WindowState::Normal, 245, 260},
        CentringCase{"a window larger than the screen", 12000, 9000, {5, 5, 12491, 9491}, forms::WindowState::Normal,
                     -245, -245},
        CentringCase{"a maximised window stays as it is", 28800, 16200, {100, 200, 6000, 3000},
                     forms::WindowState::Maximized, 0, 0},
        CentringCase{"a minimised window stays where it was", 28800, 16200, {100, 200, 6000, 3000},
                     forms::WindowState::Minimized, 100, 200}),
    [](const ::testing::TestParamInfo<CentringCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace zelvik
