#include "main_window/form1.h"
#include "main_window/form1_design.h"
#include "platform/forms/form_manager.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zelvik {
namespace {

using namespace form1_design;
using Key = std::pair<QString, int>;

class Form1Structure : public testing::Test {
protected:
    void TearDown() override {
        form1Slot().reset();
        forms::collectRetiredForms();
    }
    Form1& window() { return form1(); }
};

std::set<Key> designedKeys() {
    std::set<Key> keys;
    const auto add = [&keys](const char* name, int index) {
        EXPECT_TRUE(keys.insert({QString::fromLatin1(name), index}).second) << name << "(" << index << ") twice";
    };
    for (const auto& row : containers())
        add(row.name, forms::kNoIndex);
    for (const auto& row : tabControls())
        add(row.name, forms::kNoIndex);
    for (const auto& row : scrollBars())
        add(row.name, forms::kNoIndex);
    for (const auto& row : lines())
        add("Line4", row.index);
    for (const auto table : {dataSheetLabels(), dataSheetInputBoxes(), dataSheetLists(), materialButtons(),
                             chooserControls(), navigatorLabels(), buttonBar(), searchLabels(), searchBoxes()}) {
        for (const ControlRow& row : table)
            add(row.name, row.index);
    }
    for (const auto& row : menuTree())
        add(row.name, forms::kNoIndex);
    return keys;
}

TEST_F(Form1Structure, EveryControlHasExactlyOneDesignRow) {
    std::set<Key> made;
    for (const forms::Control* control : window().controls())
        made.insert({control->name(), control->index()});
    EXPECT_EQ(made, designedKeys());
}

struct Pair {
    const char* box;
    int boxIndex;
    const char* label;
    int labelIndex;
};

// The field pairs of the header and the data sheet.
constexpr Pair kPairs[] = {
    {"Text1", -1, "Bezeichnung1", -1},   {"Text2", -1, "Bezeichnung2", -1},   {"Text11", -1, "Bezeichnung54", -1},
    {"Text3", -1, "Bezeichnung3", -1},   {"Text4", -1, "Bezeichnung4", -1},   {"Text5", -1, "Bezeichnung5", -1},
    {"Text6", -1, "Bezeichnung6", -1},   {"Text25", -1, "Label20", -1},       {"Text7", -1, "Bezeichnung7", -1},
    {"Text13", -1, "Bezeichnung13", -1}, {"Text12", -1, "Bezeichnung12", -1}, {"Text67", -1, "Label54", -1},
    {"Text17", -1, "Label68", 6},        {"Text14", -1, "Bezeichnung14", -1}, {"Text8", -1, "Label36", -1},
    {"Text9", -1, "Label11", -1},        {"Text10", -1, "Label12", -1},       {"Text16", -1, "Label46", -1},
    {"Text24", -1, "Label13", -1},       {"Text30", -1, "Label48", -1},       {"Text40", -1, "Label18", -1},
    {"Text41", -1, "Label49", -1},       {"Text42", -1, "Label26", -1},       {"Text49", -1, "Label51", -1},
    {"Text50", -1, "Label30", -1},       {"Text57", -1, "Label52", -1},       {"Text58", -1, "Label42", -1},
    {"Text59", -1, "Label53", -1},       {"Text15", -1, "Bezeichnung15", 0},  {"Text31", -1, "Label67", -1},
    {"Text22", 0, "Bezeichnung15", 1},   {"Text22", 2, "Bezeichnung15", 3},   {"Text22", 1, "Bezeichnung15", 2},
    {"Text22", 3, "Bezeichnung15", 4},   {"Text18", -1, "Label7", -1},        {"Text19", -1, "Label8", -1},
    {"Text26", -1, "Label25", -1},       {"Text27", -1, "Label27", -1},       {"Text60", -1, "Label68", 0},
    {"Text61", -1, "Label68", 1},        {"Text78", -1, "Label68", 2},        {"Text79", -1, "Label68", 7},
    {"Text80", -1, "Label68", 8},        {"Text81", -1, "Label68", 11},       {"Text20", -1, "Label9", -1},
    {"Text21", -1, "Label10", -1},       {"Text28", -1, "Label28", -1},       {"Text29", -1, "Label32", -1},
    {"Text82", -1, "Label68", 3},        {"Text83", -1, "Label68", 4},        {"Text84", -1, "Label68", 5},
    {"Text85", -1, "Label68", 9},        {"Text86", -1, "Label68", 10},       {"Text87", -1, "Label68", 12},
};

// A box placed on its label must stay in front of it, in the same container,
// whatever order the two are shown in.
TEST_F(Form1Structure, EachInputBoxLiesInFrontOfItsDisplayLabelInTheSameContainer) {
    window().show();
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.box);
        auto& box = window().controlAs<forms::TextBox>(QString::fromLatin1(pair.box), pair.boxIndex);
        auto& label = window().controlAs<forms::Label>(QString::fromLatin1(pair.label), pair.labelIndex);
        EXPECT_EQ(box.container(), label.container());
        EXPECT_EQ(box.page(), label.page());
        label.setVisible(false);
        label.setVisible(true);
        QWidget* parent = label.widget()->parentWidget();
        ASSERT_EQ(parent, box.widget()->parentWidget());
        EXPECT_LT(parent->children().indexOf(label.widget()), parent->children().indexOf(box.widget()));
    }
}

