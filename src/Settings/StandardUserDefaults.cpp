#include "Settings/StandardUserDefaults.hpp"

#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Support/AppIdentity.hpp"

#include <string>

namespace orv {

UserDefaults& standardUserDefaults() {
    static FileUserDefaults defaults{std::string(kBundleIdentifier)};
    return defaults;
}

}  // namespace orv
