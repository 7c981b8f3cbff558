/*
 * Copies the data folder's path into a string at start.
 */
#include "progress/PersistanceStoragePath.h"

#include "platform/core/DataFolder.h"

namespace bc {

void PersistanceStoragePath::Start() { PPath = DataFolder::Path().string(); }

}  // namespace bc
