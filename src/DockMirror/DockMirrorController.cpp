#include "DockMirror/DockMirrorController.hpp"

#include <utility>

namespace orv {

DockMirrorController::DockMirrorController(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

}  // namespace orv
