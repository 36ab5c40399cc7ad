/*
 * Builds and drives the Qt window of one model form, which is a main window with a document area,
 * a document child window, or a dialog. It makes one ControlView per control and one MenuView per
 * top menu. Build must run first: it creates the window and views, then observes the form, so
 * later model changes reach the Apply methods inside a SyncScope. Window events come back through
 * the window's hooks and the context's filters as user calls dispatched to the renderer, and are
 * dropped while the renderer syncs. Detach ends all mirroring and queues the window's deletion.
 */
#include "qt/FormView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "qt/ControlView.h"
#include "qt/FormWindows.h"
#include "qt/MenuView.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"

namespace qtui {

namespace {

// Takes the help key (F1, no modifier) pressed in the widgets it watches.
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(std::function<void()> pressed, QObject* parent) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    // A bare F1 only; Shift+F1 and other combinations pass on. Returning true keeps the focused
    // list or box from acting on the key too.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        pressed_();
        return true;
    }

private:
    std::function<void()> pressed_;
};

// 15 twips to a pixel: 1500 twips is 100 pixels, and back.
constexpr double kTwipsPerPixel = 15.0;
// Moves this close before a maximise or minimise belong to it.
constexpr qint64 kStateChangeLagMs = 500;

int Pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
double Twips(int pixels) { return pixels * kTwipsPerPixel; }

QRect ModelRect(const ui::Form& form)
{
    return QRect(Pixels(form.Left()), Pixels(form.Top()), Pixels(form.Width()), Pixels(form.Height()));
}

// Minimised is tested first, so a window carrying both flags counts as minimised.
int StateOf(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized) return ui::kWindowMinimized;
    if (states & Qt::WindowMaximized) return ui::kWindowMaximized;
    return ui::kWindowNormal;
}

QString ObjectName(const ui::Form& form) { return ToQString(form.Name()); }

} // namespace

FormView::FormView(Renderer& renderer, ui::Form& form)
    : renderer_(renderer), form_(form), context_(std::make_unique<ViewContext>())
{}

// Detach stops observation and filters first. The window may outlive this view until its deferred
// deletion, so every window kind's hooks, and the surface's, are emptied, and its events no longer
// reach this object. Control and menu views go before the window.
FormView::~FormView()
{
    Detach();
    if (surface_) surface_->hooks = {};
    if (auto* main = dynamic_cast<MainWindow*>(window_.data())) main->hooks = {};
    if (auto* child = dynamic_cast<ChildWindow*>(window_.data())) child->hooks = {};
    if (auto* dialog = dynamic_cast<DialogWindow*>(window_.data())) dialog->hooks = {};
    controls_.clear();
    menus_.clear();
    if (window_) window_->deleteLater();
}

QWidget* FormView::WidgetOf(const ui::Control& control) const
{
    ControlView* view = ViewOf(&control);
    return view ? view->Widget() : nullptr;
}

ControlView* FormView::ViewOf(const ui::Control* control) const
{
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : it->second;
}

// Only menus whose view has an action; BuildDialog fills a dialog's own menu bar from these.
std::vector<QAction*> FormView::TopActions() const
{
    std::vector<QAction*> actions;
    for (const auto& menu : menus_)
        if (QAction* action = menu->Action()) actions.push_back(action);
    return actions;
}

bool FormView::HasMenus() const
{
    // Only visible items count, so a form whose menus are all hidden reports none.
    return std::any_of(menus_.begin(), menus_.end(), [](const auto& menu) { return menu->Item().Visible(); });
}

void FormView::Build()
{
    // Everything done here counts as mirroring, so signals the window raises while being built are
    // not sent to the model as user actions. Observation starts only after the window exists, and
    // the Apply calls then bring caption, placement and pointer up to date.
    Renderer::SyncScope scope(renderer_);
    switch (form_.Kind()) {
    case ui::FormKind::Main: BuildMain(); break;
    case ui::FormKind::Child: BuildChild(); break;
    case ui::FormKind::Dialog: BuildDialog(); break;
    }
    attached_ = true;
    observer_ = form_.Observe([this](const ui::Change& change) { OnFormChange(change); });
    ApplyCaption();
    ApplyGeometry();
    ApplyPointer();
}

