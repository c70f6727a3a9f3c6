#include "main_window/info_window.h"
#include "support/program_fixture.h"

#include <algorithm>

namespace zelvik {
namespace {

using InfoWindowDesign = testing::ProgramTest;

std::size_t stackPlace(const forms::Form& form, const forms::Control& control) {
    const auto& controls = form.controls();
    return static_cast<std::size_t>(std::find(controls.begin(), controls.end(), &control) - controls.begin());
}

TEST_F(InfoWindowDesign, TheDarkNameLiesOverTheLightOneAndBackComesFirst) {
    Form2& info = form2Slot()();
    EXPECT_EQ(info.backColor(), forms::colour::White);
    EXPECT_EQ(info.borderStyle(), forms::FormBorder::FixedDialog);
    EXPECT_EQ(info.Label12.left() - info.Label2.left(), 20);
    EXPECT_EQ(info.Label12.top() - info.Label2.top(), 20);
    EXPECT_GT(stackPlace(info, info.Label12), stackPlace(info, info.Label2));
    EXPECT_EQ(info.Label12.foreColor(), 0x404040u);
    EXPECT_EQ(info.Label2.foreColor(), 0xC0C0C0u);
    EXPECT_EQ(info.Label2.font().name, "Arial");
    EXPECT_EQ(info.Label2.font().size, 26.25);
    EXPECT_TRUE(info.Label4.font().italic);
    EXPECT_EQ(info.Label4.alignment(), forms::Alignment::Center);
    EXPECT_EQ(info.Picture3.container(), &info.Picture1);
    EXPECT_EQ(info.Picture3.picture().size(), QSize(269, 41));
    ASSERT_FALSE(info.tabOrder().empty());
    EXPECT_EQ(info.tabOrder().front(), &info.Befehl1);
    // Read before any interface language is known: the design texts stand.
    EXPECT_EQ(info.Befehl1.caption(), "&Zurück");
    EXPECT_EQ(info.Label4.caption(), "Seil- und Stromschienen-Datenbank Version x.y");
}

}  // namespace
}  // namespace zelvik
