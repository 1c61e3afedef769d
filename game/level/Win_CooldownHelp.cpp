#include "game/level/Win_CooldownHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Proxy.h"
#include "game/core/Timer.h"

namespace {
IGameManager* Holder() { return GameManager::Existing(); }
}  // namespace

void Win_CooldownHelp::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>().field("watchAdButton", &Win_CooldownHelp::watchAdButton);
}

void Win_CooldownHelp::SetLabel(std::string text) const {
    if (engine::Text* label = TimerLabel()) label->text = std::move(text);
}

void Win_CooldownHelp::OnEnable() {
    timeHold_.Hold();
    SetAllowed(true);
    if (engine::GameObject* video = watchAdButton.get()) video->SetActive(false);
    if (engine::GameObject* button = TimerButton()) button->SetActive(true);
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    std::shared_ptr<Timer> timer = tools ? CooldownTimer(*tools) : nullptr;
    if (!timer || timer->IsTimeUp()) {
        SetLabel(TranslateTerm(ReadyTerm()));
    } else if (ITimerManager* timers = holder->TimerManager()) {
        SetAllowed(false);
        listening_ = true;
        timers->AddTickerListener(this);  // updates the label at once
    }
}

void Win_CooldownHelp::OnDisable() { StopListening(); }

void Win_CooldownHelp::OnDestroy() { StopListening(); }

void Win_CooldownHelp::StopListening() {
    if (!listening_) return;
    listening_ = false;
    IGameManager* holder = Holder();
    if (ITimerManager* timers = holder ? holder->TimerManager() : nullptr) timers->RemoveTickerListener(this);
}

void Win_CooldownHelp::UpdateListener() {
    IGameManager* holder = Holder();
    ITimerManager* timers = holder ? holder->TimerManager() : nullptr;
    if (!timers) return;
    engine::Ref<Win_CooldownHelp> self(this);
    timers->GetFormattedTimerByTimerID(
        TimerId(), TimeFormat::ms,
        [self](const std::string& left) {
            if (Win_CooldownHelp* win = self.get()) win->SetLabel(left);
        },
        [self] {
            Win_CooldownHelp* win = self.get();
            if (!win) return;
            win->SetLabel(TranslateTerm(win->ReadyTerm()));
            win->SetAllowed(true);
        });
}

void Win_CooldownHelp::RemoveListener(const std::string& id) {
    if (id == TimerId()) StopListening();
}

void Win_CooldownHelp::CloseButton() {
    Win_Basic::CloseButton();
    timeHold_.Release();
}