struct BoxDesign {
    const char* box;
    int index;
    int maxLength;
    const char* container;
    int page;
};

TEST_F(Form1Structure, InputBoxesHaveTheirMaximumLengthAndPage) {
    const BoxDesign boxes[] = {
        {"Text1", -1, 25, "Picture22", -1},
        {"Text2", -1, 25, "Picture22", -1},
        {"Text11", -1, 25, "Picture22", -1},
        {"Text3", -1, 4, "Picture22", -1},
        {"Text4", -1, 2, "Picture22", -1},
        {"Text5", -1, 7, "SSTab3", 0},
        {"Text6", -1, 6, "SSTab3", 0},
        {"Text25", -1, 6, "SSTab3", 0},
        {"Text7", -1, 6, "SSTab3", 0},
        {"Text67", -1, 6, "SSTab3", 0},
        {"Text12", -1, 6, "SSTab3", 0},
        {"Text13", -1, 6, "SSTab3", 0},
        {"Text17", -1, 249, "SSTab3", 0},
        {"Text14", -1, 7, "SSTab3", 1},
        {"Text8", -1, 7, "SSTab3", 1},
        {"Text9", -1, 7, "SSTab3", 1},
        {"Text10", -1, 7, "SSTab3", 1},
        {"Text16", -1, 7, "SSTab3", 1},
        {"Text24", -1, 7, "SSTab3", 1},
        {"Text30", -1, 7, "SSTab3", 1},
        {"Text40", -1, 7, "SSTab3", 1},
        {"Text41", -1, 7, "SSTab3", 1},
        {"Text42", -1, 7, "SSTab3", 1},
        {"Text49", -1, 7, "SSTab3", 1},
        {"Text50", -1, 7, "SSTab3", 1},
        {"Text57", -1, 7, "SSTab3", 1},
        {"Text58", -1, 7, "SSTab3", 1},
        {"Text59", -1, 7, "SSTab3", 1},
        {"Text15", -1, 5, "SSTab3", 1},
        {"Text31", -1, 6, "SSTab3", 1},
        {"Text22", 0, 30, "SSTab3", 1},
        {"Text22", 1, 6, "SSTab3", 1},
        {"Text22", 2, 6, "SSTab3", 1},
        {"Text22", 3, 6, "SSTab3", 1},
        {"Text18", -1, 3, "SSTab3", 2},
        {"Text19", -1, 6, "SSTab3", 2},
        {"Text26", -1, 3, "SSTab3", 2},
        {"Text27", -1, 7, "SSTab3", 2},
        {"Text60", -1, 7, "SSTab3", 2},
        {"Text61", -1, 7, "SSTab3", 2},
        {"Text78", -1, 7, "SSTab3", 2},
        {"Text79", -1, 7, "SSTab3", 2},
        {"Text80", -1, 7, "SSTab3", 2},
        {"Text81", -1, 7, "SSTab3", 2},
        {"Text20", -1, 3, "SSTab3", 2},
        {"Text21", -1, 6, "SSTab3", 2},
        {"Text28", -1, 6, "SSTab3", 2},
        {"Text29", -1, 7, "SSTab3", 2},
        {"Text82", -1, 7, "SSTab3", 2},
        {"Text83", -1, 7, "SSTab3", 2},
        {"Text84", -1, 7, "SSTab3", 2},
        {"Text85", -1, 7, "SSTab3", 2},
        {"Text86", -1, 7, "SSTab3", 2},
        {"Text87", -1, 7, "SSTab3", 2},
    };
    for (const BoxDesign& design : boxes) {
        SCOPED_TRACE(design.box);
        auto& box = window().controlAs<forms::TextBox>(QString::fromLatin1(design.box), design.index);
        EXPECT_EQ(box.maxLength(), design.maxLength);
        ASSERT_NE(box.container(), nullptr);
        EXPECT_EQ(box.container()->name(), QString::fromLatin1(design.container));
        EXPECT_EQ(box.page(), design.page);
    }
    EXPECT_TRUE(window().Text17.multiLine());
}

