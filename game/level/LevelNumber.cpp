/*
 * Writes the current level's number into a row of images, one decimal digit to each, once the
 * configure pass supplies the controller.
 */
#include "game/level/LevelNumber.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/level/ILevelController.h"

void LevelNumber::describe(engine::Schema& s) {
    s.field("digits", &LevelNumber::digits).field("digitSprites", &LevelNumber::digitSprites);
}
ENGINE_REGISTER(LevelNumber)

void LevelNumber::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    if (controller) SetNumber(controller->GetCurrentLevel().levelNum);
}

void LevelNumber::SetNumber(int number) {
    const std::string text = std::to_string(number);
    // Too long a number is logged but still drawn as far as it fits: 123 in two places shows 12.
    if (text.size() > digits.size())
        engine::Log::Error("{0}: {1} digit places cannot show {2}", gameObject()->name(), digits.size(), number);
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::Image* image = digits[i].get();
        if (!image) continue;
        // Digits fill from the first place: 7 in two places shows 7 and hides the second.
        if (i >= text.size()) {
            image->gameObject()->SetActive(false);
            continue;
        }
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const size_t d = size_t(c - '0');
            if (d < digitSprites.size()) image->SetSprite(digitSprites[d]);
            else engine::Log::Error("{0}: there is no picture of the digit {1}", gameObject()->name(), d);
        }
        // An earlier, shorter number may have hidden this place.
        image->gameObject()->SetActive(true);
    }
}
