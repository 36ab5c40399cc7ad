#pragma once

#include <string>

#include <QStringList>

#include "ui/Platform.h"

class QFileDialog;

namespace qtui {

// A file dialog's filter, "Text(*.TXT)|*.TXT|All(*.*)|*.*|", as Qt name
// filters: one per description, its patterns matching letters of either
// case ("*.TXT" -> "*.[Tt][Xx][Tt]") and "*.*" matching every file. Each
// filter reads "<description> (<patterns>)"; the dialog shows the
// description alone. The program filter (1-based; 0: none) matches every
// name: what it lists is decided by the executable bit (PrepareFileDialog).
QStringList NameFilters(const std::string& filter, int programFilter = 0);

// One wildcard pattern made case-insensitive.
QString CaseInsensitivePattern(const QString& pattern);

// Sets up Qt's own file dialog (not the desktop's) for an open (save:
// false) or save dialog as options ask: title, file mode, overwrite
// question, filters and the one selected first, start folder and proposed
// name. While the program filter is selected the dialog lists the folders
// and the files with the executable bit alone.
void PrepareFileDialog(QFileDialog& dialog, const ui::FileDialogOptions& options, bool save);

} // namespace qtui
