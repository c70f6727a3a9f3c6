#include "captions_fixture.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/tab_control.h"

namespace zelvik::captions_test {
namespace {

bool hasCaption(forms::ControlKind kind) {
    using forms::ControlKind;
    return kind == ControlKind::Label || kind == ControlKind::CommandButton ||
           kind == ControlKind::OptionButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::Menu;
}

QString describe(const forms::Control& control) {
    QString text = QStringLiteral("visible=%1 top=%2").arg(control.visible()).arg(control.top());
    if (hasCaption(control.kind()))
        text += QStringLiteral(" caption=\"%1\"").arg(control.caption());
    if (const auto* list = dynamic_cast<const forms::ComboBox*>(&control))
        text += QStringLiteral(" items=\"%1\" listindex=%2").arg(list->items().join(u'|')).arg(list->listIndex());
    if (const auto* tabs = dynamic_cast<const forms::TabControl*>(&control))
        text += QStringLiteral(" tabs=\"%1\"").arg(tabs->tabCaptions().join(u'|'));
    return text;
}

}  // namespace

const char* languageName(captions::Language language) {
    return language == captions::Language::German ? "German" : "English";
}

Snapshot snapshot(const Form1& window) {
    Snapshot result;
    for (const forms::Control* control : window.controls())
        result[control->displayName()] = describe(*control);
    return result;
}

std::vector<QString> differences(const Snapshot& before, const Snapshot& after) {
    std::vector<QString> changed;
    for (const auto& [name, properties] : after) {
        const auto found = before.find(name);
        if (found == before.end() || found->second != properties)
            changed.push_back(name);
    }
    return changed;
}

void CaptionsTest::SetUp() {
    core::resetState();
    form1Slot().reset();
}

void CaptionsTest::TearDown() {
    form1Slot().reset();
    core::resetState();
}

void CaptionsTest::run(std::int16_t language, std::int16_t tableKind) {
    core::state().Sprache_Benutzeroberflaeche = language;
    core::state().Tabellenart = tableKind;
    window().ml_UpdateControls();
}

void expectApplied(const Form1& window, const captions::CaptionSetting& setting,
                   captions::Language language) {
    using captions::Action;
    const QString name = QString::fromLatin1(setting.control);
    SCOPED_TRACE(testing::Message() << setting.control << "(" << setting.index << ") in "
                                    << languageName(language));
    const char* text = setting.textIn(language);
    switch (setting.action) {
    case Action::Show:
    case Action::Hide:
        EXPECT_EQ(window.controlAs<forms::Control>(name, setting.index).visible(),
                  setting.action == Action::Show);
        break;
    case Action::SetPageCaption:
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(window.controlAs<forms::TabControl>(name).tabCaption(setting.index),
                  QString::fromUtf8(text));
        break;
    case Action::SetCaption:
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(window.controlAs<forms::Control>(name, setting.index).caption(), QString::fromUtf8(text));
        break;
    }
}

}  // namespace zelvik::captions_test
