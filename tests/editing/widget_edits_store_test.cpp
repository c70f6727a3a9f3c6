#include "password_fixture.h"
#include "store_fixture.h"

#include "platform/forms/tab_control.h"
#include "support/widget_edits.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>
#include <string>
#include <tuple>

// Text that enters a box without a typed key (context menu, middle button,
// undo, drop) is what a confirmed modify stores, and what a password window
// checks.
namespace zelvik::edit_test {
namespace {

enum class Path { ContextMenuPaste, MiddleClick, Undo, Drop };

const char* nameOf(Path path) {
    switch (path) {
    case Path::ContextMenuPaste: return "context menu paste";
    case Path::MiddleClick: return "middle click";
    case Path::Undo: return "context menu undo";
    case Path::Drop: return "drop";
    }
    return "";
}

constexpr Path kPaths[] = {Path::ContextMenuPaste, Path::MiddleClick, Path::Undo, Path::Drop};

// The user's edit by the path; the undo takes back two typed keys.
void editBy(Path path, QWidget* widget, const QString& text) {
    switch (path) {
    case Path::ContextMenuPaste:
        QApplication::clipboard()->setText(text);
        ASSERT_TRUE(testing::triggerContextMenuAction(widget, "edit-paste", "Paste"));
        return;
    case Path::MiddleClick: testing::middleClickPaste(widget, text); return;
    case Path::Undo:
        QTest::keyClicks(widget, QStringLiteral("12"));
        ASSERT_TRUE(testing::triggerContextMenuAction(widget, "edit-undo", "Undo"));
        return;
    case Path::Drop: testing::dropText(widget, text); return;
    }
}

struct StoredBox {
    const char* box;
    const char* column;
    bool number;
    const char* pasted;
};

constexpr StoredBox kBoxes[] = {
    {"Text2", "Bezeichnung2", false, "-MID"},
    {"Text5", "Seilquerschnitt", true, "7ab5"},
    {"Text17", "Bemerkung", false, "erste\nzweite"},
};

// The number boxes filter their keys for the decimal point of the number format.
class WidgetEditStoreTest : public StoreTest,
                            public ::testing::WithParamInterface<std::tuple<StoredBox, Path>> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        core::state().Dezimaltrenner = 2;
    }
};

TEST_P(WidgetEditStoreTest, WhatTheBoxShowsAfterThePathIsWhatTheModifyStores) {
    const auto& [stored, path] = GetParam();
    showFullConductor();
    startEdit(1);
    forms::TextBox& edited = box(stored.box);
    forms::focusOnItsPage(edited);
    ASSERT_NE(edited.widget(), nullptr);
    const QString before = edited.text();
    editBy(path, edited.widget(), QString::fromUtf8(stored.pasted));
    const QString shown = testing::shownText(edited.widget());
    EXPECT_EQ(edited.text(), shown) << "the box holds what its widget shows";
    if (path != Path::Undo) {
        EXPECT_NE(shown, before);
    }
    const QString name = box("Text1").text();
    RecordedBoxes boxes;
    window().Befehl10.userClick();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
    const StoredRecord record = recordNamed(kConductorTable, name);
    if (stored.number)
        EXPECT_FLOAT_EQ(static_cast<float>(number(record, stored.column)), shown.toFloat());
    else
        EXPECT_EQ(text(record, stored.column), shown);
}

INSTANTIATE_TEST_SUITE_P(BoxesAndPaths, WidgetEditStoreTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxes), ::testing::ValuesIn(kPaths)),
                         [](const auto& info) {
                             std::string name =
                                 std::string(std::get<0>(info.param).box) + "_" + nameOf(std::get<1>(info.param));
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PasswordTest, APasswordEnteredByEachPathOpensTheGate) {
    for (const Path path : kPaths) {
        SCOPED_TRACE(nameOf(path));
        showFullConductor();
        whileOpen<Form3>([this] { window().Befehl7.userClick(); }, [path](Form3& entry) {
            QWidget* widget = entry.Text1.widget();
            ASSERT_NE(widget, nullptr);
            if (path == Path::Undo) QTest::keyClicks(widget, QStringLiteral("geheim"));
            editBy(path, widget, QStringLiteral("geheim"));
            if (path == Path::Undo) QTest::keyClicks(widget, QStringLiteral("geheim"));
            EXPECT_EQ(entry.Text1.text(), testing::shownText(widget));
            EXPECT_EQ(entry.Text1.text(), QStringLiteral("geheim"));
            entry.Befehl1.userClick();
        });
        EXPECT_TRUE(window().Text1.visible()) << "the password opened the edit";
        window().Befehl8.userClick();
    }
}

}  // namespace
}  // namespace zelvik::edit_test
