/*
 * Binds a model ui::Control to a Qt widget. Create builds the widget through the subclass's
 * MakeWidget, copies name, tooltip, font, colours, enabled state, content, geometry and visibility
 * onto it, and then subscribes to model changes. Changed turns each change into a widget update
 * and passes it on to OnChange. Widget events go back to the model through UserAction, which does
 * nothing while the renderer is syncing, so widget updates caused by the model are not echoed
 * back. A ViewContext per view holds the event filters installed by ForwardFocus and ForwardKeys,
 * and Detach switches them off.
 */
#include "qt/ControlView.h"

#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "qt/BarViews.h"
#include "qt/Fonts.h"
#include "qt/FormView.h"
#include "qt/ListViews.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "qt/SimpleViews.h"
#include "qt/TextViews.h"
#include "ui/Form.h"

namespace qtui {

namespace {

// Sizes reach Qt as twips divided by 15, rounded to the nearest pixel: 1200 becomes 80 px and 1207
// (80.47) becomes 80 px.
constexpr double kTwipsPerPixel = 15.0;

int Pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Reads the value as 0xRRGGBB, so 0x336699 becomes red 0x33, green 0x66 and blue 0x99; bits above
// the low 24 are ignored.
QColor ColourOf(std::int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

} // namespace

// A target may collect several filters; each is tried in the order it was added.
void ViewContext::Watch(QObject* target, Filter filter)
{
    filters_.emplace_back(target, std::move(filter));
    target->installEventFilter(this);
}

// After this call, eventFilter passes every event through without calling any filter.
void ViewContext::Disable() { enabled_ = false; }

// enabled_ is checked on every pass, so a filter that detaches the view stops the remaining ones.
// The first filter that returns true consumes the event; false lets Qt deliver it normally.
bool ViewContext::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t i = 0; enabled_ && i < filters_.size(); ++i) {
        if (filters_[i].first != watched) continue;
        // A copy: the filter may end this view's life as a view.
        Filter filter = filters_[i].second;
        if (filter(event)) return true;
    }
    return false;
}

// Letters and digits map to their uppercase ASCII codes, and F1 to F12 to 112 to 123 (so F5 gives
// 116). The keys listed below have fixed codes, and every other key gives 0, which ForwardKeys
// ignores.
int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::kKeyReturn;
    case Qt::Key_Escape: return ui::kKeyEscape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

// Builds a bit mask of Shift 1, Ctrl 2 and Alt 4; for example, Ctrl+Shift gives 3.
int ShiftOf(const QKeyEvent* event)
{
    int shift = 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier) shift |= 1;
    if (mods & Qt::ControlModifier) shift |= 2;
    if (mods & Qt::AltModifier) shift |= 4;
    return shift;
}

// True for Return, Escape, codes 33 to 40, Insert and F1 to F12; Delete, Space, Tab, Backspace,
// letters and digits are excluded.
bool IsActionKey(const QKeyEvent* event)
{
    const int code = KeyCodeOf(event);
    return code == ui::kKeyReturn || code == ui::kKeyEscape || (code >= 33 && code <= 40) || code == 45 ||
           (code >= 112 && code <= 123);
}

ControlView::ControlView(FormView& form, ui::Control& control)
    : form_(form), control_(control), context_(std::make_unique<ViewContext>())
{}

// Detaching here stops the model from calling Changed on a destroyed view.
ControlView::~ControlView() { Detach(); }

Renderer& ControlView::GetRenderer() const { return form_.GetRenderer(); }

bool ControlView::Syncing() const { return GetRenderer().Syncing(); }

// Everything runs inside a SyncScope, so signals that setup triggers in the widget are dropped by
// UserAction.
void ControlView::Create(QWidget* parent)
{
    Renderer::SyncScope scope(GetRenderer());
    widget_ = MakeWidget(parent);
    QString name = ToQString(control_.Name());
    // Controls with an index of 0 or more get it as a suffix, for example "Text_3"; a negative
    // index adds nothing.
    if (control_.Index() >= 0) name += QStringLiteral("_%1").arg(control_.Index());
    widget_->setObjectName(name);
    if (!control_.ToolTipText().empty()) widget_->setToolTip(DisplayText(control_.ToolTipText()));
    ApplyFont();
    ApplyColours();
    widget_->setEnabled(control_.Enabled());
    SyncAll();
    ApplyGeometry();
    // Visibility comes last, so the widget is shown only after it is fully configured.
    widget_->setVisible(control_.Visible());
    attached_ = true;
    // The view counts as attached only once the widget exists; Changed ignores model changes until
    // then.
    observer_ = control_.Observe([this](const ui::Change& change) { Changed(change); });
}

// Does nothing when already detached. The widget remains; only the model subscription and the
// event filters are cut off.
void ControlView::Detach()
{
    if (!attached_) return;
    attached_ = false;
    control_.Unobserve(observer_);
    context_->Disable();
}

void ControlView::Changed(const ui::Change& change)
{
    if (!attached_ || !widget_) return;
    Renderer::SyncScope scope(GetRenderer());
    switch (change.what) {
    case ui::What::Enabled: widget_->setEnabled(control_.Enabled()); break;
    case ui::What::Visible: widget_->setVisible(control_.Visible()); break;
    case ui::What::Geometry: ApplyGeometry(); break;
    case ui::What::Font: ApplyFont(); break;
    case ui::What::Color: ApplyColours(); break;
    case ui::What::Focus:
        // Focus is requested only for an enabled widget.
        if (widget_->isEnabled()) widget_->setFocus(Qt::OtherFocusReason);
        break;
    default: break;
    }
    // Runs for every change, including the kinds already handled above.
    OnChange(change);
}

