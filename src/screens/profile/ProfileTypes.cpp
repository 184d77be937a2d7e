#include "screens/profile/ProfileTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/profile/ChangeNameWindow.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/profile/SelectCountryItem.h"
#include "screens/profile/SelectCountryWindow.h"
#include "screens/profile/UserIconItem.h"
#include "screens/profile/UserIconWindow.h"

namespace game {

void registerProfileTypes(engine::TypeRegistry& types) {
    types.add<ChangeNameWindow>("ChangeNameWindow");
    types.add<PortraitIcon>("PortraitIcon");
    types.add<SelectCountryItem>("SelectCountryItem");
    types.add<SelectCountryWindow>("SelectCountryWindow");
    types.add<UserIconWindow>("UserIconWindow");
    types.add<UserIconItem>("UserIconItem");
}

}  // namespace game
