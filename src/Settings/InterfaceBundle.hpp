#pragma once

#include "Platform/Foundation/Bundle.hpp"

namespace orv {

// The bundle whose string tables give the interface texts: titles are looked up here at the moment they
// are shown, so they follow the interface language.
const Bundle& interfaceBundle();

}  // namespace orv
