#include "platform/forms/mirror_widgets.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/multi_line_text.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/scroll_thumb_style.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"
#include "platform/forms/user_action.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>

#include <cstdlib>
#include <functional>
#include <optional>

namespace zelvik::forms {
namespace {

TextBox* boxOf(const Mirror& mirror) { return static_cast<TextBox*>(mirror.control); }

// A key that KeyPress sees goes to the box first; the widget then acts on the
// key the box admits, itself for Backspace (a selection, a word with Ctrl),
// through `insert` for a character or line break, and tells the box. Every
// other key is the widget's own, and its edit reaches the box by the signal.
template <class Widget, class Native, class Insert, class Typed>
void keyIntoBox(Widget& widget, QKeyEvent* event, bool multiLine, Native native, Insert insert, Typed typed) {
    TextBox* box = boxOf(widget);
    const int key = keyAsciiOf(*event);
    if (box == nullptr || key == 0 || key == keycode::Escape) {
        native(event);
        return;
    }
    event->accept();
    std::int16_t admitted = 0;
    fromQt([&] { admitted = box->admitKey(static_cast<std::int16_t>(key)); });
    if (widget.control == nullptr || admitted == 0)
        return;
    if (admitted == keycode::Backspace) {
        native(event);
        return;
    }
    if (admitted == keycode::Enter && !multiLine)
        return;
    const QString inserted =
        admitted == keycode::Enter ? QStringLiteral("\n") : QString(QChar(static_cast<char16_t>(admitted)));
    {
        const QSignalBlocker blocker(&widget);
        insert(inserted);
    }
    fromQt(typed);
}

Qt::Alignment horizontalAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

const QColor kDisabledText(0x80, 0x80, 0x80);
const QColor kDisabledEmboss(0xFF, 0xFF, 0xFF);
const QColor kShadow(0xA0, 0xA0, 0xA0);
const QColor kDarkShadow(0x69, 0x69, 0x69);
const QColor kHighlight(0xFF, 0xFF, 0xFF);

// The style's focus mark round an area of a widget that has the focus.
void drawFocusMark(QWidget& widget, const QRect& area) {
    QStylePainter painter(&widget);
    QStyleOptionFocusRect focus;
    focus.initFrom(&widget);
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = area;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

// The mark on a band of a button's face: it reads as on a button over any
// picture, a dark flag as well as a white banner.
void drawFocusMarkOnFace(QWidget& widget, const QRect& area) {
    {
        QPainter painter(&widget);
        painter.setPen(QPen(widget.palette().color(QPalette::Button), 3));
        painter.drawRect(area);
    }
    drawFocusMark(widget, area);
}

// An arrow key, with or without Ctrl, Alt or Shift: whether it points back
// (Up, Left) or on (Down, Right).
std::optional<bool> arrowDirection(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: return true;
    case Qt::Key_Down:
    case Qt::Key_Right: return false;
    default: return std::nullopt;
    }
}

// An arrow key without Ctrl, Alt or Shift: whether it points back or on.
std::optional<bool> arrowBackward(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    return arrowDirection(event);
}

// An arrow key on a widget that mirrors a control goes to `act` with its
// direction; false leaves the key to the widget's own handling.
bool takeArrow(QKeyEvent* event, const Mirror& mirror, const std::function<void(bool backward)>& act) {
    const std::optional<bool> backward = arrowBackward(*event);
    if (mirror.control == nullptr || !backward)
        return false;
    event->accept();
    fromQt([&] { act(*backward); });
    return true;
}

// A style draws the focus mark only for a focus the keyboard moved; these
// controls show it for any focus.
void markFocus(const QWidget& widget, QStyleOption& option) {
    if (widget.hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
}

void drawButtonWithFocus(QWidget& widget, QStyleOptionButton& option, QStyle::ControlElement element) {
    QStylePainter painter(&widget);
    markFocus(widget, option);
    painter.drawControl(element, option);
}

void drawSunkenBorder(QPainter& painter, const QRect& area) {
    painter.setPen(kShadow);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(kHighlight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

}  // namespace

int keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return keycode::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keycode::Enter;
    case Qt::Key_Escape: return keycode::Escape;
    default: break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0).unicode();
    return 0;
}

void LabelWidget::paintEvent(QPaintEvent*) {
    auto* label = static_cast<Label*>(control);
    if (label == nullptr)
        return;
    QPainter painter(this);
    QRect area = rect();
    if (label->backStyle() == BackStyle::Opaque)
        painter.fillRect(area, toQColor(label->backColor()));
    if (label->borderStyle() == BorderStyle::FixedSingle) {
        drawSunkenBorder(painter, area.adjusted(0, 0, -1, -1));
        area.adjust(3, 1, -3, -1);
    }
    QFont font = toQFont(label->font());
    painter.setFont(font);
    const QString text = isSymbolFace(label->font().name) ? symbolFaceText(label->caption()) : label->caption();
    const int flags = static_cast<int>(horizontalAlignment(label->alignment()) | Qt::AlignTop) | Qt::TextWordWrap;
    if (!label->enabled()) {
        painter.setPen(kDisabledEmboss);
        painter.drawText(area.translated(1, 1), flags, text);
        painter.setPen(kDisabledText);
    } else {
        painter.setPen(toQColor(label->foreColor()));
    }
    painter.drawText(area, flags, text);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::paintEvent(QPaintEvent*) {
    auto* line = static_cast<Line*>(control);
    if (line == nullptr)
        return;
    QPainter painter(this);
    painter.setPen(QPen(toQColor(line->borderColor()), line->borderWidth()));
    const QPoint origin(twipsToPixels(line->left()), twipsToPixels(line->top()));
    painter.drawLine(QPoint(twipsToPixels(line->x1()), twipsToPixels(line->y1())) - origin,
                     QPoint(twipsToPixels(line->x2()), twipsToPixels(line->y2())) - origin);
}

void PictureWidget::paintEvent(QPaintEvent*) {
    auto* picture = static_cast<PictureBox*>(control);
    if (picture == nullptr)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(picture->backColor()));
    int inset = 0;
    if (picture->borderStyle() == BorderStyle::FixedSingle) {
        painter.setPen(kShadow);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(kDarkShadow);
        painter.drawLine(1, 1, width() - 2, 1);
        painter.drawLine(1, 1, 1, height() - 2);
        painter.setPen(kHighlight);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        inset = 2;
    }
    if (picture->hasDrawing())
        painter.drawImage(inset, inset, picture->drawing());
    else if (!picture->picture().isNull())
        painter.drawImage(inset, inset, picture->picture());
    painter.end();
    // Only a picture box of the design's tab order ever has the focus.
    if (hasFocus())
        drawFocusMarkOnFace(*this, rect().adjusted(inset + 2, inset + 2, -inset - 3, -inset - 3));
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    auto* picture = static_cast<PictureBox*>(control);
    if (picture != nullptr && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fromQt([picture] { picture->userClick(); });
}

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto* button = static_cast<CommandButton*>(control))
            fromQt([button] { button->userClick(); });
    });
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : kDisabledText);
    const int shift = isDown() ? 1 : 0;
    painter.drawText(rect().adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift),
                     Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    painter.end();
    if (hasFocus())
        drawFocusMark(*this, rect().adjusted(3 + shift, 3 + shift, -4 + shift, -4 + shift));
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    auto* button = static_cast<CommandButton*>(control);
    const int key = keyAsciiOf(*event);
    if (button == nullptr || key == 0) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    fromQt([&] { button->userKey(static_cast<std::int16_t>(key)); });
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    if (keyAsciiOf(*event) != 0 && control != nullptr) {
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    setAutoFillBackground(true);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (auto* option = static_cast<OptionButton*>(control)) {
            fromQt([option] { option->userClick(); });
            setChecked(option->value());
        }
    });
}

void OptionWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    drawButtonWithFocus(*this, option, QStyle::CE_RadioButton);
    // The style marks the text; without one the button gets the buttons' frame.
    if (hasFocus() && text().isEmpty())
        drawFocusMark(*this, rect().adjusted(0, 0, -1, -1));
}

// A plain arrow moves in the group; with Ctrl, Alt or Shift it does nothing
// here, where Qt's button would move the focus on as Tab does.
void OptionWidget::keyPressEvent(QKeyEvent* event) {
    auto* option = static_cast<OptionButton*>(control);
    if (takeArrow(event, *this, [option](bool backward) { option->form().userArrowInOptionGroup(*option, backward); }))
        return;
    if (arrowDirection(*event))
        QWidget::keyPressEvent(event);
    else
        QRadioButton::keyPressEvent(event);
}

CheckWidget::CheckWidget(QWidget* parent) : QCheckBox(parent) {
    setAutoFillBackground(true);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (auto* box = static_cast<CheckBox*>(control))
            fromQt([box] { box->userClick(); });
    });
}

void CheckWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    drawButtonWithFocus(*this, option, QStyle::CE_CheckBox);
}

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (auto* combo = static_cast<ComboBox*>(control)) {
            fromQt([&] { combo->userSelect(index); });
            combo->refreshMirror();
        }
    });
}

void ComboWidget::keyPressEvent(QKeyEvent* event) {
    auto* combo = static_cast<ComboBox*>(control);
    const int key = keyAsciiOf(*event);
    if (combo != nullptr && key != 0)
        fromQt([&] { combo->userKey(static_cast<std::int16_t>(key)); });
    // The list has had Enter and Escape; they go no further, to the window.
    if (key == keycode::Enter || key == keycode::Escape)
        event->accept();
    else
        QComboBox::keyPressEvent(event);
}

void ComboWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    markFocus(*this, option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

ScrollWidget::ScrollWidget(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setStyle(fixedThumbStyle());
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        auto* bar = static_cast<ScrollBar*>(control);
        if (bar == nullptr || syncing)
            return;
        if (isSliderDown())
            fromQt([&] { bar->userDrag(value); });
        else
            fromQt([&] { bar->userScroll(value); });
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (auto* bar = static_cast<ScrollBar*>(control))
            fromQt([bar] { bar->userReleaseThumb(); });
    });
}

namespace {

std::optional<ScrollMove> scrollMoveFor(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return ScrollMove::SmallTowardsMin;
    case Qt::Key_Right:
    case Qt::Key_Down: return ScrollMove::SmallTowardsMax;
    case Qt::Key_PageUp: return ScrollMove::LargeTowardsMin;
    case Qt::Key_PageDown: return ScrollMove::LargeTowardsMax;
    case Qt::Key_Home: return ScrollMove::ToMin;
    case Qt::Key_End: return ScrollMove::ToMax;
    default: return std::nullopt;
    }
}

}  // namespace

void ScrollWidget::keyPressEvent(QKeyEvent* event) {
    auto* bar = static_cast<ScrollBar*>(control);
    const std::optional<ScrollMove> move = scrollMoveFor(*event);
    if (bar == nullptr || !move) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!isSliderDown())
        fromQt([&] { bar->userMove(*move); });
}

void ScrollWidget::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    if (auto* bar = static_cast<ScrollBar*>(control))
        bar->followWidgetFocus();
}

// The style draws no focus on a scroll bar; a dotted frame round the thumb
// shows it, after a click as after the Tab key.
void ScrollWidget::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus())
        drawFocusMark(*this, partRect(QStyle::SC_ScrollBarSlider).adjusted(2, 2, -2, -2));
}

// Down (or a swipe to the right) moves towards Max, as the toolkit's own
// scroll bars do; a turn in the other direction starts afresh. A device set
// to natural scrolling reports its turns inverted() already turned round,
// and the toolkit's bars take them as they come: so does this one.
void ScrollWidget::wheelEvent(QWheelEvent* event) {
    auto* bar = static_cast<ScrollBar*>(control);
    if (bar == nullptr || !bar->oneChangePerWheelNotch()) {
        QScrollBar::wheelEvent(event);
        return;
    }
    event->accept();
    const QPoint angle = event->angleDelta();
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    if ((turn < 0) != (wheelRest_ < 0))
        wheelRest_ = 0;
    wheelRest_ += turn;
    const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0 || isSliderDown())
        return;
    const ScrollMove move = notches < 0 ? ScrollMove::SmallTowardsMax : ScrollMove::SmallTowardsMin;
    // A Change handler may take the bar from its widget.
    for (int step = 0; step < std::abs(notches) && control != nullptr; ++step)
        fromQt([&] { static_cast<ScrollBar*>(control)->userMove(move); });
}

QRect ScrollWidget::partRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (TextBox* box = boxOf(*this))
            fromQt([&] { box->userEdited(text(), cursorPosition()); });
    });
    const auto followSelection = [this] {
        if (TextBox* box = boxOf(*this))
            box->userSelected(hasSelectedText() ? selectionStart() : cursorPosition(), selectionLength());
    };
    connect(this, &QLineEdit::selectionChanged, this, followSelection);
    connect(this, &QLineEdit::cursorPositionChanged, this, followSelection);
}

void LineEditWidget::showBox(const QString& text, int selStart, int selLength) {
    const QSignalBlocker blocker(this);
    if (this->text() != text)
        setText(text);
    const int shownStart = hasSelectedText() ? selectionStart() : cursorPosition();
    if (shownStart == selStart && selectionLength() == selLength)
        return;
    if (selLength > 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(selStart);
}

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
    keyIntoBox(
        *this, event, false, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); },
        [this](const QString& inserted) { insert(inserted); },
        [this] {
            if (TextBox* box = boxOf(*this))
                box->userTyped(text(), cursorPosition());
        });
}

