#pragma once

#include "core/program_state.h"
#include "main_window/captions/caption_setting.h"
#include "main_window/form1.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>

namespace zelvik::captions_test {

inline constexpr std::int16_t kGerman = 1;
inline constexpr std::int16_t kEnglish = 2;
inline constexpr std::int16_t kConductorTables = 1;
inline constexpr std::int16_t kBusbarTables = 2;

inline std::int16_t languageCode(captions::Language language) {
    return language == captions::Language::German ? kGerman : kEnglish;
}
inline captions::Language otherLanguage(captions::Language language) {
    return language == captions::Language::German ? captions::Language::English
                                                  : captions::Language::German;
}
const char* languageName(captions::Language language);

// Every property the relabelling could touch, per control: what a run changed
// shows as a difference between two snapshots.
using Snapshot = std::map<QString, QString>;
Snapshot snapshot(const Form1& window);
// The controls whose properties differ, by display name.
std::vector<QString> differences(const Snapshot& before, const Snapshot& after);

// A freshly created main window and a program state at its start values.
class CaptionsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Form1& window() { return form1(); }
    forms::Control& control(const char* name, int index = captions::kNoIndex) {
        return window().controlAs<forms::Control>(QString::fromLatin1(name), index);
    }
    void run(std::int16_t language, std::int16_t tableKind);
};

// Fails with the row named when the window does not show what the setting sets.
void expectApplied(const Form1& window, const captions::CaptionSetting& setting,
                   captions::Language language);

}  // namespace zelvik::captions_test
