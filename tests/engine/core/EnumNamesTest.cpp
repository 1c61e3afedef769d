// Enumerations declared with their names: values, names both ways, the fallback, gaps, implicit
// and negative values, members of a class, and scene data reaching them by name.
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Schema.h"

namespace {

// A name without a number takes the one before it plus one, so dark is 3. The list need not be in
// ascending order, and the first argument after the type is the text for values that have no name.
ENGINE_ENUM(Shade, "unknown",
    none = 0, light = 2, dark,  // 3
    // 4 and 5 are reserved.
    deep = 6, back = -1,
)

struct Holder {
    ENGINE_MEMBER_ENUM(Mode, "", first, second, third = 10)
};

TEST(EnumNames, ValuesFollowTheList) {
    EXPECT_EQ(static_cast<int>(Shade::none), 0);
    EXPECT_EQ(static_cast<int>(Shade::light), 2);
    EXPECT_EQ(static_cast<int>(Shade::dark), 3);
    EXPECT_EQ(static_cast<int>(Shade::deep), 6);
    EXPECT_EQ(static_cast<int>(Shade::back), -1);
    EXPECT_EQ(static_cast<int>(Holder::Mode::first), 0);
    EXPECT_EQ(static_cast<int>(Holder::Mode::second), 1);
    EXPECT_EQ(static_cast<int>(Holder::Mode::third), 10);
    // The table has one entry for each name, not one for each number between -1 and 6.
    EXPECT_EQ(enumTable(Shade{}).entries().size(), 5u);
}

TEST(EnumNames, NamesBothWays) {
    struct Case {
        Shade value;
        std::string_view name;
    };
    const Case cases[] = {{Shade::none, "none"}, {Shade::light, "light"}, {Shade::dark, "dark"},
                          {Shade::deep, "deep"}, {Shade::back, "back"}};
    for (const Case& c : cases) {
        EXPECT_EQ(enumName(c.value), c.name);
        Shade read = Shade::none;
        EXPECT_TRUE(enumFromName(c.name, read)) << c.name;
        EXPECT_EQ(read, c.value) << c.name;
    }
}

TEST(EnumNames, UnknownNumberAnswersTheFallbackAndUnknownNameLeavesTheValue) {
    // 4 lies within the range of Shade but in a gap, so it gets the fallback. Each enumeration has
    // its own: here "unknown", and an empty text for Mode.
    EXPECT_EQ(enumName(static_cast<Shade>(4)), "unknown");
    EXPECT_EQ(enumName(static_cast<Holder::Mode>(2)), "");
    // Names match exactly: another case, a trailing blank, digits, a word from the comment and the
    // declaration's own text are all refused.
    for (std::string_view text : {"", "Dark", "dark ", "4", "reserved", "none = 0"}) {
        // Starts from a value other than the first one, so that a failed read which reset it would
        // show.
        Shade read = Shade::deep;
        EXPECT_FALSE(enumFromName(text, read)) << text;
        EXPECT_EQ(read, Shade::deep) << text;
    }
}

// The call names no scope; the enumeration's type alone leads to the functions, even for one
// nested in a class.
TEST(EnumNames, MemberEnumerationIsFoundByArgument) {
    Holder::Mode m = Holder::Mode::first;
    EXPECT_TRUE(enumFromName("third", m));
    EXPECT_EQ(m, Holder::Mode::third);
    EXPECT_EQ(enumName(Holder::Mode::second), "second");
}

// The codec's read requires a context. An enumeration refers to no other object, so deferred work
// can be dropped.
struct NoContext : engine::LoadContext {
    void deferReference(const engine::Json&, Resolver) override {}
    void defer(std::function<void()>) override {}
    std::string where() const override { return "test"; }
};

TEST(EnumNames, SceneDataReadsTheValueByNameOrNumber) {
    NoContext ctx;
    Shade v = Shade::none;
    engine::Codec<Shade>::read(engine::Json("deep"), v, ctx);
    EXPECT_EQ(v, Shade::deep);
    engine::Codec<Shade>::read(engine::Json(3), v, ctx);
    EXPECT_EQ(v, Shade::dark);
    Holder::Mode m = Holder::Mode::first;
    engine::Codec<Holder::Mode>::read(engine::Json("third"), m, ctx);
    EXPECT_EQ(m, Holder::Mode::third);
    // Unlike enumFromName, which returns false, the codec throws on an unknown name; "Deep" fails
    // by its capital letter.
    EXPECT_THROW(engine::Codec<Shade>::read(engine::Json("Deep"), v, ctx), engine::DataError);
}

}  // namespace
