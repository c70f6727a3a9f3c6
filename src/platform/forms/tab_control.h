#pragma once

#include "platform/forms/control.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace zelvik::forms {

class TabPageWidget;

// A tab control with a strip of equal tabs on top. The controls of a page
// stand relative to the tab control, strip included, and show only while
// their page is in front; their own properties do not change with the page.
class TabControl : public Control {
public:
    TabControl(Form& form, QString name, int tabCount, int index = kNoIndex);

    int tabCount() const { return static_cast<int>(captions_.size()); }
    int tab() const { return tab_; }
    // Error 380 outside 0 .. tabCount - 1; Click(previous tab) runs on a change.
    void setTab(int tab);
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    const QStringList& tabCaptions() const { return captions_; }
    int tabHeight() const { return tabHeight_; }
    void setTabHeight(int height);

    std::function<void(std::int16_t previousTab)> onClick;

    // A click on a tab: the strip takes the focus, then the page comes to the front.
    void userSelectTab(int tab);
    // A key for the next page (the previous with `backward`), round from the
    // last to the first with `round`: the page comes to the front as by a
    // click on its tab; a focus on a control of the page left goes to the strip.
    void userStepTab(bool backward, bool round);

    QWidget* pageWidget(int page) const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    void requireTab(int tab) const;
    bool holdsFocusOnPage(int page) const;

    QStringList captions_;
    int tab_ = 0;
    int tabHeight_ = 350;
};

// Gives a control the focus where a message points to it: the page holding it
// comes to the front first, as a caret in a box the user cannot see is no
// focus at all. A control on no page leaves the pages as they are; one that
// still cannot take the focus (hidden, disabled) does not get it.
void focusOnItsPage(Control& control);

}  // namespace zelvik::forms
