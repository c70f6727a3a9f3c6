#include "platform/forms/tab_control.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

TabControl::TabControl(Form& form, QString name, int tabCount, int index)
    : Control(form, std::move(name), index, ControlKind::TabControl) {
    for (int tab = 0; tab < tabCount; ++tab)
        captions_ << QStringLiteral("Tab %1").arg(tab);
}

void TabControl::requireTab(int tab) const {
    if (tab < 0 || tab >= tabCount())
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void TabControl::setTab(int tab) {
    requireTab(tab);
    const int previous = tab_;
    if (tab == previous)
        return;
    tab_ = tab;
    refreshMirror();
    if (onClick)
        onClick(static_cast<std::int16_t>(previous));
}

QString TabControl::tabCaption(int tab) const {
    requireTab(tab);
    return captions_.at(tab);
}

void TabControl::setTabCaption(int tab, const QString& caption) {
    requireTab(tab);
    captions_[tab] = caption;
    refreshMirror();
}

void TabControl::setTabHeight(int height) {
    if (height < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    tabHeight_ = height;
    refreshMirror();
}

void TabControl::userSelectTab(int tab) {
    requireUserReach();
    if (tab < 0 || tab >= tabCount())
        throw UserActionRefused(QStringLiteral("%1 has no page %2").arg(displayName()).arg(tab));
    activateFormForUser();
    setFocus();
    runUserEvent([&] { setTab(tab); });
}

void TabControl::userStepTab(bool backward, bool round) {
    requireUserReach();
    if (tabCount() == 0)
        return;
    int next = tab_ + (backward ? -1 : 1);
    if (round)
        next = (next + tabCount()) % tabCount();
    if (next < 0 || next >= tabCount() || next == tab_)
        return;
    activateFormForUser();
    if (holdsFocusOnPage(tab_))
        setFocus();
    runUserEvent([&] { setTab(next); });
}

bool TabControl::holdsFocusOnPage(int page) const {
    for (const Control* level = form().activeControl(); level != nullptr; level = level->container()) {
        if (level->container() == this)
            return level->page() == page;
    }
    return false;
}

QWidget* TabControl::pageWidget(int page) const {
    auto* strip = dynamic_cast<TabStripWidget*>(widget());
    return strip != nullptr ? strip->page(page) : nullptr;
}

QWidget* TabControl::makeWidget(QWidget* parent) {
    auto* strip = new TabStripWidget(parent);
    strip->ensurePages(tabCount());
    return strip;
}

void TabControl::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& strip = static_cast<TabStripWidget&>(widget);
    for (int page = 0; page < tabCount(); ++page) {
        if (QWidget* pageWidget = strip.page(page))
            pageWidget->setVisible(page == tab_);
    }
}

void focusOnItsPage(Control& control) {
    if (auto* pages = dynamic_cast<TabControl*>(control.container()); pages != nullptr && control.page() >= 0)
        pages->setTab(control.page());
    if (control.canTakeFocus())
        control.setFocus();
}

}  // namespace zelvik::forms
