#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/support/WorldTest.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

using testing::HasSubstr;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
BOOST_DESCRIBE_STRUCT(Point, (), (x, y))

struct Shape {
    std::string name;
    Point origin;
    std::vector<std::int32_t> sizes;
    std::int8_t small = 0;

    std::int32_t Area() const { return 1; }
    std::int32_t Area(std::int32_t scale) const { return scale * 2; }
    Point Moved(const Point& by) const { return Point{origin.x + by.x, origin.y + by.y}; }
};
BOOST_DESCRIBE_STRUCT(Shape, (), (name, origin, sizes, small))

struct RoundShape : Shape {
    float radius = 0;
};
BOOST_DESCRIBE_STRUCT(RoundShape, (Shape), (radius))

/// A single instance, as the client's models are.
struct Tally {
    static Tally& Instance() {
        static Tally tally;
        return tally;
    }
    std::int64_t total = 0;
    void Add(std::int64_t n) { total += n; }
};
BOOST_DESCRIBE_STRUCT(Tally, (), (total))

class Probe : public engine::Component {
public:
    std::int32_t hits = 0;
    void Hit() { ++hits; }

    DAVO_FIELDS(Probe, hits);
};
DAVO_COMPONENT(Probe, engine::Component);

/// What only a call can lend.
struct Page {
    std::string text;
};

DAVO_SCRIPT_BINDINGS(BindTestClasses) {
    Bind<Point>("test.Point").Fields().Constructor<>();
    Bind<Shape>("test.Shape")
        .Fields()
        .Method("Area", static_cast<std::int32_t (Shape::*)() const>(&Shape::Area))
        .Method("Area", static_cast<std::int32_t (Shape::*)(std::int32_t) const>(&Shape::Area))
        .Method("Moved", &Shape::Moved)
        .Method("Grow", [](Shape& self, std::int32_t by) { self.sizes.push_back(by); })
        .Constructor<>();
    Bind<RoundShape>("test.RoundShape").Base<Shape>().Fields().Constructor<>();
    Bind<Tally>("test.Tally", Holding::Static).Fields().Static("Instance", &Tally::Instance).Method("Add", &Tally::Add);
    Bind<Probe>("test.Probe", Holding::Object).Fields().Method("Hit", &Probe::Hit);
    Bind<Page>("test.Page", Holding::Lent).Field("text", &Page::text);
}

/// A bare interpreter with the bindings, where each text runs as a chunk and gives its first result as text.
class ScriptClassTest : public test::WorldTest {
protected:
    ScriptClassTest() : L(luaL_newstate()) {
        luaL_openlibs(L);
        InstallBindings(L);
    }
    ~ScriptClassTest() override { lua_close(L); }

    /// The chunk's result as text, or "error: " and the message.
    std::string Run(const std::string& chunk) {
        if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
            std::string error = std::string("error: ") + lua_tostring(L, -1);
            lua_pop(L, 1);
            return error;
        }
        std::string result = luaL_tolstring(L, -1, nullptr);
        lua_pop(L, 2);
        return result;
    }

    lua_State* L;
};

TEST_F(ScriptClassTest, FieldsReadAndWriteThroughTheHandleAndRecordsInsideStayLive) {
    EXPECT_EQ(Run("s = test.Shape.New(); s.name = 'kite'; s.origin.x = 4; return s.name .. s.origin.x"), "kite4");
    // A copy taken out of a record field is the owner's member, not a snapshot.
    EXPECT_EQ(Run("local o = s.origin; o.y = 7; return s.origin.y"), "7");
    EXPECT_EQ(Run("s.sizes = {3, 5}; return #s.sizes .. ':' .. s.sizes[2]"), "2:5");
    EXPECT_THAT(Run("s.small = 300"), HasSubstr("out of range"));
    EXPECT_THAT(Run("return s.colour"), HasSubstr("test.Shape has no member 'colour'"));
    EXPECT_THAT(Run("s.name = {}"), HasSubstr("string expected"));
}

TEST_F(ScriptClassTest, MethodsArePickedByTheirNumberOfParametersAndReachBases) {
    EXPECT_EQ(Run("s = test.Shape.New(); return s:Area() .. ',' .. s:Area(5)"), "1,10");
    EXPECT_THAT(Run("return s:Area(1, 2)"), HasSubstr("takes no 2 arguments"));
    EXPECT_EQ(Run("s.origin.x = 1; local p = test.Point.New(); p.x = 2; return s:Moved(p).x"), "3");
    EXPECT_EQ(Run("s:Grow(9); return s.sizes[1]"), "9");
    EXPECT_EQ(Run("r = test.RoundShape.New(); r.radius = 1.5; r.name = 'ring'; return r.name .. r:Area(2) .. r.radius"),
              "ring41.5");
    EXPECT_THAT(Run("local area = s.Area; return area(test.Point.New())"),
                HasSubstr("test.Shape expected, got test.Point"));
}

TEST_F(ScriptClassTest, ASingleInstanceIsSharedWithTheClient) {
    Tally::Instance().total = 0;
    EXPECT_EQ(Run("local t = test.Tally.Instance(); t:Add(40); t.total = t.total + 2; return t.total"), "42");
    EXPECT_EQ(Tally::Instance().total, 42);
    EXPECT_EQ(Run("return test.Tally.Instance() == test.Tally.Instance()"), "true");
}

TEST_F(ScriptClassTest, AHandleOfADestroyedObjectRaisesAScriptErrorInsteadOfReachingIt) {
    auto& node = AddRoot("probe");
    Probe& probe = node.AddComponent<Probe>();
    ScriptValue<Probe*>::Push(L, &probe);
    lua_setglobal(L, "probe");
    EXPECT_EQ(Run("probe:Hit(); probe.hits = probe.hits + 1; return probe.hits"), "2");
    node.Destroy();
    RunFrames();
    EXPECT_THAT(Run("probe:Hit()"), HasSubstr("test.Probe is gone"));
    EXPECT_THAT(Run("return probe.hits"), HasSubstr("test.Probe is gone"));
    EXPECT_EQ(Run("return tostring(probe)"), "test.Probe (gone)");
}

TEST_F(ScriptClassTest, ALentObjectIsGoneOnceTheCallThatLentItHasEnded) {
    Page page{"first page"};
    {
        LendingScope call;
        PushAny(L, std::any(std::ref(page)));
        lua_setglobal(L, "page");
        EXPECT_EQ(Run("return page.text"), "first page");
    }
    EXPECT_THAT(Run("return page.text"), HasSubstr("test.Page is gone"));
}

}  // namespace
}  // namespace startup::script