void FormView::BuildMain()
{
    auto* window = new MainWindow;
    window_ = window;
    window->setObjectName(ObjectName(form_));
    mdiArea_ = new QMdiArea(window);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    window->setCentralWidget(mdiArea_);
    QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, context_.get(), [this](QMdiSubWindow* sub) {
        // Activations caused by the program's own syncing are not reported as the user's.
        if (sub && !renderer_.Syncing()) renderer_.ChildActivatedByUser(sub);
    });
    context_->Watch(mdiArea_, [this](QEvent* event) {
        // A resize of the document area changes the main form's chrome; the event still goes on to
        // the area.
        if (event->type() == QEvent::Resize) InnerAreaChanged();
        return false;
    });

    BuildMenus(window);

    // The main window holds bars only: the toolbar on top, the status bar
    // below, and the progress bar laid over the status bar while it runs.
    QStatusBar* statusBar = nullptr;
    std::vector<ui::Control*> progressBars;
    // Controls of any other kind on a main form get no view.
    for (ui::Control* control : form_.Controls()) {
        switch (control->Kind()) {
        case ui::ControlKind::Toolbar:
        case ui::ControlKind::StatusBar: {
            auto view = MakeControlView(*this, *control);
            view->SetPlacedByForm(true);
            view->Create(window);
            if (auto* bar = qobject_cast<QToolBar*>(view->Widget())) {
                window->addToolBar(Qt::TopToolBarArea, bar);
            } else if (auto* status = qobject_cast<QStatusBar*>(view->Widget())) {
                window->setStatusBar(status);
                statusBar = status;
            }
            byControl_[control] = view.get();
            controls_.push_back(std::move(view));
            break;
        }
        case ui::ControlKind::ProgressBar: progressBars.push_back(control); break;
        default: break;
        }
    }
    for (ui::Control* control : progressBars) {
        auto view = MakeControlView(*this, *control);
        // With a status bar, the progress bar lies on top of it and the form places it. Without
        // one, it is an ordinary child of the window, placed from its own position.
        view->SetPlacedByForm(statusBar != nullptr);
        view->Create(statusBar ? static_cast<QWidget*>(statusBar) : window);
        if (statusBar) {
            QWidget* progress = view->Widget();
            auto fit = [statusBar, progress] {
                // Two pixels in from each edge of the status bar.
                if (progress) progress->setGeometry(statusBar->rect().adjusted(2, 2, -2, -2));
            };
            fit();
            // Refitted on each resize or showing of the status bar.
            context_->Watch(statusBar, [fit](QEvent* event) {
                if (event->type() == QEvent::Resize || event->type() == QEvent::Show) fit();
                return false;
            });
            // Raised so it paints over the status bar's own items.
            progress->raise();
        }
        byControl_[control] = view.get();
        controls_.push_back(std::move(view));
    }

    window->hooks.close = [this] { return CloseBox(); };
    window->hooks.geometryChanged = [this] { WindowGeometryChanged(); };
    window->hooks.stateChanged = [this] { WindowStateChanged(); };
}

void FormView::BuildChild()
{
    auto* sub = new ChildWindow;
    window_ = sub;
    sub->setObjectName(ObjectName(form_));
    // The window must survive its close button; whether it closes is decided by the form through
    // the close hook.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // Without a control box the window has a caption only: no system menu,
    // no minimise, maximise or close button (a double-click on the caption
    // maximises nothing either); it is closed through the main window.
    if (!form_.ControlBox()) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setSystemMenu(nullptr);
    }
    surface_ = new FormSurface;
    surface_->setObjectName(QStringLiteral("Surface"));
    sub->setWidget(surface_);
    // Joins the main window's document area when there is one.
    if (QMdiArea* area = renderer_.MdiArea()) area->addSubWindow(sub);

    BuildControls(surface_);
    BuildMenus(sub);
    HookSurface();
    sub->hooks.close = [this] { return CloseBox(); };
    sub->hooks.geometryChanged = [this] { WindowGeometryChanged(); };
    sub->hooks.stateChanged = [this] { WindowStateChanged(); };
}

