/*
 * Holds the shared journal and registers the two fixture components with their schemas. The names
 * given in describe are the ones data uses to reach fields and methods.
 */
#include "CoreFixtures.h"

namespace coretest {

std::vector<std::string>& journal() {
    // One list serves the whole process, so entries remain until a test clears them.
    static std::vector<std::string> j;
    return j;
}

void Recorder::describe(engine::Schema& s) {
    s.field("label", &Recorder::label)
        .field("counter", &Recorder::counter)
        .field("amount", &Recorder::amount)
        .field("flag", &Recorder::flag)
        .field("text", &Recorder::text)
        .field("other", &Recorder::other)
        .field("peer", &Recorder::peer)
        .field("list", &Recorder::list)
        .field("onPoke", &Recorder::onPoke)
        .field("onNumber", &Recorder::onNumber)
        .method("Poke", &Recorder::Poke)
        .method("SetCounter", &Recorder::SetCounter)
        .method("SetText", &Recorder::SetText)
        .method("SetFlag", &Recorder::SetFlag);
}
ENGINE_REGISTER(Recorder)

void Pokable::describe(engine::Schema& s) { s.field("pokes", &Pokable::pokes).method("PokeMe", &Pokable::PokeMe); }
ENGINE_REGISTER(Pokable)

}  // namespace coretest
