#include "platform/forms/form.h"

#include "platform/forms/option_button.h"

#include <algorithm>

namespace zelvik::forms {
namespace {

bool inside(const Control& control, const Control& container) {
    for (const Control* level = control.container(); level != nullptr; level = level->container()) {
        if (level == &container)
            return true;
    }
    return false;
}

bool sameGroup(const Control& a, const Control& b) {
    return a.kind() == ControlKind::OptionButton && b.kind() == ControlKind::OptionButton &&
           a.container() == b.container() && a.page() == b.page();
}

}  // namespace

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

std::vector<Control*> Form::tabOrder() const { return tabOrderRule_ ? tabOrderRule_() : tabOrder_; }

bool Form::inDesignTabOrder(const Control& control) const {
    return std::find(designTabOrder_.begin(), designTabOrder_.end(), &control) != designTabOrder_.end();
}

bool Form::userCanFocus(const Control& control) const {
    return control.canTakeFocus() && !coveredByPicture(control);
}

std::vector<Control*> Form::optionGroupOf(const Control& option, const std::vector<Control*>& order) const {
    std::vector<Control*> group;
    for (Control* control : order) {
        if (sameGroup(*control, option) && userCanFocus(*control))
            group.push_back(control);
    }
    return group;
}

bool Form::movesFocusOnly(const Control& option) const {
    return option.container() != nullptr &&
           std::find(focusOnlyGroups_.begin(), focusOnlyGroups_.end(), option.container()) != focusOnlyGroups_.end();
}

Control* Form::tabStopAt(Control& candidate, const std::vector<Control*>& order) const {
    if (!userCanFocus(candidate))
        return nullptr;
    if (candidate.kind() != ControlKind::OptionButton)
        return &candidate;
    const std::vector<Control*> group = optionGroupOf(candidate, order);
    if (group.front() != &candidate)
        return nullptr;
    const auto chosen = std::find_if(group.begin(), group.end(), [](const Control* option) {
        return static_cast<const OptionButton*>(option)->value();
    });
    return chosen != group.end() ? *chosen : group.front();
}

// An option stands where its group's first option stands.
const Control* Form::placeInTabOrder(const Control* control, const std::vector<Control*>& order) const {
    if (control == nullptr || control->kind() != ControlKind::OptionButton)
        return control;
    const std::vector<Control*> group = optionGroupOf(*control, order);
    return group.empty() ? control : group.front();
}

void Form::userTab(bool backward) {
    requireFrontWindow();
    const std::vector<Control*> order = tabOrder();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto found = std::find(order.begin(), order.end(), placeInTabOrder(activeControl_, order));
    const std::ptrdiff_t start = found == order.end() ? (backward ? 0 : -1) : found - order.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t position = ((start + (backward ? -step : step)) % count + count) % count;
        if (Control* stop = tabStopAt(*order[static_cast<std::size_t>(position)], order)) {
            stop->setFocus();
            return;
        }
    }
}

void Form::focusFirstStopIn(const Control& container) { focusFirstStop(&container); }

void Form::focusFirstStop(const Control* container) {
    const std::vector<Control*> order = tabOrder();
    for (Control* candidate : order) {
        if (container != nullptr && !inside(*candidate, *container))
            continue;
        if (Control* stop = tabStopAt(*candidate, order)) {
            stop->setFocus();
            return;
        }
    }
}

void Form::userArrowInOptionGroup(Control& from, bool backward) {
    requireFrontWindow();
    const std::vector<Control*> group = optionGroupOf(from, tabOrder());
    const auto found = std::find(group.begin(), group.end(), &from);
    if (found == group.end())
        return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((found - group.begin()) + (backward ? -1 : 1) + count) % count;
    auto& reached = static_cast<OptionButton&>(*group[static_cast<std::size_t>(next)]);
    if (movesFocusOnly(reached))
        reached.setFocus();
    else
        reached.userClick();
}

void Form::focusFirstControl() {
    if (activeControl_ == nullptr || !activeControl_->canTakeFocus())
        focusFirstStop(nullptr);
}

}  // namespace zelvik::forms
