#pragma once

#include "platform/forms/mirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

// The Qt widgets that mirror the controls. Each draws from, and reports the
// user's actions to, the control it mirrors; none keeps a property of its own.
namespace zelvik::forms {

class LabelWidget : public QWidget, public Mirror {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LineWidget : public QWidget, public Mirror {
public:
    explicit LineWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class PictureWidget : public QWidget, public Mirror {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class ButtonWidget : public QPushButton, public Mirror {
public:
    explicit ButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The option button, check box and list draw as the style draws them, with
// the focus mark whenever they have the focus, however the focus came.
class OptionWidget : public QRadioButton, public Mirror {
public:
    explicit OptionWidget(QWidget* parent);

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class CheckWidget : public QCheckBox, public Mirror {
public:
    explicit CheckWidget(QWidget* parent);

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

class ComboWidget : public QComboBox, public Mirror {
public:
    explicit ComboWidget(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A tab stop that takes the focus when clicked; its keys move the bar as the
// scroll bar itself does (ScrollMove), whatever Qt's slider keys would do.
class ScrollWidget : public QScrollBar, public Mirror {
public:
    ScrollWidget(Qt::Orientation orientation, QWidget* parent);
    // Where the style puts a part of the bar (thumb, arrows, track) now.
    QRect partRect(QStyle::SubControl part) const;
    bool syncing = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int wheelRest_ = 0;  // the turn not yet moved, in eighths of a degree
};

class TextBox;

// A text box's widget owns the editing; the box follows its edit signal.
// showBox writes the box's text and selection (positions in the box's text)
// with the widget's signals blocked, so nothing echoes back.
class LineEditWidget : public QLineEdit, public Mirror {
public:
    explicit LineEditWidget(QWidget* parent);
    void showBox(const QString& text, int selStart, int selLength);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class MultiLineWidget : public QPlainTextEdit, public Mirror {
public:
    explicit MultiLineWidget(QWidget* parent);
    void showBox(const QString& text, int selStart, int selLength);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The box's text and caret for what the widget shows after a user's edit.
    struct BoxView {
        QString text;
        int caret = 0;
    };
    QString shownText() const;
    BoxView boxView() const;
    void followEdit();
    void followSelection();
};

class TabStripWidget : public QWidget, public Mirror {
public:
    explicit TabStripWidget(QWidget* parent);
    QWidget* page(int index) const;
    void ensurePages(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> pages_;
};

// The key code a key event carries for KeyPress (0 when it carries none).
int keyAsciiOf(const QKeyEvent& event);

}  // namespace zelvik::forms
