#include "captions_fixture.h"

#include "main_window/captions/captions.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/font_spec.h"
#include "platform/forms/label.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QRect>

namespace zelvik::captions_test {
namespace {

using captions::Language;
using forms::twipsToPixels;

struct FitCase {
    Language language;
    std::int16_t tableKind;
};

std::string caseName(const testing::TestParamInfo<FitCase>& info) {
    return std::string(languageName(info.param.language)) +
           (info.param.tableKind == kConductorTables ? "Conductor" : "Busbar");
}

QRect areaOf(const forms::Control& control) {
    return QRect(0, 0, twipsToPixels(control.width()), twipsToPixels(control.height()));
}

// The room and text flags the screen draws a caption with: a label wraps
// within its area (less its border), a button within its bevel.
struct Room {
    QRect area;
    int flags;
};

Room roomOf(const forms::Control& control) {
    QRect area = areaOf(control);
    if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        if (label->borderStyle() == forms::BorderStyle::FixedSingle)
            area.adjust(3, 1, -3, -1);
        return {area, Qt::AlignTop | Qt::TextWordWrap};
    }
    return {area.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
}

QString shownText(const forms::Control& control) {
    return forms::isSymbolFace(control.font().name) ? forms::symbolFaceText(control.caption()) : control.caption();
}

// A caption that wraps past its control's height or has a word wider than
// the control is cut off on the screen.
void expectFits(const forms::Control& control) {
    if (control.kind() != forms::ControlKind::Label && control.kind() != forms::ControlKind::CommandButton)
        return;
    const Room room = roomOf(control);
    const QFontMetrics metrics(forms::toQFont(control.font()));
    const QRect needed = metrics.boundingRect(room.area, room.flags, shownText(control));
    EXPECT_LE(needed.width(), room.area.width())
        << control.displayName().toStdString() << " \"" << control.caption().toStdString() << "\"";
    EXPECT_LE(needed.height(), room.area.height())
        << control.displayName().toStdString() << " \"" << control.caption().toStdString() << "\"";
}

class CaptionsOnScreen : public CaptionsTest, public testing::WithParamInterface<FitCase> {};

TEST_P(CaptionsOnScreen, FitTheirControls) {
    const auto [language, tableKind] = GetParam();
    run(languageCode(language), tableKind);
    const auto kindStep =
        tableKind == kConductorTables ? captions::conductorTableCaptions() : captions::busbarTableCaptions();
    for (const auto step : {captions::commonCaptions(), kindStep}) {
        for (const captions::CaptionSetting& setting : step) {
            if (setting.action == captions::Action::SetCaption && setting.textIn(language) != nullptr)
                expectFits(control(setting.control, setting.index));
        }
    }
}

// The open list is as wide as the closed one; an entry must leave room for the arrow.
TEST_P(CaptionsOnScreen, ListEntriesFitBesideTheArrow) {
    constexpr int kArrowRoom = 24;
    const auto [language, tableKind] = GetParam();
    run(languageCode(language), tableKind);
    for (const forms::ComboBox* list : {&window().Combo3, &window().Combo2}) {
        const QFontMetrics metrics(forms::toQFont(list->font()));
        for (const QString& entry : list->items()) {
            EXPECT_LE(metrics.horizontalAdvance(entry), twipsToPixels(list->width()) - kArrowRoom)
                << list->displayName().toStdString() << " \"" << entry.toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndKinds, CaptionsOnScreen,
                         testing::Values(FitCase{Language::German, kConductorTables},
                                         FitCase{Language::English, kConductorTables},
                                         FitCase{Language::German, kBusbarTables},
                                         FitCase{Language::English, kBusbarTables}),
                         caseName);

}  // namespace
}  // namespace zelvik::captions_test
