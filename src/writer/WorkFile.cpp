/*
 * Defines the scope guard's destructor, which removes the work file.
 */
#include "writer/WorkFile.h"

#include "app/TextFile.h"

namespace writer {

WorkFileScope::~WorkFileScope()
{
    if (!path_.empty()) app::textfile::RemoveFile(path_);
}

} // namespace writer
