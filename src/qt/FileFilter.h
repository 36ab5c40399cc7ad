#pragma once

#include <string>

#include <QStringList>

namespace qtui {

// A file dialog's filter, "Text(*.TXT)|*.TXT|All(*.*)|*.*|", as Qt name
// filters: one per description, its patterns matching letters of either
// case ("*.TXT" -> "*.[Tt][Xx][Tt]") and "*.*" matching every file. Each
// filter reads "<description> (<patterns>)"; the dialog shows the
// description alone.
QStringList NameFilters(const std::string& filter);

// One wildcard pattern made case-insensitive.
QString CaseInsensitivePattern(const QString& pattern);

} // namespace qtui
