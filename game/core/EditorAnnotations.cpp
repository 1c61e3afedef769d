/*
 * Registers the note's two fields so that scene data can fill them.
 */
#include "game/core/EditorAnnotations.h"

void MemoText::describe(engine::Schema& s) {
    s.field("TextMessage", &MemoText::TextMessage).field("TextStyle", &MemoText::TextStyle);
}
ENGINE_REGISTER(MemoText)
