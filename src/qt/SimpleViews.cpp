// Views of the plain controls: labels, buttons, check and option boxes,
// frames, tab strips, up-down arrows, pictures and progress bars.
#include "qt/SimpleViews.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/QtText.h"
#include "qt/ToolIcons.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/PictureBox.h"
#include "ui/ProgressBar.h"
#include "ui/TabStrip.h"
#include "ui/UpDown.h"

namespace qtui {

// One pass over the text: a lone "&" is dropped, "&&" becomes one "&", and a "&" at the very end
// is dropped too; for example "Save && &Quit" becomes "Save & Quit".
QString WithoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // The pair is looked for only while a next character exists, so a final "&" falls
            // through to the continue and is lost; ++i skips the second "&" of a pair so it is not
            // read as a new mark.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

namespace {

// The cast to QMouseEvent is reached only after the type test has passed, because && stops at the
// first false.
bool IsLeftRelease(QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// ---------------------------------------------------------------- Label

class LabelView : public ControlView {
public:
    using ControlView::ControlView;

    // Whether a partner exists decides both whether the "&" marks stay and whether the text may be
    // shortened, so the text is applied again at once.
    void SetBuddy(QWidget* buddy) override
    {
        buddy_ = buddy;
        Widget()->setBuddy(buddy);
        ApplyText();
    }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* label = new QLabel(parent);
        // Plain text keeps a caption from ever being read as rich text markup.
        label->setTextFormat(Qt::PlainText);
        // The watcher returns false, so the label still handles the release itself after the
        // model's click has run.
        Context().Watch(label, [this](QEvent* event) {
            if (IsLeftRelease(event)) UserAction([this] { Model().click(); });
            return false;
        });
        return label;
    }
    void SyncAll() override
    {
        ApplyStyle();
        ApplyText();
    }
    void OnChange(const ui::Change& change) override
    {
        // Other touches both the look and the text; Color only the look; Caption only the text.
        if (change.what == ui::What::Other || change.what == ui::What::Color) ApplyStyle();
        if (change.what == ui::What::Caption || change.what == ui::What::Other) ApplyText();
    }

private:
    ui::Label& Model() const { return static_cast<ui::Label&>(Control()); }
    QLabel* Widget() const { return static_cast<QLabel*>(widget_.data()); }

    void ApplyText()
    {
        // The "&" of a label underlines the key that moves to its partner;
        // without a partner the label shows its text plainly.
        QLabel* label = Widget();
        // The partner is checked before shortening, because the marks must be removed first for
        // the width measured to match what is shown.
        QString text = DisplayText(Model().Caption());
        if (!buddy_) text = WithoutMnemonic(text);
        // A line too long for a label one line high (a long folder path)
        // would wrap out of sight: it is shortened in the middle instead,
        // and its tip holds the whole line.
        const int room = label->contentsRect().width() - 2 * label->margin();
        // Shortening needs all of these: no partner, no auto size, a single line, a box less than
        // two font lines high, and text wider than the room. With a 20 px box, a 15 px font and a
        // 300 px line in 200 px of room, the line is elided in the middle and its tip holds the
        // whole line.
        const bool shorten = !buddy_ && !Model().AutoSize() && !text.contains(QLatin1Char('\n')) &&
                             label->height() < 2 * label->fontMetrics().height() &&
                             label->fontMetrics().horizontalAdvance(text) > room;
        // Wrapping is off when the label grows to fit its text or when the line was already
        // shortened to fit.
        label->setWordWrap(!Model().AutoSize() && !shorten);
        label->setText(shorten ? label->fontMetrics().elidedText(text, Qt::ElideMiddle, room) : text);
        label->setToolTip(shorten ? text : QString());
        // Auto size lets the label take the size its new text needs.
        if (Model().AutoSize()) label->adjustSize();
    }

    // Both alignment and shortening depend on the label's size, so they are worked out again each
    // time the geometry is applied.
    void GeometryApplied() override
    {
        ApplyAlignment();
        ApplyText();
    }

    // A box one line high (a path, a mask) holds its line in the middle of
    // its inner area, without a margin: the fixed heights of the windows
    // were made for a smaller system font, and the line must not be cut at
    // the bottom. Other labels keep their text at the top.
    void ApplyAlignment()
    {
        QLabel* label = Widget();
        Qt::Alignment horizontal = Qt::AlignLeft;
        // Alignment 1 is right, 2 is centred; any other value stays left.
        if (Model().Alignment() == 1) horizontal = Qt::AlignRight;
        if (Model().Alignment() == 2) horizontal = Qt::AlignHCenter;
        const bool boxed = Model().BorderStyle() == 1;
        // Only a boxed label can count as one line high; an unboxed label is always top aligned
        // with no margin.
        const bool oneLine = boxed && label->height() < 2 * label->fontMetrics().height();
        // A boxed label of more lines keeps a 1 px margin, while a one-line box gets none so that
        // its line is not cut.
        label->setMargin(boxed && !oneLine ? 1 : 0);
        label->setAlignment(horizontal | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
    }

    void ApplyStyle()
    {
        QLabel* label = Widget();
        const bool boxed = Model().BorderStyle() == 1;
        label->setFrameStyle(boxed ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        ApplyAlignment();
        // A boxed label is a white field unless it has a colour of its own;
        // its sunken edge is drawn in grey on every side, so that the lower
        // and right edges do not vanish into the white.
        QPalette palette = label->palette();
        // The Light role drives the upper and left edges of a sunken panel; giving it the Mid
        // colour makes all four edges grey.
        if (boxed) palette.setColor(QPalette::Light, QApplication::palette(label).color(QPalette::Mid));
        // When the model has a colour of its own, Window and auto fill are left as they are here;
        // otherwise an unboxed label takes the application's window colour and does not fill its
        // background.
        if (Model().BackColor() == ui::kDefaultColor) {
            palette.setColor(QPalette::Window,
                             boxed ? QColor(Qt::white) : QApplication::palette(label).color(QPalette::Window));
            label->setAutoFillBackground(boxed);
        }
        label->setPalette(palette);
        // Changing the frame alters the space the text needs, so an auto-sized label is resized
        // again.
        if (Model().AutoSize()) label->adjustSize();
    }

    QWidget* buddy_ = nullptr;
};

// ---------------------------------------------------------------- Button

class ButtonView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* button = new QPushButton(parent);
        // Return and Escape are the form's business (default and cancel).
        button->setAutoDefault(false);
        // With Context() as the context object, the connection ends when that object is destroyed.
        QObject::connect(button, &QPushButton::clicked, &Context(),
                         [this] { UserAction([this] { Model().click(); }); });
        ForwardFocus(button);
        return button;
    }
    void SyncAll() override
    {
        Widget()->setText(DisplayText(Model().Caption()));
        // Because auto default is off, only the model's default button is shown as default, never
        // the one that merely has focus.
        Widget()->setDefault(Model().IsDefault());
    }
    void OnChange(const ui::Change& change) override
    {
        // Other resyncs both caption and default state.
        if (change.what == ui::What::Caption || change.what == ui::What::Other) SyncAll();
    }

private:
    ui::CommandButton& Model() const { return static_cast<ui::CommandButton&>(Control()); }
    QPushButton* Widget() const { return static_cast<QPushButton*>(widget_.data()); }
};

// ---------------------------------------------------------------- CheckBox

class CheckBoxView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* box = new QCheckBox(parent);
        QObject::connect(box, &QCheckBox::clicked, &Context(), [this] { UserAction([this] { Model().click(); }); });
        ForwardFocus(box);
        return box;
    }
    void SyncAll() override
    {
        Widget()->setText(DisplayText(Model().Caption()));
        ApplyValue();
    }
    void OnChange(const ui::Change& change) override
    {
        if (change.what == ui::What::Caption) Widget()->setText(DisplayText(Model().Caption()));
        if (change.what == ui::What::Value) ApplyValue();
    }
    // The widget toggled itself on the click; it is set back to whatever value the model kept.
    void AfterUserAction() override { ApplyValue(); }

private:
    ui::CheckBox& Model() const { return static_cast<ui::CheckBox&>(Control()); }
    QCheckBox* Widget() const { return static_cast<QCheckBox*>(widget_.data()); }