struct MenuChain {
    const char* item;
    std::vector<const char*> parents;  // nearest first
};

TEST_F(Form1Structure, MenuItemsHangUnderTheirSubmenusUpToFourLevels) {
    const MenuChain chains[] = {
        {"m_conductortables", {}},
        {"m_Import_Tab_Plendor65", {"m_Import_Tab", "mImport_Export"}},
        {"m_Import_Leiter_Plendor80", {"m_Import_Leiter", "mImport_Export"}},
        {"mtrenn2", {"mEinstellungen"}},
        {"mSuchabfrage_erweitert", {"mSeilsuchen", "mEinstellungen"}},
        {"mVollbildein", {"mVollbildmodus", "mEinstellungen"}},
        {"m_userinterface_english", {"mInterfacelanguage", "mlanguage", "mEinstellungen"}},
        {"m_printer_english", {"mPrintlanguage", "mlanguage", "mEinstellungen"}},
        {"m_sprachwahlprogrammstart", {"mlanguage", "mEinstellungen"}},
        {"mInfo1", {"mHilfe"}},
        {"mBeenden", {}},
    };
    for (const MenuChain& chain : chains) {
        SCOPED_TRACE(chain.item);
        std::vector<QString> parents;
        for (auto* item = window().controlAs<forms::MenuItem>(QString::fromLatin1(chain.item)).parentItem();
             item != nullptr; item = item->parentItem())
            parents.push_back(item->name());
        std::vector<QString> expected;
        for (const char* name : chain.parents)
            expected.push_back(QString::fromLatin1(name));
        EXPECT_EQ(parents, expected);
    }
    int topLevel = 0;
    for (const forms::Control* control : window().controls()) {
        if (control->kind() == forms::ControlKind::Menu && control->container() == nullptr)
            ++topLevel;
    }
    EXPECT_EQ(topLevel, 6);
}

TEST_F(Form1Structure, LookupByNameReportsMissingAndMistypedControls) {
    const auto errorOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const NumberedError& error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(&window().controlAs<forms::Label>(QStringLiteral("bezeichnung21"), 92), &window().Bezeichnung21(92));
    EXPECT_EQ(errorOf([&] { window().controlAs<forms::Label>(QStringLiteral("Bezeichnung21"), 3); }), 340);
    EXPECT_EQ(errorOf([&] { window().controlAs<forms::Label>(QStringLiteral("Text1")); }), 13);
    EXPECT_EQ(errorOf([&] { window().Line4(10); }), 340);
}

}  // namespace
}  // namespace zelvik