MultiLineWidget::MultiLineWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { followEdit(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { followSelection(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { followSelection(); });
}

// As toPlainText, but a no-break space stays one: the box holds what was typed.
QString MultiLineWidget::shownText() const {
    QString text = document()->toRawText();
    for (QChar& character : text) {
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator)
            character = QLatin1Char('\n');
    }
    return text;
}

MultiLineWidget::BoxView MultiLineWidget::boxView() const {
    const TextBox* box = boxOf(*this);
    const int caret = textCursor().position();
    const QString text = multi_line_text::afterEdit(box->text(), shownText(), caret);
    return {text, multi_line_text::boxPosition(text, caret)};
}

void MultiLineWidget::followEdit() {
    if (TextBox* box = boxOf(*this)) {
        const BoxView view = boxView();
        fromQt([&] { box->userEdited(view.text, view.caret); });
    }
}

void MultiLineWidget::followSelection() {
    TextBox* box = boxOf(*this);
    if (box == nullptr)
        return;
    const QTextCursor cursor = textCursor();
    const int start = multi_line_text::boxPosition(box->text(), cursor.selectionStart());
    box->userSelected(start, multi_line_text::boxPosition(box->text(), cursor.selectionEnd()) - start);
}

void MultiLineWidget::showBox(const QString& text, int selStart, int selLength) {
    const QSignalBlocker blocker(this);
    const QString plain = multi_line_text::shown(text);
    if (shownText() != plain)
        setPlainText(plain);
    const int start = multi_line_text::shownPosition(text, selStart);
    const int end = multi_line_text::shownPosition(text, selStart + selLength);
    QTextCursor cursor = textCursor();
    if (cursor.selectionStart() == start && cursor.selectionEnd() == end)
        return;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MultiLineWidget::keyPressEvent(QKeyEvent* event) {
    keyIntoBox(
        *this, event, true, [this](QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); },
        [this](const QString& inserted) { insertPlainText(inserted); },
        [this] {
            if (TextBox* box = boxOf(*this)) {
                const BoxView view = boxView();
                box->userTyped(view.text, view.caret);
            }
        });
}

// The scroll area's own frame shows no focus; the note box gets the frame a
// one-line box has with the focus.
bool MultiLineWidget::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = frameWidth();
        painter.drawPrimitive(QStyle::PE_FrameLineEdit, frame);
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
    }
    return handled;
}

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent) {}

QWidget* TabStripWidget::page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
}

void TabStripWidget::ensurePages(int count) {
    while (static_cast<int>(pages_.size()) < count) {
        auto* page = new QWidget(this);
        page->setGeometry(rect());
        page->hide();
        pages_.push_back(page);
    }
}

void TabStripWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

void TabStripWidget::paintEvent(QPaintEvent*) {
    auto* tabs = static_cast<TabControl*>(control);
    if (tabs == nullptr || tabs->tabCount() == 0)
        return;
    QPainter painter(this);
    const int stripHeight = twipsToPixels(tabs->tabHeight());
    const QColor face = toQColor(tabs->backColor());
    const QRect pageArea(0, stripHeight, width() - 1, height() - stripHeight - 1);
    painter.fillRect(pageArea, face);
    painter.setPen(kHighlight);
    painter.drawLine(pageArea.topLeft(), pageArea.bottomLeft());
    painter.drawLine(pageArea.topLeft(), pageArea.topRight());
    painter.setPen(kDarkShadow);
    painter.drawLine(pageArea.bottomLeft(), pageArea.bottomRight());
    painter.drawLine(pageArea.topRight(), pageArea.bottomRight());
    const int tabWidth = width() / tabs->tabCount();
    QRect focusArea;
    painter.setFont(font());
    for (int tab = 0; tab < tabs->tabCount(); ++tab) {
        const bool current = tab == tabs->tab();
        QRect area(tab * tabWidth, current ? 0 : 2, tabWidth - 1, stripHeight - (current ? 0 : 2));
        painter.fillRect(area.adjusted(0, 0, 0, current ? 1 : 0), face);
        painter.setPen(kHighlight);
        painter.drawLine(area.bottomLeft(), area.topLeft());
        painter.drawLine(area.topLeft(), area.topRight());
        painter.setPen(kDarkShadow);
        painter.drawLine(area.topRight(), area.bottomRight());
        painter.setPen(tabs->enabled() ? toQColor(tabs->foreColor()) : kDisabledText);
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, tabs->tabCaption(tab));
        if (current)
            focusArea = area.adjusted(3, 3, -3, -2);
    }
    painter.end();
    if (hasFocus())
        drawFocusMark(*this, focusArea);
}

// While the strip has the focus the arrows show the page before or after
// the one in front, up to the first or last.
void TabStripWidget::keyPressEvent(QKeyEvent* event) {
    auto* tabs = static_cast<TabControl*>(control);
    if (!takeArrow(event, *this, [tabs](bool backward) { tabs->userStepTab(backward, false); }))
        QWidget::keyPressEvent(event);
}

void TabStripWidget::mousePressEvent(QMouseEvent* event) {
    auto* tabs = static_cast<TabControl*>(control);
    if (tabs == nullptr || tabs->tabCount() == 0)
        return;
    const QPoint point = event->position().toPoint();
    if (point.y() >= twipsToPixels(tabs->tabHeight()))
        return;
    const int tab = std::min(point.x() / std::max(1, width() / tabs->tabCount()), tabs->tabCount() - 1);
    fromQt([&] { tabs->userSelectTab(tab); });
}

}  // namespace zelvik::forms