    void ApplyValue()
    {
        const int value = Model().Value();
        // Tristate is on only while the value is 2. For example 2 shows Partially checked, 1
        // Checked, and 0 or any other value Unchecked.
        Widget()->setTristate(value == 2);
        Widget()->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
};

// ---------------------------------------------------------------- Option

class OptionView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* button = new QRadioButton(parent);
        // The model groups the options of one container.
        button->setAutoExclusive(false);
        QObject::connect(button, &QRadioButton::clicked, &Context(),
                         [this] { UserAction([this] { Model().click(); }); });
        ForwardFocus(button);
        return button;
    }
    void SyncAll() override
    {
        Widget()->setText(DisplayText(Model().Caption()));
        // The model's value is read as a bool: any non-zero value shows checked.
        Widget()->setChecked(Model().Value());
    }
    void OnChange(const ui::Change& change) override
    {
        if (change.what == ui::What::Caption || change.what == ui::What::Value) SyncAll();
    }
    // Qt may already have checked the button on the click; the widget is set to the model's value
    // instead.
    void AfterUserAction() override { Widget()->setChecked(Model().Value()); }

private:
    ui::OptionButton& Model() const { return static_cast<ui::OptionButton&>(Control()); }
    QRadioButton* Widget() const { return static_cast<QRadioButton*>(widget_.data()); }
};