void FormView::BuildDialog()
{
    // Owned dialogs are parented to the main window; the others are top-level.
    auto* dialog = new DialogWindow(form_.Owned() ? renderer_.MainWindow() : nullptr);
    window_ = dialog;
    dialog->setObjectName(ObjectName(form_));
    Qt::WindowFlags flags =
        (form_.ToolWindow() ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Without a control box the frame shows a caption and no close button.
    if (form_.ControlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BuildMenus(dialog);
    if (!menus_.empty()) {
        auto* bar = new QMenuBar(dialog);
        for (QAction* action : TopActions()) bar->addAction(action);
        // The bar takes the layout's menu slot above the surface, which is why ApplyGeometry adds
        // its height to the inner size.
        layout->setMenuBar(bar);
    }
    surface_ = new FormSurface(dialog);
    surface_->setObjectName(QStringLiteral("Surface"));
    layout->addWidget(surface_);

    BuildControls(surface_);
    HookSurface();
    dialog->hooks.close = [this] { return CloseBox(); };
    dialog->hooks.geometryChanged = [this] { WindowGeometryChanged(); };
    dialog->hooks.key = [this](QKeyEvent* event) { return Key(event); };
}

void FormView::HookSurface()
{
    // The dialog and its surface both route keys to Key.
    surface_->hooks.key = [this](QKeyEvent* event) { return Key(event); };

    // Surface resizes report the real inner area to the form.
    surface_->hooks.geometryChanged = [this] { InnerAreaChanged(); };
}

void FormView::BuildControls(QWidget* surface)
{
    // Views are made for every control first, so that ViewOf can find any container. Widgets are
    // then created in form order, with each container built recursively before its content.
    for (ui::Control* control : form_.Controls()) {
        auto view = MakeControlView(*this, *control);
        if (!view) continue;
        byControl_[control] = view.get();
        controls_.push_back(std::move(view));
    }
    // In the order of the form (later controls lie on top), each container
    // before what it holds.
    std::set<ControlView*> built;
    std::set<ControlView*> building;
    std::function<void(ControlView*)> build = [&](ControlView* view) {
        // The building set stops a cycle of containers: a view met again while still being built
        // is skipped.
        if (built.count(view) || building.count(view)) return;
        building.insert(view);
        QWidget* parent = surface;
        ui::Control* container = view->Control().Container();
        if (ControlView* holder = container ? ViewOf(container) : nullptr) {
            build(holder);
            // A container that made no widget leaves its content on the surface, with no holder.
            if (holder->Widget()) {
                // ContainerTab picks the page of a tab strip that holds this control.
                parent = holder->ContainerWidget(view->Control().ContainerTab());
                view->SetContainer(holder);
                holder->AddChild(view);
            }
        }
        view->Create(parent);
        built.insert(view);
    };
    // Views already built as someone's container are skipped here.
    for (auto& view : controls_) build(view.get());
    // Labels and tab order need every widget in place.
    LinkLabels();
    SetTabOrder();
    // F1 reaches the window wherever the focus is: lists and boxes would
    // take the key for themselves.
    auto* help = new HelpKeyFilter([this] { renderer_.Dispatch([this] { form_.userHelpKey(); }); }, surface);
    for (QWidget* widget : surface->findChildren<QWidget*>()) widget->installEventFilter(help);
}

void FormView::BuildMenus(QWidget* owner)
{
    for (ui::MenuItem* item : form_.Menus()) menus_.push_back(std::make_unique<MenuView>(*this, *item, owner));
}

void FormView::LinkLabels()
{
    // A label's "&" key moves to the control that follows it.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        ControlView* view = controls_[i].get();
        if (view->Control().Kind() != ui::ControlKind::Label) continue;
        const QString caption = ToQString(static_cast<ui::Label&>(view->Control()).Caption());
        if (!caption.contains(QLatin1Char('&'))) continue;
        bool linked = false;
        for (std::size_t j = i + 1; j < controls_.size() && !linked; ++j) {
            // The first later control in form order that takes focus, whatever its TabIndex.
            if (!controls_[j]->TakesFocus()) continue;
            view->SetBuddy(controls_[j]->Widget());
            linked = true;
        }
        if (!linked)
            qWarning("%s: the key of %s moves to no control", form_.Name().c_str(), view->Control().Name().c_str());
    }
}

void FormView::SetTabOrder()
{
    std::vector<ControlView*> order;
    for (auto& view : controls_)
        if (view->TakesFocus() && view->Widget()) order.push_back(view.get());
    // stable_sort keeps form order between equal TabIndex values.
    std::stable_sort(order.begin(), order.end(),
                     [](ControlView* a, ControlView* b) { return a->Control().TabIndex() < b->Control().TabIndex(); });
    // Chaining neighbours sets the whole order: a before b, then b before c.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void FormView::Show()
{
    // Placement is applied before showing, so the window opens where the form says and in the
    // form's window state.
    if (!attached_ || !window_) return;
    Renderer::SyncScope scope(renderer_);
    ApplyGeometry();
    switch (form_.Kind()) {
    case ui::FormKind::Main:
    case ui::FormKind::Child:
        switch (form_.WindowState()) {
        case ui::kWindowMaximized: window_->showMaximized(); break;
        case ui::kWindowMinimized: window_->showMinimized(); break;
        default: window_->show(); break;
        }
        break;
    case ui::FormKind::Dialog:
        // A modal dialog is shown by the modal run.
        if (form_.IsModal()) return;
        // A modeless dialog is made non-modal explicitly, since a modal run may have left its
        // modality set.
        window_->setWindowModality(Qt::NonModal);
        window_->show();
        window_->raise();
        window_->activateWindow();
        break;
    }
    // Reports the inner area now that the window is visible.
    InnerAreaChanged();
}

void FormView::Hide()
{
    if (!window_) return;
    Renderer::SyncScope scope(renderer_);
    window_->hide();
    // A dialog hidden after a modal run goes back to non-modal.
    if (form_.Kind() == ui::FormKind::Dialog) window_->setWindowModality(Qt::NonModal);
}

void FormView::Activate()
{
    if (!attached_ || !window_) return;
    Renderer::SyncScope scope(renderer_);
    if (form_.Kind() == ui::FormKind::Child) {
        auto* sub = static_cast<QMdiSubWindow*>(window_.data());
        // Only a visible child that is not already the active one is activated.
        if (QMdiArea* area = sub->mdiArea(); area && sub->isVisible() && area->activeSubWindow() != sub)
            area->setActiveSubWindow(sub);
        // The main window's keyboard focus goes into it too: the area makes
        // the window holding that focus active again whenever the main
        // window is activated (when a menu that opened this one closes).
        if (QWidget* inner = sub->widget(); inner && sub->isVisible()) {
            QWidget* focus = sub->window()->focusWidget();
            // Focus moves only when it lies outside this child: to the child's last focused
            // widget, or else to its inner widget.
            if (!focus || !sub->isAncestorOf(focus))
                (inner->focusWidget() ? inner->focusWidget() : inner)->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (window_->isVisible()) window_->activateWindow();
}

void FormView::Detach()
{
    // A second call does nothing. It undoes Build: observation, control and menu views, filters
    // and connections, and any wait cursor this view set. Then it hides the window and queues its
    // deletion.
    if (!attached_) return;
    attached_ = false;
    form_.Unobserve(observer_);
    for (auto& view : controls_) view->Detach();
    for (auto& menu : menus_) menu->Detach();
    context_->Disable();
    // The override cursor is a stack shared by the whole application, so only a cursor this view
    // pushed is popped.
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
    // The window's hooks stay until the view goes: this may run inside one
    // of them; they do nothing for a detached view.
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
}

void FormView::DestroyWindow()
{
    // Unlike Detach, removes the window at once. The surface hooks are emptied before the delete.
    // window_ is a QPointer, so it reads null afterwards, and the destructor's clean-up skips the
    // window.
    Detach();
    if (surface_) surface_->hooks = {};
    delete window_.data();
}

void FormView::OnFormChange(const ui::Change& change)
{
    if (!attached_ || !window_) return;
    // Applied inside a SyncScope, so the window signals this raises are not taken for user moves.
    Renderer::SyncScope scope(renderer_);
    switch (change.what) {
    case ui::What::Caption: ApplyCaption(); break;
    case ui::What::Geometry: ApplyGeometry(); break;
    case ui::What::WindowState: ApplyWindowState(); break;
    case ui::What::MousePointer: ApplyPointer(); break;
    default: break;
    }
}

void FormView::ApplyCaption() { window_->setWindowTitle(DisplayText(form_.Caption())); }

void FormView::ApplyGeometry()
{
    if (!window_) return;
    const QRect model = ModelRect(form_);
    switch (form_.Kind()) {
    case ui::FormKind::Main: {
        // The form's placement is the normal one; a maximised or minimised
        // window keeps it for later.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
        // The form gives the outer size while resize sets the inner one, so the frame is measured
        // and subtracted. A form of 800 x 600 pixels with a 20-pixel frame on top and none at the
        // sides gets an inner 800 x 580.
        const QSize frame = window_->frameGeometry().size() - window_->size();
        // Kept so WindowGeometryChanged can tell when a window manager added its frame after
        // placement.
        placedFrame_ = frame;
        placedSize_ = QSize(std::max(1, model.width() - frame.width()), std::max(1, model.height() - frame.height()));
        window_->move(model.topLeft());
        window_->resize(placedSize_);
        break;
    }
    case ui::FormKind::Child:
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
        // A fixed frame keeps the size the form gives it.
        if (!form_.Sizable()) window_->setFixedSize(model.size());
        window_->setGeometry(model);
        break;
    case ui::FormKind::Dialog: {
        // The form's own frame sizes are kept: its controls were laid out
        // for that inner area.
        if (form_.Left() != 0 || form_.Top() != 0) window_->move(model.topLeft());
        // At least one pixel each way; the menu bar sits above the surface, so its height is added
        // on top.
        QSize inner(std::max(1, Pixels(form_.InnerWidthTwips())), std::max(1, Pixels(form_.InnerHeightTwips())));
        if (QLayout* layout = window_->layout(); layout && layout->menuBar())
            inner.rheight() += layout->menuBar()->sizeHint().height();
        if (form_.Sizable()) {
            // Clears the limits a previous setFixedSize left, so the user can resize again.
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_->resize(inner);
        } else {
            window_->setFixedSize(inner);
        }
        break;
    }
    }
}

void FormView::ApplyWindowState()
{
    // Dialogs have no window state, and a hidden window gets its state from Show.
    if (form_.Kind() == ui::FormKind::Dialog || !window_->isVisible()) return;
    switch (form_.WindowState()) {
    case ui::kWindowMaximized: window_->showMaximized(); break;
    case ui::kWindowMinimized: window_->showMinimized(); break;
    default:
        window_->showNormal();
        // Back to normal, the form's own placement is put on the window again.
        ApplyGeometry();
        break;
    }
}

void FormView::ApplyPointer()
{
    // Only the hourglass pointer is mirrored, as an application-wide override cursor. The flag
    // matches each setOverrideCursor with one restore.
    const bool wait = form_.MousePointer() == ui::kPointerHourglass;
    if (wait == waitCursor_) return;
    waitCursor_ = wait;
    if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void FormView::WindowGeometryChanged()
{
    // Turns a user move or resize into twips for the model. It is ignored while syncing or hidden,
    // and for main and child windows outside the normal state, whose normal placement is kept.
    if (!attached_ || !window_ || renderer_.Syncing() || !window_->isVisible()) return;
    if (form_.Kind() != ui::FormKind::Dialog && StateOf(window_->windowState()) != ui::kWindowNormal) return;
    QRect now;
    switch (form_.Kind()) {
    case ui::FormKind::Main:
        // A window manager frames the window after it was placed, keeping
        // the inner size it was given: the form's outer size holds, and
        // the inner area gives way.
        if (window_->size() == placedSize_ && window_->frameGeometry().size() - window_->size() != placedFrame_) {
            Renderer::SyncScope scope(renderer_);
            ApplyGeometry();
            return;
        }
        now = window_->frameGeometry();
        break;
    // A child's geometry is its place inside the document area.
    case ui::FormKind::Child: now = window_->geometry(); break;
    case ui::FormKind::Dialog:
        // A fixed dialog can only move, so its model size is kept. A sizable one adds the form's
        // frame twips back to the new inner size.
        if (!form_.Sizable()) {
            now = QRect(window_->frameGeometry().topLeft(), ModelRect(form_).size());
        } else {
            now = QRect(window_->frameGeometry().topLeft(),
                        QSize(Pixels(Twips(window_->width()) + (form_.Width() - form_.InnerWidthTwips())),
                              Pixels(Twips(window_->height()) + (form_.Height() - form_.InnerHeightTwips()))));
        }
        break;
    }
    const QRect model = ModelRect(form_);
    // Nothing to report when the pixels already match the model.
    if (now == model) return;
    // A value whose pixels did not change keeps its exact twips.
    const double left = now.x() == model.x() ? form_.Left() : Twips(now.x());
    const double top = now.y() == model.y() ? form_.Top() : Twips(now.y());
    const double width = now.width() == model.width() ? form_.Width() : Twips(now.width());
    const double height = now.height() == model.height() ? form_.Height() : Twips(now.height());
    // settled_ keeps the placement from before a burst of moves: a move more than
    // kStateChangeLagMs after the last one starts a new burst. WindowStateChanged puts that
    // placement back if a maximise or minimise follows within that time.
    if (form_.Kind() == ui::FormKind::Main) {
        if (!lastMove_.isValid() || lastMove_.elapsed() > kStateChangeLagMs)
            settled_ = {form_.Left(), form_.Top(), form_.Width(), form_.Height()};
        lastMove_.start();
    }
    // The model runs through the renderer. The same top-left goes as a resize only; any move goes
    // with all four values.
    renderer_.Dispatch([this, left, top, width, height] {
        if (left == form_.Left() && top == form_.Top()) form_.userResize(width, height);
        else form_.userMove(left, top, width, height);
    });
    // The inner area was laid out before the form knew its new size.
    InnerAreaChanged();
}

void FormView::WindowStateChanged()
{
    if (!attached_ || !window_ || renderer_.Syncing()) return;
    const int state = StateOf(window_->windowState());
    // Only a state the form does not already hold is sent to the model.
    if (state != form_.WindowState()) renderer_.Dispatch([this, state] { form_.userSetWindowState(state); });
    // The main window keeps its normal placement: what the window manager
    // did to it on the way to this state is undone in the form.
    if (form_.Kind() == ui::FormKind::Main && state != ui::kWindowNormal && lastMove_.isValid() &&
        lastMove_.elapsed() <= kStateChangeLagMs) {
        lastMove_.invalidate();
        const Placement p = settled_;
        renderer_.Dispatch([this, p] { form_.userMove(p.left, p.top, p.width, p.height); });
    }
    // Back in the normal state, the form's placement is put on the window again.
    if (attached_ && state == ui::kWindowNormal) {
        Renderer::SyncScope scope(renderer_);
        ApplyGeometry();
    }
}

void FormView::InnerAreaChanged()
{
    if (!attached_ || !window_ || !window_->isVisible()) return;
    switch (form_.Kind()) {
    // The form's chrome is its outer size minus the document area, in twips.
    case ui::FormKind::Main:
        // The inner area is the document area; the rest is frame.
        if (mdiArea_)
            form_.SetChrome(form_.Width() - Twips(mdiArea_->width()), form_.Height() - Twips(mdiArea_->height()));
        break;
    case ui::FormKind::Child:
        // The controls follow the real inner area: when the frame turns out
        // to differ from what the form assumed (on the first showing, or
        // after a change of style), the form lays itself out again.
        if (surface_ && surface_->isVisible() && StateOf(window_->windowState()) == ui::kWindowNormal) {
            // Chrome is the whole window minus the surface, in twips: a window 20 pixels wider
            // than its surface gives 300 twips.
            const QSize chrome = window_->size() - surface_->size();
            const double w = Twips(chrome.width());
            const double h = Twips(chrome.height());
            // Only a real difference goes to the model, so the form does not lay itself out on
            // every resize.
            if (w != form_.ChromeWidth() || h != form_.ChromeHeight())
                renderer_.Dispatch([this, w, h] { form_.userChromeChanged(w, h); });
        }
        break;
    case ui::FormKind::Dialog: break;
    }
}

bool FormView::CloseBox()
{
    // True lets Qt close the window; this happens only while the renderer is ending or after
    // detach. Every other case refuses, and the form decides.
    if (renderer_.Ending() || !attached_) return true;
    // A close caused by the program's own syncing is refused.
    if (renderer_.Syncing()) return false;
    // A window without a control box is not closed by the user (a key such
    // as Ctrl+F4 included): only the program closes it.
    if (!form_.ControlBox()) return false;
    // The form decides: its QueryUnload may keep it, its Unload removes the
    // window.
    renderer_.Dispatch([this] { form_.userClose(); });
    return false;
}

bool FormView::Key(QKeyEvent* event)
{
    // Only Enter, Escape and F1 without Ctrl or Alt are handled; the return value tells the window
    // whether the key was used.
    if (!attached_ || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int key = event->key();
    if (key == Qt::Key_F1 && !event->modifiers()) {
        renderer_.Dispatch([this] { form_.userHelpKey(); });
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    if (!enter && !escape) return false;
    if (enter) {
        // A button with the focus presses itself.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focused && window_ && window_->isAncestorOf(focused) && focused->isEnabled()) {
            focused->click();
            return true;
        }
    }
    // The first visible, enabled default button (for Enter) or cancel button (for Escape) in form
    // order takes the key.
    for (auto& view : controls_) {
        if (view->Control().Kind() != ui::ControlKind::CommandButton) continue;
        auto& button = static_cast<ui::CommandButton&>(view->Control());
        if (!(enter ? button.IsDefault() : button.IsCancel())) continue;
        if (!button.Visible() || !button.Enabled()) continue;
        // The click runs through the renderer like the other user actions.
        renderer_.Dispatch([&button] { button.click(); });
        return true;
    }
    return false;
}

} // namespace qtui
