#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The shop, recharge, power and VIP screens' component types, by the names their templates use.
void registerShopTypes(engine::TypeRegistry& types);

}  // namespace game
