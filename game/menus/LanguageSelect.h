#pragma once
// The language list of the options window: one button per offered language, labelled with the
// language's own name; the current one is marked and cannot be pressed. Also the label that shows
// a localisation term in the current language and follows a change of language.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class LanguageButton : public engine::Behaviour {
    ENGINE_COMPONENT(LanguageButton)
public:
    engine::Ref<engine::Text> langText;
    engine::Ref<engine::GameObject> mark;
    engine::Color currentColor{1, 1, 1, 1};
    engine::Color notCurrentColor{0.2f, 0.2f, 0.2f, 1};
    engine::Ref<engine::Button> button;
    std::shared_ptr<engine::Sprite> currentSprite;
    std::shared_ptr<engine::Sprite> notCurrentSprite;
    engine::Ref<engine::Image> buttonImage;
    /// The English name of its language.
    std::string Language;

    void OnEnable() override;
    void OnDisable() override;
    void Setup(const std::string& langName);
    void UpdateByState();
    bool IsCurrent() const;
    void SetAsCurrent();
    void SetAsNotCurrent();
    void ApplyLanguage();
    void OnOptionsUpdate(const std::string& itemId);

private:
    bool subscribed_ = false;
};

class LanguageSelectPanel : public engine::Behaviour {
    ENGINE_COMPONENT(LanguageSelectPanel)
public:
    engine::Ref<engine::GameObject> languageButtonPrefab;
    engine::Ref<engine::RectTransform> buttonsContainer;

    /// One button per offered language, in order.
    void Awake() override;
};

/// A text label that shows `term` translated, and again whenever the language changes.
class LocalizedText : public engine::Behaviour {
    ENGINE_COMPONENT(LocalizedText)
public:
    std::string term;
    /// Shown upper-cased.
    bool upperCase = false;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    std::string shownLanguage_;
};
