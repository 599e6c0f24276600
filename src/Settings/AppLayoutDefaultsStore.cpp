#include "Settings/AppLayoutDefaultsStore.hpp"

#include "Settings/StandardUserDefaults.hpp"

#include <memory>
#include <string_view>

namespace orv {
namespace {

constexpr std::string_view kLayoutDefaultsKey = "appLayoutDefaultsJSON";

std::unique_ptr<AppLayoutDefaultsStore>& sharedStore() {
    static std::unique_ptr<AppLayoutDefaultsStore> store;
    return store;
}

}  // namespace

AppLayoutDefaultsStore::AppLayoutDefaultsStore(UserDefaults& defaults) : defaults_(defaults) {}

AppLayoutDefaultsStore& AppLayoutDefaultsStore::shared() {
    std::unique_ptr<AppLayoutDefaultsStore>& store = sharedStore();
    if (!store) {
        store = std::make_unique<AppLayoutDefaultsStore>(standardUserDefaults());
    }
    return *store;
}

void AppLayoutDefaultsStore::installShared(UserDefaults& defaults) {
    sharedStore() = std::make_unique<AppLayoutDefaultsStore>(defaults);
}

void AppLayoutDefaultsStore::reset() { defaults_.remove(kLayoutDefaultsKey); }

}  // namespace orv