// ---------------------------------------------------------------- Frame

class FrameView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* MakeWidget(QWidget* parent) override { return new QGroupBox(parent); }
    void SyncAll() override { Widget()->setTitle(DisplayText(Model().Caption())); }
    void OnChange(const ui::Change& change) override
    {
        if (change.what == ui::What::Caption) SyncAll();
    }

private:
    ui::Frame& Model() const { return static_cast<ui::Frame&>(Control()); }
    QGroupBox* Widget() const { return static_cast<QGroupBox*>(widget_.data()); }
};

// ---------------------------------------------------------------- UpDown

class UpDownView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* box = new QWidget(parent);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Two arrows stacked with no margin or gap, each expanding to fill half of the box.
        for (bool up : {true, false}) {
            auto* arrow = new QToolButton(box);
            arrow->setObjectName(up ? QStringLiteral("Up") : QStringLiteral("Down"));
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // Auto repeat makes a held arrow emit clicked again and again, each a separate user
            // action calling up or down.
            arrow->setAutoRepeat(true);
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            QObject::connect(arrow, &QToolButton::clicked, &Context(),
                             [this, up] { UserAction([this, up] { up ? Model().up() : Model().down(); }); });
            layout->addWidget(arrow);
        }
        return box;
    }

private:
    ui::UpDown& Model() const { return static_cast<ui::UpDown&>(Control()); }
};

// ---------------------------------------------------------------- Picture

class PictureView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    void GeometryApplied() override
    {
        auto* label = static_cast<QLabel*>(widget_.data());
        label->setPixmap(
            PicturePixmap(static_cast<ui::PictureBox&>(Control()).Picture(), label->width(), label->height()));
    }
};

// ---------------------------------------------------------------- Progress

class ProgressView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        return bar;
    }
    void SyncAll() override
    {
        QProgressBar* bar = Widget();
        const int min = Model().Min();
        // A maximum below the minimum is raised to it, and the value is clamped into the range:
        // min 10, max 5, value 7 give range 10..10 and value 10.
        const int max = Model().Max() < min ? min : Model().Max();
        const int value = std::clamp(Model().Value(), min, max);
        // Nothing is set when the bar already shows these numbers, so an unchanged value causes no
        // work.
        if (bar->minimum() == min && bar->maximum() == max && bar->value() == value) return;
        // The bar shows the change when the window next repaints (as the
        // event loop or a long work's pause for events runs), rather than
        // painting at once at every step.
        const bool updates = bar->updatesEnabled();
        // Updates are switched only when they were on, so a bar whose updates were already off
        // stays that way.
        if (updates) bar->setUpdatesEnabled(false);
        bar->setRange(min, max);
        bar->setValue(value);
        if (updates) bar->setUpdatesEnabled(true);
    }
    void OnChange(const ui::Change& change) override
    {
        if (change.what == ui::What::Range || change.what == ui::What::Value) SyncAll();
    }

