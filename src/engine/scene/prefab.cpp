/*
 * Builds a tree of objects from a parsed description and resolves the references inside it.
 * TreeReader first creates the objects, sets their properties and queues the components, then
 * loads the queued components' fields once the whole tree stands. A reference met in a field goes
 * through Follow, which starts at the component's owner and searches outwards for a leading name.
 * A reference that leads nowhere, or fits two objects equally well, ends in a DataError.
 */
#include "engine/scene/prefab.h"

#include <cctype>

#include "engine/core/fields.h"
#include "engine/core/registry.h"

namespace engine {

REGISTER_ASSET(Prefab);

namespace {

/// The object called `name` that is the fewest levels below `top`.
GameObject* FindShallowest(GameObject& top, std::string_view name) {
    // Goes down one level at a time, with the children of this level forming the next. The name of
    // top itself is not compared.
    for (std::vector<GameObject*> level{&top}; !level.empty();) {
        std::vector<GameObject*> next;
        GameObject* found = nullptr;
        for (const GameObject* object : level) {
            for (const auto& child : object->Children()) {
                next.push_back(child.get());
                if (child->Name() != name) continue;
                if (found)
                    throw DataError(std::string(name) + " could be " + found->Path() + " or " +
                                    child->Path());
                found = child.get();
            }
        }
        // Tested only after the full level, so that a second match at the same depth is noticed
        // and raises an error. A match further down is ignored.
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

/// Looks below `from`, then below its parent, and so on outwards.
GameObject* FindNearest(GameObject& from, std::string_view name) {
    for (GameObject* top = &from; top; top = top->Parent()) {
        // What lies below top is tried before top's own name, so a child wins over its parent of
        // the same name. Siblings of the starting object come into reach on the second round.
        if (GameObject* found = FindShallowest(*top, name)) return found;
        if (top->Name() == name) return top;
    }
    return nullptr;
}

// For "../Lamp/Bulb", ".." moves to the parent and begin becomes 3, "Lamp" goes through Find and
// begin becomes 8, then "Bulb" sets it to 13, past the length of 12, and the loop ends. Only a
// name at the very start is searched for outwards. Stepping above the topmost object leaves null,
// which raises the error below.
GameObject& Follow(GameObject& from, std::string_view reference) {
    GameObject* object = &from;
    for (size_t begin = 0; object && begin <= reference.size();) {
        // Without another slash, find gives npos; the count is then larger than what is left, and
        // substr cuts it to the rest.
        const std::string_view name = reference.substr(begin, reference.find('/', begin) - begin);
        if (name == "..") {
            object = object->Parent();
        } else if (name != ".") {
            object = begin == 0 ? FindNearest(*object, name) : object->Find(name);
        }
        begin += name.size() + 1;
    }
    if (!object) throw DataError("there is no object " + std::string(reference));
    return *object;
}

/// Makes every object and component first and fills in the fields after, so that references can point ahead.
class TreeReader {
public:
    explicit TreeReader(AssetSource& assets) : _context{assets} {}

    void Read(GameObject& root, const Value& description) {
        Build(root, description);
        for (const Pending& pending : _pending) {
            DataError::Within(pending.component->Owner().Path() + ": " + std::string(pending.type),
                              [&] { Fill(pending); });
        }
    }

private:
    // A component whose fields are still to be loaded. The type and fields point into the
    // description, which must stay alive and unchanged until Read returns.
    struct Pending {
        Component* component;
        std::string_view type;
        const Value* fields;
    };

    void Build(GameObject& object, const Value& description) {
        if (description.IsNull()) return;
        DataError::Within(object.Path(), [&] {
            for (const auto& [key, value] : description.AsMap()) ReadEntry(object, key, value);
            // The result is dropped: the call checks the entry here, under this object's path,
            // before any child is made.
            if (const Value* children = description.Find("children")) children->AsMap();
        });
        // Children are built outside the block above, so an error in a child passes through its
        // own Within and not through that of each ancestor.
        if (const Value* children = description.Find("children")) {
            for (const auto& [name, child] : children->AsMap())
                Build(GameObject::Create(name, &object), child);
        }
    }

    void ReadEntry(GameObject& object, const std::string& key, const Value& value) {
        // A capital first letter marks a component type, which is only queued here. The cast is
        // needed because isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            const auto factory = Registry<Component::Factory>::Get(key, "component");
            _pending.push_back({&object.AddComponent(factory), key, &value});
        } else if (key != "children" && key != "type") {
            DataError::Within(key, [&] { ReadProperty(object, key, value); });
        }
    }

    void ReadProperty(GameObject& object, const std::string& key, const Value& value) {
        if (key == "position") return object.SetLocalPosition(LoadField<Vec3>(value, _context));
        if (key == "rotation") return object.SetLocalEulerAngles(LoadField<Vec3>(value, _context));
        if (key == "scale") return object.SetLocalScale(LoadField<Vec3>(value, _context));
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "name") return object.SetName(value.AsString());
        if (key != "layer") throw DataError("unknown property");
        if (value.AsInt() < 0 || value.AsInt() > 31) throw DataError("expected a number from 0 to 31");
        object.SetLayer(value.AsInt());
    }

    void Fill(const Pending& pending) {
        // Replaced for each component, so that paths start at its own owner. The object itself is
        // offered first, then its components in order; null means that none was accepted.
        _context.findObject = [&](std::string_view reference, LoadContext::Accepts accepts) -> Object* {
            GameObject& object = Follow(pending.component->Owner(), reference);
            if (accepts(object)) return &object;
            for (const auto& component : object.Components()) {
                if (accepts(*component)) return component.get();
            }
            return nullptr;
        };
        Fields::Of(*pending.component).Load(*pending.fields, _context, "enabled");
        pending.component->OnLoaded();
        // Applied last, when the fields are loaded and OnLoaded has run.
        if (const Value* enabled = pending.fields->Find("enabled"))
            pending.component->SetEnabled(enabled->AsBool());
    }

    LoadContext _context;
    std::vector<Pending> _pending;
};

}  // namespace

void Prefab::Load(const Value& description, LoadContext& context) {
    _root = std::make_unique<GameObject>(Name());
    // Only the asset source is passed on. The reader has a context of its own, so setting
    // findObject leaves the caller's untouched.
    TreeReader(context.assets).Read(*_root, description);
}

}  // namespace engine
