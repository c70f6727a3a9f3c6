#include "platform/forms/mirror_widgets.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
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
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace zelvik::forms {
namespace {

// A user action reported by Qt; one the layer refuses simply does not happen.
template <class Action>
void fromQt(Action&& action) {
    try {
        action();
    } catch (const UserActionRefused&) {
    }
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
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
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

CheckWidget::CheckWidget(QWidget* parent) : QCheckBox(parent) {
    setAutoFillBackground(true);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (auto* box = static_cast<CheckBox*>(control))
            fromQt([box] { box->userClick(); });
    });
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
    QComboBox::keyPressEvent(event);
}

ScrollWidget::ScrollWidget(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setStyle(fixedThumbStyle());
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
            bar->userReleaseThumb();
    });
}

QRect ScrollWidget::partRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
    auto* box = static_cast<TextBox*>(control);
    const int key = keyAsciiOf(*event);
    if (box == nullptr) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key != 0 && key != 27) {
        event->accept();
        fromQt([&] {
            box->setSelStart(hasSelectedText() ? selectionStart() : cursorPosition());
            box->setSelLength(static_cast<int>(selectedText().size()));
            box->userKey(static_cast<std::int16_t>(key));
        });
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (text() != box->text())
        box->userEdited(text(), cursorPosition());
}

void MultiLineWidget::keyPressEvent(QKeyEvent* event) {
    auto* box = static_cast<TextBox*>(control);
    const int key = keyAsciiOf(*event);
    if (box == nullptr) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const auto toBoxText = [](QString text) { return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); };
    if (key != 0 && key != 27) {
        event->accept();
        fromQt([&] {
            const QTextCursor cursor = textCursor();
            const QString before = toPlainText().left(cursor.selectionStart());
            box->setSelStart(static_cast<int>(toBoxText(before).size()));
            box->setSelLength(static_cast<int>(toBoxText(cursor.selectedText()).size()));
            box->userKey(static_cast<std::int16_t>(key));
        });
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    const QString edited = toBoxText(toPlainText());
    if (edited != box->text()) {
        const QString before = toPlainText().left(textCursor().position());
        box->userEdited(edited, static_cast<int>(toBoxText(before).size()));
    }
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
    }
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
