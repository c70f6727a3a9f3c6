/*
 * Keeps a form's state in its own fields and copies it to a Qt window that lives from load to
 * unload. Changes to caption, border, colour, font and geometry are stored first and then
 * mirrored; the mirror methods do nothing without a window, and createWindow runs them all to
 * catch up. Event handlers run inside these calls and may hide or unload the form, so flags are
 * set before a handler runs and tested again afterwards. Menu actions of all forms share one map
 * keyed by control, whose entries must go before the window or the control does.
 */
#include "platform/forms/form.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/form_window.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/twips.h"
#include "platform/forms/user_action.h"
#include "platform/system/system_services.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace zelvik::forms {
namespace {

// The menu actions of every form's window, by item.
std::map<const Control*, QAction*>& menuActions() {
    static std::map<const Control*, QAction*> actions;
    return actions;
}

void applyToAction(const MenuItem& item, QAction& action) {
    action.setSeparator(item.isSeparator());
    // A separator with a text is drawn as a labelled section: it shows a line only.
    action.setText(item.isSeparator() ? QString() : item.caption());
    // An unchecked item is not even checkable, so Qt doesn't tick it by itself when it is clicked.
    action.setCheckable(item.checked());
    action.setChecked(item.checked());
    action.setEnabled(item.enabled());
    action.setVisible(item.visible());
}

// Qt has already toggled a ticked action by the time this runs, so the item's own state is put
// back afterwards. The action is looked up again after the choice because the handler may have
// rebuilt the menu or unloaded the form; the entry is then new or gone, and a kept pointer could
// be stale.
void chooseFromQt(MenuItem* item) {
    fromQt([item] { item->userChoose(); });
    if (auto found = menuActions().find(item); found != menuActions().end())
        applyToAction(*item, *found->second);
}

// Parent is the menu bar for top-level items and a QMenu below it. An item with children becomes a
// submenu, filled by recursion, and its action is not connected, so opening it doesn't choose the
// item.
template <class Parent>
void addMenuItem(Parent& parent, MenuItem& item) {
    const std::vector<MenuItem*> children = item.children();
    QAction* action = nullptr;
    if (children.empty()) {
        action = new QAction(item.caption(), &parent);
        // The action is also the context object, so the connection ends with it.
        QObject::connect(action, &QAction::triggered, action, [&item] { chooseFromQt(&item); });
        parent.addAction(action);
    } else {
        auto* submenu = new QMenu(item.caption(), &parent);
        for (MenuItem* child : children)
            addMenuItem(*submenu, *child);
        action = submenu->menuAction();
        parent.addMenu(submenu);
    }
    menuActions()[&item] = action;
    applyToAction(item, *action);
}

// Zero is accepted. setNormalBounds calls this before it stores anything, so a refused size leaves
// the old bounds in place.
void requireSize(const Bounds& bounds) {
    if (bounds.width < 0 || bounds.height < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

}  // namespace

// At 96 dots per inch a pixel is 15 twips, so the borders are 4 and 3 pixels and the caption is
// 23.
FrameMetrics frameMetrics(FormBorder border) {
    return border == FormBorder::Sizable ? FrameMetrics{60, 345} : FrameMetrics{45, 345};
}

// The caption starts as a copy of name_, not of the parameter, which has been moved from by then.
// This relies on name_ being declared before caption_.
Form::Form(QString name) : name_(std::move(name)), caption_(name_) {}

// Goes through forceUnload because a handler must not be able to cancel a destruction.
Form::~Form() {
    forceUnload();
    destroyWindow();
}

void Form::load() {
    if (loaded_)
        return;
    // Set before onLoad runs, so a handler that calls show() or load() on this form doesn't load
    // it a second time.
    loaded_ = true;
    createWindow();
    detail::formLoaded(*this);
    if (onLoad)
        onLoad();
}

// Loading comes first, so a Load handler that already showed the form makes a modal show fail here
// as well. Showing a visible form modelessly skips the window work but still sets the focus and
// reports to the form manager.
void Form::show(ShowMode mode) {
    load();
    if (mode == ShowMode::Modal && visible_)
        throw NumberedError(form_error::AlreadyShownCannotShowModally,
                            QStringLiteral("Form already displayed; can't show modally"));
    if (!visible_) {
        visible_ = true;
        if (window_) {
            // Qt applies a change of modality when a window is next shown, so it has to be set
            // before show().
            window_->setWindowModality(mode == ShowMode::Modal ? Qt::ApplicationModal : Qt::NonModal);
            mirrorGeometry();
            window_->show();
        }
        // The first showing after each load runs onResize even if the size never changed;
        // unloading resets the flag.
        if (!everShown_) {
            everShown_ = true;
            if (onResize)
                onResize();
        }
    }
    // The resize handler may have hidden or unloaded the form, and then it must get neither focus
    // nor activation. The same test guards the modal loop below, which would otherwise wait on a
    // form that is already gone.
    if (!loaded_ || !visible_)
        return;
    focusFirstControl();
    detail::formShown(*this);
    if (mode == ShowMode::Modal && loaded_ && visible_)
        detail::runModal(*this);
}

void Form::hide() {
    if (!visible_)
        return;
    // Cleared first, so code reached from the calls below sees the form as hidden, and a nested
    // hide() returns at once. The form stays loaded and keeps its window.
    visible_ = false;
    if (window_)
        window_->hide();
    detail::formHidden(*this);
}

// Both handlers can veto by setting cancel to a nonzero value, and a veto in QueryUnload means
// Unload doesn't run. Up to that point the form is unchanged, so a cancelled unload needs no
// undoing. Unloading a form that isn't loaded counts as success.
bool Form::unload(UnloadMode mode) {
    if (!loaded_)
        return true;
    std::int16_t cancel = 0;
    if (onQueryUnload)
        onQueryUnload(cancel, static_cast<std::int16_t>(mode));
    if (cancel != 0)
        return false;
    if (onUnload)
        onUnload(cancel);
    // The Unload handler may have taken the form down itself. There is nothing left to do then,
    // and the result depends on cancel alone.
    if (cancel != 0 || !loaded_)
        return cancel == 0;
    loaded_ = false;
    visible_ = false;
    everShown_ = false;
    activeControl_ = nullptr;
    destroyWindow();
    detail::formUnloaded(*this);
    return true;
}

// Takes the same steps as unload without the two handlers, and reports to the form manager through
// formDiscarded instead of formUnloaded.
void Form::forceUnload() {
    if (!loaded_)
        return;
    loaded_ = false;
    visible_ = false;
    everShown_ = false;
    activeControl_ = nullptr;
    destroyWindow();
    detail::formDiscarded(*this);
}

bool Form::isActive() const { return activeForm() == this; }

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    mirrorCaption();
}

// A minimized form still reports its normal bounds; a maximized one reports the whole screen from
// 0, 0. normalBounds_ is kept in both states for the way back.
Bounds Form::effectiveBounds() const {
    if (windowState_ == WindowState::Maximized) {
        const QSize screen = system::services().screenSizeTwips();
        return {0, 0, screen.width(), screen.height()};
    }
    return normalBounds_;
}

int Form::left() const { return effectiveBounds().left; }
int Form::top() const { return effectiveBounds().top; }
int Form::width() const { return effectiveBounds().width; }
int Form::height() const { return effectiveBounds().height; }

// The setters call this before touching a field, so a refused move also keeps the stored fraction.
void Form::requireMovable() const {
    if (windowState_ != WindowState::Normal)
        throw NumberedError(form_error::CannotMoveMinimisedOrMaximised,
                            QStringLiteral("A form can't be moved or sized while minimized or maximized"));
}

void Form::setLeft(int left) {
    requireMovable();
    leftFraction_ = 0.0;
    setNormalBounds({left, normalBounds_.top, normalBounds_.width, normalBounds_.height});
}

void Form::setTop(int top) {
    requireMovable();
    topFraction_ = 0.0;
    setNormalBounds({normalBounds_.left, top, normalBounds_.width, normalBounds_.height});
}

void Form::setWidth(int width) {
    requireMovable();
    setNormalBounds({normalBounds_.left, normalBounds_.top, width, normalBounds_.height});
}

void Form::setHeight(int height) {
    requireMovable();
    setNormalBounds({normalBounds_.left, normalBounds_.top, normalBounds_.width, height});
}

void Form::move(int left, int top, int width, int height) {
    requireMovable();
    leftFraction_ = 0.0;
    topFraction_ = 0.0;
    setNormalBounds({left, top, width, height});
}

// The fraction belongs to the normal position, so it is left out while the form reports the
// screen's corner.
double Form::exactLeft() const { return left() + (windowState_ == WindowState::Maximized ? 0.0 : leftFraction_); }
double Form::exactTop() const { return top() + (windowState_ == WindowState::Maximized ? 0.0 : topFraction_); }

// 100.6 is stored as 101 with a fraction of -0.4. The fraction must be stored after setLeft, which
// resets it to zero.
void Form::setExactLeft(double left) {
    const auto whole = static_cast<int>(std::lround(left));
    setLeft(whole);
    leftFraction_ = left - whole;
}

void Form::setExactTop(double top) {
    const auto whole = static_cast<int>(std::lround(top));
    setTop(whole);
    topFraction_ = top - whole;
}

// The inverse of scaleWidth and scaleHeight. For a sizable form without a menu, 4800 by 3600
// inside gives 4920 by 4065 outside; a menu adds 300 to the height.
void Form::setClientSize(int width, int height) {
    requireMovable();
    const FrameMetrics frame = frameMetrics(border_);
    setNormalBounds({normalBounds_.left, normalBounds_.top, width + 2 * frame.border,
                     height + frame.caption + 2 * frame.border + (hasMenu() ? kMenuBarTwips : 0)});
}

void Form::setNormalBounds(const Bounds& bounds) {
    requireSize(bounds);
    // Compared before the old bounds are overwritten. A pure move raises no resize event, while a
    // change of size does so on any loaded form, even a hidden one.
    const bool sized = bounds.width != normalBounds_.width || bounds.height != normalBounds_.height;
    normalBounds_ = bounds;
    mirrorGeometry();
    if (sized && loaded_ && onResize)
        onResize();
}

// Follows width(), so a maximized form measures the screen. The clamp keeps a form smaller than
// its frame from giving a negative size.
int Form::scaleWidth() const {
    if (windowState_ == WindowState::Minimized)
        return 0;
    return std::max(0, width() - 2 * frameMetrics(border_).border);
}

int Form::scaleHeight() const {
    if (windowState_ == WindowState::Minimized)
        return 0;
    const FrameMetrics frame = frameMetrics(border_);
    return std::max(0, height() - frame.caption - 2 * frame.border - (hasMenu() ? kMenuBarTwips : 0));
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_)
        return;
    windowState_ = state;
    mirrorGeometry();
    if (loaded_ && onResize)
        onResize();
}

