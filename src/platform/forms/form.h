#pragma once

#include "platform/forms/colour.h"
#include "platform/forms/control.h"
#include "platform/forms/font_spec.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zelvik::forms {

class CommandButton;
class FormWindow;
class MenuItem;
class TabControl;

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };
enum class ShowMode { Modeless, Modal };
// How an unload came about, as the QueryUnload event is told (0 close box, 1 code).
enum class UnloadMode : std::int16_t { CloseBox = 0, Code = 1 };
enum class FormBorder { Sizable, FixedDialog };

// Frame of a window, in twips: what lies between the outer size and the inner one.
struct FrameMetrics {
    int border = 0;
    int caption = 0;
};
FrameMetrics frameMetrics(FormBorder border);
inline constexpr int kMenuBarTwips = 300;

// A control's place in its window's tab order, as the design gives it.
struct TabPlace {
    Control* control;
    int tabIndex;
};

// A window of the program. It keeps its properties and its controls; its Qt
// window exists while it is loaded and mirrors what it holds. Events fire
// synchronously inside the call that causes them.
class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }

    // Creates the window (hidden) and runs Load; nothing when already loaded.
    void load();
    bool isLoaded() const { return loaded_; }
    // Loads when needed, shows, activates; a modal show returns when the window
    // is hidden or unloaded. Error 400 for a modal show of a shown window.
    void show(ShowMode mode = ShowMode::Modeless);
    void hide();
    // Runs QueryUnload and Unload; false when a handler cancelled.
    bool unload(UnloadMode mode = UnloadMode::Code);
    // Unloads without running any event (tests start afresh).
    void forceUnload();

    bool visible() const { return visible_; }
    bool isActive() const;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Outer position and size on the screen, in twips. Error 384 while the
    // window is minimised or maximised.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void move(int left, int top, int width, int height);
    // A computed position may carry a fraction of a twip: the window keeps the
    // value as given (read back here) and stands at the nearest whole twip,
    // which left() and top() give. Any other move drops the fraction.
    double exactLeft() const;
    double exactTop() const;
    void setExactLeft(double left);
    void setExactTop(double top);
    // Sets the outer size that gives this inner size.
    void setClientSize(int width, int height);
    // Inner size, in twips.
    int scaleWidth() const;
    int scaleHeight() const;

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);

    FormBorder borderStyle() const { return border_; }
    void setBorderStyle(FormBorder border);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    // Controls and menu items, back to front: made later or brought to the
    // front later means lying over its siblings.
    const std::vector<Control*>& controls() const { return controls_; }
    // Lays the control over its siblings (the stacking order's front).
    void bringToFront(Control& control);
    // A shown picture box lies over the control, or over one of its
    // containers, where that one's middle is: a user's click lands on it.
    bool coveredByPicture(const Control& control) const;
    Control* findControl(const QString& name, int index = kNoIndex) const;
    bool hasMenu() const;
    Control* activeControl() const { return activeControl_; }

    // The design's tab order, which Tab walks and whose first control that
    // can take the focus gets it when the window shows: the controls named
    // here first, the others after them in the order they were made. A
    // picture box takes the focus only where the design names it: one left
    // out is a panel or a picture that neither Tab nor a showing stops at.
    void setTabOrder(const std::vector<Control*>& order);
    // The same from each named control's tab index in the design, 0 first.
    void setTabOrderByIndex(const std::vector<TabPlace>& places);
    // The same from a design table whose rows give a control's `name` and `tabIndex`.
    template <class DesignRows>
    void setTabOrderFromDesign(const DesignRows& rows) {
        std::vector<TabPlace> places;
        for (const auto& row : rows) places.push_back({findControl(QString::fromLatin1(row.name)), row.tabIndex});
        setTabOrderByIndex(places);
    }
    // A window whose order follows its layout of the moment gives it by a
    // rule, asked at every Tab instead of the design's order.
    void setTabOrderRule(std::function<std::vector<Control*>()> rule) { tabOrderRule_ = std::move(rule); }
    std::vector<Control*> tabOrder() const;
    bool inDesignTabOrder(const Control& control) const;
    // The option buttons of one container (the window itself, a picture box,
    // a page) are one group, as on a desktop: one Tab stop, in the place of
    // its first option, entered at the chosen option (else at the first); the
    // arrow keys move among its options and choose the one they reach. The
    // group of a container set here only moves the focus, for options whose
    // choice does more than mark a choice.
    void setOptionGroupMovesFocusOnly(const Control& container) { focusOnlyGroups_.push_back(&container); }
    // Tab, or Shift+Tab with `backward`: the focus to the next control along
    // the tab order that can take it and that a user sees, round from the end
    // to the start.
    void userTab(bool backward = false);
    // The focus to the first Tab stop inside the container, as Tab reaches it.
    void focusFirstStopIn(const Control& container);
    // An arrow key on an option button: the next (or previous) option of its
    // group that a user can reach, round, gets the focus and is chosen as by
    // a click, unless its group only moves the focus.
    void userArrowInOptionGroup(Control& from, bool backward);
    // Ctrl+Tab (Ctrl+Shift+Tab with `backward`): the next (previous) page,
    // round, of the tab control that holds the focus, else of the window's
    // first tab control a user can reach.
    void userPageKey(bool backward);

    // The keys a desktop dialog answers besides its focused control. Enter,
    // unless a command button or a multi-line box has the focus, presses the
    // default button; Escape presses the cancel control (a command button, or
    // a menu item it chooses) or, failing one, acts as the close box where the
    // window says so. A window with none of them leaves both keys to its controls.
    void setDefaultButton(CommandButton* button) { defaultButton_ = button; }
    void setCancelControl(Control* control) { cancelControl_ = control; }
    void setEscapeClosesWindow(bool closes) { escapeCloses_ = closes; }
    // A user's Enter (13) or Escape (27): runs what the window has for the key
    // and returns true, or false when the key is left to the control. A
    // default or cancel control that cannot be reached now swallows the key.
    bool userDialogKey(std::int16_t keyAscii);

    // Repaints the window at once.
    void refresh();
    // The window as drawn, frame and caption included.
    QImage grabImage();

    // User actions: the close box, a user's resize or change of state.
    void userClose();
    void userResize(int width, int height);
    void userSetWindowState(WindowState state);

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;
    std::function<void(std::int16_t& cancel, std::int16_t mode)> onQueryUnload;
    std::function<void(std::int16_t& cancel)> onUnload;

    // Used by the controls and the form manager.
    void registerControl(Control& control);
    void unregisterControl(Control& control);
    void setActiveControl(Control* control);
    QWidget* clientWidget() const;
    FormWindow* window() const;
    void fireActivate();
    void fireDeactivate();
    void rebuildMenuBar();
    void refreshMenuItem(MenuItem& item);

