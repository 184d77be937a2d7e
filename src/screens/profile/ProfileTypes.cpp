/*
 * Registers the component classes of the profile screens with the type registry, so that a
 * template can name a component by string and get the matching class.
 */
#include "screens/profile/ProfileTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/profile/ChangeNameWindow.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/profile/ProfileRows.h"
#include "screens/profile/SelectCountryItem.h"
#include "screens/profile/SelectCountryWindow.h"
#include "screens/profile/UserIconItem.h"
#include "screens/profile/UserIconWindow.h"
#include "screens/profile/UserinfoWindow.h"
#include "screens/profile/VisitDriverItem.h"
#include "screens/profile/VisitWindows.h"

namespace game {

void registerProfileTypes(engine::TypeRegistry& types) {
    // The strings are lookup keys apart from the C++ class names: when a class is renamed, its
    // string has to stay, or templates that use it no longer find the type.
    types.add<ChangeNameWindow>("ChangeNameWindow");
    types.add<PortraitIcon>("PortraitIcon");
    types.add<SelectCountryItem>("SelectCountryItem");
    types.add<SelectCountryWindow>("SelectCountryWindow");
    types.add<UserIconWindow>("UserIconWindow");
    types.add<UserIconItem>("UserIconItem");
    types.add<UserinfoWindow>("UserinfoWindow");
    types.add<VisitMaxWindow>("VisitMaxWindow");
    types.add<VisitWindowNew>("VisitWindowNew");
    types.add<VisitDriverItem>("VisitDriverItem");
    types.add<Urquestitem>("Urquestitem");
    types.add<UserBuffItem>("UserBuffItem");
}

}  // namespace game
