#include "Settings/InterfaceBundle.hpp"

namespace orv {

// The main bundle until the interface-language override exists; that override will route these lookups
// to the chosen language's tables.
const Bundle& interfaceBundle() {
    return Bundle::main();
}

}  // namespace orv