// The outer size stays and the inner size changes: going from sizable to fixed gives 30 twips more
// width inside. Geometry is mirrored last because it depends on the new frame and sets or lifts
// the fixed size.
void Form::setBorderStyle(FormBorder border) {
    border_ = border;
    mirrorBorder();
    mirrorGeometry();
}

void Form::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (window_)
        window_->setEnabled(enabled);
}

void Form::setBackColor(Colour colour) {
    backColor_ = colour;
    mirrorAppearance();
}

void Form::setFont(const FontSpec& font) {
    font_ = font;
    mirrorAppearance();
}

// Name and index must both match, so a lookup without an index doesn't find an element of a
// control array. Gives nullptr when nothing fits.
Control* Form::findControl(const QString& name, int index) const {
    for (Control* control : controls_) {
        if (control->index() == index && control->name().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}

// Hidden items count too, so a form whose menu items are all invisible still reserves the height
// of the bar.
bool Form::hasMenu() const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const Control* control) { return control->kind() == ControlKind::Menu; });
}

void Form::refresh() {
    if (window_)
        window_->repaint();
}

void Form::requireFrontWindow() const {
    if (!userMayActOn(*this))
        throw UserActionRefused(QStringLiteral("%1 stands behind a modal window").arg(name_));
}

void Form::userClose() {
    if (!loaded_)
        return;
    // Checked before activation, so a refused close leaves the active form as it was.
    requireFrontWindow();
    activateForm(*this);
    runUserEvent([this] { unload(UnloadMode::CloseBox); });
}

