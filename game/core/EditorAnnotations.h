#pragma once
// Notes that scene data carries for the people who author it; nothing reads them at run time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

enum class HelpBoxMessageType : int { None = 0, Info = 1, Warning = 2, Error = 3 };

/// A help box shown beside a field in the scene editor.
struct HelpBoxAttribute {
    std::string text;
    HelpBoxMessageType messageType = HelpBoxMessageType::None;
};

/// A description shown in the scene editor.
struct EditorDescription {
    std::string description;
    static void describeRecord(engine::RecordSchema<EditorDescription>& s) { s.field("description", &EditorDescription::description); }
};

/// A note left on an object in a scene.
class MemoText : public engine::Behaviour {
    ENGINE_COMPONENT(MemoText)
public:
    std::string TextMessage;
    /// The editor's style of the note, as the editor stores it.
    engine::Json TextStyle;
};
