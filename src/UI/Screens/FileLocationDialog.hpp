#pragma once

#include <filesystem>

class QMessageBox;

namespace orv {

class LocalizedBundle;

// Tells the user that no file manager could show the file, and where it is, the path selectable so that it can be
// copied. Not modal; it deletes itself when closed.
QMessageBox* tellWhereFileIs(const LocalizedBundle& texts, const std::filesystem::path& file);

}  // namespace orv