// Ignored while minimized or maximized, so that the size to return to isn't overwritten.
void Form::userResize(int width, int height) {
    if (!loaded_ || windowState_ != WindowState::Normal)
        return;
    runUserEvent([&] { setNormalBounds({normalBounds_.left, normalBounds_.top, width, height}); });
}

void Form::userSetWindowState(WindowState state) {
    if (!loaded_)
        return;
    runUserEvent([&] { setWindowState(state); });
}

// The form keeps plain pointers and doesn't own the controls; unregisterControl has to remove them
// before they die. The two lists start out alike, but bringToFront reorders just controls_,
// leaving the tab order alone.
void Form::registerControl(Control& control) {
    controls_.push_back(&control);
    tabOrder_.push_back(&control);
}

void Form::bringToFront(Control& control) {
    const auto found = std::find(controls_.begin(), controls_.end(), &control);
    if (found == controls_.end())
        return;
    // Moves one control to the end and keeps the others in order: bringing A forward turns A, B, C
    // into B, C, A.
    std::rotate(found, found + 1, controls_.end());
    if (QWidget* widget = control.widget())
        widget->raise();
}

namespace {

// Tests whether a visible picture box in the same container and page contains the middle of the
// other control. The left and top edges count, the right and bottom ones don't: a middle at 125 is
// covered by a box starting at 125 but not by one ending there.
bool liesOver(const Control& over, const Control& under) {
    const Bounds& b = over.bounds();
    const int middleX = under.left() + under.width() / 2;
    const int middleY = under.top() + under.height() / 2;
    return over.kind() == ControlKind::PictureBox && over.visible() && over.container() == under.container() &&
           over.page() == under.page() && middleX >= b.left && middleX < b.left + b.width && middleY >= b.top &&
           middleY < b.top + b.height;
}

}  // namespace

