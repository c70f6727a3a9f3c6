#pragma once

#include "platform/forms/colour.h"
#include "platform/forms/font_spec.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace zelvik::forms {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    ComboBox,
    OptionButton,
    CheckBox,
    HScrollBar,
    VScrollBar,
    Line,
    PictureBox,
    TabControl,
    Menu,
};

// The kind as the driver and the dumps name it.
QString kindName(ControlKind kind);

// The index of a control that is no element of a control array.
inline constexpr int kNoIndex = -1;

enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, FixedSingle };

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Bounds&) const = default;
};

// One control of a form. The control keeps every property itself and reads
// return the kept value whether or not its window shows; the Qt widget only
// mirrors what the control holds.
class Control {
public:
    Control(Form& form, QString name, int index, ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    ControlKind kind() const { return kind_; }
    // "Name" or "Name(Index)".
    QString displayName() const;

    // On the form itself (no container), in a container, or on a page of a tab control.
    void placeIn(Control& container, int page = -1);
    Control* container() const { return container_; }
    int page() const { return page_; }

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    const Bounds& bounds() const { return bounds_; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    virtual void setBounds(const Bounds& bounds);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    // Error 438 for kinds without a caption.
    virtual QString caption() const;
    virtual void setCaption(const QString& caption);

    // Shown, enabled, on the page in front, in containers that are shown and
    // enabled, on a shown form: what a user can reach and what can take the focus.
    bool reachable() const;
    bool canTakeFocus() const;
    // Error 5 when the control cannot take the focus.
    void setFocus();
    // The widget took the focus by the user's hand (a click): the form's active control follows.
    void followWidgetFocus();
    // Enter or Escape on a control that takes no keys of its own: the
    // window's (Form::userDialogKey); false when the window has nothing for it.
    bool userWindowKey(std::int16_t keyAscii);

    QWidget* widget() const { return widget_; }
    // The form builds and drops the mirrors with its window; a mirror needs
    // the widget of its container first.
    void createMirror();
    void dropMirror();
    // Pushes the kept properties to the mirror, if there is one.
    virtual void refreshMirror();

protected:
    // nullptr for controls without a widget of their own.
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    // Geometry, visibility, enabled state and font; kinds add their own properties.
    virtual void updateWidget(QWidget& widget);
    virtual bool takesFocus() const { return false; }
    // Raises UserActionRefused when a user cannot reach the control now.
    void requireUserReach() const;
    // A user acting on a control first brings its form to the front.
    void activateFormForUser() const;

private:
    QWidget* parentWidgetForMirror() const;

    Form& form_;
    QString name_;
    int index_;
    ControlKind kind_;
    Control* container_ = nullptr;
    int page_ = -1;
    Bounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    Colour foreColor_ = colour::WindowText;
    Colour backColor_ = colour::ButtonFace;
    FontSpec font_;
    QPointer<QWidget> widget_;
};

}  // namespace zelvik::forms