private:
    void createWindow();
    void destroyWindow();
    void mirrorCaption();
    void mirrorGeometry();
    void mirrorAppearance();
    // A fixed border is a fixed size with no minimise or maximise button.
    void mirrorBorder();
    void createMirrors();
    Bounds effectiveBounds() const;
    void requireMovable() const;
    void setNormalBounds(const Bounds& bounds);
    // A window being shown gives the focus to the first control that can
    // take it, unless one of its controls has it already.
    void focusFirstControl();
    // The focus to the first Tab stop of the window, or inside the container.
    void focusFirstStop(const Control* container);
    // The control that gets the focus where Tab reaches the candidate now,
    // nullptr where Tab passes it: an option group stops at its first option.
    Control* tabStopAt(Control& candidate, const std::vector<Control*>& order) const;
    // The options of the option's group that a user can reach, in the tab order.
    std::vector<Control*> optionGroupOf(const Control& option, const std::vector<Control*>& order) const;
    bool movesFocusOnly(const Control& option) const;
    // Where Tab goes on from the control: an option, from its group's place.
    const Control* placeInTabOrder(const Control* control, const std::vector<Control*>& order) const;
    TabControl* tabControlForPageKeys() const;
    // Raises UserActionRefused while a modal window stands in front.
    void requireFrontWindow() const;
    // Takes the focus and lies under no picture box: a user sees it.
    bool userCanFocus(const Control& control) const;

    QString name_;
    bool loaded_ = false;
    bool visible_ = false;
    bool everShown_ = false;
    QString caption_;
    Bounds normalBounds_{0, 0, 4800, 3600};
    double leftFraction_ = 0.0;  // exact position minus the whole one
    double topFraction_ = 0.0;
    WindowState windowState_ = WindowState::Normal;
    FormBorder border_ = FormBorder::Sizable;
    bool enabled_ = true;
    Colour backColor_ = colour::ButtonFace;
    FontSpec font_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    std::vector<Control*> designTabOrder_;
    std::function<std::vector<Control*>()> tabOrderRule_;
    std::vector<const Control*> focusOnlyGroups_;
    Control* activeControl_ = nullptr;
    CommandButton* defaultButton_ = nullptr;
    Control* cancelControl_ = nullptr;
    bool escapeCloses_ = false;
    QPointer<FormWindow> window_;
};

}  // namespace zelvik::forms