// Climbs from the control through its containers, since a picture over a container hides what is
// inside it. At each level, just the controls later in the stacking order can lie on top.
bool Form::coveredByPicture(const Control& control) const {
    if (control.kind() == ControlKind::Menu)
        return false;
    for (const Control* level = &control; level != nullptr; level = level->container()) {
        const auto position = std::find(controls_.begin(), controls_.end(), level);
        if (position == controls_.end())
            continue;
        if (std::any_of(position + 1, controls_.end(), [level](const Control* other) { return liesOver(*other, *level); }))
            return true;
    }
    return false;
}

// Runs while the control is being destroyed, so it compares addresses and calls nothing on the
// control. Losing the active control this way raises no event.
void Form::unregisterControl(Control& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), &control), tabOrder_.end());
    designTabOrder_.erase(std::remove(designTabOrder_.begin(), designTabOrder_.end(), &control),
                          designTabOrder_.end());
    if (activeControl_ == &control)
        activeControl_ = nullptr;
    if (cancelControl_ == &control)
        cancelControl_ = nullptr;
    if (defaultButton_ == &control)
        defaultButton_ = nullptr;
    // Called from the control's own destructor, where a menu item is no
    // longer one by its dynamic type: the actions are kept by control, or a
    // later item made at the same address would meet the action of a window
    // long gone.
    menuActions().erase(&control);
}

void Form::setActiveControl(Control* control) { activeControl_ = control; }

FormWindow* Form::window() const { return window_; }

QWidget* Form::clientWidget() const { return window_ ? window_->client() : nullptr; }

void Form::fireActivate() {
    // The offscreen platform has no window manager to raise a window with; the handler below runs
    // there all the same.
    if (window_ && QApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
        window_->activateWindow();
    }
    if (onActivate)
        onActivate();
}

void Form::fireDeactivate() {
    if (onDeactivate)
        onDeactivate();
}

// The window must exist before any mirror call, as each returns early without one. Geometry comes
// last, when flags, controls and menu bar are in place.
void Form::createWindow() {
    if (window_)
        return;
    window_ = new FormWindow(*this);
    mirrorBorder();
    mirrorCaption();
    mirrorAppearance();
    createMirrors();
    rebuildMenuBar();
    mirrorGeometry();
}

void Form::createMirrors() {
    // Containers first: a pass makes every control whose container has its widget.
    bool progress = true;
    // A control listed before its container waits for a later pass. The loop ends when a pass
    // makes no new widget, so a control that never gets one can't keep it running.
    while (progress) {
        progress = false;
        for (Control* control : controls_) {
            if (control->widget() != nullptr || control->kind() == ControlKind::Menu)
                continue;
            Control* container = control->container();
            if (container != nullptr && container->widget() == nullptr)
                continue;
            control->createMirror();
            progress = progress || control->widget() != nullptr;
        }
    }
}

// Controls let go of their widgets first, while those still exist. window_ is cleared before the
// old window is hidden, so nothing called from there reaches it through the form, and a new load
// can build another at once. Deletion is deferred because this may run inside an event of that
// same window, such as its close box.
void Form::destroyWindow() {
    if (!window_)
        return;
    for (Control* control : controls_) {
        control->dropMirror();
        if (auto* item = dynamic_cast<MenuItem*>(control))
            menuActions().erase(item);
    }
    FormWindow* window = window_;
    window_ = nullptr;
    window->detach();
    window->hide();
    window->deleteLater();
}

