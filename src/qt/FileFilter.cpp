/*
 * Turns a model file dialog's filter string and options into a set-up Qt file dialog. NameFilters
 * reads the "|"-separated description and pattern pairs and passes each pattern through
 * CaseInsensitivePattern. PrepareFileDialog gives the result to the dialog along with the title,
 * modes, start folder and proposed name. When a program filter is named, a ProgramFiles proxy is
 * put on the dialog and switched on or off as the user picks filters, so that filter lists folders
 * and executable files alone.
 */
#include "qt/FileFilter.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

#include "qt/QtText.h"

namespace qtui {

namespace {

// The rows of a file dialog: every one, or while programsOnly holds the
// folders and the executable files alone.
class ProgramFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Refilters only on a real change; invalidateFilter makes the proxy run filterAcceptsRow
    // again.
    void SetProgramsOnly(bool on)
    {
        if (on == programsOnly_) return;
        programsOnly_ = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (!programsOnly_) return true;
        // Without a QFileSystemModel underneath there is no file info to test, so the row stays.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool programsOnly_ = false;
};

} // namespace

// Wraps each ASCII letter outside a [...] set in a set of both cases, so "*.Txt" gives
// "*.[Tt][Xx][Tt]". Letters already inside brackets are copied as they stand. "*.*" and "*" become
// "*", so names without a dot match too.
QString CaseInsensitivePattern(const QString& pattern)
{
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return QStringLiteral("*");
    QString out;
    bool inSet = false;
    for (QChar c : pattern) {
        // The brackets themselves go through the else branch; the flag only decides whether the
        // letters after them are wrapped.
        if (c == QLatin1Char('[')) inSet = true;
        if (c == QLatin1Char(']')) inSet = false;
        if (!inSet && c.unicode() < 0x80 && c.isLetter()) {
            out += QLatin1Char('[');
            out += c.toUpper();
            out += c.toLower();
            out += QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

// Reads the parts two at a time; a trailing unpaired part, such as the empty one after a final
// "|", is dropped. Example: "Text(*.TXT)|*.TXT|All(*.*)|*.*|" splits into five parts, and gives
// "Text(*.TXT) (*.[Tt][Xx][Tt])" and "All(*.*) (*)".
QStringList NameFilters(const std::string& filter, int programFilter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        // filters.size() + 1 is the 1-based number of the filter being built. The program filter
        // keeps no patterns and so becomes "*", leaving the choice of files to ProgramFiles.
        if (filters.size() + 1 != programFilter) {
            for (const QString& one : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                QString pattern = one.trimmed();
                if (!pattern.isEmpty()) patterns << CaseInsensitivePattern(pattern);
            }
        }
        // A pair with no usable pattern matches every file rather than none.
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // A missing description falls back to the raw pattern text.
        if (description.isEmpty()) description = parts[i + 1].trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

void PrepareFileDialog(QFileDialog& dialog, const ui::FileDialogOptions& options, bool save)
{
    dialog.setWindowTitle(DisplayText(options.title));
    // Qt's own dialog is needed for the proxy model set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The overwrite question is switched off exactly when the flag is absent.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (options.flags & ui::kOfnOverwritePrompt) == 0);
    } else {
        dialog.setFileMode((options.flags & ui::kOfnFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    const QStringList filters = NameFilters(options.filter, options.programFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex is 1-based; a value out of range selects the first filter.
        int index = options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
        if (options.programFilter >= 1 && options.programFilter <= filters.size()) {
            // The dialog takes the model over.
            auto* programs = new ProgramFiles(&dialog);
            dialog.setProxyModel(programs);
            // The program filter starts active only when it is the one selected first.
            programs->SetProgramsOnly(index == options.programFilter);
            // A pick in the filter box; the dialog names it by the text it
            // shows, the description alone.
            const QString full = filters[options.programFilter - 1];
            // The description before the last " (", whitespace normalised: "Programs (*)" gives
            // "Programs".
            const QString shown = full.left(full.lastIndexOf(QStringLiteral(" ("))).simplified();
            QObject::connect(&dialog, &QFileDialog::filterSelected, programs, [&dialog, programs, full, shown] {
                const QString chosen = dialog.selectedNameFilter();
                // Either form counts as the program filter; any other pick lists every file again.
                programs->SetProgramsOnly(chosen == full || chosen.simplified() == shown);
            });
        }
    }
    if (!options.initDir.empty()) dialog.setDirectory(ToQString(options.initDir));
    if (!options.fileName.empty()) dialog.selectFile(ToQString(options.fileName));
}

} // namespace qtui
