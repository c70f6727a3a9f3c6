#include "platform/forms/control.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/mirror.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/twips.h"
#include "platform/forms/user_action.h"

#include <utility>

namespace zelvik::forms {

QString kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::ComboBox: return QStringLiteral("ComboBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case ControlKind::HScrollBar: return QStringLiteral("HScrollBar");
    case ControlKind::VScrollBar: return QStringLiteral("VScrollBar");
    case ControlKind::Line: return QStringLiteral("Line");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::TabControl: return QStringLiteral("SSTab");
    case ControlKind::Menu: return QStringLiteral("Menu");
    }
    return QString();
}

Control::Control(Form& form, QString name, int index, ControlKind kind)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind) {
    form_.registerControl(*this);
}

Control::~Control() {
    // Detached first: hiding a focused widget moves the focus, and the signals
    // that follows must not reach a control already half destroyed.
    QWidget* widget = widget_.data();
    dropMirror();
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
    form_.unregisterControl(*this);
}

QString Control::displayName() const {
    return index_ == kNoIndex ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_);
}

void Control::placeIn(Control& container, int page) {
    container_ = &container;
    page_ = page;
    if (kind_ == ControlKind::Menu) {
        form_.rebuildMenuBar();
    } else if (widget_) {
        widget_->setParent(parentWidgetForMirror());
        refreshMirror();
    } else if (form_.window() != nullptr) {
        createMirror();
    }
}

void Control::setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
void Control::setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
void Control::setWidth(int width) { setBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
void Control::setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

void Control::setBounds(const Bounds& bounds) {
    if (bounds.width < 0 || bounds.height < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    bounds_ = bounds;
    refreshMirror();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    refreshMirror();
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshMirror();
}

void Control::setForeColor(Colour colour) {
    foreColor_ = colour;
    refreshMirror();
}

void Control::setBackColor(Colour colour) {
    backColor_ = colour;
    refreshMirror();
}

void Control::setFont(const FontSpec& font) {
    font_ = font;
    refreshMirror();
}

QString Control::caption() const {
    throw NumberedError(form_error::PropertyNotSupported,
                        QStringLiteral("Object doesn't support this property or method"));
}

void Control::setCaption(const QString&) {
    throw NumberedError(form_error::PropertyNotSupported,
                        QStringLiteral("Object doesn't support this property or method"));
}

bool Control::reachable() const {
    if (!form_.isLoaded() || !form_.visible() || !form_.enabled())
        return false;
    for (const Control* control = this; control != nullptr; control = control->container_) {
        if (!control->visible_ || !control->enabled_)
            return false;
        if (control->page_ >= 0 && control->container_ != nullptr) {
            const auto* tabs = dynamic_cast<const TabControl*>(control->container_);
            if (tabs != nullptr && tabs->tab() != control->page_)
                return false;
        }
    }
    return true;
}

bool Control::canTakeFocus() const { return takesFocus() && reachable(); }

void Control::setFocus() {
    if (!canTakeFocus())
        throw NumberedError(form_error::InvalidProcedureCall,
                            QStringLiteral("Invalid procedure call or argument: %1 cannot take the focus")
                                .arg(displayName()));
    form_.setActiveControl(this);
    if (widget_ && widget_->isVisible())
        widget_->setFocus(Qt::OtherFocusReason);
}

void Control::followWidgetFocus() {
    if (canTakeFocus())
        form_.setActiveControl(this);
}

bool Control::userWindowKey(std::int16_t keyAscii) {
    requireUserReach();
    activateFormForUser();
    if (canTakeFocus())
        setFocus();
    return form_.userDialogKey(keyAscii);
}

void Control::requireUserReach() const {
    if (!userMayActOn(form_))
        throw UserActionRefused(QStringLiteral("%1.%2 stands behind a modal window").arg(form_.name(), displayName()));
    if (!reachable())
        throw UserActionRefused(
            QStringLiteral("%1.%2 is not reachable (hidden, disabled or on a page not in front)")
                .arg(form_.name(), displayName()));
    if (form_.coveredByPicture(*this))
        throw UserActionRefused(
            QStringLiteral("%1.%2 is not reachable (covered by a picture box)").arg(form_.name(), displayName()));
}

void Control::activateFormForUser() const { activateForm(form_); }

QWidget* Control::parentWidgetForMirror() const {
    if (container_ == nullptr)
        return form_.clientWidget();
    if (const auto* tabs = dynamic_cast<const TabControl*>(container_); tabs != nullptr && page_ >= 0)
        return tabs->pageWidget(page_);
    return container_->widget();
}

void Control::createMirror() {
    QWidget* parent = parentWidgetForMirror();
    if (widget_ || parent == nullptr)
        return;
    widget_ = makeWidget(parent);
    if (!widget_)
        return;
    if (auto* mirror = dynamic_cast<Mirror*>(widget_.data()))
        mirror->control = this;
    refreshMirror();
}

void Control::dropMirror() {
    if (!widget_)
        return;
    if (auto* mirror = dynamic_cast<Mirror*>(widget_.data()))
        mirror->control = nullptr;
    widget_ = nullptr;
}

void Control::refreshMirror() {
    if (widget_)
        updateWidget(*widget_);
}

void Control::updateWidget(QWidget& widget) {
    widget.setGeometry(twipsToPixels(bounds_.left), twipsToPixels(bounds_.top), twipsToPixels(bounds_.width),
                       twipsToPixels(bounds_.height));
    widget.setEnabled(enabled_);
    widget.setFont(toQFont(font_));
    widget.setVisible(visible_);
    widget.update();
}

}  // namespace zelvik::forms