void Form::rebuildMenuBar() {
    if (!window_)
        return;
    QMenuBar* bar = window_->menuBar();
    // Entries go before the bar is cleared, so no lookup can return an action of the old menu.
    for (Control* control : controls_) {
        if (auto* item = dynamic_cast<MenuItem*>(control))
            menuActions().erase(item);
    }
    bar->clear();
    for (Control* control : controls_) {
        auto* item = dynamic_cast<MenuItem*>(control);
        // Starts from top-level items; addMenuItem reaches the rest through their children.
        if (item != nullptr && item->container() == nullptr)
            addMenuItem(*bar, *item);
    }
    window_->showMenuBar(hasMenu());
}

// Without a window there is no entry and nothing happens; the next rebuild reads the item's
// current state.
void Form::refreshMenuItem(MenuItem& item) {
    if (auto found = menuActions().find(&item); found != menuActions().end())
        applyToAction(item, *found->second);
}

void Form::mirrorCaption() {
    if (window_)
        window_->setWindowTitle(caption_);
}

void Form::mirrorAppearance() {
    if (!window_)
        return;
    // Starts from the current palette so that the other colour roles survive. The colour goes to
    // the client area, the font to the whole window.
    QPalette palette = window_->client()->palette();
    palette.setColor(QPalette::Window, toQColor(backColor_));
    window_->client()->setPalette(palette);
    window_->setFont(toQFont(font_));
}

void Form::mirrorBorder() {
    if (!window_)
        return;
    const Qt::WindowFlags fixedDialog = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Qt hides a window when its flags change, so a visible one has to be shown again.
    const bool shown = window_->isVisible();
    window_->setWindowFlags(border_ == FormBorder::FixedDialog ? fixedDialog : Qt::WindowFlags(Qt::Window));
    if (shown)
        window_->show();
}

void Form::mirrorGeometry() {
    if (!window_)
        return;
    const FrameMetrics frame = frameMetrics(border_);
    // Stays set for all the Qt calls below and is cleared on the last line, so an early return
    // added in between would leave it on.
    window_->syncing = true;
    if (windowState_ == WindowState::Normal) {
        if (window_->windowState() != Qt::WindowNoState)
            window_->setWindowState(Qt::WindowNoState);
        // Qt's move() places the outer frame while resize() sets the size inside it, so the frame
        // is subtracted from the size alone. The menu bar lies within that inner size and is not
        // subtracted here, unlike in scaleHeight.
        window_->move(twipsToPixels(normalBounds_.left), twipsToPixels(normalBounds_.top));
        const QSize size(std::max(1, twipsToPixels(normalBounds_.width - 2 * frame.border)),
                         std::max(1, twipsToPixels(normalBounds_.height - frame.caption - 2 * frame.border)));
        // The window manager learns a fixed border as a minimum equal to the maximum.
        if (border_ == FormBorder::FixedDialog) {
            window_->setFixedSize(size);
        } else {
            // setFixedSize leaves the minimum equal to the maximum, so both limits must be lifted
            // before a form that was fixed can be resized.
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(size);
        }
    } else {
        // For a minimized form these are the normal bounds, not the screen.
        const Bounds screen = effectiveBounds();
        window_->resize(std::max(1, twipsToPixels(screen.width - 2 * frame.border)),
                        std::max(1, twipsToPixels(screen.height - frame.caption - 2 * frame.border)));
        window_->setWindowState(windowState_ == WindowState::Maximized ? Qt::WindowMaximized : Qt::WindowMinimized);
    }
    window_->syncing = false;
}

// grab() returns the window's contents without a frame, so border and caption are painted around
// them. At 15 twips to a pixel, a sizable form of 4800 by 3600 has 312 by 209 pixels inside and
// gives an image of 320 by 240. Without a window the image is null.
QImage Form::grabImage() {
    if (!window_)
        return QImage();
    const FrameMetrics frame = frameMetrics(border_);
    const int border = twipsToPixels(frame.border);
    const int captionHeight = twipsToPixels(frame.caption);
    const QPixmap inside = window_->grab();
    QImage image(inside.width() + 2 * border, inside.height() + captionHeight + 2 * border, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.fillRect(QRect(border, border, inside.width(), captionHeight), Qt::white);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, so the
    // rectangle is shrunk to keep it inside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    QFont captionFont(QStringLiteral("Liberation Sans"));
    captionFont.setPixelSize(12);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    const QRect titleArea(border + 8, border, inside.width() - 16, captionHeight);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.drawText(titleArea, Qt::AlignRight | Qt::AlignVCenter,
                     border_ == FormBorder::Sizable ? QStringLiteral("—     ☐     ✕") : QStringLiteral("✕"));
    painter.drawPixmap(border, border + captionHeight, inside);
    return image;
}

}  // namespace zelvik::forms
