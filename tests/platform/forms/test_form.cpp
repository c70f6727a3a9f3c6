/*
 * Lays out the window that the tests share and turns expected exceptions into plain values to
 * compare. The constructor's body runs after the header's members have been built, so it only
 * places, captions and nests them.
 */
#include "test_form.h"

namespace zelvik::forms_test {

TestForm::TestForm(const QString& name) : forms::Form(name) {
    move(0, 0, 9000, 6000);
    panel.setBounds({100, 100, 4000, 2000});
    for (int index : {1, 2, 3}) {
        forms::OptionButton& element = option.load(index);
        element.placeIn(panel);
        // The tops are 500, 900 and 1300 for the indexes 1 to 3.
        element.setBounds({100, 100 + 400 * index, 2000, 300});
        element.setCaption(QStringLiteral("Option %1").arg(index));
    }
    // Index 7 leaves a gap in the array and is not placed in the panel.
    option.load(7).setBounds({4500, 100, 2000, 300});
    tabs.setBounds({100, 2300, 8000, 3000});
    pageBox.placeIn(tabs, 1);
    pageBox.setBounds({500, 600, 1200, 300});
    button.setBounds({4500, 600, 1200, 375});
    box.setBounds({4500, 1100, 1200, 300});
    list.setBounds({4500, 1500, 2000, 315});
    bar.setBounds({100, 5400, 4000, 255});
    bar.setMax(10);
    check.setBounds({6000, 600, 1500, 300});
    label.setBounds({6000, 1100, 1500, 255});
    line.setEnds(6000, 2000, 8000, 2000);
    file.setCaption(QStringLiteral("&File"));
    open.placeIn(file);
    open.setCaption(QStringLiteral("&Open"));
    rule.placeIn(file);
    rule.setCaption(QStringLiteral("-"));
    recent.placeIn(file);
    recent.setCaption(QStringLiteral("Recent"));
    first.placeIn(recent);
    first.setCaption(QStringLiteral("First"));
}

// Only a NumberedError is caught; another exception goes on to the test and fails it.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const NumberedError& error) {
        return error.number();
    }
    return 0;
}

bool refused(const std::function<void()>& action) {
    try {
        action();
    } catch (const forms::UserActionRefused&) {
        return true;
    }
    return false;
}

}  // namespace zelvik::forms_test