private:
    ui::ProgressBar& Model() const { return static_cast<ui::ProgressBar&>(Control()); }
    QProgressBar* Widget() const { return static_cast<QProgressBar*>(widget_.data()); }
};

} // namespace

// ---------------------------------------------------------------- TabStrip

QWidget* TabStripView::MakeWidget(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    // One page per model tab, named "Page0", "Page1" and so on.
    for (int i = 0; i < Model().Tabs(); ++i) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("Page%1").arg(i));
        tabs->addTab(page, DisplayText(Model().TabCaption(i)));
        // The controls of a page sit where the tab strip's top left is their
        // origin: they move when the page does.
        Context().Watch(page, [this](QEvent* event) {
            // Each child of the strip has its geometry applied again when a page is resized, moved
            // or shown.
            if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
                for (ControlView* child : children_) child->ApplyGeometry();
            return false;
        });
    }
    // The signal is connected only after every page was added, so the tab switches made while
    // building are not sent to the model.
    QObject::connect(tabs, &QTabWidget::currentChanged, &Context(), [this](int index) {
        // SyncAll's setCurrentIndex also emits currentChanged; while the renderer mirrors the
        // model this is ignored, so it does not come back as a user's choice.
        if (Syncing()) return;
        UserAction([this, index] { Model().select(index); });
    });
    return tabs;
}

void TabStripView::SyncAll() { Widget()->setCurrentIndex(Model().Tab()); }

void TabStripView::OnChange(const ui::Change& change)
{
    if (change.what == ui::What::Tab) SyncAll();
}

// The model may refuse or change the user's choice, so the widget shows the tab the model holds.
void TabStripView::AfterUserAction() { SyncAll(); }

QWidget* TabStripView::ContainerWidget(int tab)
{
    QTabWidget* tabs = Widget();
    if (!tabs || tabs->count() == 0) return tabs;
    // A tab number out of range falls back to page 0; with no pages the tab widget itself holds
    // the controls.
    return tabs->widget(tab >= 0 && tab < tabs->count() ? tab : 0);
}

QPoint TabStripView::ContainerOffset(int tab) const
{
    QTabWidget* tabs = Widget();
    if (!tabs || tabs->count() == 0) return {};
    QWidget* page = tabs->widget(tab >= 0 && tab < tabs->count() ? tab : 0);
    // The page's origin in the strip's coordinates, such as just below the tab bar; with no pages
    // the offset is (0, 0).
    return page->mapTo(tabs, QPoint(0, 0));
}

ui::TabStrip& TabStripView::Model() const { return static_cast<ui::TabStrip&>(Control()); }

QTabWidget* TabStripView::Widget() const { return static_cast<QTabWidget*>(widget_.data()); }

std::unique_ptr<ControlView> MakeSimpleView(FormView& form, ui::Control& control)
{
    switch (control.Kind()) {
    case ui::ControlKind::Label: return std::make_unique<LabelView>(form, control);
    case ui::ControlKind::CommandButton: return std::make_unique<ButtonView>(form, control);
    case ui::ControlKind::CheckBox: return std::make_unique<CheckBoxView>(form, control);
    case ui::ControlKind::OptionButton: return std::make_unique<OptionView>(form, control);
    case ui::ControlKind::Frame: return std::make_unique<FrameView>(form, control);
    case ui::ControlKind::TabStrip: return std::make_unique<TabStripView>(form, control);
    case ui::ControlKind::UpDown: return std::make_unique<UpDownView>(form, control);
    case ui::ControlKind::PictureBox: return std::make_unique<PictureView>(form, control);
    case ui::ControlKind::ProgressBar: return std::make_unique<ProgressView>(form, control);
    default: return nullptr;
    }
}

} // namespace qtui