void ControlView::ApplyGeometry()
{
    // Views that the form places itself are skipped.
    if (!widget_ || placedByForm_) return;
    const ui::Form& form = control_.Owner();
    QPoint offset;
    // Subtracts the container's offset for the control's container tab.
    if (container_) offset = container_->ContainerOffset(control_.ContainerTab());
    // Converts from the form's scale to twips and then to pixels, so a left of 2280 twips becomes
    // 152 px.
    const int left = Pixels(form.ToTwips(control_.Left()));
    const int top = Pixels(form.ToTwips(control_.Top()));
    const int width = Pixels(form.ToTwips(control_.Width()));
    const int height = Pixels(form.ToTwips(control_.Height()));
    widget_->setGeometry(left - offset.x(), top - offset.y(), width, height);
    GeometryApplied();
}

void ControlView::ApplyFont()
{
    widget_->setFont(ModelFont(control_.FontName(), control_.FontSize(), control_.FontBold()));
}

void ControlView::ApplyColours()
{
    // Starts from the application palette for this widget, so a kDefaultColor value leaves that
    // role at its default.
    QPalette palette = QApplication::palette(widget_);
    const std::int32_t fore = control_.ForeColor();
    const std::int32_t back = control_.BackColor();
    if (fore != ui::kDefaultColor) {
        const QColor colour = ColourOf(fore);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    if (back != ui::kDefaultColor) {
        const QColor colour = ColourOf(back);
        // Input-style views take the back colour as the field base; other views colour the window
        // and button roles.
        if (ColoursField()) {
            palette.setColor(QPalette::Base, colour);
        } else {
            palette.setColor(QPalette::Window, colour);
            palette.setColor(QPalette::Button, colour);
        }
    }
    widget_->setPalette(palette);
    // Background fill is turned on only for non-field views that have an explicit back colour.
    if (!ColoursField()) widget_->setAutoFillBackground(back != ui::kDefaultColor);
}

void ControlView::UserAction(const std::function<void()>& action)
{
    // Ignored while detached or while the renderer is syncing.
    if (!attached_ || Syncing()) return;
    ownAction_ = true;
    GetRenderer().Dispatch(action);
    ownAction_ = false;
    // The dispatched handler may have detached the view or removed its widget, so the view checks
    // again before syncing.
    if (!attached_ || !widget_) return;
    Renderer::SyncScope scope(GetRenderer());
    // AfterUserAction runs inside a SyncScope, so widget updates it makes are not taken as new
    // user actions.
    AfterUserAction();
}

void ControlView::ForwardFocus(QWidget* w)
{
    Context().Watch(w, [this](QEvent* event) {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        // Takes a pointer to the model's handler member, so whatever handler is set at run time
        // gets called.
        std::function<void()>& handler = event->type() == QEvent::FocusIn ? control_.onGotFocus : control_.onLostFocus;
        if (!handler) return false;
        std::function<void()>* which = &handler;
        if (Syncing()) {
            // The model moved the focus: its handler runs once the model's
            // own work is done.
            QTimer::singleShot(0, &Context(), [this, which] {
                // Checks again, since the handler may have been cleared before the timer fired.
                // The timer has Context() as receiver, so Qt drops the call if the context is
                // gone.
                if (*which) UserAction([which] { (*which)(); });
            });
        } else {
            UserAction([which] { (*which)(); });
        }
        // Returns false, so the widget still receives the focus event.
        return false;
    });
}

void ControlView::ForwardKeys(QWidget* w, std::function<void(int, int)>* keyDown, std::function<void(int, int)>* keyUp,
                              bool actionKeysOnly)
{
    Context().Watch(w, [this, keyDown, keyUp, actionKeysOnly](QEvent* event) {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeated key presses are still forwarded; only their releases are dropped.
        if (key->isAutoRepeat() && event->type() == QEvent::KeyRelease) return false;
        const int code = KeyCodeOf(key);
        if (code == 0) return false;
        const int shift = ShiftOf(key);
        if (event->type() == QEvent::KeyPress && keyDown && *keyDown) {
            UserAction([keyDown, code, shift] { (*keyDown)(code, shift); });
        } else if (event->type() == QEvent::KeyRelease && keyUp && *keyUp && (!actionKeysOnly || IsActionKey(key))) {
            UserAction([keyUp, code, shift] { (*keyUp)(code, shift); });
        }
        // Key events are forwarded but never consumed, so the widget still handles the key itself.
        return false;
    });
}

// Tries the text box, list and bar factories in turn; each returns nullptr for kinds it does not
// handle, and the simple view takes whatever is left.
std::unique_ptr<ControlView> MakeControlView(FormView& form, ui::Control& control)
{
    if (control.Kind() == ui::ControlKind::TextBox) return MakeTextBoxView(form, control);
    if (auto view = MakeListView(form, control)) return view;
    if (auto view = MakeBarView(form, control)) return view;
    return MakeSimpleView(form, control);
}

} // namespace qtui
