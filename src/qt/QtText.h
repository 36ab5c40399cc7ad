#pragma once

#include <string>
#include <vector>

#include <QString>

// Text between the model (UTF-8 std::string) and Qt (QString).
namespace qtui {

// The model's text as Qt text, unchanged.
QString ToQString(const std::string& utf8);
// Qt text as the model's UTF-8.
std::string FromQString(const QString& text);

// The text as the user sees it: each code point that carries an
// undecodable Shift-JIS byte (U+F780..U+F7FF) shows as "?".
QString DisplayText(const std::string& utf8);
QString DisplayText(const QString& text);

// The text of a text box as shown in its widget, with the way back.
//
// Positions in the model count code points; positions in a widget count
// UTF-16 units. In a multi-line box the model's line breaks are CR LF
// (two characters) while the widget holds one "\n". Preserved raw bytes
// show as "?" and survive an edit that leaves them alone.
class FieldText {
public:
    FieldText() = default;
    FieldText(const std::string& modelText, bool multiLine);

    const QString& Display() const { return display_; }
    // Model character position -> widget position, and back.
    int ToWidget(int modelPos) const;
    int ToModel(int widgetPos) const;

    // The model text after the user changed the widget's text from
    // Display() to edited: the untouched start and end keep the model's own
    // characters, the edited middle comes from the widget.
    std::string Merge(const QString& edited) const;

private:
    std::u32string model_;
    QString display_;
    bool multiLine_ = false;
    // widgetAt_[i]: widget position of model character i (size model+1).
    std::vector<int> widgetAt_;
    // modelAt_[w]: model position of widget unit w (size display+1).
    std::vector<int> modelAt_;
};

} // namespace qtui
