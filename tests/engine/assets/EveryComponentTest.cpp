/*
 * Goes through all registered component types, so a new one is covered without a change here. The
 * first test reads only the type descriptions, and the second makes, clones, draws and destroys
 * each type that can be created.
 */
#include <set>

#include "engine/assets/Template.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentType.h"
#include "engine/support/UiTest.h"

namespace engine {
namespace {

using EveryComponent = test::UiTest;

TEST_F(EveryComponent, HasRegisteredBasesAndHidesNoField) {
    for (const ComponentType* type : ComponentType::All()) {
        SCOPED_TRACE(type->Name());
        EXPECT_TRUE(type->IsA(typeid(Component)));

        std::set<std::string> names;
        // Climbs from the type to its bases with one set of names, so a field that repeats a
        // base's name is caught.
        for (const ComponentType* level = type; level; level = level->Base()) {
            for (const Field& field : level->Members().Fields()) {
                EXPECT_TRUE(names.insert(field.name).second) << field.name;
            }
        }
    }
}

TEST_F(EveryComponent, CanBeMadeClonedAndDrawnWithItsDefaults) {
    for (const ComponentType* type : ComponentType::All()) {
        if (!type->CanCreate()) continue;
        const std::string name(type->Name());
        SCOPED_TRACE(name);

        const Template alone(name, R"({"rect": {}, "components": [{"component": ")" + name + R"("}]})");
        Node& made = alone.Instantiate(&root);
        DrawFrame();
        Node& copy = root.Adopt(Clone(made));
        DrawFrame();
        EXPECT_NE(type->FindOn(copy), nullptr);

        made.Destroy();
        copy.Destroy();
        // Lets the destruction finish, so that its errors are charged to this type and not the
        // next.
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace engine
