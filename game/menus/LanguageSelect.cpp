/*
 * Offers the languages as buttons and keeps translated labels in step with the choice. The panel
 * makes one button per name in the settings; a press switches Localization, then writes the name
 * to the options store and the code and name to the preferences. The buttons listen to the store
 * and repaint from Localization's current language, so no selected flag has to be kept among them.
 * Translated labels subscribe to nothing: they compare the current language with the last one they
 * showed on every update.
 */
#include "game/menus/LanguageSelect.h"

#include "engine/core/Log.h"
using engine::Log;

#include "engine/core/CaseMapping.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/menus/LanguageSettings.h"
#include "game/menus/MenuTools.h"
#include "game/menus/UIX.h"

namespace {
IOptions* OptionsStore() {
    IGameManager* gm = MenuTools::Services();
    return gm ? gm->Options() : nullptr;
}
}  // namespace

void LanguageButton::describe(engine::Schema& s) {
    s.field("langText", &LanguageButton::langText)
        .field("mark", &LanguageButton::mark)
        .field("currentColor", &LanguageButton::currentColor)
        .field("notCurrentColor", &LanguageButton::notCurrentColor)
        .field("button", &LanguageButton::button)
        .field("currentSprite", &LanguageButton::currentSprite)
        .field("notCurrentSprite", &LanguageButton::notCurrentSprite)
        .field("buttonImage", &LanguageButton::buttonImage)
        .field("Language", &LanguageButton::Language)
        .method("ApplyLanguage", &LanguageButton::ApplyLanguage);
}
ENGINE_REGISTER(LanguageButton)

void LanguageButton::OnEnable() {
    if (IOptions* options = OptionsStore()) {
        options->onItemUpdated().add(this, &LanguageButton::OnOptionsUpdate);
        // Set only once the listener has been added, so OnDisable has nothing to remove when the
        // options were out of reach here.
        subscribed_ = true;
    }
    UIX::UpdateLayout(transform());
}

void LanguageButton::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (IOptions* options = OptionsStore()) options->onItemUpdated().remove(this, &LanguageButton::OnOptionsUpdate);
}

void LanguageButton::Setup(const std::string& langName) {
    Language = langName;
    UpdateByState();
}

bool LanguageButton::IsCurrent() const { return engine::Localization::Get().CurrentLanguage() == Language; }

void LanguageButton::UpdateByState() {
    // "German" is labelled DEUTSCH; "English" has no entry in the table of native names, so it
    // appears exactly as stored.
    if (engine::Text* label = langText.get()) label->text = LanguageSettings::GetNativeLanguageName(Language).value_or("");
    if (IsCurrent()) SetAsCurrent();
    else SetAsNotCurrent();
    UIX::UpdateLayout(transform());
}

void LanguageButton::SetAsCurrent() {
    if (engine::Text* label = langText.get()) label->color = currentColor;
    if (engine::Button* b = button.get()) b->interactable = false;
    if (engine::Image* img = buttonImage.get()) img->SetSprite(currentSprite);
    if (engine::GameObject* m = mark.get()) m->SetActive(true);
}

void LanguageButton::SetAsNotCurrent() {
    if (engine::Text* label = langText.get()) label->color = notCurrentColor;
    if (engine::GameObject* m = mark.get()) m->SetActive(false);
    if (engine::Button* b = button.get()) b->interactable = true;
    if (engine::Image* img = buttonImage.get()) img->SetSprite(notCurrentSprite);
}

// A language that Localization lacks changes nothing: the method logs its state and returns before
// the switch and both writes.
void LanguageButton::ApplyLanguage() {
    engine::Localization& loc = engine::Localization::Get();
    const bool has = loc.HasLanguage(Language, true, true, true);
    Log::Info("SetLanguage.ApplyLanguage");
    Log::Info("      HasLanguage = {0}", has ? "True" : "False");
    Log::Info("      Language = {0}", Language);
    Log::Info("      Current = {0}", loc.CurrentLanguage());
    if (!has) return;
    // The switch comes before the store is written: the buttons repaint on the store's update by
    // asking for the current language, so in the reverse order they would still mark the old one.
    loc.SetLanguage(Language);
    if (IOptions* options = OptionsStore()) options->SetValue<std::string>("Language", Language, false);
    LanguageSettings::GetSettings().SetUsersLanguage(loc.CurrentLanguageCode(), loc.CurrentLanguage());
}

// The item id is ignored, so a change of any option repaints the button; the look depends on the
// current language alone, and repeated calls give the same result.
void LanguageButton::OnOptionsUpdate(const std::string&) { UpdateByState(); }

void LanguageSelectPanel::describe(engine::Schema& s) {
    s.field("languageButtonPrefab", &LanguageSelectPanel::languageButtonPrefab).field("buttonsContainer", &LanguageSelectPanel::buttonsContainer);
}
ENGINE_REGISTER(LanguageSelectPanel)

void LanguageSelectPanel::Awake() {
    engine::Transform* container = MenuTools::TransformOf(buttonsContainer);
    if (!languageButtonPrefab || !container) {
        Log::Error("LanguageSelectPanel on {0}: no button template or no container", gameObject()->name());
        return;
    }
    for (const std::string& language : LanguageSettings::GetSettings().GetSupportedLanguages()) {
        engine::GameObject* copy = engine::Instantiate(languageButtonPrefab.get(), container, false);
        // The template may be kept inactive, so the copy is switched on explicitly.
        copy->SetActive(true);
        if (auto* b = copy->GetComponent<LanguageButton>()) b->Setup(language);
    }
}

void LocalizedText::describe(engine::Schema& s) { s.field("term", &LocalizedText::term).field("upperCase", &LocalizedText::upperCase); }
ENGINE_REGISTER(LocalizedText)

void LocalizedText::OnEnable() { Apply(); }

void LocalizedText::Update() {
    if (engine::Localization::Get().CurrentLanguage() != shownLanguage_) Apply();
}

void LocalizedText::Apply() {
    // Remembered before the label is looked up: an object without a text label then tries again
    // after the next change of language, not on every frame.
    shownLanguage_ = engine::Localization::Get().CurrentLanguage();
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    std::string text = TranslateTerm(term);
    label->text = upperCase ? engine::toUpperInvariant(text) : text;
}
