#include "platform/forms/form.h"

#include "platform/forms/form_manager.h"
#include "platform/forms/option_button.h"
#include "platform/forms/user_action.h"

#include <algorithm>

namespace zelvik::forms {

void Form::setTabOrder(const std::vector<Control*>& order) {
    std::vector<Control*> rest;
    for (Control* control : tabOrder_) {
        if (std::find(order.begin(), order.end(), control) == order.end())
            rest.push_back(control);
    }
    tabOrder_ = order;
    tabOrder_.insert(tabOrder_.end(), rest.begin(), rest.end());
    designTabOrder_ = order;
}

void Form::setTabOrderByIndex(const std::vector<TabPlace>& places) {
    std::vector<TabPlace> sorted = places;
    std::ranges::stable_sort(sorted, {}, &TabPlace::tabIndex);
    std::vector<Control*> order;
    for (const TabPlace& place : sorted) order.push_back(place.control);
    setTabOrder(order);
}

const std::vector<Control*>& Form::tabOrder() const {
    if (!tabOrderRule_)
        return tabOrder_;
    ruledTabOrder_ = tabOrderRule_();
    return ruledTabOrder_;
}

bool Form::inDesignTabOrder(const Control& control) const {
    return std::find(designTabOrder_.begin(), designTabOrder_.end(), &control) != designTabOrder_.end();
}

bool Form::inOptionGroup(const Control& control) const {
    return control.kind() == ControlKind::OptionButton && control.container() != nullptr &&
           std::find(optionGroups_.begin(), optionGroups_.end(), control.container()) != optionGroups_.end();
}

std::vector<Control*> Form::optionGroupOf(const Control& option, const std::vector<Control*>& order) const {
    std::vector<Control*> group;
    for (Control* control : order) {
        if (control->kind() == ControlKind::OptionButton && control->container() == option.container() &&
            control->page() == option.page() && control->canTakeFocus())
            group.push_back(control);
    }
    return group;
}

bool Form::isTabStop(const Control& control, const Control* from, const std::vector<Control*>& order) const {
    if (!control.canTakeFocus() || coveredByPicture(control))
        return false;
    if (!inOptionGroup(control))
        return true;
    const std::vector<Control*> group = optionGroupOf(control, order);
    if (from != nullptr && from != &control && std::find(group.begin(), group.end(), from) != group.end())
        return false;
    const auto chosen = std::find_if(group.begin(), group.end(), [](const Control* option) {
        return static_cast<const OptionButton*>(option)->value();
    });
    return &control == (chosen != group.end() ? *chosen : group.front());
}

void Form::userTab(bool backward) {
    if (!userMayActOn(*this))
        throw UserActionRefused(QStringLiteral("%1 stands behind a modal window").arg(name_));
    const std::vector<Control*> order = tabOrder();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto found = std::find(order.begin(), order.end(), activeControl_);
    const std::ptrdiff_t start = found == order.end() ? (backward ? 0 : -1) : found - order.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t position = ((start + (backward ? -step : step)) % count + count) % count;
        Control* candidate = order[static_cast<std::size_t>(position)];
        if (isTabStop(*candidate, activeControl_, order)) {
            candidate->setFocus();
            return;
        }
    }
}

void Form::userArrowInOptionGroup(Control& from, bool backward) {
    if (!userMayActOn(*this))
        throw UserActionRefused(QStringLiteral("%1 stands behind a modal window").arg(name_));
    const std::vector<Control*> group = optionGroupOf(from, tabOrder());
    const auto found = std::find(group.begin(), group.end(), &from);
    if (found == group.end())
        return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((found - group.begin()) + (backward ? -1 : 1) + count) % count;
    group[static_cast<std::size_t>(next)]->setFocus();
}

void Form::focusFirstControl() {
    if (activeControl_ != nullptr && activeControl_->canTakeFocus())
        return;
    const std::vector<Control*> order = tabOrder();
    const auto first = std::find_if(order.begin(), order.end(),
                                    [&](const Control* control) { return isTabStop(*control, nullptr, order); });
    if (first != order.end())
        (*first)->setFocus();
}

}  // namespace zelvik::forms
