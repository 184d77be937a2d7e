/*
 * Gives each engine object a unique id and a slot in a shared generation array, and hands
 * destruction requests to the current engine. The constructor claims the slot and the destructor
 * releases it, which moves the slot's generation on so that handles holding the old number read as
 * dead. Released slots are reused before the array grows.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace detail {
namespace {

struct SlotTable {
    std::uint32_t size = 0, capacity = 0;
    std::vector<std::uint32_t> free;
};

SlotTable& slotTable() {
    static SlotTable* table = new SlotTable;  // never freed, like the generations
    return *table;
}

}  // namespace

void ObjectSlots::claim(std::uint32_t& slot, std::uint32_t& generation) {
    SlotTable& table = slotTable();
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        if (table.size == table.capacity) {
            if (table.capacity == std::numeric_limits<std::uint32_t>::max())
                throw EngineError("too many engine objects");
            // Doubles with a floor of 1024: 0 becomes 1024, then 2048. The product is 64-bit, so
            // doubling 2147483648 is capped at 4294967295 instead of wrapping to 0.
            const std::uint32_t capacity = std::max<std::uint32_t>(
                1024, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                          2ull * table.capacity, std::numeric_limits<std::uint32_t>::max())));
            auto* grown = new std::uint32_t[capacity];
            if (generations_) std::memcpy(grown, generations_, table.size * sizeof(std::uint32_t));
            delete[] generations_;
            generations_ = grown;
            table.capacity = capacity;
        }
        slot = table.size++;
        // Generations start at 1 and a slot whose count wraps to 0 is not reused, so no live
        // object carries generation 0.
        generations_[slot] = 1;
    }
    generation = generations_[slot];
}

void ObjectSlots::release(std::uint32_t slot) {
    // A generation that wraps round retires its slot: an old handle must never read alive again.
    if (++generations_[slot] != 0) slotTable().free.push_back(slot);
}

}  // namespace detail

Object::Object() {
    static std::int64_t nextId = 1;
    id_ = nextId++;
    detail::ObjectSlots::claim(slot_, generation_);
}

Object::~Object() {
    detail::ObjectSlots::release(slot_);
}

void Object::Destroy(Object* object, double delay) {
    Engine::current().destroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
    Engine::current().destroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    // Null, or an object that is neither a game object nor a component, ends here without a
    // warning.
    if (!go) return;
    Transform* root = go->transform()->root();
    if (root != go->transform())
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping '" + root->name() + "'");
    root->gameObject()->dontDestroyOnLoad_ = true;
}

}  // namespace engine
